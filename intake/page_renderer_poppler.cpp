// SPDX-License-Identifier: GPL-3.0-or-later
// Pages rendered in-process by Poppler's C++ library, with the anti-aliasing and the image size
// that pdftoppm uses, so that the pixels are those of `pdftoppm -r 350 -gray`.
#include "page_renderer.h"
#include "poppler_document.h"
#include "read_error.h"
#include "read_limits.h"

#include <QSize>
#include <input_file.h>
#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

namespace tolmerin {

struct PageRenderer::Document
{
    explicit Document(const QString& file_path)
        : path(file_path)
        , file(file_path)
    { }

    QString path;
    PopplerDocument file;
};

namespace {

// Poppler's complaints about a damaged file would go to standard error; failures are reported
// through ReadError. Set once: the setting is global to Poppler.
void quiet_poppler()
{
    static const bool quiet
        = (poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr), true);
    (void)quiet;
}

// pdftoppm's size of a page: the points of its box at the resolution, rounded up, turned with it.
QSize pixel_size(const poppler::page& page)
{
    const poppler::rectf box = page.page_rect(poppler::media_box);
    const QSize size = rendered_size(box.width(), box.height(), kRenderDpi);
    const bool turned = page.orientation() == poppler::page::landscape
        || page.orientation() == poppler::page::seascape;
    return turned ? size.transposed() : size;
}

ReadError cannot_render(const QString& path, const QString& reason)
{
    return ReadError("Poppler cannot render " + quoted_file_name(path) + ": " + reason);
}

} // namespace

bool page_renderer_available()
{
    return true;
}

QString page_renderer_description()
{
    return QStringLiteral("Poppler's C++ library");
}

PageRenderer::PageRenderer(const QString& path)
{
    quiet_poppler();
    document_ = std::make_unique<Document>(path);
    if (!document_->file.pdf())
        throw cannot_render(path, QStringLiteral("the file cannot be opened as a PDF"));
    if (document_->file.pdf()->is_locked())
        throw cannot_render(path, QStringLiteral("it is protected by a password"));
}

PageRenderer::~PageRenderer() = default;

int PageRenderer::count() const
{
    return document_->file.pdf()->pages();
}

QImage PageRenderer::render(int i) const
{
    const std::unique_ptr<poppler::page> page(document_->file.pdf()->create_page(i));
    const auto failed = [&] {
        return cannot_render(document_->path, QStringLiteral("page %1 gives no image").arg(i + 1));
    };
    if (!page)
        throw failed();
    poppler::page_renderer renderer;
    renderer.set_render_hints(
        poppler::page_renderer::antialiasing | poppler::page_renderer::text_antialiasing);
    renderer.set_image_format(poppler::image::format_gray8);
    const QSize size = pixel_size(*page);
    const QString too_large = page_oversize_reason(i, size);
    if (!too_large.isEmpty())
        throw cannot_render(document_->path, too_large);
    const poppler::image image = renderer.render_page(
        page.get(), kRenderDpi, kRenderDpi, 0, 0, size.width(), size.height());
    if (!image.is_valid())
        throw failed();
    // The QImage borrows the rows of a shared copy of the image, which it releases with itself.
    auto* owner = new poppler::image(image);
    return QImage(
        reinterpret_cast<const uchar*>(owner->const_data()), owner->width(), owner->height(),
        owner->bytes_per_row(), QImage::Format_Grayscale8,
        [](void* shared) { delete static_cast<poppler::image*>(shared); }, owner);
}

} // namespace tolmerin
