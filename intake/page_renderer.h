// Renders every page of a PDF with Poppler's pdftoppm into a private temporary folder, which is
// removed with the object. Pages are handed out one at a time, so only one is in memory.
#pragma once

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

namespace tolmerin {

inline constexpr int kRenderDpi = 350;

// True when pdftoppm stands in the Poppler folder; settled on the first call, for the whole run.
bool page_renderer_available();

class RenderedPages
{
public:
    // Renders all pages of path; throws ReadError with pdftoppm's message when that fails.
    explicit RenderedPages(const QString& path);

    int count() const { return int(page_files_.size()); }
    // Page i (from 0), as an 8-bit grayscale image; throws ReadError when it cannot be loaded.
    QImage page(int i) const;

private:
    QTemporaryDir folder_;
    QStringList page_files_;
};

} // namespace tolmerin
