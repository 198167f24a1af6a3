// Reads a Word, PDF or image file into Unicode text. A PDF goes through Poppler's text layer,
// then MuPDF's, then OCR of its rendered pages; text from a PDF or from OCR that is not Unicode
// Gurmukhi is converted from the legacy encoding it seems to be in. Throws ReadError.
#pragma once

#include <QImage>
#include <QString>

namespace tolmerin {

class OcrEngine;
class PunjabiFontConverter;

// The text of the file at path, chosen by its extension (".docx", ".pdf", ".png", ".jpg",
// ".jpeg", in any letter case); any other extension fails with "Unsupported file type".
QString read_text(const QString& path, const PunjabiFontConverter& converter);

// OCR of one rendered PDF page, and of one image file: the same recognition.
QString ocr_image_from_pdf(const QImage& page, OcrEngine& engine);
QString ocr_image(const QImage& image, OcrEngine& engine);

// Unicode Gurmukhi text unchanged; other text converted from its guessed legacy encoding.
QString to_unicode(const QString& text, const PunjabiFontConverter& converter);

// One line on the back ends this build has, for the start of the program.
QString intake_backends();

} // namespace tolmerin
