// SPDX-License-Identifier: GPL-3.0-or-later
#include "plain_pan_reader.h"

#include <gurmukhi_block.h>
#include <image_reader.h>
#include <resources.h>
#include <stdexcept>
#include <tesseract/baseapi.h>

namespace tolmerin {

namespace {

constexpr int kThreshold = 140;

QString gurmukhi_whitelist()
{
    QString whitelist;
    for (char32_t c = kGurmukhiFirst; c <= kGurmukhiLast; ++c)
        whitelist += QChar(char16_t(c));
    return whitelist + QStringLiteral("0123456789-:/.,()& \u0964\u0965");
}

// One byte a pixel, 0 or 255.
QImage thresholded(const QImage& image)
{
    QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < gray.height(); ++y) {
        uchar* levels = gray.scanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            levels[x] = levels[x] >= kThreshold ? 255 : 0;
    }
    return gray;
}

} // namespace

PlainPanReader::PlainPanReader()
    : api_(std::make_unique<tesseract::TessBaseAPI>())
{
    const QString folder = tessdata_folder();
    if (api_->Init(folder.isEmpty() ? nullptr : folder.toUtf8().constData(), "pan") != 0)
        throw std::runtime_error("Tesseract cannot load \"pan\"");
    api_->SetPageSegMode(tesseract::PSM_SINGLE_COLUMN);
    api_->SetVariable("tessedit_char_whitelist", gurmukhi_whitelist().toUtf8().constData());
}

PlainPanReader::~PlainPanReader()
{
    api_->End();
}

QString PlainPanReader::read(const QImage& image)
{
    const QImage bilevel = thresholded(image);
    api_->SetImage(
        bilevel.constBits(), bilevel.width(), bilevel.height(), 1, int(bilevel.bytesPerLine()));
    api_->SetSourceResolution(stated_dpi(image));
    const std::unique_ptr<char[]> text(api_->GetUTF8Text());
    api_->Clear();
    return text ? QString::fromUtf8(text.get()) : QString();
}

} // namespace tolmerin
