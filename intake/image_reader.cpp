#include "image_reader.h"

#include "read_error.h"

#include <QImageReader>
#include <algorithm>

namespace tolmerin {

QImage read_image(const QString& path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw ReadError("cannot read the image " + path + ": " + reader.errorString());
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
