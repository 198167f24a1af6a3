// SPDX-License-Identifier: GPL-3.0-or-later
// How large a document may be before reading it: each limit is checked before the memory it
// guards is taken, and its message says what was too large and the limit.
#pragma once

#include <QSize>
#include <QString>

namespace tolmerin {

// An image file or a rendered page: A3 at 600 dpi is 7016 × 9921 pixels, about 70 megapixels.
inline constexpr qint64 kMostImagePixels = 72'000'000;
// Either side of one: a long strip of a scanned scroll, but no 100,000-pixel line.
inline constexpr int kLongestImageSide = 20'000;
// Pages recognized in one read of a scanned PDF: a thick book, about a quarter of an hour on
// eight threads; a longer scan is read in parts.
inline constexpr int kMostRecognizedPages = 1000;

// The pixels of a page of width by height points rendered at dpi, each side rounded up as
// pdftoppm rounds it. A side is held at a billion pixels, so that a page of absurd points is
// refused rather than overflowing an int.
QSize rendered_size(double width_points, double height_points, int dpi);

// Why an image of size is too large to decode ("it has 100000 × 100000 pixels, more than 72
// megapixels"), or an empty string when it is not.
QString oversize_reason(const QSize& size);
// The same for page i (from 0) of a PDF rendered at size: "page 3 is too large: ...".
QString page_oversize_reason(int i, const QSize& size);

} // namespace tolmerin
