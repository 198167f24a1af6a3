// Punjabi text with English in it, on its way into a legacy target: which stretches are Gurmukhi,
// to be converted, and which must stay exactly as typed, in a Latin font, because a legacy font
// would draw them as Gurmukhi glyphs. A text without such a stretch is one Gurmukhi stretch.
#pragma once

#include <string_view>
#include <vector>

namespace tolmerin {

struct TextStretch
{
    std::size_t begin;
    std::size_t end;
    bool gurmukhi; // false: keep as typed
};

// The stretches of text, in order, covering it whole. Gurmukhi are the block U+0A00 to U+0A7F,
// the dandas, and the spaces, digits and punctuation between them; kept are letters and digits of
// other scripts with the spaces and punctuation between them, and any character that passes
// through the conversion unchanged but stands for a glyph of target (a typed "&" in AnmolLipi).
std::vector<TextStretch> gurmukhi_stretches(std::u32string_view text, std::string_view target);

} // namespace tolmerin
