// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a Word, PDF or image file into Unicode text. A PDF goes through Poppler's text layer,
// then MuPDF's, then OCR of its rendered pages, several at once. Word runs and text-layer spans set
// in fonts that name a legacy encoding are converted from it, and text-layer lines in no font known
// by name from the legacy encoding they are plainly in; all other text of a text layer is kept.
// OCR text that is not Unicode Gurmukhi is converted from the legacy encoding it seems to be in.
// Throws ReadError.
#pragma once

#include "read_progress.h"

#include <QImage>
#include <QString>

namespace tolmerin {

class FontEncodings;
class OcrEngine;
class PunjabiFontConverter;

// The text of the file at path, chosen by its extension (a document format's, ".pdf", an image
// format's, every page of a TIFF, ".txt", in any letter case); any other extension fails with
// "Unsupported file type". A text file that is plainly legacy Gurmukhi is converted, and that
// told to progress's remark. fonts
// tells which fonts name a legacy encoding. Pages of scans and images are reported to progress as
// they are done; a Word file or a text layer reports none. Once progress is cancelled, throws
// ReadCancelled. Only regular files are read: anything else fails at once with "not a regular
// file".
QString read_text(const QString& path, const PunjabiFontConverter& converter,
    const FontEncodings& fonts, const ReadProgress& progress = ReadProgress());
// The same with the built-in font names and the user's font map, read afresh; a font map that
// cannot be used fails with its own message.
QString read_text(const QString& path, const PunjabiFontConverter& converter,
    const ReadProgress& progress = ReadProgress());

// OCR of one rendered PDF page, and of one image file: the same recognition. Once *cancel is
// true, recognition stops soon and gives an empty text.
QString ocr_image_from_pdf(
    const QImage& page, OcrEngine& engine, const std::atomic<bool>* cancel = nullptr);
QString ocr_image(
    const QImage& image, OcrEngine& engine, const std::atomic<bool>* cancel = nullptr);

// Unicode Gurmukhi text unchanged, and text that plainly reads as no legacy encoding (English);
// other text converted from its guessed legacy encoding.
QString to_unicode(const QString& text, const PunjabiFontConverter& converter);

// One line on the back ends this build has, for the start of the program.
QString intake_backends();

} // namespace tolmerin
