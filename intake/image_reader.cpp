// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_reader.h"

#include "image_decoders.h"
#include "read_error.h"

#include <QFile>
#include <input_file.h>

namespace tolmerin {

QImage read_image(const QString& path)
{
    const auto failed = [&path](const QString& reason) {
        return ReadError("cannot read the image " + quoted_file_name(path) + ": " + reason);
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw failed(file.errorString());
    // By what the file holds, not by its name: a photo saved as .png is still a JPEG.
    QString reason;
    QImage image;
    if (starts_as_png(file))
        image = decode_png(file, reason);
    else if (starts_as_jpeg(file))
        image = decode_jpeg(file, reason);
    else
        reason = QStringLiteral("it is neither a PNG nor a JPEG image");
    if (image.isNull())
        throw failed(reason);
    return image;
}

int stated_dpi(const QImage& image)
{
    return qRound(image.dotsPerMeterX() * 0.0254);
}

namespace {

class ImagePage : public PageSource
{
public:
    explicit ImagePage(const QString& path)
        : path_(path)
    { }

    int count() const override { return 1; }
    ScannedPage page(int) override
    {
        QImage image = read_image(path_);
        const int dpi = stated_dpi(image);
        return {std::move(image), dpi};
    }

private:
    QString path_;
};

} // namespace

std::unique_ptr<PageSource> open_image_page(const QString& path)
{
    return std::make_unique<ImagePage>(path);
}

} // namespace tolmerin
