// SPDX-License-Identifier: GPL-3.0-or-later
// Pages made ready for Tesseract, drawn here: the resolution taken, specks filtered only on a
// speckled page, skew taken out only where the lines show one, ruled tables found cell by cell,
// colour weighed into gray.
#include "page_preparation.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

using namespace tolmerin;

namespace {

constexpr int kDpi = 300;

// A white page of 5 by 4 inches at kDpi with lines of dark "words", turned by degrees about its
// middle.
QImage page_of_words(double degrees)
{
    QImage page(5 * kDpi, 4 * kDpi, QImage::Format_Grayscale8);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.translate(page.width() / 2.0, page.height() / 2.0);
    painter.rotate(degrees);
    painter.translate(-page.width() / 2.0, -page.height() / 2.0);
    QRandomGenerator random(7);
    for (int y = kDpi / 2; y < page.height() - kDpi / 2; y += kDpi / 5) {
        for (int x = kDpi / 2; x < page.width() - kDpi;) {
            const int width = int(random.bounded(kDpi / 6, kDpi / 2));
            painter.fillRect(x, y, width, kDpi / 12, Qt::black);
            x += width + kDpi / 15;
        }
    }
    return page;
}

// The page with single dark pixels strewn over it, density a square inch.
QImage speckled(QImage page, int density)
{
    QRandomGenerator random(11);
    const int specks = density * page.width() * page.height() / (kDpi * kDpi);
    for (int i = 0; i < specks; ++i)
        page.setPixel(int(random.bounded(page.width())), int(random.bounded(page.height())), 0);
    return page;
}

// A white page of 5 by 4 inches at kDpi with a table of 3 rows and 3 columns ruled in lines of
// 3 pixels, a "word" in each cell; the last row's second cell spans the third column. Cells are
// kCell inches wide and kRow high, from half an inch in.
constexpr double kCell = 1.2;
constexpr double kRow = 0.4;

QImage page_with_table()
{
    QImage page(5 * kDpi, 4 * kDpi, QImage::Format_Grayscale8);
    page.fill(Qt::white);
    QPainter painter(&page);
    const int left = kDpi / 2;
    const int top = kDpi / 2;
    const int width = int(kCell * kDpi);
    const int height = int(kRow * kDpi);
    for (int r = 0; r <= 3; ++r)
        painter.fillRect(left, top + r * height, 3 * width + 3, 3, Qt::black);
    for (int c = 0; c <= 3; ++c)
        painter.fillRect(left + c * width, top, 3, (c == 2 ? 2 : 3) * height + 3, Qt::black);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            painter.fillRect(left + c * width + kDpi / 10, top + r * height + kDpi / 10, kDpi / 3,
                kDpi / 12, Qt::black);
    return page;
}

int dark_pixels(const QImage& gray)
{
    int dark = 0;
    for (int y = 0; y < gray.height(); ++y)
        for (int x = 0; x < gray.width(); ++x)
            dark += gray.constScanLine(y)[x] < 128;
    return dark;
}

} // namespace

class TestPagePreparation : public QObject
{
    Q_OBJECT

private slots:
    void implausible_resolutions_are_taken_for_300_data()
    {
        QTest::addColumn<int>("stated");
        QTest::addColumn<int>("taken");
        // clang-format off
        static const struct { const char* name; int stated; int taken; } rows[] = {
            {"none",             0,    300},
            {"photo-label",      72,   300},
            {"qt-default",       96,   300},
            {"just-under-150",   149,  300},
            {"fax-fine",         150,  150},
            {"scan-200",         200,  200},
            {"scan-600",         600,  600},
            {"most-trusted",     2400, 2400},
            {"beyond-any-scan",  2401, 300},
        };
        // clang-format on
        for (const auto& row : rows)
            QTest::addRow("%s", row.name) << row.stated << row.taken;
    }
    void implausible_resolutions_are_taken_for_300()
    {
        QFETCH(int, stated);
        QFETCH(int, taken);
        QCOMPARE(trusted_dpi(stated), taken);
        QCOMPARE(prepare_page(page_of_words(0), stated).dpi, taken);
    }

    void a_skewed_page_is_turned_straight_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addRow("3-degrees") << 3.0;
        QTest::addRow("minus-2-degrees") << -2.0;
        QTest::addRow("half-a-degree") << 0.5;
    }
    void a_skewed_page_is_turned_straight()
    {
        QFETCH(double, degrees);
        const PreparedPage page = prepare_page(page_of_words(degrees), kDpi);
        // Leptonica measures the skew the other way round from QPainter's turn.
        QVERIFY2(std::abs(page.turned_degrees + degrees) < 0.2,
            qPrintable(QString::number(page.turned_degrees)));
        // The turned page keeps all of the original.
        const QImage gray = to_qimage(page);
        QVERIFY(gray.width() >= 5 * kDpi && gray.height() >= 4 * kDpi);
    }

    void a_straight_page_is_left_as_it_is()
    {
        const QImage original = page_of_words(0);
        const PreparedPage page = prepare_page(original, kDpi);
        QCOMPARE(page.turned_degrees, 0.0);
        QVERIFY(!page.despeckled);
        QCOMPARE(to_qimage(page).size(), original.size());
    }

    void specks_are_filtered_only_where_there_are_many_data()
    {
        QTest::addColumn<int>("density");
        QTest::addColumn<bool>("despeckled");
        QTest::addRow("none") << 0 << false;
        QTest::addRow("some-dust") << 20 << false;
        QTest::addRow("light-noise") << 150 << false;
        QTest::addRow("noise") << 600 << true;
    }
    void specks_are_filtered_only_where_there_are_many()
    {
        QFETCH(int, density);
        QFETCH(bool, despeckled);
        const PreparedPage page = prepare_page(speckled(page_of_words(0), density), kDpi);
        QCOMPARE(page.despeckled, despeckled);
        if (despeckled) { // the specks are gone, the words kept but for their corners
            const int clean = dark_pixels(page_of_words(0));
            QVERIFY2(std::abs(dark_pixels(to_qimage(page)) - clean) < clean / 100,
                qPrintable(QString::number(dark_pixels(to_qimage(page)) - clean)));
        }
    }

    void a_ruled_table_is_found_cell_by_cell()
    {
        const PreparedPage page = prepare_page(page_with_table(), kDpi);
        QCOMPARE(page.tables.size(), std::size_t(1));
        const RuledTable& table = page.tables.front();
        QCOMPARE(table.rows.size(), std::size_t(3));
        QCOMPARE(table.rows[0].size(), std::size_t(3));
        QCOMPARE(table.rows[2].size(), std::size_t(2)); // the spanning cell
        const int width = int(kCell * kDpi);
        const int height = int(kRow * kDpi);
        for (std::size_t r = 0; r < 3; ++r) {
            for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
                const QRect cell = table.rows[r][c];
                // Within its rules, clear of them, its word inside.
                const QRect between(kDpi / 2 + int(c) * width + 3, kDpi / 2 + int(r) * height + 3,
                    (r == 2 && c == 1 ? 2 : 1) * width - 3, height - 3);
                QVERIFY2(between.contains(cell), qPrintable(QStringLiteral("%1 %2").arg(r).arg(c)));
                QVERIFY(cell.contains(QPoint(
                    between.x() + kDpi / 10 + kDpi / 6, between.y() + kDpi / 10 + kDpi / 24)));
            }
        }
        QVERIFY(table.frame.contains(QRect(kDpi / 2, kDpi / 2, 3 * width + 3, 3 * height + 3)));
    }

    // Words are no rules, however long a line of them.
    void a_page_of_words_has_no_table()
    {
        QVERIFY(prepare_page(page_of_words(0), kDpi).tables.empty());
    }

    void colour_is_weighed_into_gray()
    {
        QImage colour(2, 1, QImage::Format_RGB32);
        colour.setPixel(0, 0, qRgb(255, 255, 0)); // light yellow
        colour.setPixel(1, 0, qRgb(0, 0, 255)); // dark blue
        const QImage gray = to_qimage(prepare_page(colour, kDpi));
        QCOMPARE(gray.format(), QImage::Format_Grayscale8);
        QVERIFY(qGray(gray.pixel(0, 0)) > 200);
        QVERIFY(qGray(gray.pixel(1, 0)) < 60);
    }

    void an_empty_image_is_an_empty_page() { QVERIFY(!prepare_page(QImage(), kDpi).gray); }
};

QTEST_MAIN(TestPagePreparation)
#include "tst_page_preparation.moc"
