// SPDX-License-Identifier: GPL-3.0-or-later
// An encoding's code array: the code of every glyph slot, indexed by slot, and make_codes, which
// builds one from slot tables. A slot has a code when it lies below the length and its element is
// neither nil nor 0.
#pragma once

#include "slot_tables.h"

#include <initializer_list>

namespace tolmerin {

struct CodeArray
{
    std::array<Code, kSlotCount> element {};
    std::size_t length = 0;

    constexpr bool has_code(std::size_t slot) const
    {
        return slot < length && element[slot] != nil && element[slot] != 0;
    }
    // The code of a slot that has one.
    constexpr char32_t code(std::size_t slot) const { return static_cast<char32_t>(element[slot]); }
};

// Later tables overwrite earlier ones slot by slot; a stored 0 is written like any other code.
constexpr CodeArray make_codes(std::initializer_list<SlotTable> tables)
{
    CodeArray codes;
    std::size_t highest = 0;
    for (const SlotTable& table : tables) {
        for (std::size_t row = 0; row < std::size(slotRows); ++row) {
            if (table.code_at_row(row) != nil && slotRows[row].slot > highest)
                highest = slotRows[row].slot;
        }
    }
    codes.length = highest + 1;
    for (Code& element : codes.element)
        element = nil;
    for (const SlotTable& table : tables) {
        for (std::size_t row = 0; row < std::size(slotRows); ++row) {
            if (table.code_at_row(row) != nil)
                codes.element[slotRows[row].slot] = table.code_at_row(row);
        }
    }
    return codes;
}

} // namespace tolmerin
