// SPDX-License-Identifier: GPL-3.0-or-later
// Images for OCR: reading PNG and JPEG files, and the resolution they state.
#pragma once

#include "page_source.h"

#include <QImage>
#include <QString>

namespace tolmerin {

// The image in the file, a PNG or a JPEG whatever its name; throws ReadError with the reason when
// it cannot be read or is damaged anywhere in its pixels, and before decoding when its header
// claims more than the image limits.
QImage read_image(const QString& path);

// The horizontal resolution the image's file states, in dots per inch, rounded; Qt gives 96 for
// a file that states none.
int stated_dpi(const QImage& image);

// The file at path as a source of its one page, read_image's, which is read when it is asked for.
std::unique_ptr<PageSource> open_image_page(const QString& path);

} // namespace tolmerin
