#include "ocr_engine.h"

#include "read_error.h"

#include <QFile>
#include <gurmukhi_block.h>
#include <resources.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <vector>

namespace tolmerin {

namespace {

// A file Tesseract names, read through Qt, which opens any file name; Tesseract's own fopen takes
// Windows' ANSI code page. Tesseract hands on the folder's bytes as given: UTF-8 here.
bool read_utf8_named_file(const char* name, std::vector<char>* data)
{
    QFile file(QString::fromUtf8(name));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    data->assign(bytes.begin(), bytes.end());
    return !data->empty();
}

// Loads "pan" from tessdata_folder(), or where Tesseract itself looks when that is empty.
int init_pan(tesseract::TessBaseAPI& api)
{
    const QString folder = tessdata_folder();
    if (folder.isEmpty())
        return api.Init(nullptr, "pan", tesseract::OEM_DEFAULT);
    // A data size of 0 makes the first argument the data folder.
    return api.Init(folder.toUtf8().constData(), 0, "pan", tesseract::OEM_DEFAULT, nullptr, 0,
        nullptr, nullptr, false, &read_utf8_named_file);
}

} // namespace

QString ocr_whitelist()
{
    QString whitelist;
    for (char32_t c = kGurmukhiFirst; c <= kGurmukhiLast; ++c)
        whitelist += QChar(char16_t(c));
    // The space and the dandas: without them the recogniser runs every line into one word.
    whitelist += QStringLiteral("0123456789-:/.,()& \u0964\u0965");
    return whitelist;
}

OcrEngine::OcrEngine()
    : api_(std::make_unique<tesseract::TessBaseAPI>())
{
    if (init_pan(*api_) != 0)
        throw ReadError(QStringLiteral("Tesseract cannot load its Punjabi data \"pan\""));
    api_->SetPageSegMode(tesseract::PSM_SINGLE_COLUMN);
    api_->SetVariable("tessedit_char_whitelist", ocr_whitelist().toUtf8().constData());
}

OcrEngine::~OcrEngine()
{
    api_->End();
}

QString OcrEngine::recognize(const QImage& bilevel, int dpi, const std::atomic<bool>* cancel)
{
    // Tesseract reads 1-bit rows with the first pixel in the top bit and 1 as white.
    api_->SetImage(
        bilevel.constBits(), bilevel.width(), bilevel.height(), 0, int(bilevel.bytesPerLine()));
    api_->SetSourceResolution(dpi);
    tesseract::ETEXT_DESC monitor;
    monitor.cancel_this = const_cast<std::atomic<bool>*>(cancel);
    monitor.cancel = [](void* flag, int) {
        return flag != nullptr && static_cast<const std::atomic<bool>*>(flag)->load();
    };
    const int status = api_->Recognize(&monitor);
    if (monitor.cancel(monitor.cancel_this, 0))
        return QString(); // a cancelled recognition may report failure: it has no text to give
    if (status != 0)
        throw ReadError(QStringLiteral("Tesseract could not recognize the image"));
    const std::unique_ptr<char[]> text(api_->GetUTF8Text());
    if (!text)
        throw ReadError(QStringLiteral("Tesseract could not recognize the image"));
    return QString::fromUtf8(text.get());
}

} // namespace tolmerin
