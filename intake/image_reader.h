// Images for OCR: reading PNG and JPEG files, and the threshold to a 1-bit image.
#pragma once

#include <QImage>
#include <QString>

namespace tolmerin {

inline constexpr int kThreshold = 140;

// The image in the file; throws ReadError with the reader's reason when it cannot be read, and
// before decoding when its header claims more than the image limits.
QImage read_image(const QString& path);

// 8-bit grayscale, then every level below kThreshold black and the rest white: a Format_Mono
// image whose bit 1 is white, its first pixel in the most significant bit.
QImage to_bilevel(const QImage& image);

} // namespace tolmerin
