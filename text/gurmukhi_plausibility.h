// SPDX-License-Identifier: GPL-3.0-or-later
// How plausible a Unicode text is as Gurmukhi, to tell which legacy encoding a text was written
// in. The empty text scores 0 on both counts.
#pragma once

#include <string_view>

namespace tolmerin {

struct Plausibility
{
    double impossibilities = 0; // orthographic impossibilities per code point
    double vowel_share = 0; // vowel signs and independent vowels per Gurmukhi code point

    // Fewer impossibilities read better; between equally possible readings, the one with more
    // vowels does, since nearly every Punjabi word carries one and a misreading turns them into
    // consonants.
    bool reads_better_than(const Plausibility& other) const
    {
        if (impossibilities != other.impossibilities)
            return impossibilities < other.impossibilities;
        return vowel_share > other.vowel_share;
    }
};

Plausibility plausibility(std::u32string_view text);

} // namespace tolmerin
