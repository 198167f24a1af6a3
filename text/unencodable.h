// SPDX-License-Identifier: GPL-3.0-or-later
// The characters a conversion into a legacy encoding leaves without a code of that encoding: a
// Gurmukhi sign its table lacks (Satluj has no U+0A41), or a symbol no legacy font draws. They
// come out as they went in, and the legacy font would draw something else at their place.
#pragma once

#include <algorithm>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

namespace tolmerin {

struct Unencodable
{
    std::u32string characters; // each once, in the order met
    std::size_t count = 0; // of all the places they stand
};

// What a target has no code for, its codes looked up once for many texts.
class UnencodableFinder
{
public:
    explicit UnencodableFinder(std::string_view target);

    // Of converted, text that conversion into the target gave; nothing for a Unicode or an
    // unregistered target. ASCII counts as drawn: every legacy font has it.
    Unencodable find(std::u32string_view converted) const;

private:
    bool has_code(char32_t c) const
    {
        if (c < kLowCodes)
            return low_codes_[c];
        return std::binary_search(codes_.begin(), codes_.end(), c);
    }

    // Legacy codes lie nearly all in the first 256: those are looked up in a table, not searched.
    static constexpr std::size_t kLowCodes = 256;

    bool legacy_;
    std::vector<char32_t> codes_; // sorted
    std::bitset<kLowCodes> low_codes_; // the codes among the first 256, and ASCII
};

// UnencodableFinder(target).find(converted), for a single text.
Unencodable unencodable_characters(std::u32string_view converted, std::string_view target);

} // namespace tolmerin
