// The threshold to a 1-bit image: levels below 140 black, the rest white.
#include "image_reader.h"

#include <QtTest>

using namespace tolmerin;

class TestImageReader : public QObject
{
    Q_OBJECT

private slots:
    void threshold_at_140()
    {
        QImage gray(256, 2, QImage::Format_Grayscale8);
        for (int x = 0; x < 256; ++x) {
            gray.setPixel(x, 0, qRgb(x, x, x));
            gray.setPixel(x, 1, qRgb(x, x, x));
        }
        const QImage bilevel = to_bilevel(gray);
        QCOMPARE(bilevel.format(), QImage::Format_Mono);
        for (int x = 0; x < 256; ++x)
            QCOMPARE(qGray(bilevel.pixel(x, 1)), x < 140 ? 0 : 255);
        // Tesseract reads bit 1 as white, the first pixel in the top bit.
        QCOMPARE(int(bilevel.constScanLine(0)[139 / 8] >> (7 - 139 % 8) & 1), 0);
        QCOMPARE(int(bilevel.constScanLine(0)[140 / 8] >> (7 - 140 % 8) & 1), 1);
    }

    void colour_is_weighed_into_gray()
    {
        QImage colour(2, 1, QImage::Format_RGB32);
        colour.setPixel(0, 0, qRgb(255, 255, 0)); // light yellow: white
        colour.setPixel(1, 0, qRgb(0, 0, 255)); // dark blue: black
        const QImage bilevel = to_bilevel(colour);
        QCOMPARE(qGray(bilevel.pixel(0, 0)), 255);
        QCOMPARE(qGray(bilevel.pixel(1, 0)), 0);
    }
};

QTEST_GUILESS_MAIN(TestImageReader)
#include "tst_image_reader.moc"
