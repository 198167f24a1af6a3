// SPDX-License-Identifier: GPL-3.0-or-later
// The registry of encodings: each encoding name with its font configuration. Names match exactly,
// letter case and spaces included; a name that is not registered has no configuration.
#pragma once

#include "code_array.h"
#include "fixed_list.h"

#include <string_view>

namespace tolmerin {

struct FontConfig
{
    // Slots whose character this encoding stores after the consonant it is drawn before.
    FixedList<Slot, 1> moveRightCharacters;
    CodeArray characterCodes;
};

struct RegisteredFont
{
    std::string_view name;
    FontConfig config;
};

inline constexpr Slot kVowelSignI = 97;

// The name under which the rest of the program passes Unicode Gurmukhi to the engine.
inline constexpr std::string_view kUnicodeEncoding = "AnmolUni";

// clang-format off
inline constexpr RegisteredFont fontConvertorConfigs[] = {
    {"Arial Unicode MS", {{kVowelSignI}, make_codes({unicodeMapping})}},
    {"AnmolUni",         {{kVowelSignI}, make_codes({unicodeMapping})}},
    {"AnmolLipi",        {{},            make_codes({anmolMapping})}},
    {"DrChatrikWeb",     {{},            make_codes({drChatrikMappings})}},
    {"Awaze",            {{},            make_codes({awazeMappings})}},
    {"Satluj",           {{},            make_codes({satluj})}},
    {"Asees",            {{},            make_codes({asees})}},
    {"Joy",              {{},            make_codes({joy})}},
    {"GurbaniLipi",      {{},            make_codes({anmolMapping, gurbaniLipi})}},
    {"GurmukhiLys020",   {{},            make_codes({anmolMapping})}},
};
// clang-format on

// The configuration registered under name, or nullptr.
constexpr const FontConfig* find_font_config(std::string_view name)
{
    for (const RegisteredFont& font : fontConvertorConfigs) {
        if (font.name == name)
            return &font.config;
    }
    return nullptr;
}

} // namespace tolmerin
