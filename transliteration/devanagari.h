// SPDX-License-Identifier: GPL-3.0-or-later
// Gurmukhi to Devanagari letter for letter, and back with Punjabi spelling for the letters and
// clusters Gurmukhi writes otherwise. Characters of neither block pass through unchanged.
#pragma once

#include <string>
#include <string_view>

namespace tolmerin {

std::u32string gurmukhi_to_devanagari(std::u32string_view gurmukhi);
std::u32string devanagari_to_gurmukhi(std::u32string_view devanagari);

} // namespace tolmerin
