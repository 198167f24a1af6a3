// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiff_pages.h"

#include "read_error.h"
#include "read_limits.h"

#include <QFile>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <input_file.h>
#include <limits>
#include <tiffio.h>
#include <vector>

namespace tolmerin {

// The file libtiff reads through Qt, and the first complaint libtiff made since it was cleared.
struct TiffFile
{
    explicit TiffFile(const QString& file_path)
        : path(file_path)
        , file(file_path)
    { }
    ~TiffFile()
    {
        if (tiff != nullptr)
            TIFFClose(tiff);
    }

    QString path;
    QFile file;
    TIFF* tiff = nullptr;
    QString complaint;
};

namespace {

TiffFile& file_of(thandle_t handle)
{
    return *static_cast<TiffFile*>(handle);
}

tmsize_t read_bytes(thandle_t handle, void* data, tmsize_t size)
{
    return tmsize_t(file_of(handle).file.read(static_cast<char*>(data), qint64(size)));
}

tmsize_t write_nothing(thandle_t, void*, tmsize_t)
{
    return -1;
}

toff_t seek(thandle_t handle, toff_t offset, int whence)
{
    QFile& file = file_of(handle).file;
    const qint64 base = whence == SEEK_CUR ? file.pos() : whence == SEEK_END ? file.size() : 0;
    const qint64 position = base + qint64(offset);
    if (offset > toff_t(std::numeric_limits<qint64>::max()) || position < 0 || !file.seek(position))
        return toff_t(-1);
    return toff_t(position);
}

int close_nothing(thandle_t)
{
    return 0; // the QFile closes with TiffFile
}

toff_t size_of(thandle_t handle)
{
    return toff_t(file_of(handle).file.size());
}

// Keeps libtiff's first error of a step for its message; warnings, about tags a reader may
// ignore, are dropped. Returning 1 keeps libtiff's own handlers, which print, from running.
int keep_complaint(TIFF*, void* user_data, const char*, const char* format, va_list arguments)
{
    QString& complaint = static_cast<TiffFile*>(user_data)->complaint;
    if (complaint.isEmpty()) {
        char text[512];
        std::vsnprintf(text, sizeof text, format, arguments);
        complaint = QString::fromUtf8(text).simplified();
        // Where a message names the file, it names it by the empty name it was opened with.
        if (complaint.startsWith(QLatin1String(": ")))
            complaint.remove(0, 2);
    }
    return 1;
}

int ignore_warning(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

// The whole TIFF read by libtiff through Qt's file, its complaints kept in file.
TIFF* open_tiff(TiffFile& file)
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, &keep_complaint, &file);
    TIFFOpenOptionsSetWarningHandlerExtR(options, &ignore_warning, &file);
    TIFF* tiff = TIFFClientOpenExt("", "rm", &file, &read_bytes, &write_nothing, &seek,
        &close_nothing, &size_of, nullptr, nullptr, options);
    TIFFOpenOptionsFree(options);
    return tiff;
}

ReadError cannot_read(const TiffFile& file, const QString& reason)
{
    return ReadError("cannot read the image " + quoted_file_name(file.path) + ": " + reason);
}

// libtiff's complaint, or what to say when it made none.
QString complaint_or(const TiffFile& file, const char* otherwise)
{
    return file.complaint.isEmpty() ? QLatin1String(otherwise) : file.complaint;
}

// Dots per inch from the resolution tags; 0 for none, or for one in no unit of length.
int stated_dpi(TIFF* tiff)
{
    float x_resolution = 0;
    if (!TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &x_resolution))
        return 0;
    uint16_t unit = RESUNIT_INCH;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
    const double per_inch = unit == RESUNIT_INCH ? 1 : unit == RESUNIT_CENTIMETER ? 2.54 : 0;
    return int(std::min(x_resolution * per_inch + 0.5, 1e6));
}

// libtiff's RGBA pixels, their colour premultiplied by alpha, in gray by qGray's weights over
// white paper.
QImage gray_of(const std::vector<uint32_t>& pixels, int width, int height)
{
    QImage gray(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        const uint32_t* in = pixels.data() + std::ptrdiff_t(y) * width;
        uchar* out = gray.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = in[x];
            const int paper = 255 - int(TIFFGetA(pixel));
            out[x] = uchar(
                std::min(255, qGray(TIFFGetR(pixel), TIFFGetG(pixel), TIFFGetB(pixel)) + paper));
        }
    }
    return gray;
}

} // namespace

TiffPages::TiffPages(const QString& path)
    : file_(std::make_unique<TiffFile>(path))
{
    if (!file_->file.open(QIODevice::ReadOnly))
        throw cannot_read(*file_, file_->file.errorString());
    file_->tiff = open_tiff(*file_);
    if (file_->tiff == nullptr)
        throw cannot_read(*file_, complaint_or(*file_, "libtiff cannot open it"));
    file_->complaint.clear(); // of the first page's tags, which page() reads again
    count_ = int(TIFFNumberOfDirectories(file_->tiff));
    if (!file_->complaint.isEmpty())
        throw cannot_read(*file_,
            QStringLiteral("the file is damaged after page %1: %2")
                .arg(count_)
                .arg(file_->complaint));
}

TiffPages::~TiffPages() = default;

int TiffPages::count() const
{
    return count_;
}

ScannedPage TiffPages::page(int i)
{
    TIFF* tiff = file_->tiff;
    file_->complaint.clear();
    const auto failed = [&](const QString& reason) {
        return cannot_read(*file_, QStringLiteral("page %1: ").arg(i + 1) + reason);
    };
    if (!TIFFSetDirectory(tiff, tdir_t(i)))
        throw failed(complaint_or(*file_, "it cannot be found"));
    // A complaint about a tag is about one libtiff has left aside: only the pixels must be whole.
    file_->complaint.clear();
    uint32_t width = 0;
    uint32_t height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    const auto side
        = [](uint32_t pixels) { return int(std::min<uint32_t>(pixels, 1'000'000'000)); };
    const QString too_large = page_oversize_reason(i, QSize(side(width), side(height)));
    if (!too_large.isEmpty())
        throw cannot_read(*file_, too_large);
    std::vector<uint32_t> pixels(size_t(width) * height);
    // Stopped at the first damaged strip; libtiff may also complain of one and go on, which would
    // leave the page's text out unsaid.
    if (!TIFFReadRGBAImageOriented(tiff, width, height, pixels.data(), ORIENTATION_TOPLEFT, 1)
        || !file_->complaint.isEmpty())
        throw failed(complaint_or(*file_, "libtiff cannot decode it"));
    return {gray_of(pixels, int(width), int(height)), stated_dpi(tiff)};
}

} // namespace tolmerin
