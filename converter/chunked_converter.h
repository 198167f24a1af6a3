// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion of a long text piece by piece, for streams and for converting on several threads.
// last_cut finds where a text may be cut so that converting the pieces apart gives, joined, the
// same as converting the whole; convert is const and may run on several threads at once.
// Unregistered names leave every piece unchanged, and any place is a cut then.
#pragma once

#include "compiled_pair.h"

#include <string>
#include <string_view>
#include <vector>

namespace tolmerin {

class ChunkedConverter
{
public:
    ChunkedConverter(std::string_view from_font, std::string_view to_font);

    // The last place p (0 < p <= text.size()) at which text may be cut, or 0 when text offers none.
    // A text that ends at the end of the input may always be converted whole.
    std::size_t last_cut(std::u32string_view text) const;

    // True when text may be cut right before text[p], p > 0.
    bool is_cut(std::u32string_view text, std::size_t p) const;

    // True when the code point before a cut may be c (the next one must be a line feed or space).
    bool may_end_before_cut(char32_t c) const;

    std::u32string convert(std::u32string_view chunk) const;
    // The same into converted, whose memory is reused.
    void convert(std::u32string_view chunk, std::u32string& converted) const;

private:
    const CompiledPair* pair_; // nullptr: an unregistered name, nothing changes
    std::vector<char32_t> may_end_move_right_; // last characters of keys whose value moves right
};

} // namespace tolmerin
