// SPDX-License-Identifier: GPL-3.0-or-later
#include "unencodable.h"

#include "mixed_text.h"

#include <registry.h>
#include <unicode_encodings.h>

namespace tolmerin {

UnencodableFinder::UnencodableFinder(std::string_view target)
    : legacy_(find_font_config(target) != nullptr && !is_unicode(target))
    , codes_(legacy_ ? codes_of(target) : std::vector<char32_t>())
{
    for (std::size_t c = 0; c < kLowCodes; ++c)
        low_codes_[c] = c < 0x80 || std::binary_search(codes_.begin(), codes_.end(), char32_t(c));
}

Unencodable UnencodableFinder::find(std::u32string_view converted) const
{
    Unencodable found;
    if (!legacy_)
        return found;
    for (const char32_t c : converted) {
        if (has_code(c))
            continue;
        ++found.count;
        if (found.characters.find(c) == std::u32string::npos)
            found.characters.push_back(c);
    }
    return found;
}

Unencodable unencodable_characters(std::u32string_view converted, std::string_view target)
{
    return UnencodableFinder(target).find(converted);
}

} // namespace tolmerin
