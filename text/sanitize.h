// Brings Unicode text into one canonical single-line form: NFC, invisible and non-breaking
// characters turned into spaces, every run of whitespace collapsed into one space, no space at
// either end. Text of nothing but whitespace becomes the empty string.
#pragma once

#include <QString>

namespace tolmerin {

QString sanitize_unicode(const QString& s);

} // namespace tolmerin
