#include "unencodable.h"

#include "mixed_text.h"

#include <algorithm>
#include <registry.h>

namespace tolmerin {

Unencodable unencodable_characters(std::u32string_view converted, std::string_view target)
{
    Unencodable found;
    const FontConfig* config = find_font_config(target);
    if (config == nullptr || !config->moveRightCharacters.empty())
        return found;
    const std::vector<char32_t> codes = codes_of(target);
    for (const char32_t c : converted) {
        if (c < 0x80 || std::binary_search(codes.begin(), codes.end(), c))
            continue;
        ++found.count;
        if (found.characters.find(c) == std::u32string::npos)
            found.characters.push_back(c);
    }
    return found;
}

} // namespace tolmerin
