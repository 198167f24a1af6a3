// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_points.h"

namespace tolmerin {

QString from_code_points(std::u32string_view code_points)
{
    QString text;
    text.reserve(int(code_points.size()));
    for (const char32_t c : code_points)
        append_code_point(text, c);
    return text;
}

void append_code_point(QString& text, char32_t c)
{
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        text += QChar(QChar::ReplacementCharacter);
    else if (QChar::requiresSurrogates(c))
        text.append(QChar(QChar::highSurrogate(c))).append(QChar(QChar::lowSurrogate(c)));
    else
        text += QChar(char16_t(c));
}

} // namespace tolmerin
