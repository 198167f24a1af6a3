// Windows 8 and later ship Nirmala UI, which draws Gurmukhi; Raavi, the label's own family, is an
// optional feature there.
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

} // namespace tolmerin
