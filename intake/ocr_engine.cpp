// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocr_engine.h"

#include "ocr_text_repair.h"
#include "read_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <allheaders.h>
#include <atomic>
#include <resources.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>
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

// True when cell holds more ink than a speck: pixels darker than two thirds of the paper's shade
// over at least a seventy-fifth of an inch square.
bool has_ink(Pix* gray, const QRect& cell, unsigned paper, int dpi)
{
    Box* box = boxCreate(cell.x(), cell.y(), cell.width(), cell.height());
    const PixPointer part(pixClipRectangle(gray, box, nullptr));
    boxDestroy(&box);
    const PixPointer ink(part ? pixThresholdToBinary(part.get(), int(paper * 2 / 3)) : nullptr);
    l_int32 count = 0;
    return ink && pixCountPixels(ink.get(), &count, nullptr) == 0
        && count >= (dpi / 75) * (dpi / 75);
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
    tesseract::ETEXT_DESC monitor;
    monitor.cancel_this = const_cast<std::atomic<bool>*>(cancel);
    monitor.cancel = [](void* flag, int) {
        return flag != nullptr && static_cast<const std::atomic<bool>*>(flag)->load();
    };
    const QString text = page.tables.empty() ? page_text(std::move(page), monitor)
                                             : text_with_tables(std::move(page), monitor);
    api_->Clear(); // the page's images and results, until the next page
    return with_signs_in_order(text);
}

void OcrEngine::give(Pix* gray, int dpi, bool columns)
{
    // Full layout analysis reads columns one after the other, where a single column runs their
    // lines together; but it takes the headlines of Gurmukhi for ruled lines and loses lines of
    // text with them (on two of the five scanned pages of plain prose that the intake tests read,
    // one lost all its text), so it serves only pages with columns.
    api_->SetPageSegMode(columns ? tesseract::PSM_AUTO : tesseract::PSM_SINGLE_COLUMN);
    api_->SetImage(gray); // Tesseract takes a copy
    api_->SetSourceResolution(dpi);
}

QString OcrEngine::cell_text(
    Pix* gray, const QRect& cell, unsigned paper, int dpi, tesseract::ETEXT_DESC& monitor)
{
    if (!has_ink(gray, cell, paper, dpi))
        return QString();
    api_->SetRectangle(cell.x(), cell.y(), cell.width(), cell.height());
    api_->SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
    const QString text = text_recognized(monitor).simplified();
    if (!text.isEmpty() || monitor.cancel(monitor.cancel_this, 0))
        return text;
    // Tesseract's finder of lines loses the one line of some cells (of a benchmark page, a cell
    // whose words its headline joins into two wide shapes); read as a line as it stands, it comes
    // out, at times with a "_" after it for the paper that follows. An empty cell read so would
    // come out as a letter or two, hence has_ink.
    api_->SetPageSegMode(tesseract::PSM_RAW_LINE);
    return text_recognized(monitor).simplified();
}

bool OcrEngine::recognized(tesseract::ETEXT_DESC& monitor)
{
    const int status = api_->Recognize(&monitor);
    if (monitor.cancel(monitor.cancel_this, 0))
        return false; // a cancelled recognition may report failure: it has no text to give
    if (status != 0)
        throw ReadError(QStringLiteral("Tesseract could not recognize the image"));
    return true;
}

QString OcrEngine::text_recognized(tesseract::ETEXT_DESC& monitor)
{
    if (!recognized(monitor))
        return QString();
    const std::unique_ptr<char[]> text(api_->GetUTF8Text());
    if (!text)
        throw ReadError(QStringLiteral("Tesseract could not recognize the image"));
    return QString::fromUtf8(text.get());
}

QString OcrEngine::page_text(PreparedPage page, tesseract::ETEXT_DESC& monitor)
{
    give(page.gray.get(), page.dpi, page.columns);
    page.gray.reset();
    return text_recognized(monitor);
}

QString OcrEngine::text_with_tables(PreparedPage page, tesseract::ETEXT_DESC& monitor)
{
    // The shade of the paper: most of any page, its median.
    l_uint32 paper = 255;
    pixGetRankValue(page.gray.get(), 4, 0.5f, &paper);
    // Each cell alone, as one block of text, from the page as it is.
    give(page.gray.get(), page.dpi, false);
    QStringList tables;
    for (const RuledTable& table : page.tables) {
        QStringList rows;
        for (const std::vector<QRect>& cells : table.rows) {
            QStringList row;
            for (const QRect& cell : cells) {
                row << cell_text(page.gray.get(), cell, paper, page.dpi, monitor);
                if (monitor.cancel(monitor.cancel_this, 0))
                    return QString();
            }
            rows << row.join(QLatin1Char('\t'));
        }
        tables << rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    // Then the rest of the page, the tables painted over in the shade of its paper (white on a
    // page made gray would be read as paper and the page as ink), and each table put before the
    // first line below its top.
    for (const RuledTable& table : page.tables) {
        Box* box = boxCreate(
            table.frame.x(), table.frame.y(), table.frame.width(), table.frame.height());
        pixSetInRectArbitrary(page.gray.get(), box, paper);
        boxDestroy(&box);
    }
    give(page.gray.get(), page.dpi, page.columns);
    page.gray.reset();
    if (!recognized(monitor))
        return QString();
    QString text;
    int next_table = 0;
    const std::unique_ptr<tesseract::ResultIterator> line(api_->GetIterator());
    // The first element may be a block without text, an empty line to the iterator.
    for (bool more = bool(line); more; more = line->Next(tesseract::RIL_TEXTLINE)) {
        if (line->Empty(tesseract::RIL_TEXTLINE))
            continue;
        int left = 0, top = 0, right = 0, bottom = 0;
        line->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom);
        for (;
             next_table < tables.size() && page.tables[std::size_t(next_table)].frame.top() <= top;
             ++next_table)
            text += tables[next_table];
        const std::unique_ptr<char[]> words(line->GetUTF8Text(tesseract::RIL_TEXTLINE));
        if (words)
            text += QString::fromUtf8(words.get());
    }
    for (; next_table < tables.size(); ++next_table)
        text += tables[next_table];
    return text;
}

} // namespace tolmerin
