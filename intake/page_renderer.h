// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the pages of a PDF at kRenderDpi into 8-bit gray images in memory, for the OCR
// fallback. One renderer serves one thread: threads that render the same file at once each open
// it with a renderer of their own.
#pragma once

#include "page_source.h"

#include <QImage>
#include <QString>
#include <memory>

namespace tolmerin {

inline constexpr int kRenderDpi = 350;

// False only in a build without Poppler's C++ library whose Poppler folder lacks pdftoppm or
// pdfinfo; settled on the first call, for the whole run.
bool page_renderer_available();
// What renders the pages, for the line on the back ends at start.
QString page_renderer_description();

class PageRenderer : public PageSource
{
public:
    // Opens the file at path; throws ReadError with the renderer's reason when it cannot.
    explicit PageRenderer(const QString& path);
    ~PageRenderer() override;
    PageRenderer(const PageRenderer&) = delete;
    PageRenderer& operator=(const PageRenderer&) = delete;

    int count() const override;
    // Page i (from 0) as an 8-bit grayscale image; throws ReadError when it cannot be rendered.
    QImage render(int i) const;
    ScannedPage page(int i) override { return {render(i), kRenderDpi}; }

private:
    struct Document;
    std::unique_ptr<Document> document_;
};

} // namespace tolmerin
