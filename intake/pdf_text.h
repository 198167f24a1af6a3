// SPDX-License-Identifier: GPL-3.0-or-later
// The two text extractors of the PDF chain, each optional at build time. Each reads the pages in
// page order, and throws ReadError when the file cannot be opened or read.
#pragma once

#include "font_spans.h"

#include <QString>
#include <vector>

namespace tolmerin {

// Poppler's C++ library: each page's words with their fonts, laid out as text_layout.h says.
std::vector<PageSpans> poppler_page_spans(const QString& path);

// MuPDF: the same.
std::vector<PageSpans> mupdf_page_spans(const QString& path);

} // namespace tolmerin
