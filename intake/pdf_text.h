// The two text extractors of the PDF chain, each optional at build time. Each reads the pages in
// page order, and throws ReadError when the file cannot be opened or read.
#pragma once

#include "font_spans.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tolmerin {

// Poppler's C++ library: each page's text; a page without text may give "\f".
QStringList poppler_page_texts(const QString& path);

// Poppler: each page's words with their fonts, a space after a word where the page has one and a
// line feed at the end of each line.
std::vector<PageSpans> poppler_page_spans(const QString& path);

// Poppler: the names of the fonts the document's pages use, without reading their text.
QStringList poppler_font_names(const QString& path);

// MuPDF: each page's plain text with its blocks sorted top to bottom, then left to right, in
// spans of one font each.
std::vector<PageSpans> mupdf_page_spans(const QString& path);

} // namespace tolmerin
