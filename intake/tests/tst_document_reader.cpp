// read_text on real files: Word documents from LibreOffice, PDFs with Unicode, legacy and no text
// layers, scans and images recognized by Tesseract, and files that are broken or lie.
#include "document_reader.h"
#include "ocr_engine.h"
#include "read_error.h"

#include <QtTest>
#include <docx_reader.h>
#include <punjabi_font_converter.h>
#include <sanitize.h>

using namespace tolmerin;

namespace {

QString fixture(const QString& name)
{
    return qEnvironmentVariable("TOLMERIN_INTAKE_FIXTURES") + "/" + name;
}

QString fixture_text(const QString& name)
{
    QFile file(fixture(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return sanitize_unicode(QString::fromUtf8(file.readAll()));
}

QString read(const QString& name)
{
    return read_text(fixture(name), PunjabiFontConverter());
}

// Edit distance in code points over the length of the reference.
double character_error_rate(const QString& recognized, const QString& reference)
{
    const QVector<uint> a = recognized.toUcs4();
    const QVector<uint> b = reference.toUcs4();
    QVector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (int i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j]
                = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return double(row[b.size()]) / double(std::max(1, int(b.size())));
}

} // namespace

class TestDocumentReader : public QObject
{
    Q_OBJECT

private slots:
    void word_document_paragraphs_in_order_tables_included()
    {
        const QStringList prose = fixture_text("prose.txt").split(QStringLiteral("\u0964 "));
        const QStringList paragraphs = read_docx_paragraphs(fixture("word.docx"));
        QCOMPARE(paragraphs.size(), 6);
        QCOMPARE(paragraphs[2].count('\n'), 1); // the line break inside the third paragraph
        QCOMPARE(paragraphs[3],
            QStringLiteral("\u0A16\u0A71\u0A2C\u0A3E \u0A16\u0A3C\u0A3E\u0A28\u0A3E"));
        QCOMPARE(paragraphs[5], QStringLiteral("\u0A05\u0A70\u0A24\u0964"));
        QCOMPARE(read("word.docx"), paragraphs.join('\n'));
        QCOMPARE(sanitize_unicode(paragraphs.mid(0, 3).join('\n')), fixture_text("prose.txt"));
    }

    void extension_in_any_case_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("same_as");
        QTest::newRow("DOCX") << "word-upper.DOCX"
                              << "word.docx";
        QTest::newRow("PNG") << "page-upper.PNG"
                             << "page.png";
    }
    void extension_in_any_case()
    {
        QFETCH(QString, name);
        QFETCH(QString, same_as);
        QCOMPARE(read(name), read(same_as));
    }

    void text_layers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unicode") << "unicode.pdf"
                                 << "prose.txt";
        QTest::newRow("legacy-AnmolLipi") << "legacy-anmollipi.pdf"
                                          << "legacy-prose.txt";
        QTest::newRow("legacy-Asees") << "legacy-asees.pdf"
                                      << "legacy-prose.txt";
    }
    void text_layers()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(sanitize_unicode(read(name)), fixture_text(expected));
    }

    void recognized_text_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("scanned-pdf") << "scanned.pdf";
        QTest::newRow("png") << "page.png";
        QTest::newRow("jpg") << "page.jpg";
        QTest::newRow("jpeg") << "page.jpeg";
    }
    void recognized_text()
    {
        QFETCH(QString, name);
        const double rate
            = character_error_rate(sanitize_unicode(read(name)), fixture_text("prose.txt"));
        qInfo("%s: character error rate %.4f", qPrintable(name), rate);
        QVERIFY2(rate <= 0.02, qPrintable(QString::number(rate)));
    }

    void an_empty_page_gives_no_text() { QCOMPARE(read("blank.png"), QString()); }

    void failures_say_what_failed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("txt") << "notes.txt"
                             << "Unsupported file type";
        QTest::newRow("doc") << "old.doc"
                             << "Unsupported file type";
        QTest::newRow("no-extension") << "prose"
                                      << "Unsupported file type";
        QTest::newRow("damaged-pdf") << "damaged.pdf"
                                     << "Poppler cannot render";
        QTest::newRow("image-named-pdf") << "image-named.pdf"
                                         << "Poppler cannot render";
        QTest::newRow("text-named-png") << "text-named.png"
                                        << "cannot read the image";
        QTest::newRow("no-zip") << "not-a-zip.docx"
                                << "not a Word document (the file is no zip archive)";
        QTest::newRow("no-document-part") << "no-document.docx"
                                          << "not a Word document (no word/document.xml inside)";
        QTest::newRow("zip-bomb") << "bomb.docx"
                                  << "word/document.xml unpacks to more than 256 MiB";
        QTest::newRow("bad-xml") << "bad-xml.docx"
                                 << "cannot parse word/document.xml";
    }
    void failures_say_what_failed()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        try {
            read(name);
            QFAIL("no failure");
        } catch (const ReadError& error) {
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        }
    }

    void script_decision_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // 3 of 10 characters Gurmukhi is not more than 30%: read as AnmolLipi.
        QTest::newRow("exactly-30-percent")
            << QStringLiteral("\u0A15\u0A16\u0A17kwqwbIk")
            << QStringLiteral("\u0A15\u0A16\u0A17\u0A15\u0A3E\u0A24\u0A3E\u0A2C\u0A40\u0A15");
        QTest::newRow("unicode-unchanged")
            << QStringLiteral("\u0A15\u0A3F \u0A16") << QStringLiteral("\u0A15\u0A3F \u0A16");
        QTest::newRow("AnmolLipi") << "ikqwb" << QStringLiteral("\u0A15\u0A3F\u0A24\u0A3E\u0A2C");
        QTest::newRow("Asees") << "feskp" << QStringLiteral("\u0A15\u0A3F\u0A24\u0A3E\u0A2C");
    }
    void script_decision()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(to_unicode(text, PunjabiFontConverter()), expected);
    }

    void whitelist_has_the_block_digits_marks_space_and_dandas()
    {
        const QString whitelist = ocr_whitelist();
        QCOMPARE(whitelist.size(), 149);
        QCOMPARE(whitelist.front(), QChar(0x0A00));
        QCOMPARE(whitelist.mid(127, 22), QStringLiteral("\u0A7F0123456789-:/.,()& \u0964\u0965"));
    }
};

QTEST_MAIN(TestDocumentReader)
#include "tst_document_reader.moc"
