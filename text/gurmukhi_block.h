// The Unicode Gurmukhi block, U+0A00 to U+0A7F, unassigned code points included.
#pragma once

namespace tolmerin {

inline constexpr char32_t kGurmukhiFirst = 0x0A00;
inline constexpr char32_t kGurmukhiLast = 0x0A7F;

constexpr bool in_gurmukhi_block(char32_t c)
{
    return c >= kGurmukhiFirst && c <= kGurmukhiLast;
}

} // namespace tolmerin
