// SPDX-License-Identifier: GPL-3.0-or-later
// The Gurmukhi families of the Linux distributions, Noto's then Lohit's, and the Debian packages
// that install them; for the other scripts Noto's (fonts-noto-core) first as well.
#include "platform_fonts.h"

#include <QCoreApplication>

namespace tolmerin {

QStringList preferred_gurmukhi_families()
{
    return {QStringLiteral("Noto Sans Gurmukhi"), QStringLiteral("Lohit Gurmukhi")};
}

QString missing_gurmukhi_font_message()
{
    return QCoreApplication::translate("FontStatus",
        "\u26A0 No Gurmukhi font found. Install the package fonts-lohit-guru or fonts-noto-core.");
}

QStringList preferred_script_families(Script script)
{
    switch (script) {
    case Script::Devanagari:
        return {QStringLiteral("Noto Sans Devanagari"), QStringLiteral("Lohit Devanagari")};
    case Script::Shahmukhi:
        // Nastaliq is how Punjabi is written in Pakistan; Naskh is the plainer fallback.
        return {QStringLiteral("Noto Nastaliq Urdu"), QStringLiteral("Noto Naskh Arabic")};
    case Script::Iso15919:
    case Script::Roman:
        break;
    }
    // Both draw every letter of ISO 15919's dotted and barred ones.
    return {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")};
}

} // namespace tolmerin
