// The Gurmukhi families of the Linux distributions: Noto's, then Lohit's.
#include "platform_fonts.h"

namespace tolmerin {

QStringList preferred_gurmukhi_families()
{
    return {QStringLiteral("Noto Sans Gurmukhi"), QStringLiteral("Lohit Gurmukhi")};
}

} // namespace tolmerin
