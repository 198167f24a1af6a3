// SPDX-License-Identifier: GPL-3.0-or-later
// What a page image goes through before Tesseract reads it: kept in 8-bit gray, for Tesseract to
// threshold and to read its letters from; its resolution taken only when plausible; speckles
// filtered out where it has many; its paper made one shade; turned straight; its columns and its
// ruled tables found.
// An empty image gives an empty page.
#pragma once

#include "leptonica_pointers.h"
#include "ruled_tables.h"

#include <QImage>
#include <atomic>

namespace tolmerin {

// Taken for a page whose stated resolution is no scanner's: under kLeastTrustedDpi it is a
// camera's label or a default (Qt's 96 for a file that states none), not the scan's.
inline constexpr int kAssumedDpi = 300;
inline constexpr int kLeastTrustedDpi = 150;
inline constexpr int kMostTrustedDpi = 2400;

// The resolution to recognize a page at that states stated_dpi.
int trusted_dpi(int stated_dpi);

// A page ready to recognize: 8-bit gray at dpi, and what was done to it.
struct PreparedPage
{
    PixPointer gray;
    int dpi = kAssumedDpi;
    bool despeckled = false;
    double turned_degrees = 0;
    bool columns = false; // a gutter parts its print
    std::vector<RuledTable> tables;
};

// The page in gray (colour weighed in); median-filtered when it holds more than
// kMostSpecksPerSquareInch; its background flattened; turned straight when its lines show a skew
// surely; its columns told and its ruled tables found. Once *cancel is true, between steps, an
// empty page.
PreparedPage prepare_page(
    const QImage& image, int stated_dpi, const std::atomic<bool>* cancel = nullptr);

// Dark spots of at most a hundredth of an inch a side: a scanner's dust or a fax's noise. A clean
// page, print or photo, has next to none (under 3 a square inch). Measured on the benchmark's
// clean pages strewn with specks, filtering loses more of the letters than it clears at 73 and
// 188 a square inch (0.7% of characters wrong against 1.2%, 1.8% against 2.6%), and clears more
// at 382 and 753 (5.1% against 1.7%, 11.8% against 1.6%).
inline constexpr double kMostSpecksPerSquareInch = 250;

// The gray pixels of a prepared page, to look at what Tesseract is given.
QImage to_qimage(const PreparedPage& page);

} // namespace tolmerin
