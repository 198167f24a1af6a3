// SPDX-License-Identifier: GPL-3.0-or-later
// A deliberately plain converter that follows the algorithm step by step: the mapper as a map of
// strings, the longest-match loop, the recursive insertion on the left. It shares only the tables
// with the engine and serves as the oracle the engine is held to; speed is no concern here.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tolmerin::reference {

struct MapperConfig
{
    std::map<std::u32string, std::u32string> mapper;
    std::size_t maxWidth = 1;
    std::vector<std::u32string> moveLeftChars;
    std::vector<std::u32string> moveAcrossCharacters;
    std::vector<std::u32string> moveRightChars;
};

// The mapper from from_font to to_font, both registered names.
MapperConfig get_mapper(std::string_view to_font, std::string_view from_font);

struct Converted
{
    std::u32string text;
    std::vector<std::size_t> origins; // per output code point: the input position of its match
};

Converted convert_string_using_mapper(
    const MapperConfig& mapper_config, std::u32string_view string_to_convert);

// Source before target; an unregistered name leaves the text unchanged.
Converted convert_font(
    std::u32string_view text, std::string_view from_font, std::string_view to_font);

} // namespace tolmerin::reference
