// SPDX-License-Identifier: GPL-3.0-or-later
// Brings Unicode text into one canonical single-line form: NFC, invisible and non-breaking
// characters turned into spaces, every run of whitespace collapsed into one space, no space at
// either end. Text of nothing but whitespace becomes the empty string.
#pragma once

#include <QString>

namespace tolmerin {

QString sanitize_unicode(const QString& s);

// The same, keeping the text's lines: every line break (CR LF, CR, LF, vertical tab, form feed,
// NEL, U+2028, U+2029) becomes one line feed, a line's spaces are collapsed and trimmed, and of
// several blank lines in a row one is kept, so that paragraphs stay apart. No line break at either
// end.
QString sanitize_unicode_lines(const QString& s);

// True for the characters at which sanitize_unicode splits words: whitespace and the invisible or
// non-breaking characters that it turns into spaces. Each is a character that no normalization
// joins to its neighbours, so a text may be cleaned in pieces cut right before one.
bool separates_words(char32_t c);

} // namespace tolmerin
