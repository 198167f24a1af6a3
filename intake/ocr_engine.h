// Tesseract with the Punjabi data "pan": engine mode 3, page segmentation mode 4 and a whitelist
// of the Gurmukhi block, digits, a few punctuation marks, the space and the two dandas. One
// engine serves every page of one file.
#pragma once

#include <QImage>
#include <QString>
#include <memory>

namespace tesseract {
class TessBaseAPI;
}

namespace tolmerin {

// The 146 characters U+0A00..U+0A7F and "0123456789-:/.,()&", then " ", U+0964, U+0965.
QString ocr_whitelist();

class OcrEngine
{
public:
    // Throws ReadError when the engine or its "pan" data cannot be loaded.
    OcrEngine();
    ~OcrEngine();
    OcrEngine(const OcrEngine&) = delete;
    OcrEngine& operator=(const OcrEngine&) = delete;

    // The text recognized in a 1-bit image from to_bilevel, unchanged.
    QString recognize(const QImage& bilevel, int dpi);

private:
    std::unique_ptr<tesseract::TessBaseAPI> api_;
};

} // namespace tolmerin
