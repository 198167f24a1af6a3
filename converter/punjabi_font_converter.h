// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion engine's public face. Text is UTF-32; encoding names match exactly. A name that
// is not registered, on either side, leaves the text unchanged; characters that no key begins
// pass through. Keeps no state, so one object may serve any number of threads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolmerin {

class PunjabiFontConverter
{
public:
    // Source before target.
    std::u32string convert_font(
        std::u32string_view text, std::string_view from_font, std::string_view to_font) const;

    // The same, and origins[i] is the position in text of the character whose match gave output
    // code point i. An unregistered name gives the text with each character its own origin.
    std::u32string convert_font(std::u32string_view text, std::string_view from_font,
        std::string_view to_font, std::vector<std::size_t>& origins) const;
};

// Target before source.
std::u32string convert(
    std::u32string_view str_input, std::string_view to_font_name, std::string_view from_font_name);

} // namespace tolmerin
