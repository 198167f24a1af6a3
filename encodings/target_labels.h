// SPDX-License-Identifier: GPL-3.0-or-later
// The targets of the window's dropdown: each label with its font family and its encoding name, in
// the dropdown's order. One row a label, so that the two can never drift apart.
#pragma once

#include "unicode_encodings.h"

#include <registry.h>
#include <string_view>

namespace tolmerin {

struct TargetLabel
{
    const char* label;
    const char* family;
    const char* encoding; // NO_CONVERSION: the text is shown as it is
};

// "Unicode" is no encoding of the engine: it means the text is shown as it is.
inline constexpr char NO_CONVERSION[] = "Unicode";

// clang-format off
inline constexpr TargetLabel FONT_FAMILY_MAP[] = {
    {"Gurmukhi (Unicode)", "Raavi",       NO_CONVERSION},
    {"Raavi (Unicode)",    "Raavi",       NO_CONVERSION},
    {"Asees",              "Asees",       "Asees"},
    {"Anmol Lipi",         "AnmolLipi",   "AnmolLipi"},
    {"Joy",                "Joy",         "Joy"},
    {"Gurbani",            "GurbaniLipi", "GurbaniLipi"},
    {"AmritLipi",          "AmritLipi",   "AmritLipi"},
    {"Satluj",             "Satluj",      "Satluj"},
    {"Amar Lipi",          "AmarLipi",    "AmarLipi"},
};
// clang-format on

inline constexpr std::string_view CONV_SOURCE_UNICODE = kUnicodeEncoding;

// The row of label, or nullptr for a label the dropdown does not hold.
constexpr const TargetLabel* find_target_label(std::string_view label)
{
    for (const TargetLabel& row : FONT_FAMILY_MAP) {
        if (label == row.label)
            return &row;
    }
    return nullptr;
}

// The family the dropdown sets for an encoding: that of the first label converting into it, else
// nullptr. Unicode encodings have the family of the Unicode labels.
constexpr const char* family_for_encoding(std::string_view encoding)
{
    const bool unicode = is_unicode(encoding);
    for (const TargetLabel& row : FONT_FAMILY_MAP) {
        if (unicode ? std::string_view(row.encoding) == NO_CONVERSION : encoding == row.encoding)
            return row.family;
    }
    return nullptr;
}

} // namespace tolmerin
