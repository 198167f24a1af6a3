// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG decoded by libjpeg from a device that Qt opened. libjpeg's error handler must not return,
// so its calls run inside one function that sets the jump back and holds no object with a
// destructor.
#include "image_decoders.h"
#include "read_limits.h"

#include <QIODevice>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

namespace tolmerin {

namespace {

// What the handlers reach through libjpeg's client data, and what the decoding leaves.
struct JpegRead
{
    explicit JpegRead(QIODevice& device)
        : file(device)
    { }

    QIODevice& file;
    jpeg_decompress_struct decompress {};
    jpeg_error_mgr errors {};
    jpeg_source_mgr source {};
    std::array<JOCTET, 65536> buffer {};
    std::jmp_buf jump {};
    QString reason;
    QImage image;
};

JpegRead& read_of(j_common_ptr common)
{
    return *static_cast<JpegRead*>(common->client_data);
}

JpegRead& read_of(j_decompress_ptr decompress)
{
    return *static_cast<JpegRead*>(decompress->client_data);
}

// Back to decode(), the reason of the failure set: no object with a destructor may be alive
// between them.
[[noreturn]] void jump_back(JpegRead& read)
{
    std::longjmp(read.jump, 1);
}

[[noreturn]] void fail_with_message(j_common_ptr common)
{
    char text[JMSG_LENGTH_MAX];
    (*common->err->format_message)(common, text);
    JpegRead& read = read_of(common);
    read.reason = QString::fromUtf8(text);
    jump_back(read);
}

// A warning that leaves every pixel as the file holds it: bytes skipped between the parts of a
// file, or a colour tag or profile the decoder goes on without.
bool harmless(int message_code)
{
    return message_code == JWRN_EXTRANEOUS_DATA || message_code == JWRN_ADOBE_XFORM
        || message_code == JWRN_JFIF_MAJOR || message_code == JWRN_BOGUS_ICC;
}

// Level -1 is a warning, the others trace messages. The other warnings are of corrupt data,
// which libjpeg decodes as gray or smeared blocks, so they fail as errors do.
void check_warning(j_common_ptr common, int level)
{
    if (level < 0 && !harmless(common->err->msg_code))
        fail_with_message(common);
}

void start_nothing(j_decompress_ptr) { }

// libjpeg would end a file cut short with a made-up end marker and a gray rest of the page.
boolean fill_buffer(j_decompress_ptr decompress)
{
    JpegRead& read = read_of(decompress);
    const qint64 got
        = read.file.read(reinterpret_cast<char*>(read.buffer.data()), qint64(read.buffer.size()));
    if (got <= 0) {
        read.reason = got < 0 ? read.file.errorString() : QStringLiteral("the file is cut short");
        jump_back(read);
    }
    read.source.next_input_byte = read.buffer.data();
    read.source.bytes_in_buffer = size_t(got);
    return TRUE;
}

void skip_bytes(j_decompress_ptr decompress, long count)
{
    jpeg_source_mgr& source = read_of(decompress).source;
    if (count <= 0)
        return;
    if (size_t(count) <= source.bytes_in_buffer) {
        source.next_input_byte += count;
        source.bytes_in_buffer -= size_t(count);
        return;
    }
    // A skip past the end leaves nothing to read, which the next fill reports.
    read_of(decompress).file.skip(qint64(count) - qint64(source.bytes_in_buffer));
    source.bytes_in_buffer = 0;
}

void end_nothing(j_decompress_ptr) { }

// Adobe's inverted CMYK, as scanners and Photoshop write it, in RGB.
void cmyk_to_rgb(const JSAMPLE* cmyk, uchar* rgb, JDIMENSION width)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        const int black = cmyk[3];
        rgb[0] = uchar(cmyk[0] * black / 255);
        rgb[1] = uchar(cmyk[1] * black / 255);
        rgb[2] = uchar(cmyk[2] * black / 255);
    }
}

void set_resolution(QImage& image, const jpeg_decompress_struct& decompress)
{
    const double per_meter = decompress.density_unit == 1 ? 1 / 0.0254
        : decompress.density_unit == 2                    ? 100
                                                          : 0;
    if (per_meter > 0 && decompress.X_density > 0 && decompress.Y_density > 0) {
        image.setDotsPerMeterX(qRound(decompress.X_density * per_meter));
        image.setDotsPerMeterY(qRound(decompress.Y_density * per_meter));
    }
}

// Fills read's image; false, with read's reason, where libjpeg or the image limits stop it.
bool decode(JpegRead& read)
{
    jpeg_decompress_struct& decompress = read.decompress;
    if (setjmp(read.jump))
        return false;
    jpeg_create_decompress(&decompress);
    decompress.src = &read.source;
    jpeg_read_header(&decompress, TRUE);
    read.reason = oversize_reason(QSize(int(decompress.image_width), int(decompress.image_height)));
    if (!read.reason.isEmpty())
        return false;
    const J_COLOR_SPACE space = decompress.jpeg_color_space;
    const bool cmyk = space == JCS_CMYK || space == JCS_YCCK;
    decompress.out_color_space = space == JCS_GRAYSCALE ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&decompress);
    read.image = QImage(int(decompress.output_width), int(decompress.output_height),
        space == JCS_GRAYSCALE ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (read.image.isNull()) {
        read.reason = QStringLiteral("there is not enough memory for its pixels");
        return false;
    }
    set_resolution(read.image, decompress);
    JSAMPARRAY cmyk_row = cmyk
        ? (*decompress.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&decompress), JPOOL_IMAGE,
            decompress.output_width * 4, 1)
        : nullptr;
    while (decompress.output_scanline < decompress.output_height) {
        uchar* line = read.image.scanLine(int(decompress.output_scanline));
        JSAMPROW row = cmyk ? cmyk_row[0] : line;
        jpeg_read_scanlines(&decompress, &row, 1);
        if (cmyk)
            cmyk_to_rgb(cmyk_row[0], line, decompress.output_width);
    }
    // What follows the last scan line is no part of the image.
    return true;
}

} // namespace

bool starts_as_jpeg(QIODevice& file)
{
    return file.peek(2) == QByteArrayLiteral("\xFF\xD8");
}

QImage decode_jpeg(QIODevice& file, QString& reason)
{
    JpegRead read(file);
    read.decompress.err = jpeg_std_error(&read.errors);
    read.errors.error_exit = &fail_with_message;
    read.errors.emit_message = &check_warning;
    read.decompress.client_data = &read;
    read.source.init_source = &start_nothing;
    read.source.fill_input_buffer = &fill_buffer;
    read.source.skip_input_data = &skip_bytes;
    read.source.resync_to_restart = &jpeg_resync_to_restart;
    read.source.term_source = &end_nothing;
    const bool decoded = decode(read);
    jpeg_destroy_decompress(&read.decompress);
    if (!decoded) {
        reason = read.reason;
        return QImage();
    }
    return read.image;
}

} // namespace tolmerin
