// SPDX-License-Identifier: GPL-3.0-or-later
// Windows 8 and later ship Nirmala UI, which draws Gurmukhi and Devanagari; Raavi, the label's own
// family, is an optional feature there, as is Urdu Typesetting, the Nastaliq of Windows.
#include "platform_fonts.h"

#include <QCoreApplication>

namespace tolmerin {

QStringList preferred_gurmukhi_families()
{
    return {QStringLiteral("Nirmala UI")};
}

QString missing_gurmukhi_font_message()
{
    return QCoreApplication::translate("FontStatus", "\u26A0 Font '%1' not found. Install it.")
        .arg(QStringLiteral("Raavi"));
}

QStringList preferred_script_families(Script script)
{
    switch (script) {
    case Script::Devanagari:
        return {QStringLiteral("Nirmala UI"), QStringLiteral("Mangal")};
    case Script::Shahmukhi:
        // Nastaliq where the user has one; Segoe UI's Arabic is Naskh.
        return {QStringLiteral("Noto Nastaliq Urdu"), QStringLiteral("Urdu Typesetting"),
            QStringLiteral("Segoe UI")};
    case Script::Iso15919:
    case Script::Roman:
        break;
    }
    return {QStringLiteral("Segoe UI")};
}

} // namespace tolmerin
