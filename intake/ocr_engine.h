// SPDX-License-Identifier: GPL-3.0-or-later
// Tesseract reading Punjabi together with the English that Punjabi papers carry (names, e-mail
// addresses, dates), from the gray page that prepare_page made, with its own threshold, and with
// its layout analysis on pages with columns, so that they are read one after the other. One engine
// serves one thread, for every page that thread recognizes.
#pragma once

#include "page_preparation.h"

#include <QString>
#include <atomic>
#include <memory>

namespace tesseract {
class TessBaseAPI;
class ETEXT_DESC;
}

namespace tolmerin {

class OcrEngine
{
public:
    // Loads "pan" and, when its data lies beside, "eng". Throws ReadError when the engine or its
    // "pan" data cannot be loaded.
    OcrEngine();
    ~OcrEngine();
    OcrEngine(const OcrEngine&) = delete;
    OcrEngine& operator=(const OcrEngine&) = delete;

    // The languages loaded, as Tesseract names them: "pan+eng", or "pan" alone.
    QString languages() const;

    // The text recognized on a page from prepare_page, its signs in Unicode's order
    // (with_signs_in_order); a ruled table's rows a line each, a tab between cells, where the
    // table stands. Once *cancel is true, recognition stops soon and gives an empty text.
    QString recognize(PreparedPage page, const std::atomic<bool>* cancel = nullptr);

private:
    void give(Pix* gray, int dpi, bool columns);
    QString cell_text(
        Pix* gray, const QRect& cell, unsigned paper, int dpi, tesseract::ETEXT_DESC& monitor);
    // False once cancelled; throws ReadError when Tesseract fails.
    bool recognized(tesseract::ETEXT_DESC& monitor);
    QString text_recognized(tesseract::ETEXT_DESC& monitor);
    QString page_text(PreparedPage page, tesseract::ETEXT_DESC& monitor);
    QString text_with_tables(PreparedPage page, tesseract::ETEXT_DESC& monitor);

    std::unique_ptr<tesseract::TessBaseAPI> api_;
};

} // namespace tolmerin
