// Tells Unicode Gurmukhi text from legacy-encoded text, and guesses the legacy encoding.
#pragma once

#include <QString>
#include <string_view>

namespace tolmerin {

// True when more than 30% of the code points lie in the Gurmukhi block (U+0A00 to U+0A7F).
bool is_gurmukhi_unicode(const QString& text);

// "AnmolLipi" or "Asees": the encoding under which text reads as the more plausible Gurmukhi.
// Text that neither reading tells apart (no letters, the empty text) gives "AnmolLipi".
std::string_view detect_legacy_font(const QString& text);

} // namespace tolmerin
