// SPDX-License-Identifier: GPL-3.0-or-later
// The matcher behind convert_string_using_mapper: a MapperConfig indexed for the greedy match.
// Every character of the Basic Multilingual Plane has one 32-bit entry. In the common case (its
// piece is one code point with no role) the entry holds that code point, and, when wider keys
// start with the character, which characters may go on with one; such a character costs one or
// two table reads. Other entries name a Beginning, which knows the character's one-character
// value, its roles and the key widths that start with it.
#pragma once

#include "mapper.h"

#include <cstdint>
#include <optional>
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
    Piece piece; // a mapper value, or the unmatched character itself
    std::size_t width; // input characters consumed
    std::uint8_t roles;
};

class Matcher
{
public:
    explicit Matcher(const MapperConfig& config);

    // The entry of c, for converts_alone and match.
    std::uint32_t entry(char32_t c) const
    {
        if (c < low_entries_.size())
            return low_entries_[c];
        if (c > 0xFFFF || page_of_[c >> 8] == 0)
            return c;
        return pages_[page_of_[c >> 8] - 1u][c & 0xFF];
    }

    // True when the character of entry, followed by next, converts alone into alone_value(entry)
    // and takes no role. Tells without a branch whether a wider key may go on with next.
    bool converts_alone(std::uint32_t entry, char32_t next) const
    {
        return (entry & (kIndirect | kMovesLeft | kMovesRight)) == 0 && !may_go_on(entry, next);
    }
    // True when the character of entry converts alone into alone_value(entry), which moves left.
    static bool moves_left_alone(std::uint32_t entry)
    {
        return (entry & (kIndirect | kMovesLeft)) == kMovesLeft;
    }
    // The same for a code point that moves right, when next is what follows.
    bool moves_right_alone(std::uint32_t entry, char32_t next) const
    {
        return (entry & (kIndirect | kMovesRight)) == kMovesRight && !may_go_on(entry, next);
    }
    static char32_t alone_value(std::uint32_t entry) { return entry & kValueMask; }

    // The match at text[0], of the given entry; available (at least 1) is the number of
    // characters left.
    Match match(std::uint32_t entry, const char32_t* text, std::size_t available) const
    {
        if (is_indirect(entry))
            return match_beginning(beginnings_[entry & ~kIndirect], text, available);
        if (available == 1 || !may_go_on(entry, text[1])) {
            const std::uint8_t roles = (entry & kMovesLeft) != 0 ? kMoveLeft
                : (entry & kMovesRight) != 0                     ? kMoveRight
                                                                 : 0;
            return {get_char_from_unicode({alone_value(entry)}), 1, roles};
        }
        const std::uint32_t goes_on = (entry >> kGoesOnShift) & kGoesOnMask;
        return match_beginning(beginnings_[begins_longer_[goes_on]], text, available);
    }

    // True when some piece is moved left; without such a piece nothing is ever inserted.
    bool moves_left() const { return !config_.moveLeftChars.empty(); }

private:
    // An entry with kIndirect set holds an index into beginnings_. Otherwise its low bits hold the
    // code point the character converts into alone, and the bits from kGoesOnShift an index into
    // second_characters_ and begins_longer_, 0 when no wider key starts with the character;
    // kMovesLeft or kMovesRight say that the code point moves so.
    static constexpr std::uint32_t kIndirect = 0x80000000u;
    static constexpr std::uint32_t kMovesLeft = 0x40000000u;
    static constexpr std::uint32_t kMovesRight = 0x20000000u;
    static constexpr std::uint32_t kValueMask = 0x1FFFFF;
    static constexpr int kGoesOnShift = 21;
    static constexpr std::uint32_t kGoesOnMask = 0xFF;
    static bool is_indirect(std::uint32_t entry) { return (entry & kIndirect) != 0; }

    // True when a wider key may go on from the character of a direct entry with next; the
    // index bits of an indirect entry are 0 there, which names no character.
    bool may_go_on(std::uint32_t entry, char32_t next) const
    {
        const std::uint64_t goes_on = second_characters_[(entry >> kGoesOnShift) & kGoesOnMask];
        return ((goes_on >> (next & 63)) & 1) != 0;
    }

    // Everything the match of a character needs in one place, its own value held here rather
    // than looked up.
    struct Beginning
    {
        std::uint64_t second_characters = 0; // bit c % 64 set: a wider key goes on with c
        Piece single; // the value of the one-character key, when has_single
        bool has_single = false;
        std::uint8_t single_roles = 0;
        std::uint8_t longer_widths = 0; // bit w set: some key of width w >= 2 starts here
        std::uint8_t own_roles = 0; // roles of this character as an unmatched piece
    };
    using Page = std::array<std::uint32_t, 256>;

    // The match of a key of width two or more at text[0], if any.
    std::optional<Match> match_longer(
        const Beginning& beginning, const char32_t* text, std::size_t available) const;
    Match match_beginning(
        const Beginning& beginning, const char32_t* text, std::size_t available) const
    {
        if (available >= 2 && ((beginning.second_characters >> (text[1] & 63)) & 1)) {
            if (const std::optional<Match> longer = match_longer(beginning, text, available))
                return *longer;
        }
        if (beginning.has_single)
            return {beginning.single, 1, beginning.single_roles};
        return {get_char_from_unicode({text[0]}), 1, beginning.own_roles};
    }
    Beginning& beginning_for(char32_t c);
    std::uint8_t roles_of(std::u32string_view piece) const;
    void make_alone_entries();
    void copy_low_entries();

    const MapperConfig& config_;
    std::array<std::uint8_t, 256> page_of_ {}; // high byte -> page number + 1; 0: no page
    std::vector<Page> pages_;
    // The entries up to the end of the Gurmukhi block, where nearly all text lies, copied out of
    // the pages: one read where the pages take two and a test.
    std::array<std::uint32_t, 0x0A80> low_entries_ {};
    std::vector<Beginning> beginnings_;
    std::vector<Piece> values_;
    std::vector<std::uint8_t> value_roles_;
    PackedKeyMap<std::uint16_t> longer_keys_; // packed key of width >= 2 -> index into values_
    // Of a character that converts alone unless a wider key goes on: the characters that may go
    // on (as in Beginning), and its Beginning. Element 0 is no character at all.
    std::vector<std::uint64_t> second_characters_ {0};
    std::vector<std::uint32_t> begins_longer_ {0};
};

} // namespace tolmerin
