// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of transliterator by script.
#include "transliteration.h"

#include "devanagari.h"
#include "iso15919.h"
#include "roman.h"
#include "shahmukhi.h"

namespace tolmerin {

std::u32string transliterate(std::u32string_view gurmukhi, Script to)
{
    switch (to) {
    case Script::Devanagari:
        return gurmukhi_to_devanagari(gurmukhi);
    case Script::Iso15919:
        return gurmukhi_to_iso15919(gurmukhi);
    case Script::Roman:
        return gurmukhi_to_roman(gurmukhi);
    case Script::Shahmukhi:
        return gurmukhi_to_shahmukhi(gurmukhi);
    }
    return std::u32string(gurmukhi);
}

std::u32string to_gurmukhi(std::u32string_view text, Script from)
{
    switch (from) {
    case Script::Devanagari:
        return devanagari_to_gurmukhi(text);
    case Script::Iso15919:
        return iso15919_to_gurmukhi(text);
    case Script::Roman:
    case Script::Shahmukhi:
        break;
    }
    return std::u32string(text);
}

} // namespace tolmerin
