// How implausible a Unicode text is as Gurmukhi: the orthographic impossibilities it holds per
// code point. Used to tell which legacy encoding a text was written in; 0 for the empty text.
#pragma once

#include <string_view>

namespace tolmerin {

double implausibility(std::u32string_view text);

} // namespace tolmerin
