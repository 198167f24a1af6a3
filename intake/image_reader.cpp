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
