// SPDX-License-Identifier: GPL-3.0-or-later
// Punjabi text with English in it, on its way into a legacy target: which stretches are Gurmukhi,
// to be converted, and which must stay exactly as typed, in a Latin font, because a legacy font
// would draw them as Gurmukhi glyphs. A text without such a stretch is one Gurmukhi stretch.
#pragma once

#include "gurmukhi_block.h"

#include <array>
#include <string_view>
#include <vector>

namespace tolmerin {

struct TextStretch
{
    std::size_t begin;
    std::size_t end;
    bool gurmukhi; // false: keep as typed
};

// The face of text kept as typed, in the window, on the clipboard and in Word.
inline constexpr char LATIN_FACE[] = "Arial";

// What a character is in a text converted from Unicode into a target.
enum class CharacterKind : unsigned char
{
    Gurmukhi,
    Kept,
    Neutral, // spaces, digits and punctuation: takes the kind of its neighbours
};

// The stretches of text, in order, covering it whole. Gurmukhi are the block U+0A00 to U+0A7F,
// the dandas, and the spaces, digits and punctuation between them; kept are letters and digits of
// other scripts with the spaces and punctuation between them, and any character that passes
// through the conversion unchanged but stands for a glyph of target (a typed "&" in AnmolLipi).
std::vector<TextStretch> gurmukhi_stretches(std::u32string_view text, std::string_view target);

// The codes of an encoding, sorted; none for an unregistered name.
std::vector<char32_t> codes_of(std::string_view encoding);

// The same for texts cut from a longer one, classifying for one target.
class MixedText
{
public:
    explicit MixedText(std::string_view target);

    CharacterKind kind_of(char32_t c) const
    {
        return c < low_kinds_.size() ? low_kinds_[c] : classify(c);
    }
    // The stretches of text, which follows a character of kind before in the longer text
    // (Neutral: text begins it). A piece cut right after a Gurmukhi or kept character gets the
    // stretches the whole would give it.
    std::vector<TextStretch> stretches(
        std::u32string_view text, CharacterKind before = CharacterKind::Neutral) const;

private:
    CharacterKind classify(char32_t c) const; // kind_of without its look-ups
    bool is_one_gurmukhi_stretch(std::u32string_view text, CharacterKind before) const;
    std::vector<TextStretch> stretches_by_kind(
        std::u32string_view text, CharacterKind before) const;

    std::vector<char32_t> unicode_codes_; // sorted
    std::vector<char32_t> target_codes_;
    // The kinds of every character up to the end of the Gurmukhi block, where nearly all text
    // lies, worked out once: a look-up is cheaper than the tests.
    std::array<CharacterKind, kGurmukhiLast + 1> low_kinds_ {};
};

} // namespace tolmerin
