// SPDX-License-Identifier: GPL-3.0-or-later
#include "punjabi_font_converter.h"

#include "compiled_pair.h"
#include "string_conversion.h"

namespace tolmerin {

std::u32string PunjabiFontConverter::convert_font(
    std::u32string_view text, std::string_view from_font, std::string_view to_font) const
{
    return convert(text, to_font, from_font);
}

std::u32string convert(
    std::u32string_view str_input, std::string_view to_font_name, std::string_view from_font_name)
{
    const CompiledPair* pair = compiled_pair(to_font_name, from_font_name);
    if (pair == nullptr)
        return std::u32string(str_input);
    std::u32string converted;
    convert_string_using_matcher(pair->matcher, str_input, converted);
    return converted;
}

std::u32string PunjabiFontConverter::convert_font(std::u32string_view text,
    std::string_view from_font, std::string_view to_font, std::vector<std::size_t>& origins) const
{
    const CompiledPair* pair = compiled_pair(to_font, from_font);
    if (pair == nullptr) {
        origins.resize(text.size());
        for (std::size_t i = 0; i < origins.size(); ++i)
            origins[i] = i;
        return std::u32string(text);
    }
    return convert_string_using_matcher(pair->matcher, text, origins);
}

} // namespace tolmerin
