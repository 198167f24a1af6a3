// SPDX-License-Identifier: GPL-3.0-or-later
// Tells Unicode Gurmukhi text from legacy-encoded text, and guesses the legacy encoding.
#pragma once

#include "gurmukhi_plausibility.h"

#include <QString>
#include <string_view>

namespace tolmerin {

// True when more than 30% of the code points lie in the Gurmukhi block (U+0A00 to U+0A7F).
bool is_gurmukhi_unicode(const QString& text);

// "AnmolLipi" or "Asees": the encoding under which text reads as the more plausible Gurmukhi.
// Text that neither reading tells apart (no letters, the empty text) gives "AnmolLipi".
std::string_view detect_legacy_font(const QString& text);

// How text reads in each of the two encodings detection tells apart, the better reading first.
struct LegacyReadings
{
    std::string_view better;
    Plausibility better_reading;
    std::string_view other;
    Plausibility other_reading;
};
LegacyReadings legacy_readings(const QString& text);

// detect_legacy_font's answer when text is plainly legacy Gurmukhi; empty otherwise. Plainly:
// no Unicode Gurmukhi, enough Latin letters to judge by (kPlainlyLegacyLetters), and read in
// that encoding next to no orthographic impossibility (at most kPlainlyLegacyImpossibilities per
// code point). Legacy prose reads with none; English read as Gurmukhi has 8% and more, so an
// English text is never taken for legacy.
inline constexpr int kPlainlyLegacyLetters = 20;
inline constexpr double kPlainlyLegacyImpossibilities = 0.03;
std::string_view plainly_legacy_encoding(const QString& text);

// True for text with enough Latin letters to judge by that reads as neither legacy encoding:
// English, say, which must never be converted as if it were legacy.
bool is_plainly_not_legacy(const QString& text);

} // namespace tolmerin
