// Image files read for OCR, with the resolution they state: a PNG's and a JPEG's label read back,
// and Qt's 96 for a file that states none.
#include "image_reader.h"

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

    void an_image_that_states_none_has_qts_default()
    {
        QCOMPARE(stated_dpi(QImage(4, 4, QImage::Format_Grayscale8)), 96);
    }
};

QTEST_GUILESS_MAIN(TestImageReader)
#include "tst_image_reader.moc"
