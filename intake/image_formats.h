// SPDX-License-Identifier: GPL-3.0-or-later
// The image files that are read by OCR, in one table for every place that takes them: the reader,
// and through it tolmerin-convert --read, Upload's filter and a drop. PNG and JPEG are decoded by
// libpng and libjpeg, TIFF, every page of it, by libtiff.
#pragma once

#include "page_source.h"

namespace tolmerin {

struct ImageFormat
{
    const char* extension; // "png", without the dot
    std::unique_ptr<PageSource> (*open)(const QString& path);
};

// The formats, in the order dialogs list them.
const ImageFormat* image_formats_begin();
const ImageFormat* image_formats_end();

// The format of path by its extension, in any letter case; nullptr for none of them.
const ImageFormat* image_format_of(const QString& path);

} // namespace tolmerin
