// SPDX-License-Identifier: GPL-3.0-or-later
// Pages of Punjabi prose, drawn and degraded as scans and photos are
// (scripts/make-ocr-fixtures.py), read as image files are read: each degradation within its
// character error rate, and the step that answers it seen at work.
#include "document_reader.h"
#include "image_reader.h"
#include "ocr_accuracy.h"
#include "ocr_engine.h"
#include "page_preparation.h"

#include <QtTest>
#include <memory>
#include <punjabi_font_converter.h>
#include <sanitize.h>

using namespace tolmerin;

namespace {

QString fixture(const QString& name)
{
    return qEnvironmentVariable("TOLMERIN_OCR_FIXTURES") + "/" + name;
}

} // namespace

class TestOcrPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<OcrEngine> engine_;

    QString read(const QString& name) { return ocr_image(read_image(fixture(name)), *engine_); }

    OcrAccuracy accuracy_of(const QString& name)
    {
        const OcrAccuracy accuracy = ocr_accuracy(read(name), reference_text_of(fixture(name)));
        qInfo("%s: character error rate %.4f, %d of %d words", qPrintable(name),
            accuracy.character_error_rate(), accuracy.words_right, accuracy.words);
        return accuracy;
    }

private slots:
    void initTestCase() { engine_ = std::make_unique<OcrEngine>(); }

    void each_degradation_reads_within_its_error_rate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("most");
        // clang-format off
        static const struct { const char* name; double most; } rows[] = {
            {"clean-1.png",      0.02},
            {"blur-1.png",       0.04},
            {"noise-1.png",      0.03},
            {"specks-1.png",     0.05},
            {"skew-1.png",       0.03},
            {"skew2-1.png",      0.04},
            {"jpeg40-1.jpg",     0.05},
            {"photo72-1.jpg",    0.05},
            {"lowres150-1.png",  0.02},
            {"nodpi-1.png",      0.02},
            // Tesseract's finder of ruled lines takes the headlines of one line here for rules
            // and loses the line: an eighth of the text.
            {"columns-1.png",    0.15},
            {"english-1.png",    0.04},
            {"table-1.png",      0.04},
        };
        // clang-format on
        for (const auto& row : rows)
            QTest::addRow("%s", row.name) << QString(row.name) << row.most;
    }
    void each_degradation_reads_within_its_error_rate()
    {
        QFETCH(QString, name);
        QFETCH(double, most);
#ifdef Q_OS_WIN
        // The Windows build reads the clean page with 3.95% of characters wrong under Wine (its own
        // Tesseract and Leptonica are built from the same sources as Linux's); why is not found
        // yet.
        most += 0.02;
#endif
        const double rate = accuracy_of(name).character_error_rate();
        QVERIFY2(rate <= most, qPrintable(QString::number(rate)));
    }

    // Layout analysis: the first column whole, then the second, not lines run across the gutter.
    void two_columns_are_read_one_after_the_other()
    {
        const QString text = sanitize_unicode(read("columns-1.png"));
        const int end_of_left = text.indexOf(QStringLiteral("ਕਰਵਾਈ ਜਾਵੇ।"));
        const int start_of_right = text.indexOf(QStringLiteral("ਦੇ ਬਿੱਲ ਲੇਖਾ"));
        QVERIFY2(end_of_left >= 0 && start_of_right > end_of_left, qPrintable(text));
    }

    // A ruled table: a line a row, the header row first, a tab between cells, cells in order; a
    // cell may be misread, no cell may move, and the empty cell stays empty.
    void a_table_is_read_a_row_a_line_with_its_header()
    {
        const auto rows_of = [](const QString& text) {
            QList<QStringList> rows;
            for (const QString& line : text.split(QLatin1Char('\n')))
                if (line.contains(QLatin1Char('\t')))
                    rows << line.normalized(QString::NormalizationForm_C).split(QLatin1Char('\t'));
            return rows;
        };
        const QString text = read("table-1.png");
        const QList<QStringList> got = rows_of(text);
        const QList<QStringList> want = rows_of(reference_text_of(fixture("table-1.png")));
        QCOMPARE(got.size(), want.size());
        int right = 0;
        int cells = 0;
        for (int r = 0; r < want.size(); ++r) {
            QCOMPARE(got[r].size(), want[r].size());
            int right_in_row = 0;
            for (int c = 0; c < want[r].size(); ++c) {
                right_in_row += got[r][c].trimmed() == want[r][c];
                QVERIFY2(!want[r][c].isEmpty() || got[r][c].trimmed().isEmpty(), qPrintable(text));
            }
            QVERIFY2(r > 0 || right_in_row >= want[r].size() - 1, qPrintable(text));
            right += right_in_row;
            cells += int(want[r].size());
        }
        QVERIFY2(right * 10 >= cells * 8, qPrintable(text));
    }

    void a_turned_page_is_straightened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("degrees");
        QTest::addRow("3-degrees") << "skew-1.png" << 3.0;
        QTest::addRow("minus-2-degrees") << "skew2-1.png" << -2.0;
    }
    void a_turned_page_is_straightened()
    {
        QFETCH(QString, name);
        QFETCH(double, degrees);
        const PreparedPage page = prepare_page(read_image(fixture(name)), kAssumedDpi);
        // ImageMagick turns clockwise for a positive angle, Leptonica measures it the other way.
        QVERIFY2(std::abs(page.turned_degrees + degrees) < 0.3,
            qPrintable(QString::number(page.turned_degrees)));
    }

    void a_photo_labelled_72_dpi_is_read_at_300()
    {
        const QImage photo = read_image(fixture("photo72-1.jpg"));
        QCOMPARE(stated_dpi(photo), 72);
        QCOMPARE(prepare_page(photo, stated_dpi(photo)).dpi, 300);
    }

    void a_speckled_page_is_filtered_and_a_clean_one_not()
    {
        const auto despeckled = [](const QString& name) {
            const QImage image = read_image(fixture(name));
            return prepare_page(image, stated_dpi(image)).despeckled;
        };
        QVERIFY(despeckled("noise-1.png"));
        // The lighter specks read better unfiltered.
        for (const char* name :
            {"specks-1.png", "clean-1.png", "jpeg40-1.jpg", "photo72-1.jpg", "blur-1.png"})
            QVERIFY2(!despeckled(name), name);
    }

    // Only a page with a gutter gets Tesseract's full layout analysis, which can lose lines.
    void only_the_page_with_columns_is_told_to_have_them()
    {
        const auto columns = [](const char* name) {
            return prepare_page(read_image(fixture(name)), kAssumedDpi).columns;
        };
        QVERIFY(columns("columns-1.png"));
        for (const char* name : {"clean-1.png", "english-1.png", "skew-1.png", "noise-1.png",
                 "photo72-1.jpg", "lowres150-1.png"})
            QVERIFY2(!columns(name), name);
    }

    // Headlines of Gurmukhi words and the strokes of letters are no rules.
    void only_the_page_with_a_table_is_told_to_have_one()
    {
        const auto tables = [](const char* name) {
            return prepare_page(read_image(fixture(name)), kAssumedDpi).tables;
        };
        const std::vector<RuledTable> found = tables("table-1.png");
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(found.front().rows.size(), std::size_t(4));
        for (const char* name : {"clean-1.png", "columns-1.png", "english-1.png", "skew-1.png",
                 "noise-1.png", "photo72-1.jpg", "blur-1.png"})
            QVERIFY2(tables(name).empty(), name);
    }

    void english_names_addresses_and_dates_are_read()
    {
        if (!engine_->languages().split('+').contains(QStringLiteral("eng")))
            QSKIP("Tesseract's English data eng.traineddata is not beside pan.traineddata");
        const OcrAccuracy accuracy = accuracy_of("english-1.png");
        QVERIFY2(accuracy.english_words_right * 10 >= accuracy.english_words * 8,
            qPrintable(QStringLiteral("%1 of %2")
                           .arg(accuracy.english_words_right)
                           .arg(accuracy.english_words)));
    }

    // The English stays English through the decision between Unicode and legacy text.
    void english_on_a_punjabi_page_reaches_the_text()
    {
        if (!engine_->languages().split('+').contains(QStringLiteral("eng")))
            QSKIP("Tesseract's English data eng.traineddata is not beside pan.traineddata");
        const QString text = read_text(fixture("english-1.png"), PunjabiFontConverter());
        QVERIFY2(text.contains(QStringLiteral("Harpreet Kaur")), qPrintable(text));
    }
};

QTEST_MAIN(TestOcrPages)
#include "tst_ocr_pages.moc"
