// SPDX-License-Identifier: GPL-3.0-or-later
// The way scans were read before they were prepared, kept to measure against: Tesseract's "pan"
// alone, a fixed threshold of 140, one column, Gurmukhi letters, digits and punctuation only, and
// the resolution as stated.
#pragma once

#include <QImage>
#include <QString>
#include <memory>

namespace tesseract {
class TessBaseAPI;
}

namespace tolmerin {

class PlainPanReader
{
public:
    PlainPanReader();
    ~PlainPanReader();
    PlainPanReader(const PlainPanReader&) = delete;
    PlainPanReader& operator=(const PlainPanReader&) = delete;

    QString read(const QImage& image);

private:
    std::unique_ptr<tesseract::TessBaseAPI> api_;
};

} // namespace tolmerin
