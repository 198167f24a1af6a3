// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_formats.h"

#include "image_reader.h"
#include "tiff_pages.h"

#include <QFileInfo>
#include <iterator>

namespace tolmerin {

namespace {

std::unique_ptr<PageSource> open_tiff(const QString& path)
{
    return std::make_unique<TiffPages>(path);
}

// clang-format off
constexpr ImageFormat kFormats[] = {
    {"png",  open_image_page},
    {"jpg",  open_image_page},
    {"jpeg", open_image_page},
    {"tif",  open_tiff},
    {"tiff", open_tiff},
};
// clang-format on

} // namespace

const ImageFormat* image_formats_begin()
{
    return std::begin(kFormats);
}

const ImageFormat* image_formats_end()
{
    return std::end(kFormats);
}

const ImageFormat* image_format_of(const QString& path)
{
    const QString extension = QFileInfo(path).suffix();
    for (const ImageFormat& format : kFormats) {
        if (extension.compare(QLatin1String(format.extension), Qt::CaseInsensitive) == 0)
            return &format;
    }
    return nullptr;
}

} // namespace tolmerin
