// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_preparation.h"

#include <algorithm>
#include <allheaders.h>
#include <cmath>
#include <cstring>

namespace tolmerin {

namespace {

// Darker than this is ink, once the paper is evened to Leptonica's shade of 200: ink of a faint
// photo or a blurred scan stays under it, the paper's grain well over.
constexpr int kInkBelow = 150;
// Leptonica's own limits for its deskew: below this angle turning only blurs, and below this
// confidence the angle is a guess.
constexpr float kLeastTurnDegrees = 0.1f;
constexpr float kLeastSkewConfidence = 3.0f;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
// Two columns of office prose stand a quarter of an inch or more apart; the spaces between words
// are a tenth of an inch, and seldom fall one under another on every line.
constexpr double kLeastGutterInches = 1.0 / 6;

// pix becomes made, unless Leptonica could not make it (a page too small for the step): true when
// it did.
bool replace(PixPointer& pix, Pix* made)
{
    if (made == nullptr)
        return false;
    pix.reset(made);
    return true;
}

// The image in gray by qGray's weights, as Qt 5 and pdftoppm -gray make it: Qt 6 converts through
// linear light, which makes dark blue ink a pale gray.
QImage gray_of(const QImage& image)
{
    if (image.format() == QImage::Format_Grayscale8)
        return image;
    const QImage colour = image.convertToFormat(QImage::Format_RGB32);
    QImage gray(colour.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < colour.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
        uchar* out = gray.scanLine(y);
        for (int x = 0; x < colour.width(); ++x)
            out[x] = uchar(qGray(in[x]));
    }
    return gray;
}

PixPointer gray_pix(const QImage& image)
{
    const QImage gray = gray_of(image);
    PixPointer pix(pixCreate(gray.width(), gray.height(), 8));
    if (!pix)
        return pix;
    l_uint32* words = pixGetData(pix.get());
    const int wpl = pixGetWpl(pix.get());
    for (int y = 0; y < gray.height(); ++y)
        std::memcpy(words + std::ptrdiff_t(y) * wpl, gray.constScanLine(y), size_t(gray.width()));
    // Leptonica keeps a pixel's byte in its place within a 32-bit word, not in memory order.
    pixEndianByteSwap(pix.get());
    return pix;
}

// The page in black and white, only to measure it by (its specks, skew, columns and tables):
// Tesseract thresholds the gray page itself, and reads its letters from the gray. Once the paper
// is one shade, one threshold holds over the whole page. Sauvola's, which holds without, made the
// preparation of a benchmark page take 55 ms instead of 15.
PixPointer measured(Pix* gray)
{
    return PixPointer(pixThresholdToBinary(gray, kInkBelow));
}

double speck_density(Pix* bilevel, int dpi)
{
    const int largest = std::max(1, dpi / 100);
    const PixPointer specks(
        pixSelectBySize(bilevel, largest, largest, 8, L_SELECT_IF_BOTH, L_SELECT_IF_LTE, nullptr));
    l_int32 count = 0;
    if (!specks || pixCountConnComp(specks.get(), 8, &count) != 0)
        return 0;
    const double square_inches
        = double(pixGetWidth(bilevel)) * pixGetHeight(bilevel) / (double(dpi) * dpi);
    return count / square_inches;
}

// The skew the lines of bilevel show, in degrees; 0 when they show none surely.
double skew_of(Pix* bilevel)
{
    l_float32 angle = 0;
    l_float32 confidence = 0;
    if (pixFindSkew(bilevel, &angle, &confidence) != 0 || confidence < kLeastSkewConfidence
        || std::fabs(angle) < kLeastTurnDegrees)
        return 0;
    return angle;
}

// Turned by degrees within a frame grown to hold it, so that no corner is cut, the corners turned
// in white. By shears, which move pixels whole: measured on turned pages, they read better than
// area mapping, which grays the edges of strokes (1.1% of characters wrong against 1.6%).
Pix* turned(Pix* pix, double degrees)
{
    return pixRotate(pix, float(degrees * kRadiansPerDegree), L_ROTATE_SHEAR, L_BRING_IN_WHITE,
        pixGetWidth(pix), pixGetHeight(pix));
}

// True when a gutter parts the print: a band of columns of pixels, at least kLeastGutterInches
// wide and within the middle of the print, through which next to nothing is printed.
bool has_columns(Pix* bilevel, int dpi)
{
    Pix* clipped = nullptr;
    if (pixClipToForeground(bilevel, &clipped, nullptr) != 0 || clipped == nullptr)
        return false;
    const PixPointer print(clipped);
    const NumaPointer counts(pixCountPixelsByColumn(print.get()));
    const int width = numaGetCount(counts.get());
    const int most_ink = pixGetHeight(print.get()) / 100;
    const int least_gutter = int(kLeastGutterInches * dpi);
    int run = 0;
    for (int x = width / 5; x < width - width / 5; ++x) {
        l_int32 ink = 0;
        numaGetIValue(counts.get(), x, &ink);
        run = ink <= most_ink ? run + 1 : 0;
        if (run >= least_gutter)
            return true;
    }
    return false;
}

} // namespace

int trusted_dpi(int stated_dpi)
{
    return stated_dpi >= kLeastTrustedDpi && stated_dpi <= kMostTrustedDpi ? stated_dpi
                                                                           : kAssumedDpi;
}

PreparedPage prepare_page(const QImage& image, int stated_dpi, const std::atomic<bool>* cancel)
{
    PreparedPage page;
    page.dpi = trusted_dpi(stated_dpi);
    // Each step takes a good part of a second on a large page: a cancelled read stops between.
    const auto cancelled = [&] {
        if (cancel == nullptr || !cancel->load())
            return false;
        page.gray.reset();
        return true;
    };
    if (image.isNull())
        return page;
    page.gray = gray_pix(image);
    if (!page.gray || cancelled())
        return page;
    // Paper made one shade: Tesseract's own threshold, Otsu's over the whole page, then holds
    // where the light falls unevenly, as on a photo. Measured against Tesseract's Sauvola
    // threshold, which needs no such step, this reads about as well (2.3% of characters wrong
    // against 1.9% on the benchmark's pages) and, unlike Sauvola's, reads the plain scans of the
    // intake tests without a fault.
    replace(page.gray, pixBackgroundNormSimple(page.gray.get(), nullptr, nullptr));
    if (cancelled())
        return page;
    PixPointer bilevel = measured(page.gray.get());
    if (!bilevel || cancelled())
        return page;
    // A 3 × 3 median clears specks of up to a pixel or two and keeps strokes wider than that.
    if (speck_density(bilevel.get(), page.dpi) > kMostSpecksPerSquareInch
        && replace(page.gray, pixMedianFilter(page.gray.get(), 3, 3))) {
        page.despeckled = true;
        bilevel = measured(page.gray.get());
        if (!bilevel || cancelled())
            return page;
    }
    const double skew = skew_of(bilevel.get());
    if (skew != 0 && replace(page.gray, turned(page.gray.get(), skew))) {
        replace(bilevel, turned(bilevel.get(), skew));
        page.turned_degrees = skew;
    }
    page.columns = has_columns(bilevel.get(), page.dpi);
    page.tables = ruled_tables(bilevel.get(), page.dpi);
    return page;
}

QImage to_qimage(const PreparedPage& page)
{
    if (!page.gray)
        return QImage();
    PixPointer bytes(pixCopy(nullptr, page.gray.get()));
    pixEndianByteSwap(bytes.get());
    QImage image(pixGetWidth(bytes.get()), pixGetHeight(bytes.get()), QImage::Format_Grayscale8);
    const l_uint32* words = pixGetData(bytes.get());
    const int wpl = pixGetWpl(bytes.get());
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), words + std::ptrdiff_t(y) * wpl, size_t(image.width()));
    return image;
}

} // namespace tolmerin
