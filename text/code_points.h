// SPDX-License-Identifier: GPL-3.0-or-later
// Text from UTF-32 code points, each kept as it is. Qt's fromUcs4 and fromStdU32String take a
// leading U+FEFF for a byte order mark and drop it, so a text that begins with one, or a piece of
// a text cut right before one, would lose it.
#pragma once

#include <QString>
#include <string_view>

namespace tolmerin {

QString from_code_points(std::u32string_view code_points);

// Appends c to text; a value that is no Unicode scalar value (a surrogate, or past U+10FFFF)
// becomes U+FFFD, as Qt's decoders make it.
void append_code_point(QString& text, char32_t c);

} // namespace tolmerin
