// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of a TIFF file, every one of a multi-page scan, decoded by libtiff from a file that Qt
// opens, so that any file name opens on every system. libtiff's complaints are kept for the
// message of a failure, never printed.
#pragma once

#include "page_source.h"

#include <memory>

namespace tolmerin {

struct TiffFile;

class TiffPages : public PageSource
{
public:
    // Opens the file at path and counts its pages; throws ReadError with libtiff's reason when it
    // is no TIFF or its chain of pages is broken, as in a file cut short, so that no page is lost
    // without a word.
    explicit TiffPages(const QString& path);
    ~TiffPages() override;
    TiffPages(const TiffPages&) = delete;
    TiffPages& operator=(const TiffPages&) = delete;

    int count() const override;
    // Page i (from 0) in 8-bit gray, upright as the file says, transparency on white paper, with
    // the resolution it states. Throws ReadError before decoding a page larger than the image
    // limits, and with libtiff's reason for a page it cannot decode.
    ScannedPage page(int i) override;

private:
    std::unique_ptr<TiffFile> file_;
    int count_ = 0;
};

} // namespace tolmerin
