// SPDX-License-Identifier: GPL-3.0-or-later
// Random texts for the property tests: Gurmukhi words, text in one encoding's characters, code
// points around the tables' codes and Latin-1 bytes. The same generator state gives the same text.
#pragma once

#include "code_array.h"

#include <random>
#include <string>
#include <string_view>

namespace tolmerin {

// One Unicode Gurmukhi word of one to four syllables.
std::u32string random_word(std::mt19937& random);

enum class RandomTextKind
{
    GurmukhiWords, // Unicode words between spaces, punctuation and line feeds
    EncodingCharacters, // any character that the code array gives a slot, and spaces
    TableCodePoints, // codes of every table and their neighbours, 0 and beyond the BMP
    Latin1, // code points 0 to 255
};

std::u32string random_text(
    std::mt19937& random, RandomTextKind kind, const CodeArray& codes, std::size_t length);

// text with line feeds put in at random places, about one in every `spacing` code points.
std::u32string with_random_line_feeds(std::mt19937& random, std::u32string_view text, int spacing);

} // namespace tolmerin
