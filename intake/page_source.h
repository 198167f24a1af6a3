// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of a scanned document as images for OCR: a PDF's rendered, a TIFF's decoded, the one
// page of a PNG or JPEG file. One source serves one thread: threads that read the same file at
// once each open it with a source of their own.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

namespace tolmerin {

// A page and the resolution its file states, in dots per inch (0 or a camera's 72 when it states
// none that a scanner would: prepare_page takes a plausible one only).
struct ScannedPage
{
    QImage image;
    int stated_dpi = 0;
};

class PageSource
{
public:
    virtual ~PageSource() = default;

    virtual int count() const = 0;
    // Page i (from 0); throws ReadError when it cannot be had.
    virtual ScannedPage page(int i) = 0;
};

// Opens the file at path as a source of pages; throws ReadError when it cannot.
using PageSourceOpener = std::function<std::unique_ptr<PageSource>(const QString& path)>;

} // namespace tolmerin
