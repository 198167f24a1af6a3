// SPDX-License-Identifier: GPL-3.0-or-later
// Converts a string with a mapper: greedy longest match from left to right, then placement of each
// piece, which moves the vowel sign I across its consonant cluster when the two encodings store it
// on different sides. Characters that begin no key pass through unchanged.
#pragma once

#include "mapper.h"
#include "matcher.h"

#include <string>
#include <string_view>
#include <vector>

namespace tolmerin {

std::u32string convert_string_using_mapper(
    const MapperConfig& mapper_config, std::u32string_view string_to_convert);

// The same, and origins[i] is the input position of the match that gave output code point i.
std::u32string convert_string_using_mapper(const MapperConfig& mapper_config,
    std::u32string_view string_to_convert, std::vector<std::size_t>& origins);

// The same with a matcher built once, for converting many texts with one mapper, into converted,
// whose memory is reused.
void convert_string_using_matcher(
    const Matcher& matcher, std::u32string_view string_to_convert, std::u32string& converted);
std::u32string convert_string_using_matcher(const Matcher& matcher,
    std::u32string_view string_to_convert, std::vector<std::size_t>& origins);

} // namespace tolmerin
