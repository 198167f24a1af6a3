#include "matcher.h"

#include <algorithm>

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
            beginning.single_value = static_cast<std::uint16_t>(index + 1);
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
    make_direct_entries();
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
    if (is_direct(entry)) {
        entry = kIndirect | static_cast<std::uint32_t>(beginnings_.size());
        beginnings_.emplace_back();
    }
    return beginnings_[entry & ~kIndirect];
}

// A character whose only key is itself, with a one-code-point value and no role, needs no
// Beginning: its entry becomes that value.
void Matcher::make_direct_entries()
{
    for (Page& page : pages_) {
        for (std::uint32_t& entry : page) {
            if (is_direct(entry))
                continue;
            const Beginning& beginning = beginnings_[entry & ~kIndirect];
            if (beginning.longer_widths != 0 || beginning.single_value == 0)
                continue;
            const std::size_t index = beginning.single_value - 1u;
            if (value_roles_[index] == 0 && values_[index].size() == 1)
                entry = static_cast<std::uint32_t>(values_[index].front());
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

Match Matcher::match_indirect(
    std::uint32_t entry, const char32_t* text, std::size_t available) const
{
    const Beginning& beginning = beginnings_[entry & ~kIndirect];
    // Most characters that begin a wider key are followed by one that no such key goes on with.
    const bool may_go_on = available >= 2 && ((beginning.second_characters >> (text[1] & 63)) & 1);
    if (may_go_on) {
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
                return {values_[*index].view(), w, value_roles_[*index]};
        }
    }
    if (beginning.single_value != 0) {
        const std::size_t index = beginning.single_value - 1u;
        return {values_[index].view(), 1, value_roles_[index]};
    }
    return {{text, 1}, 1, beginning.own_roles};
}

} // namespace tolmerin
