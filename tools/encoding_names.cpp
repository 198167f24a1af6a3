// SPDX-License-Identifier: GPL-3.0-or-later
#include "encoding_names.h"

#include <algorithm>
#include <cctype>
#include <registry.h>
#include <target_labels.h>
#include <transliteration.h>
#include <vector>

namespace tolmerin {

namespace {

// Other names of Unicode Gurmukhi a user may give.
constexpr const char* kUnicodeNames[] = {"Unicode", "UTF-8", "UTF8"};

std::string key_of(std::string_view name)
{
    std::string key;
    for (const char c : name) {
        if (c != ' ' && c != '-' && c != '_')
            key.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    }
    return key;
}

std::size_t edit_distance(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::optional<std::string> registered_encoding(const std::string& given)
{
    const std::string key = key_of(given);
    for (const RegisteredFont& font : fontConvertorConfigs) {
        if (key_of(font.name) == key)
            return std::string(font.name);
    }
    for (const char* name : kUnicodeNames) {
        if (key_of(name) == key)
            return std::string(kUnicodeEncoding);
    }
    for (const TargetLabel& row : FONT_FAMILY_MAP) {
        if (key_of(row.label) != key)
            continue;
        if (std::string_view(row.encoding) == NO_CONVERSION)
            return std::string(kUnicodeEncoding);
        if (find_font_config(row.encoding) != nullptr)
            return std::string(row.encoding);
    }
    return std::nullopt;
}

std::optional<std::string> script_name(const std::string& given)
{
    for (const ScriptName& row : scriptNames) {
        if (key_of(row.name) == key_of(given))
            return std::string(row.name);
    }
    return std::nullopt;
}

std::string nearest_encoding(const std::string& given)
{
    const std::string key = key_of(given);
    std::string nearest;
    std::size_t best = std::max<std::size_t>(2, key.size() / 3) + 1; // farther is no suggestion
    for (const RegisteredFont& font : fontConvertorConfigs) {
        const std::size_t distance = edit_distance(key, key_of(font.name));
        if (distance < best) {
            best = distance;
            nearest = font.name;
        }
    }
    return nearest;
}

} // namespace tolmerin
