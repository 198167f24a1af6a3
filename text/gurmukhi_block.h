// SPDX-License-Identifier: GPL-3.0-or-later
// The Unicode Gurmukhi block, U+0A00 to U+0A7F, unassigned code points included, and its signs
// that attach to a letter.
#pragma once

namespace tolmerin {

inline constexpr char32_t kGurmukhiFirst = 0x0A00;
inline constexpr char32_t kGurmukhiLast = 0x0A7F;

constexpr bool in_gurmukhi_block(char32_t c)
{
    return c >= kGurmukhiFirst && c <= kGurmukhiLast;
}

// Signs that attach to a preceding letter: vowel signs, virama, nukta, bindi, tippi, addak and
// the rarer modifiers.
constexpr bool is_dependent_sign(char32_t c)
{
    return (c >= 0x0A01 && c <= 0x0A03) || c == 0x0A3C || (c >= 0x0A3E && c <= 0x0A4D)
        || c == 0x0A51 || c == 0x0A70 || c == 0x0A71 || c == 0x0A75;
}

} // namespace tolmerin
