#include "image_reader.h"

#include "read_error.h"
#include "read_limits.h"

#include <QImageReader>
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

int stated_dpi(const QImage& image)
{
    return qRound(image.dotsPerMeterX() * 0.0254);
}

} // namespace tolmerin
