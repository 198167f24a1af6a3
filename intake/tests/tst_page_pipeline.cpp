// SPDX-License-Identifier: GPL-3.0-or-later
// Scans read on several threads, the pages of a PDF and of a TIFF: pages in order, progress,
// cancel, failures, and PDF pages rendered in memory with the very pixels of pdftoppm.
#include "document_reader.h"
#include "page_pipeline.h"
#include "page_renderer.h"
#include "read_error.h"

#include <QProcess>
#include <QtTest>
#include <atomic>
#include <mutex>
#include <punjabi_font_converter.h>

using namespace tolmerin;

namespace {

QString fixture(const QString& name)
{
    return qEnvironmentVariable("TOLMERIN_INTAKE_FIXTURES") + "/" + name;
}

// The lines of prose.txt, one a page of scanned-pages.pdf.
QStringList prose_lines()
{
    QFile file(fixture("prose.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture prose.txt");
    return QString::fromUtf8(file.readAll()).trimmed().split('\n');
}

// Records every report; a report may come from any reading thread.
struct Reports
{
    std::mutex mutex;
    QVector<QPair<int, int>> seen;

    ReadProgress progress(int threads)
    {
        ReadProgress progress;
        progress.threads = threads;
        progress.page_done = [this](int done, int pages) {
            const std::lock_guard<std::mutex> lock(mutex);
            seen.append({done, pages});
        };
        return progress;
    }
};

// True when reading the fixture ends in ReadCancelled; another failure escapes.
bool cancelled_reading(const QString& name, const ReadProgress& progress)
{
    try {
        read_text(fixture(name), PunjabiFontConverter(), progress);
    } catch (const ReadCancelled&) {
        return true;
    }
    return false;
}

QVector<QPair<int, int>> counted_to(int pages)
{
    QVector<QPair<int, int>> expected;
    for (int done = 1; done <= pages; ++done)
        expected.append({done, pages});
    return expected;
}

} // namespace

class TestPagePipeline : public QObject
{
    Q_OBJECT

private slots:
    void pages_keep_their_order_on_any_number_of_threads_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addRow("one") << 1;
        QTest::addRow("two") << 2;
        QTest::addRow("more-than-pages") << 9;
        QTest::addRow("default") << 0;
    }
    void pages_keep_their_order_on_any_number_of_threads()
    {
        QFETCH(int, threads);
        Reports reports;
        const QStringList pages
            = recognize_pdf_pages(fixture("scanned-pages.pdf"), reports.progress(threads));
        const QStringList lines = prose_lines();
        QCOMPARE(pages.size(), lines.size());
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(pages[i].trimmed(), lines[i]);
        QCOMPARE(reports.seen, counted_to(lines.size()));
    }

    // The first two pages of scanned-pages.pdf, scanned into one TIFF.
    void a_tiffs_pages_are_read_in_order_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addRow("one") << 1;
        QTest::addRow("two") << 2;
    }
    void a_tiffs_pages_are_read_in_order()
    {
        QFETCH(int, threads);
        Reports reports;
        const QString text
            = read_text(fixture("pages.tif"), PunjabiFontConverter(), reports.progress(threads));
        QCOMPARE(text.simplified(), prose_lines().mid(0, 2).join(' '));
        QCOMPARE(reports.seen, counted_to(2));
    }

    void one_thread_and_many_read_the_same_text()
    {
        ReadProgress one;
        one.threads = 1;
        const PunjabiFontConverter converter;
        QCOMPARE(read_text(fixture("scanned-pages.pdf"), converter),
            read_text(fixture("scanned-pages.pdf"), converter, one));
    }

    void threads_never_outnumber_pages_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("used");
        QTest::addRow("asked-for-more") << 12 << 4 << 4;
        QTest::addRow("asked-for-fewer") << 2 << 4 << 2;
        QTest::addRow("no-pages") << 3 << 0 << 1;
        QTest::addRow("default-one-page") << 0 << 1 << 1;
    }
    void threads_never_outnumber_pages()
    {
        QFETCH(int, asked);
        QFETCH(int, pages);
        QFETCH(int, used);
        ReadProgress progress;
        progress.threads = asked;
        QCOMPARE(recognition_threads(progress, pages), used);
    }

    void an_image_file_reports_its_one_page()
    {
        Reports reports;
        read_text(fixture("page.png"), PunjabiFontConverter(), reports.progress(0));
        QCOMPARE(reports.seen, counted_to(1));
    }

    void a_text_layer_or_a_word_file_reports_no_pages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("text-layer") << "unicode.pdf";
        QTest::addRow("word") << "word.docx";
    }
    void a_text_layer_or_a_word_file_reports_no_pages()
    {
        QFETCH(QString, name);
        Reports reports;
        QVERIFY(!read_text(fixture(name), PunjabiFontConverter(), reports.progress(0)).isEmpty());
        QVERIFY(reports.seen.isEmpty());
    }

    // Cancelled from within the report of the first page: no page is taken after it.
    void cancel_stops_after_the_page_in_hand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("threads");
        QTest::addRow("scan-one-thread") << "scanned-pages.pdf" << 1;
        QTest::addRow("scan-two-threads") << "scanned-pages.pdf" << 2;
        QTest::addRow("image") << "page.png" << 1;
        QTest::addRow("tiff") << "pages.tif" << 1;
    }
    void cancel_stops_after_the_page_in_hand()
    {
        QFETCH(QString, name);
        QFETCH(int, threads);
        std::atomic<bool> cancel {false};
        std::atomic<int> reported {0};
        ReadProgress progress;
        progress.threads = threads;
        progress.cancel = &cancel;
        progress.page_done = [&](int, int) {
            ++reported;
            cancel = true;
        };
        QVERIFY(cancelled_reading(name, progress));
        QCOMPARE(reported.load(), 1);
    }

    void a_read_cancelled_before_it_starts_reads_nothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("scan") << "scanned-pages.pdf";
        QTest::addRow("image") << "page.png";
        QTest::addRow("tiff") << "pages.tif";
        QTest::addRow("word") << "word.docx";
        QTest::addRow("text-layer") << "unicode.pdf";
    }
    void a_read_cancelled_before_it_starts_reads_nothing()
    {
        QFETCH(QString, name);
        const std::atomic<bool> cancel {true};
        Reports reports;
        ReadProgress progress = reports.progress(0);
        progress.cancel = &cancel;
        QVERIFY(cancelled_reading(name, progress));
        QVERIFY(reports.seen.isEmpty());
    }

    void a_file_poppler_cannot_open_fails_on_every_thread_count_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("threads");
        QTest::addRow("damaged-one") << "damaged.pdf" << 1;
        QTest::addRow("damaged-default") << "damaged.pdf" << 0;
        QTest::addRow("image-named-pdf") << "image-named.pdf" << 0;
    }
    void a_file_poppler_cannot_open_fails_on_every_thread_count()
    {
        QFETCH(QString, name);
        QFETCH(int, threads);
        ReadProgress progress;
        progress.threads = threads;
        try {
            recognize_pdf_pages(fixture(name), progress);
            QFAIL("no failure");
        } catch (const ReadError& error) {
            QVERIFY2(error.message().startsWith("Poppler cannot render \"" + name + "\": "),
                qPrintable(error.message()));
        }
    }

    // What the OCR fallback sees is what pdftoppm gave it before, pixel for pixel.
    void pages_are_rendered_as_pdftoppm_renders_them()
    {
        const PageRenderer renderer(fixture("scanned-pages.pdf"));
        QCOMPARE(renderer.count(), 4);
#ifdef Q_OS_WIN
        QSKIP("needs the host's pdftoppm for the pages to compare: a Windows build under Wine "
              "cannot start it");
#endif
        for (const int page : {0, 3}) {
            QProcess pdftoppm;
            pdftoppm.start(QStringLiteral("pdftoppm"),
                {"-r", QString::number(kRenderDpi), "-gray", "-f", QString::number(page + 1), "-l",
                    QString::number(page + 1), fixture("scanned-pages.pdf")});
            QVERIFY(pdftoppm.waitForFinished(60000));
            const QImage expected = QImage::fromData(pdftoppm.readAllStandardOutput(), "PGM")
                                        .convertToFormat(QImage::Format_Grayscale8);
            QVERIFY(!expected.isNull());
            QCOMPARE(renderer.render(page), expected);
        }
    }

    // A word processor may save over a PDF while its pages are read: each page of the emptied
    // file fails with the renderer's message, and the program goes on.
    void a_pdf_emptied_while_its_pages_are_read_fails_page_by_page()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("emptied.pdf");
        QFile source(fixture("scanned-pages.pdf"));
        QFile copy(path);
        QVERIFY(source.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly));
        QVERIFY(copy.write(source.readAll()) == source.size());
        copy.close();
        const PageRenderer renderer(path);
        QCOMPARE(renderer.count(), 4);
        if (!QFile::resize(path, 0))
            QSKIP("the system refuses to shorten a PDF while it is read, as Windows refuses for "
                  "a mapped file");
        for (int page = 0; page < 4; ++page) {
            try {
                renderer.render(page);
                QFAIL(qPrintable(QStringLiteral("page %1 rendered from no bytes").arg(page + 1)));
            } catch (const ReadError& error) {
                QVERIFY2(error.message().startsWith("Poppler cannot render \"emptied.pdf\": "),
                    qPrintable(error.message()));
            }
        }
    }
};

QTEST_MAIN(TestPagePipeline)
#include "tst_page_pipeline.moc"
