// SPDX-License-Identifier: GPL-3.0-or-later
// read_text on real files: Word documents from LibreOffice, PDFs with Unicode, legacy, mixed-font
// and no text layers, scans and images recognized by Tesseract, and files that are broken or lie.
#include "document_reader.h"
#include "ocr_engine.h"
#include "pdf_text.h"
#include "read_error.h"
#include "text_layer_spaces.h"

#include <QtTest>
#include <docx_reader.h>
#include <font_encodings.h>
#include <punjabi_font_converter.h>
#include <registry.h>
#include <sanitize.h>

using namespace tolmerin;

namespace {

QString fixture(const QString& name)
{
    return qEnvironmentVariable("TOLMERIN_INTAKE_FIXTURES") + "/" + name;
}

// The fixture's text as it is, line feeds kept.
QString fixture_text_lines(const QString& name)
{
    QFile file(fixture(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

QString fixture_text(const QString& name)
{
    return sanitize_unicode(fixture_text_lines(name));
}

QString read(const QString& name)
{
    return read_text(fixture(name), PunjabiFontConverter());
}

// The lines of text in NFC, as the converter's output and typed text compare, without the line
// feed that ends the last.
QStringList lines_of(const QString& text)
{
    const QString nfc = text.normalized(QString::NormalizationForm_C);
    return nfc.endsWith('\n') ? nfc.chopped(1).split('\n') : nfc.split('\n');
}

QString legacy(const QString& unicode, std::string_view encoding)
{
    return QString::fromStdU32String(
        PunjabiFontConverter().convert_font(unicode.toStdU32String(), kUnicodeEncoding, encoding));
}

// The built-in font names with the lines of a font map.
FontEncodings fonts_with_map(const QString& lines)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("font-map.txt"));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write a font map");
    file.write(lines.toUtf8() + "\n");
    file.close();
    FontEncodings fonts;
    fonts.add_map(file.fileName());
    return fonts;
}

struct SpanExtractor
{
    const char* name;
    std::vector<PageSpans> (*page_spans)(const QString& path);
};

// clang-format off
const std::vector<SpanExtractor> kSpanExtractors = {
#ifdef TOLMERIN_WITH_POPPLER_TEXT
    {"Poppler", &poppler_page_spans},
#endif
#ifdef TOLMERIN_WITH_MUPDF
    {"MuPDF",   &mupdf_page_spans},
#endif
};
// clang-format on

// A row for each extractor, by its index in kSpanExtractors.
void add_extractor_rows()
{
    QTest::addColumn<int>("extractor");
    for (const SpanExtractor& extractor : kSpanExtractors)
        QTest::addRow("%s", extractor.name) << int(&extractor - kSpanExtractors.data());
}

// The text layer of a one-page fixture as extractor reads it, each span by its font.
QString text_layer(const SpanExtractor& extractor, const char* name)
{
    const std::vector<PageSpans> pages = extractor.page_spans(fixture(name));
    if (pages.size() != 1)
        qFatal("%s has %d pages, not one", name, int(pages.size()));
    return with_clusters_whole(spans_to_unicode(pages[0], FontEncodings(), PunjabiFontConverter()));
}

// Each text in NFC with its white space simplified.
QStringList simplified_each(const QStringList& texts)
{
    QStringList result;
    for (const QString& text : texts)
        result << text.normalized(QString::NormalizationForm_C).simplified();
    return result;
}

// How a fixture's expected text compares: line by line, or paragraph by paragraph, one a line of
// the expected text, with the lines within each paragraph the page's own.
enum class Shape
{
    Lines,
    Paragraphs
};

struct LayoutRow
{
    const char* name;
    const char* pdf;
    const char* expected;
    Shape shape;
};

// clang-format off
const LayoutRow kLayoutRows[] = {
    {"english-and-unicode-gurmukhi", "english-gurmukhi.pdf",   "english-gurmukhi.txt", Shape::Lines},
    {"fonts-without-names",          "nameless-fonts.pdf",     "nameless-fonts.txt",   Shape::Lines},
    {"two-columns-unicode",          "two-columns.pdf",        "two-columns.txt",      Shape::Paragraphs},
    {"two-columns-legacy",           "two-columns-legacy.pdf", "two-columns.txt",      Shape::Paragraphs},
    {"table-unicode",                "table.pdf",              "table.txt",            Shape::Lines},
    {"table-legacy",                 "table-legacy.pdf",       "table.txt",            Shape::Lines},
};
// clang-format on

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
        QTest::newRow("mixed-fonts") << "mixed-fonts.pdf"
                                     << "mixed-fonts.txt";
        // Signs before a space or punctuation, as LibreOffice, Pango and cairo place them.
        QTest::newRow("clusters-LibreOffice") << "clusters.pdf"
                                              << "clusters.txt";
        QTest::newRow("clusters-Pango") << "clusters-pango.pdf"
                                        << "clusters.txt";
        QTest::newRow("clusters-cairo") << "clusters-cairo.pdf"
                                        << "clusters.txt";
        QTest::newRow("signs-at-commas") << "signs-at-commas.pdf"
                                         << "signs-at-commas.txt";
    }
    void text_layers()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(sanitize_unicode(read(name)), fixture_text(expected));
    }

    // English in a Latin font stays as it is; each legacy font's text is converted from its own
    // encoding, line by line as the page has it.
    void extractors_give_each_span_its_font_data()
    {
        add_extractor_rows();
        if (kSpanExtractors.empty())
            QSKIP("this build has no PDF text extractor");
    }
    void extractors_give_each_span_its_font()
    {
        QFETCH(int, extractor);
        const std::vector<PageSpans> pages
            = kSpanExtractors[std::size_t(extractor)].page_spans(fixture("mixed-fonts.pdf"));
        QCOMPARE(int(pages.size()), 1);
        const FontEncodings fonts;
        QStringList encodings;
        for (const TextSpan& span : pages[0]) {
            const std::string_view encoding = fonts.legacy_encoding(span.font);
            encodings << QString::fromUtf8(encoding.data(), int(encoding.size()));
        }
        QCOMPARE(
            encodings, QStringList({"", "AnmolLipi", "Asees", "", "AnmolLipi", "", "Asees", ""}));
        const QStringList expected = lines_of(fixture_text_lines("mixed-fonts.txt"));
        QCOMPARE(lines_of(text_of(pages[0])).first(), expected.first());
        QCOMPARE(lines_of(spans_to_unicode(pages[0], fonts, PunjabiFontConverter())), expected);
    }

    // A sign before punctuation, as LibreOffice, Pango and cairo place it ("ਨੰ. 12"): no extractor
    // gives a space there that the page does not show.
    void extractors_give_no_space_between_a_sign_and_punctuation_data()
    {
        QTest::addColumn<int>("extractor");
        QTest::addColumn<QString>("name");
        for (const SpanExtractor& extractor : kSpanExtractors) {
            for (const char* name : {"clusters.pdf", "clusters-pango.pdf", "clusters-cairo.pdf"})
                QTest::addRow("%s-%s", extractor.name, name)
                    << int(&extractor - kSpanExtractors.data()) << QString(name);
        }
        if (kSpanExtractors.empty())
            QSKIP("this build has no PDF text extractor");
    }
    void extractors_give_no_space_between_a_sign_and_punctuation()
    {
        QFETCH(int, extractor);
        QFETCH(QString, name);
        const std::vector<PageSpans> pages
            = kSpanExtractors[std::size_t(extractor)].page_spans(fixture(name));
        QCOMPARE(int(pages.size()), 1);
        const QString text = text_of(pages[0]);
        QVERIFY2(text.contains(QStringLiteral("\u0A28\u0A70. 12")), qPrintable(text));
        for (int i = 1; i + 1 < text.size(); ++i) {
            if (text[i] == QLatin1Char(' '))
                QVERIFY2(!space_is_doubtful(text.mid(i - 1, 1), text.mid(i + 1, 1)),
                    qPrintable(text.mid(i - 8, 16)));
        }
    }

    void a_pdf_is_read_by_its_fonts()
    {
        QCOMPARE(
            lines_of(read("mixed-fonts.pdf")), lines_of(fixture_text_lines("mixed-fonts.txt")));
    }

    // Each text layer as the page lays it out, by each extractor and by the whole chain: English in
    // a Latin font and Gurmukhi in a Unicode one kept however little Gurmukhi the page holds,
    // lines in fonts that the PDF does not name each read by itself, columns one after the other,
    // paragraphs parted by a blank line, table cells by tabs.
    void text_layers_laid_out_data()
    {
        QTest::addColumn<int>("extractor");
        QTest::addColumn<int>("row");
        for (const LayoutRow& row : kLayoutRows) {
            for (const SpanExtractor& extractor : kSpanExtractors)
                QTest::addRow("%s-%s", extractor.name, row.name)
                    << int(&extractor - kSpanExtractors.data()) << int(&row - kLayoutRows);
            QTest::addRow("read_text-%s", row.name) << -1 << int(&row - kLayoutRows);
        }
    }
    void text_layers_laid_out()
    {
        QFETCH(int, extractor);
        QFETCH(int, row);
        const LayoutRow& data = kLayoutRows[row];
        const QString text = extractor < 0
            ? read(data.pdf)
            : text_layer(kSpanExtractors[std::size_t(extractor)], data.pdf);
        const QString expected = fixture_text_lines(data.expected);
        if (data.shape == Shape::Lines) {
            QCOMPARE(lines_of(text), lines_of(expected));
            return;
        }
        const QStringList paragraphs = text.trimmed().split(QStringLiteral("\n\n"));
        for (const QString& paragraph : paragraphs)
            QVERIFY2(paragraph.contains('\n'), qPrintable(paragraph)); // the page's lines kept
        QCOMPARE(simplified_each(paragraphs), lines_of(expected));
    }

    void the_font_map_given_decides_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");
        const QStringList prose = lines_of(fixture_text_lines("mixed-fonts.txt"));
        // A map line naming a Unicode encoding says that a family is not legacy.
        QTest::newRow("AnmolLipi-not-legacy")
            << "AnmolLipi = AnmolUni" << 1 << legacy(prose[1], "AnmolLipi");
        // The wrong reading, with no space before a sign, as every text layer reads.
        QTest::newRow("Asees-read-as-AnmolLipi")
            << "Asees = AnmolLipi" << 2
            << without_space_before_signs(
                   QString::fromStdU32String(PunjabiFontConverter().convert_font(
                       legacy(prose[2], "Asees").toStdU32String(), "AnmolLipi", kUnicodeEncoding)));
    }
    void the_font_map_given_decides()
    {
        QFETCH(QString, map);
        QFETCH(int, line);
        QFETCH(QString, expected);
        const QStringList lines = lines_of(
            read_text(fixture("mixed-fonts.pdf"), PunjabiFontConverter(), fonts_with_map(map)));
        QCOMPARE(lines[line], expected.normalized(QString::NormalizationForm_C));
        QCOMPARE(lines[0], QStringLiteral("Application for leave"));
    }

    // The sihari of ਕਿਤਾਬ, typed before its consonant, stands in another font of the same encoding
    // than the rest of the word, within one word of the page: the two convert together.
    void a_sign_in_another_font_converts_with_its_consonant_data()
    {
        add_extractor_rows();
        if (kSpanExtractors.empty())
            QSKIP("this build has no PDF text extractor");
    }
    void a_sign_in_another_font_converts_with_its_consonant()
    {
        QFETCH(int, extractor);
        const std::vector<PageSpans> pages
            = kSpanExtractors[std::size_t(extractor)].page_spans(fixture("split-word.pdf"));
        QCOMPARE(int(pages.size()), 1);
        QCOMPARE(int(pages[0].size()), 2);
        QVERIFY2(pages[0][0].font.contains("AmarLipiClassic"), qPrintable(pages[0][0].font));
        QCOMPARE(pages[0][0].text, QStringLiteral("i"));
        const FontEncodings fonts = fonts_with_map("Amar Lipi Classic = AnmolLipi");
        const QString word = QStringLiteral("\u0A15\u0A3F\u0A24\u0A3E\u0A2C");
        QCOMPARE(spans_to_unicode(pages[0], fonts, PunjabiFontConverter()).trimmed(), word);
        QCOMPARE(
            read_text(fixture("split-word.pdf"), PunjabiFontConverter(), fonts).trimmed(), word);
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

    // Each reader opens a name that the ANSI code page of Windows cannot hold, in a folder named
    // so.
    void a_file_with_a_gurmukhi_name_reads_as_any_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("copy");
        QTest::newRow("word") << "word.docx" << QStringLiteral("ਚਿੱਠੀ.docx");
        QTest::newRow("text-layer") << "legacy-asees.pdf" << QStringLiteral("ਲੇਖ.pdf");
        QTest::newRow("scan") << "scanned.pdf" << QStringLiteral("ਸਕੈਨ.pdf");
        QTest::newRow("image") << "page.png" << QStringLiteral("ਸਫਾ.png");
    }
    void a_file_with_a_gurmukhi_name_reads_as_any()
    {
        QFETCH(QString, name);
        QFETCH(QString, copy);
        const QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ਪੰਜਾਬੀ ਲਿਖਤਾਂ")));
        const QString path = dir.filePath(QStringLiteral("ਪੰਜਾਬੀ ਲਿਖਤਾਂ/") + copy);
        QVERIFY(QFile::copy(fixture(name), path));
        const QString text = read_text(path, PunjabiFontConverter());
        QVERIFY(!text.isEmpty());
        QCOMPARE(text, read(name));
    }

    void an_empty_page_gives_no_text() { QCOMPARE(read("blank.png"), QString()); }

    void failures_say_what_failed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("presentation") << "talk.odp"
                                      << "Unsupported file type";
        QTest::newRow("wordperfect") << "letter.wpd"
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
                                  << "\"word/document.xml\" unpacks to more than 256 MiB";
        QTest::newRow("bad-xml") << "bad-xml.docx"
                                 << "cannot parse word/document.xml";
        QTest::newRow("missing") << QStringLiteral("ਗੁੰਮ.docx")
                                 << QStringLiteral("cannot open \"ਗੁੰਮ.docx\": ");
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
        const QString english = "Dear Sir, I am writing to ask for leave on Monday.";
        QTest::newRow("english-stays") << english << english;
    }
    void script_decision()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(to_unicode(text, PunjabiFontConverter()), expected);
    }
};

QTEST_MAIN(TestDocumentReader)
#include "tst_document_reader.moc"
