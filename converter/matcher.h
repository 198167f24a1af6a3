// The matcher behind convert_string_using_mapper: a MapperConfig indexed for the greedy match.
// Every character of the Basic Multilingual Plane has one 32-bit entry. In the common case (no
// wider key starts with the character and its piece is one code point with no role) the entry is
// that code point itself, so such a character costs one table read; other entries name a
// Beginning, which knows the character's one-character value, its roles and the key widths that
// start with it.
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

    // The entry of c: is_direct(entry) says that c converts alone into the code point entry.
    std::uint32_t entry(char32_t c) const
    {
        if (c > 0xFFFF || page_of_[c >> 8] == 0)
            return c;
        return pages_[page_of_[c >> 8] - 1u][c & 0xFF];
    }
    static bool is_direct(std::uint32_t entry) { return (entry & kIndirect) == 0; }

    // The match at text[0], whose entry is not direct; available (at least 1) is the number of
    // characters left.
    Match match_indirect(std::uint32_t entry, const char32_t* text, std::size_t available) const;

    // True when some piece is moved left; without such a piece nothing is ever inserted.
    bool moves_left() const { return !config_.moveLeftChars.empty(); }

private:
    static constexpr std::uint32_t kIndirect = 0x80000000u; // the rest is an index into beginnings_

    struct Beginning
    {
        std::uint16_t single_value = 0; // index + 1 into values_ of the one-character key; 0: none
        std::uint8_t longer_widths = 0; // bit w set: some key of width w >= 2 starts here
        std::uint8_t own_roles = 0; // roles of this character as an unmatched piece
        std::uint64_t second_characters = 0; // bit c % 64 set: a wider key goes on with c
    };
    using Page = std::array<std::uint32_t, 256>;

    Beginning& beginning_for(char32_t c);
    std::uint8_t roles_of(std::u32string_view piece) const;
    void make_direct_entries();

    const MapperConfig& config_;
    std::array<std::uint8_t, 256> page_of_ {}; // high byte -> page number + 1; 0: no page
    std::vector<Page> pages_;
    std::vector<Beginning> beginnings_;
    std::vector<Piece> values_;
    std::vector<std::uint8_t> value_roles_;
    PackedKeyMap<std::uint16_t> longer_keys_; // packed key of width >= 2 -> index into values_
};

} // namespace tolmerin
