#include "image_reader.h"

#include "read_error.h"
#include "read_limits.h"

#include <QImageReader>
#include <algorithm>
#include <input_file.h>

namespace tolmerin {

QImage read_image(const QString& path)
{
    QImageReader reader(path);
    const auto failed = [&path](const QString& reason) {
        return ReadError("cannot read the image " + quoted_file_name(path) + ": " + reason);
    };
    // The header tells the size; a reader that cannot tell it fails in read() below.
    const QString too_large = oversize_reason(reader.size());
    if (!too_large.isEmpty())
        throw failed(too_large);
    QImage image = reader.read();
    if (image.isNull())
        throw failed(reader.errorString());
    return image;
}

QImage to_bilevel(const QImage& image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    QImage bilevel(gray.size(), QImage::Format_Mono);
    bilevel.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    const int width = gray.width();
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* levels = gray.constScanLine(y);
        uchar* bits = bilevel.scanLine(y);
        // Eight pixels make one byte, the first in the top bit.
        for (int x = 0; x < width; x += 8) {
            uchar byte = 0;
            const int end = std::min(8, width - x);
            for (int k = 0; k < end; ++k)
                byte |= uchar((levels[x + k] >= kThreshold) << (7 - k));
            bits[x >> 3] = byte;
        }
    }
    return bilevel;
}

} // namespace tolmerin
