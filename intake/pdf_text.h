// The two text extractors of the PDF chain, each optional at build time. Each returns one text
// per page in page order, and throws ReadError when the file cannot be opened or read.
#pragma once

#include <QString>
#include <QStringList>

namespace tolmerin {

// Poppler's C++ library: each page's text; a page without text may give "\f".
QStringList poppler_page_texts(const QString& path);

// MuPDF: each page's plain text with its blocks sorted top to bottom, then left to right.
QStringList mupdf_page_texts(const QString& path);

} // namespace tolmerin
