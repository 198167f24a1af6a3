// The Gurmukhi families of the Linux distributions, Noto's then Lohit's, and the Debian packages
// that install them.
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

} // namespace tolmerin
