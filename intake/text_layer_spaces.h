// SPDX-License-Identifier: GPL-3.0-or-later
// Spaces and signs that a PDF's text layer puts where the page shows none, around the Gurmukhi
// signs that attach to a letter. Text without such signs comes back as it is.
#pragma once

#include <QString>

namespace tolmerin {

// text without a space that stands between Gurmukhi and a sign that attaches to a letter: no word
// begins with such a sign, so the space split a cluster.
QString without_space_before_signs(const QString& text);

// text with every sign that follows closing punctuation after Gurmukhi put back before that
// punctuation: the sign belongs to the letter before it, and an extractor that orders glyphs by
// their place on the page puts a mark that overhangs a comma after the comma ("ਤੂ,ੰ").
QString with_signs_before_punctuation(const QString& text);

// Both mends above, as every PDF text layer gets them.
QString with_clusters_whole(const QString& text);

// Whether a space between the words before and after is in doubt: before ends in an attaching
// sign, which extractors count as no width although the font may give it an advance, and after
// starts with punctuation that closes, where that advance alone looks like a space.
bool space_is_doubtful(const QString& before, const QString& after);

// The widest gap, as a share of the font size, that an attaching sign's own advance leaves
// before the next glyph; a doubtful space in a narrower gap is none.
inline constexpr double kSignAdvanceShare = 0.3;

} // namespace tolmerin
