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

// Why an image of size is too large to decode ("it has 100000 × 100000 pixels, more than 72
// megapixels"), or an empty string when it is not.
QString oversize_reason(const QSize& size);

} // namespace tolmerin
