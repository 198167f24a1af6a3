// Images for OCR: reading PNG and JPEG files, and the resolution they state.
#pragma once

#include <QImage>
#include <QString>

namespace tolmerin {

// The image in the file; throws ReadError with the reader's reason when it cannot be read, and
// before decoding when its header claims more than the image limits.
QImage read_image(const QString& path);

// The horizontal resolution the image's file states, in dots per inch, rounded; Qt gives 96 for
// a file that states none.
int stated_dpi(const QImage& image);

} // namespace tolmerin
