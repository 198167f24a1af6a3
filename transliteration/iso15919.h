// SPDX-License-Identifier: GPL-3.0-or-later
// Gurmukhi to ISO 15919 and back; the one undoes the other on every Gurmukhi text the table
// covers. Reading back, every Latin letter is taken as ISO 15919, capitals and decomposed letters
// included; other characters pass through unchanged.
#pragma once

#include <string>
#include <string_view>

namespace tolmerin {

std::u32string gurmukhi_to_iso15919(std::u32string_view gurmukhi);
std::u32string iso15919_to_gurmukhi(std::u32string_view latin);

} // namespace tolmerin
