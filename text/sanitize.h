// Brings Unicode text into one canonical single-line form: NFC, invisible and non-breaking
// characters turned into spaces, every run of whitespace collapsed into one space, no space at
// either end. Text of nothing but whitespace becomes the empty string.
#pragma once

#include <QString>

namespace tolmerin {

QString sanitize_unicode(const QString& s);

// True for the characters at which sanitize_unicode splits words: whitespace and the invisible or
// non-breaking characters that it turns into spaces. Each is a character that no normalization
// joins to its neighbours, so a text may be cleaned in pieces cut right before one.
bool separates_words(char32_t c);

} // namespace tolmerin
