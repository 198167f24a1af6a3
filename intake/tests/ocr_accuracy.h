// SPDX-License-Identifier: GPL-3.0-or-later
// How near a recognized text comes to the text on the page: edits in code points and words found
// in order, both over the two texts cleaned to one line (NFC, one space between words).
#pragma once

#include <QString>
#include <QStringList>

namespace tolmerin {

struct OcrAccuracy
{
    int characters = 0; // of the reference
    int character_errors = 0; // insertions, deletions and substitutions that make it
    int words = 0;
    int words_right = 0; // reference words that the recognized text has, in order
    int english_words = 0; // words with a Latin letter: names, addresses, dates in words
    int english_words_right = 0;

    double character_error_rate() const;
    OcrAccuracy& operator+=(const OcrAccuracy& other);
};

OcrAccuracy ocr_accuracy(const QString& recognized, const QString& reference);

// The reference text in the file NAME.txt beside the image NAME.png or NAME.jpg.
QString reference_text_of(const QString& image_path);

} // namespace tolmerin
