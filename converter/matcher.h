// The matcher behind convert_string_using_mapper: a MapperConfig indexed for the greedy match.
// Each character is looked up once in a table of key beginnings that also knows which key widths
// start there, so a position costs one table read plus one hash probe per such width.
#pragma once

#include "mapper.h"

#include <cstdint>
#include <vector>

namespace tolmerin {

// What a piece does when placed; compared on the whole piece, never on a character inside it.
enum PieceRole : std::uint8_t
{
    kMoveAcross = 1,
    kMoveLeft = 2,
    kMoveRight = 4,
};

struct Match
{
    std::u32string_view piece; // a mapper value, or the unmatched character itself
    std::size_t width; // input characters consumed
    std::uint8_t roles;
};

class Matcher
{
public:
    explicit Matcher(const MapperConfig& config);

    // The match at text[0]; available (at least 1) is the number of characters left.
    Match match(const char32_t* text, std::size_t available) const;

private:
    struct Beginning
    {
        std::uint16_t single_value = 0; // index + 1 into values_ of the one-character key; 0: none
        std::uint8_t longer_widths = 0; // bit w set: some key of width w >= 2 starts here
        std::uint8_t own_roles = 0; // roles of this character as an unmatched piece
    };
    using Page = std::array<Beginning, 256>;

    Beginning& beginning_for(char32_t c);
    std::uint8_t roles_of(std::u32string_view piece) const;
    const Beginning* find_beginning(char32_t c) const
    {
        if (c > 0xFFFF || page_of_[c >> 8] == 0)
            return nullptr;
        return &pages_[page_of_[c >> 8] - 1][c & 0xFF];
    }

    const MapperConfig& config_;
    std::array<std::uint8_t, 256> page_of_ {}; // high byte -> page number + 1; 0: no page
    std::vector<Page> pages_;
    std::vector<Piece> values_;
    std::vector<std::uint8_t> value_roles_;
    PackedKeyMap<std::uint16_t> longer_keys_; // packed key of width >= 2 -> index into values_
};

} // namespace tolmerin
