// SPDX-License-Identifier: GPL-3.0-or-later
#include "matcher.h"

#include <algorithm>
#include <stdexcept>

namespace tolmerin {

namespace {

bool contains(const std::vector<Piece>& pieces, std::u32string_view piece)
{
    return std::any_of(pieces.begin(), pieces.end(),
        [piece](const Piece& element) { return element.view() == piece; });
}

} // namespace

Matcher::Matcher(const MapperConfig& config)
    : config_(config)
{
    pages_.reserve(16);
    beginnings_.reserve(config.mapper.size() + 8);
    config.mapper.for_each([this](std::uint64_t packed_key, const Piece& value) {
        const Piece key = Piece::from_packed(packed_key);
        if (key.size() > config_.maxWidth)
            return;
        const auto index = static_cast<std::uint16_t>(values_.size());
        values_.push_back(value);
        value_roles_.push_back(roles_of(value.view()));
        Beginning& beginning = beginning_for(key.front());
        if (key.size() == 1) {
            beginning.single = value;
            beginning.has_single = true;
            beginning.single_roles = value_roles_.back();
        } else {
            beginning.longer_widths |= static_cast<std::uint8_t>(1u << key.size());
            beginning.second_characters |= std::uint64_t {1} << (key.view()[1] & 63);
            longer_keys_.insert_or_assign(packed_key, index);
        }
    });
    for (const auto* list :
        {&config.moveLeftChars, &config.moveAcrossCharacters, &config.moveRightChars}) {
        for (const Piece& piece : *list) {
            if (piece.size() == 1)
                beginning_for(piece.front()).own_roles = roles_of(piece.view());
        }
    }
    make_alone_entries();
    copy_low_entries();
}

void Matcher::copy_low_entries()
{
    for (std::size_t c = 0; c < low_entries_.size(); ++c) {
        const std::uint8_t page = page_of_[c >> 8];
        low_entries_[c] = page == 0 ? std::uint32_t(c) : pages_[page - 1u][c & 0xFF];
    }
}

Matcher::Beginning& Matcher::beginning_for(char32_t c)
{
    std::uint8_t& page = page_of_[c >> 8];
    if (page == 0) {
        pages_.emplace_back();
        page = static_cast<std::uint8_t>(pages_.size());
        const char32_t first = c & ~char32_t {0xFF};
        for (std::size_t low = 0; low < 256; ++low)
            pages_.back()[low] = static_cast<std::uint32_t>(first + low);
    }
    std::uint32_t& entry = pages_[page - 1u][c & 0xFF];
    if (!is_indirect(entry)) {
        entry = kIndirect | static_cast<std::uint32_t>(beginnings_.size());
        beginnings_.emplace_back();
    }
    return beginnings_[entry & ~kIndirect];
}

// A character that converts alone into one code point with no role needs no Beginning: its entry
// becomes that code point, with the characters that may go on with it when wider keys start with
// it. So does one that converts into one code point that moves right, and one that begins no
// wider key and converts into one code point that moves left.
void Matcher::make_alone_entries()
{
    for (std::size_t high = 0; high < page_of_.size(); ++high) {
        if (page_of_[high] == 0)
            continue;
        Page& page = pages_[page_of_[high] - 1u];
        for (std::size_t low = 0; low < page.size(); ++low) {
            std::uint32_t& entry = page[low];
            if (!is_indirect(entry))
                continue;
            const Beginning& beginning = beginnings_[entry & ~kIndirect];
            const std::uint8_t roles
                = beginning.has_single ? beginning.single_roles : beginning.own_roles;
            if (beginning.has_single && beginning.single.size() != 1)
                continue;
            const auto value = static_cast<std::uint32_t>(
                beginning.has_single ? beginning.single.front() : char32_t(high << 8 | low));
            std::uint32_t role = 0;
            if (roles == kMoveLeft && beginning.longer_widths == 0)
                role = kMovesLeft;
            else if (roles == kMoveRight)
                role = kMovesRight;
            else if (roles != 0)
                continue;
            if (beginning.longer_widths == 0) {
                entry = value | role;
                continue;
            }
            const auto goes_on = static_cast<std::uint32_t>(second_characters_.size());
            if (goes_on > kGoesOnMask)
                throw std::length_error("too many characters begin wider keys");
            second_characters_.push_back(beginning.second_characters);
            begins_longer_.push_back(entry & ~kIndirect);
            entry = value | role | goes_on << kGoesOnShift;
        }
    }
}

std::uint8_t Matcher::roles_of(std::u32string_view piece) const
{
    std::uint8_t roles = 0;
    if (contains(config_.moveAcrossCharacters, piece))
        roles |= kMoveAcross;
    if (contains(config_.moveLeftChars, piece))
        roles |= kMoveLeft;
    if (contains(config_.moveRightChars, piece))
        roles |= kMoveRight;
    return roles;
}

std::optional<Match> Matcher::match_longer(
    const Beginning& beginning, const char32_t* text, std::size_t available) const
{
    // Pack the window once; a character that cannot be packed ends every wider key there.
    std::uint64_t packed[Piece::kCapacity + 1] = {0, text[0]};
    std::size_t widest = std::min(available, Piece::kCapacity);
    for (std::size_t w = 2; w <= widest; ++w) {
        if (!packable(text[w - 1])) {
            widest = w - 1;
            break;
        }
        packed[w] = packed[w - 1] | std::uint64_t {text[w - 1]} << (16 * (w - 1));
    }
    for (std::size_t w = widest; w >= 2; --w) {
        if ((beginning.longer_widths & (1u << w)) == 0)
            continue;
        if (const std::uint16_t* index = longer_keys_.find(packed[w]))
            return Match {values_[*index], w, value_roles_[*index]};
    }
    return std::nullopt;
}

} // namespace tolmerin
