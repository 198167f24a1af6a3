#include "image_reader.h"

#include "read_error.h"

#include <QImageReader>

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
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* levels = gray.constScanLine(y);
        uchar* bits = bilevel.scanLine(y);
        std::fill(bits, bits + bilevel.bytesPerLine(), uchar(0));
        for (int x = 0; x < gray.width(); ++x) {
            if (levels[x] >= kThreshold)
                bits[x >> 3] |= uchar(0x80 >> (x & 7));
        }
    }
    return bilevel;
}

} // namespace tolmerin
