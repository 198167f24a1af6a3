// SPDX-License-Identifier: GPL-3.0-or-later
// The decoders of the PNG and JPEG files read for OCR, each driving its library with error
// handlers of its own: a damaged file gives its reason for the message of the failure, and
// nothing of the library's is printed.
#pragma once

#include <QImage>
#include <QString>

class QIODevice;

namespace tolmerin {

// Whether file's first bytes are those of a PNG or of a JPEG, read without consuming them.
bool starts_as_png(QIODevice& file);
bool starts_as_jpeg(QIODevice& file);

// The image in file, in Grayscale8 for a gray one and in RGBA8888 for any other, with the
// resolution it states. A null image, with why in reason, for a file that is damaged or cut
// short anywhere in its pixels, and before decoding for one larger than the image limits.
QImage decode_png(QIODevice& file, QString& reason);

// The same for a JPEG, in Grayscale8 or RGB888. Damage that the library would paper over, a file
// cut short or a corrupt stretch of its data, fails as well: the page would lose text unsaid.
QImage decode_jpeg(QIODevice& file, QString& reason);

} // namespace tolmerin
