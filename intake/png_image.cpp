// SPDX-License-Identifier: GPL-3.0-or-later
// PNG decoded by libpng from a device that Qt opened. libpng reports an error by calling a
// handler that must not return, so its calls run inside one function that sets the jump back and
// holds no object with a destructor.
#include "image_decoders.h"
#include "read_limits.h"

#include <QIODevice>
#include <png.h>
#include <vector>

namespace tolmerin {

namespace {

constexpr int kSignatureBytes = 8;

// What the handlers reach through libpng, and what the decoding leaves.
struct PngRead
{
    explicit PngRead(QIODevice& device)
        : file(device)
    { }

    QIODevice& file;
    QString reason;
    QImage image;
    std::vector<png_bytep> rows;
};

PngRead& read_of(void* pointer)
{
    return *static_cast<PngRead*>(pointer);
}

[[noreturn]] void keep_error(png_structp png, png_const_charp message)
{
    read_of(png_get_error_ptr(png)).reason = QString::fromUtf8(message);
    png_longjmp(png, 1);
}

// Warnings are about chunks beside the pixels (a colour profile, a bad checksum of text), which
// libpng leaves aside; damaged pixels come as errors.
void ignore_warning(png_structp, png_const_charp) { }

void read_bytes(png_structp png, png_bytep data, size_t size)
{
    PngRead& read = read_of(png_get_io_ptr(png));
    const qint64 got = read.file.read(reinterpret_cast<char*>(data), qint64(size));
    if (got == qint64(size))
        return;
    read.reason = got < 0 ? read.file.errorString() : QStringLiteral("the file is cut short");
    png_longjmp(png, 1);
}

// Fills read's image; false, with read's reason, where libpng or the image limits stop it.
bool decode(png_structp png, png_infop info, PngRead& read)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    const QSize size(int(png_get_image_width(png, info)), int(png_get_image_height(png, info)));
    read.reason = oversize_reason(size);
    if (!read.reason.isEmpty())
        return false;
    const bool gray = png_get_color_type(png, info) == PNG_COLOR_TYPE_GRAY
        && !png_get_valid(png, info, PNG_INFO_tRNS);
    // Palettes, gray below 8 bits and a transparent colour become 8-bit channels, alpha added.
    png_set_expand(png);
    png_set_scale_16(png);
    if (!gray) {
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    read.image = QImage(size, gray ? QImage::Format_Grayscale8 : QImage::Format_RGBA8888);
    if (read.image.isNull()) {
        read.reason = QStringLiteral("there is not enough memory for its pixels");
        return false;
    }
    read.rows.resize(size_t(size.height()));
    for (int y = 0; y < size.height(); ++y)
        read.rows[size_t(y)] = read.image.scanLine(y);
    png_uint_32 x_resolution = 0;
    png_uint_32 y_resolution = 0;
    int unit = PNG_RESOLUTION_UNKNOWN;
    if (png_get_pHYs(png, info, &x_resolution, &y_resolution, &unit) && unit == PNG_RESOLUTION_METER
        && x_resolution > 0 && y_resolution > 0 && x_resolution <= 1'000'000
        && y_resolution <= 1'000'000) {
        read.image.setDotsPerMeterX(int(x_resolution));
        read.image.setDotsPerMeterY(int(y_resolution));
    }
    // The chunks after the pixels hold only text and times, of no use to OCR.
    png_read_image(png, read.rows.data());
    return true;
}

} // namespace

bool starts_as_png(QIODevice& file)
{
    const QByteArray start = file.peek(kSignatureBytes);
    return start.size() == kSignatureBytes
        && png_sig_cmp(reinterpret_cast<png_const_bytep>(start.constData()), 0, kSignatureBytes)
        == 0;
}

QImage decode_png(QIODevice& file, QString& reason)
{
    PngRead read(file);
    png_structp png
        = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, &keep_error, &ignore_warning);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        reason = QStringLiteral("libpng cannot start");
        return QImage();
    }
    png_set_read_fn(png, &read, &read_bytes);
    const bool decoded = decode(png, info, read);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!decoded) {
        reason = read.reason;
        return QImage();
    }
    return read.image;
}

} // namespace tolmerin
