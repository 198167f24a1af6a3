// Tesseract with the Punjabi data "pan": engine mode 3, page segmentation mode 4 and a whitelist
// of the Gurmukhi block, digits, a few punctuation marks, the space and the two dandas. One
// engine serves one thread, for every page that thread recognizes.
#pragma once

#include <QImage>
#include <QString>
#include <atomic>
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

    // The text recognized in a 1-bit image from to_bilevel, unchanged. Once *cancel is true,
    // recognition stops soon and gives an empty text.
    QString recognize(const QImage& bilevel, int dpi, const std::atomic<bool>* cancel = nullptr);

private:
    std::unique_ptr<tesseract::TessBaseAPI> api_;
};

} // namespace tolmerin
