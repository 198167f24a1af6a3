// SPDX-License-Identifier: GPL-3.0-or-later
// Which registered encodings are Unicode Gurmukhi rather than a legacy font's bytes.
#pragma once

#include <registry.h>
#include <string_view>

namespace tolmerin {

// Unicode stores a sihari after the consonant it is drawn before, a legacy font where it is drawn:
// the registry knows an encoding for Unicode by such signs, and no legacy encoding has one.
constexpr bool is_unicode(const FontConfig& config)
{
    return !config.moveRightCharacters.empty();
}

// False for a name that is not registered.
constexpr bool is_unicode(std::string_view encoding)
{
    const FontConfig* config = find_font_config(encoding);
    return config != nullptr && is_unicode(*config);
}

} // namespace tolmerin
