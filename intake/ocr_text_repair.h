// SPDX-License-Identifier: GPL-3.0-or-later
// Puts right the two orders of Gurmukhi signs that a recognizer gives in the order it sees them
// rather than Unicode's: a sihari before its consonant, a nukta after a vowel sign. Only the
// order changes: no sign is added, dropped or guessed; text without such a fault is unchanged.
#pragma once

#include <QString>

namespace tolmerin {

// A sihari (U+0A3F) that follows no consonant but comes before one moves behind that consonant
// and the consonants joined to it by a virama, where Unicode stores it (ਿਕ → ਕਿ, ਿਪ੍ਰ → ਪ੍ਰਿ). A
// nukta (U+0A3C) after the vowel signs and marks of a consonant without one moves next to the
// consonant (ਖਾ਼ → ਖ਼ਾ).
QString with_signs_in_order(const QString& text);

} // namespace tolmerin
