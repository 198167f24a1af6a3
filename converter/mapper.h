// SPDX-License-Identifier: GPL-3.0-or-later
// The mapper of one ordered pair of encodings: which source strings become which target strings,
// and which target characters the conversion moves across a consonant cluster.
#pragma once

#include "code_array.h"
#include "compositions.h"
#include "packed_key_map.h"
#include "piece.h"
#include "registry.h"
#include "span.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace tolmerin {

struct MapperConfig
{
    PackedKeyMap<Piece> mapper; // source string (packed) -> target string
    std::size_t maxWidth = 1;
    std::vector<Piece> moveLeftChars;
    std::vector<Piece> moveAcrossCharacters;
    std::vector<Piece> moveRightChars;
};

using CompositionStrings = FixedList<Piece, kMaxGroupSize>;

// The strings of the group's alternatives that codes can write, in the group's order.
CompositionStrings get_composition_characters(
    const CompositionGroup& composition_char_arrays, const CodeArray& codes);

// The string of the given code points, in order (at most four).
Piece get_char_from_unicode(std::initializer_list<char32_t> code_points);

// The mapper that converts text of from_cfg's encoding into to_cfg's.
MapperConfig get_mapper(const FontConfig& to_cfg, const FontConfig& from_cfg,
    Span<CompositionGroup> compositions_list, Span<CompositionGroup> moveAcrossCharSet);

} // namespace tolmerin
