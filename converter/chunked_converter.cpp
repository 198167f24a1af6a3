// SPDX-License-Identifier: GPL-3.0-or-later
#include "chunked_converter.h"

#include "registry.h"
#include "string_conversion.h"

#include <algorithm>

namespace tolmerin {

namespace {

// Characters that no encoding table holds: they begin no key, lie inside no key and take no role
// in any pair, so they always pass through as a piece of their own.
constexpr char32_t kCutCharacters[] = {U'\n', U' '};

constexpr bool some_table_holds(char32_t c)
{
    for (const SlotRow& row : slotRows) {
        for (Code code : row.code) {
            if (code == Code(c))
                return true;
        }
    }
    return false;
}
static_assert(!some_table_holds(U'\n') && !some_table_holds(U' '),
    "a cut character must pass through every conversion alone");

bool is_cut_character(char32_t c)
{
    return std::find(std::begin(kCutCharacters), std::end(kCutCharacters), c)
        != std::end(kCutCharacters);
}

bool contains(const std::vector<Piece>& pieces, std::u32string_view piece)
{
    return std::any_of(pieces.begin(), pieces.end(),
        [piece](const Piece& element) { return element.view() == piece; });
}

} // namespace

ChunkedConverter::ChunkedConverter(std::string_view from_font, std::string_view to_font)
    : pair_(compiled_pair(to_font, from_font))
{
    if (pair_ == nullptr)
        return;
    const MapperConfig& mapper = pair_->mapper;
    // A move-right piece is either a key's value or an unmatched character equal to it.
    mapper.mapper.for_each([&](std::uint64_t key, const Piece& value) {
        if (contains(mapper.moveRightChars, value.view()))
            may_end_move_right_.push_back(Piece::from_packed(key).view().back());
    });
    for (const Piece& piece : mapper.moveRightChars)
        may_end_move_right_.push_back(piece.view().back());
}

bool ChunkedConverter::may_end_before_cut(char32_t c) const
{
    return std::find(may_end_move_right_.begin(), may_end_move_right_.end(), c)
        == may_end_move_right_.end();
}

// The cutting rule. Cut right before a line feed or a space (characters that no table holds) unless
// the code point before it may end a move-right piece. Why that is exact:
// - Matching: no key holds the cut character, so no match reaches across it; the matches on
//   either side are the same as in the whole text.
// - Moving left: the cut character is a piece that is no move-across piece, so in the whole text
//   no move-left character after it can pass it; the second part starts with it and keeps its
//   insertions to itself.
// - Moving right: a held character is released by the first piece after its first piece that is
//   no move-across piece; the cut character is such a piece unless it is itself that first piece,
//   that is unless the piece before it is the move-right character (a held vowel sign I would jump
//   the line feed). Converted apart, the first part appends a held character at its end, which is
//   where the whole text puts it too.
bool ChunkedConverter::is_cut(std::u32string_view text, std::size_t p) const
{
    if (pair_ == nullptr)
        return p > 0 && p <= text.size();
    return p > 0 && p < text.size() && is_cut_character(text[p]) && may_end_before_cut(text[p - 1]);
}

std::size_t ChunkedConverter::last_cut(std::u32string_view text) const
{
    if (pair_ == nullptr)
        return text.size();
    for (std::size_t p = text.size(); p-- > 1;) {
        if (is_cut(text, p))
            return p;
    }
    return 0;
}

std::u32string ChunkedConverter::convert(std::u32string_view chunk) const
{
    std::u32string converted;
    convert(chunk, converted);
    return converted;
}

void ChunkedConverter::convert(std::u32string_view chunk, std::u32string& converted) const
{
    if (pair_ != nullptr)
        convert_string_using_matcher(pair_->matcher, chunk, converted);
    else
        converted.assign(chunk);
}

} // namespace tolmerin
