#include "ocr_engine.h"

#include "ocr_text_repair.h"
#include "read_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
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

// Loads languages from tessdata_folder(), or where Tesseract itself looks when that is empty;
// true when Punjabi is among those loaded, as Tesseract goes on without the ones it cannot load.
bool load(tesseract::TessBaseAPI& api, const char* languages)
{
    const QString folder = tessdata_folder();
    // A data size of 0 makes the first argument the data folder.
    const int status = folder.isEmpty()
        ? api.Init(nullptr, languages, tesseract::OEM_DEFAULT)
        : api.Init(folder.toUtf8().constData(), 0, languages, tesseract::OEM_DEFAULT, nullptr, 0,
            nullptr, nullptr, false, &read_utf8_named_file);
    std::vector<std::string> loaded;
    api.GetLoadedLanguagesAsVector(&loaded);
    return status == 0 && std::find(loaded.begin(), loaded.end(), "pan") != loaded.end();
}

bool has_english_data(tesseract::TessBaseAPI& api)
{
    return QFileInfo::exists(
        QDir(QString::fromUtf8(api.GetDatapath())).filePath(QStringLiteral("eng.traineddata")));
}

} // namespace

OcrEngine::OcrEngine()
    : api_(std::make_unique<tesseract::TessBaseAPI>())
{
    const auto cannot_load = [] {
        return ReadError(QStringLiteral("Tesseract cannot load its Punjabi data \"pan\""));
    };
    // Tesseract complains on standard error of each language it cannot find, so English is asked
    // for only where its data lies; without it, or with it damaged, Punjabi is read alone. The
    // first engine finds out by loading Punjabi first; the next ones, one per page thread, then
    // load once, which keeps a read that is cancelled or closed quick to let go.
    enum English : int
    {
        Unknown,
        There,
        Missing,
    };
    static std::atomic<int> english {Unknown};
    if (english == There && load(*api_, "pan+eng"))
        return;
    if (!load(*api_, "pan"))
        throw cannot_load();
    if (english == Unknown)
        english = has_english_data(*api_) ? There : Missing;
    if (english == There && !load(*api_, "pan+eng") && !load(*api_, "pan"))
        throw cannot_load();
}

OcrEngine::~OcrEngine()
{
    api_->End();
}

QString OcrEngine::languages() const
{
    std::vector<std::string> loaded;
    api_->GetLoadedLanguagesAsVector(&loaded);
    QStringList names;
    for (const std::string& name : loaded)
        names << QString::fromStdString(name);
    return names.join(QLatin1Char('+'));
}

QString OcrEngine::recognize(PreparedPage page, const std::atomic<bool>* cancel)
{
    if (!page.gray)
        return QString();
    // Full layout analysis reads columns one after the other, where a single column runs their
    // lines together; but it takes the headlines of Gurmukhi for ruled lines and loses lines of
    // text with them (on two of the five scanned pages of plain prose that the intake tests read,
    // one lost all its text), so it serves only pages with columns.
    api_->SetPageSegMode(page.columns ? tesseract::PSM_AUTO : tesseract::PSM_SINGLE_COLUMN);
    api_->SetImage(page.gray.get());
    page.gray.reset(); // Tesseract has taken a copy
    api_->SetSourceResolution(page.dpi);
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
    api_->Clear(); // the page's images and results, until the next page
    if (!text)
        throw ReadError(QStringLiteral("Tesseract could not recognize the image"));
    return with_signs_in_order(QString::fromUtf8(text.get()));
}

} // namespace tolmerin
