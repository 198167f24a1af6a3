// SPDX-License-Identifier: GPL-3.0-or-later
// Image files read for OCR, with the resolution they state: a PNG's and a JPEG's label read back,
// and Qt's 96 for a file that states none; the pixels of every kind of PNG Qt writes, and of a
// JPEG as Qt's own reader decodes it.
#include "image_reader.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

using namespace tolmerin;

class TestImageReader : public QObject
{
    Q_OBJECT

private slots:
    void the_stated_resolution_is_read_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("dpi");
        QTest::addRow("png-300") << "png" << 300;
        QTest::addRow("png-72") << "png" << 72;
        QTest::addRow("jpeg-150") << "jpg" << 150;
    }
    void the_stated_resolution_is_read()
    {
        QFETCH(QString, format);
        QFETCH(int, dpi);
        QImage image(40, 20, QImage::Format_Grayscale8);
        image.fill(Qt::white);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        const QTemporaryDir folder;
        const QString path = folder.filePath("page." + format);
        QVERIFY(image.save(path));
        const QImage read = read_image(path);
        QCOMPARE(read.size(), image.size());
        QCOMPARE(stated_dpi(read), dpi);
    }

    void every_kind_of_png_keeps_its_pixels_data()
    {
        QTest::addColumn<QImage>("image");
        QImage colours(40, 20, QImage::Format_ARGB32);
        for (int y = 0; y < colours.height(); ++y)
            for (int x = 0; x < colours.width(); ++x)
                colours.setPixel(
                    x, y, qRgba(x * 37 % 256, y * 59 % 256, (x + y) * 13 % 256, x * 6));
        QImage gray16(40, 20, QImage::Format_Grayscale16);
        for (int y = 0; y < gray16.height(); ++y)
            for (int x = 0; x < gray16.width(); ++x)
                reinterpret_cast<quint16*>(gray16.scanLine(y))[x]
                    = quint16((x * 20 + y) % 256 * 257);
        QTest::addRow("rgba") << colours;
        QTest::addRow("rgb") << colours.convertToFormat(QImage::Format_RGB32);
        QTest::addRow("palette-with-alpha") << colours.convertToFormat(QImage::Format_Indexed8);
        QTest::addRow("gray-16-bit") << gray16;
        QTest::addRow("one-bit") << colours.convertToFormat(QImage::Format_Mono);
    }
    void every_kind_of_png_keeps_its_pixels()
    {
        QFETCH(QImage, image);
        const QTemporaryDir folder;
        const QString path = folder.filePath("page.png");
        QVERIFY(image.save(path));
        QCOMPARE(read_image(path).convertToFormat(QImage::Format_ARGB32),
            image.convertToFormat(QImage::Format_ARGB32));
    }

    void a_jpeg_reads_as_qt_reads_it_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::addRow("colour") << QImage::Format_RGB32;
        QTest::addRow("gray") << QImage::Format_Grayscale8;
    }
    void a_jpeg_reads_as_qt_reads_it()
    {
        QFETCH(QImage::Format, format);
        QImage image(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
        const QTemporaryDir folder;
        // Named .png: the content, not the name, says how to decode it.
        const QString path = folder.filePath("photo.png");
        QVERIFY(image.convertToFormat(format).save(path, "JPEG"));
        const QImage read = read_image(path);
        QCOMPARE(read.format() == QImage::Format_Grayscale8, format == QImage::Format_Grayscale8);
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32),
            QImageReader(path, "JPEG").read().convertToFormat(QImage::Format_RGB32));
    }

    void an_image_that_states_none_has_qts_default()
    {
        QCOMPARE(stated_dpi(QImage(4, 4, QImage::Format_Grayscale8)), 96);
    }
};

QTEST_GUILESS_MAIN(TestImageReader)
#include "tst_image_reader.moc"
