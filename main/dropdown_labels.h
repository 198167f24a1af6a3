// The dropdown's vocabulary: each label's font family and encoding name, in the dropdown's order.
#pragma once

#include <registry.h>
#include <string_view>

namespace tolmerin {

struct LabelMapping
{
    const char* label;
    const char* value;
};

// clang-format off
inline constexpr LabelMapping FONT_FAMILY_MAP[] = {
    {"Gurmukhi (Unicode)", "Raavi"},
    {"Raavi (Unicode)",    "Raavi"},
    {"Asees",              "Asees"},
    {"Anmol Lipi",         "AnmolLipi"},
    {"Joy",                "Joy"},
    {"Gurbani",            "GurbaniLipi"},
    {"AmritLipi",          "AmritLipi"},
    {"Satluj",             "Satluj"},
    {"Amar Lipi",          "AmarLipi"},
};

// "Unicode" is no encoding of the engine: it means the text is shown as it is.
inline constexpr LabelMapping DROPDOWN_TO_CONVERTER[] = {
    {"Gurmukhi (Unicode)", "Unicode"},
    {"Raavi (Unicode)",    "Unicode"},
    {"Asees",              "Asees"},
    {"Anmol Lipi",         "AnmolLipi"},
    {"Joy",                "Joy"},
    {"Gurbani",            "GurbaniLipi"},
    {"AmritLipi",          "AmritLipi"},
    {"Satluj",             "Satluj"},
    {"Amar Lipi",          "AmarLipi"},
};
// clang-format on

inline constexpr std::string_view CONV_SOURCE_UNICODE = kUnicodeEncoding;
inline constexpr char NO_CONVERSION[] = "Unicode";

} // namespace tolmerin
