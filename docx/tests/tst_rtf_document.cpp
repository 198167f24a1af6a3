// SPDX-License-Identifier: GPL-3.0-or-later
// Rich Text Format documents read and converted by their font tables, both ways, checked by
// reading them again and by LibreOffice: legacy text converts in every story, every other byte
// stays as it was, broken files are refused with nothing written.
#include "rtf_conversion.h"
#include "rtf_reader.h"
#include "run_program.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <punjabi_font_converter.h>

using namespace tolmerin;

namespace {

const QString kPrithvi = QStringLiteral("ਉਸ ਨੇ ਪ੍ਰਿਥਵੀ ਬਾਰੇ ਇੱਕ ਲੰਮਾ ਲੇਖ ਲਿਖਿਆ।");
const QString kKisan = QStringLiteral("ਕਿਸਾਨਾਂ ਨੇ ਇਸ ਸਾਲ ਕਣਕ ਦੀ ਚੰਗੀ ਫ਼ਸਲ ਵੱਢੀ।")
                           .normalized(QString::NormalizationForm_C);
const QString kSchool = QStringLiteral("ਸਕੂਲ ਦੇ ਬੱਚਿਆਂ ਨੇ ਪ੍ਰਿੰਸੀਪਲ ਨੂੰ ਫੁੱਲ ਭੇਟ ਕੀਤੇ।");
const QString kPaper
    = QStringLiteral("ਮੇਰੇ ਪਿਤਾ ਜੀ ਹਰ ਰੋਜ਼ ਅਖ਼ਬਾਰ ਪੜ੍ਹਦੇ ਹਨ।").normalized(QString::NormalizationForm_C);
const QString kGuru = QStringLiteral("ਪੁੱਤ੍ਤਰ ਗੁਰੂ ਨਾਨਕ ਦੇਵ ਜੀ ÷ ‘ਸਿੱਖ’");
const QString kBook = QStringLiteral("ਕਿਤਾਬ");

// Texts compared in NFC: the engine writes the nukta letters precomposed, the fixtures do not.
QStringList nfc(QStringList texts)
{
    for (QString& text : texts)
        text = text.normalized(QString::NormalizationForm_C);
    return texts;
}

QString fixture(const char* name)
{
    return QDir(qEnvironmentVariable("TOLMERIN_RTF_FIXTURES")).filePath(QLatin1String(name));
}

QString converted_text(const QString& text, const char* from, const char* to)
{
    return QString::fromStdU32String(
        PunjabiFontConverter().convert_font(text.toStdU32String(), from, to));
}

QString legacy(const QString& text, const char* encoding)
{
    return converted_text(text, "AnmolUni", encoding);
}

// Legacy text as the fixtures write it: its high characters as Windows-1252 bytes.
QByteArray as_rtf(const QString& legacy_text)
{
    // clang-format off
    static const QHash<QChar, const char*> bytes = {
        {QChar(0x0153), "9c"}, {QChar(0x2039), "8b"}, {QChar(0x2018), "91"},
        {QChar(0x2019), "92"}, {QChar(0x0192), "83"}, {QChar(0x00F7), "f7"},
    };
    // clang-format on
    QByteArray rtf;
    for (const QChar c : legacy_text) {
        if (c == '\\' || c == '{' || c == '}')
            rtf += '\\';
        if (c.unicode() < 0x80)
            rtf += char(c.unicode());
        else if (bytes.contains(c))
            rtf += QByteArray("\\'") + bytes.value(c);
        else
            qFatal("as_rtf: no byte for U+%04X", c.unicode());
    }
    return rtf;
}

QByteArray bytes_of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

ConversionReport converted(
    const QString& source, const QString& output, const char* encoding, const char* face)
{
    return convert_rtf_document(source, output, DocumentTarget {encoding, face}, FontEncodings());
}

// rtf without the groups the conversion writes and the font entry it adds for face.
QByteArray without_converted(const QByteArray& rtf, const QString& face)
{
    const QRegularExpression groups(R"(\{\\rtlch\\fcs1\\af\d+(\\.|[^\\{}])*\})");
    const QRegularExpression entry(
        R"(\{\\f\d+\\fnil\\fcharset0 )" + QRegularExpression::escape(face) + R"(;\})");
    // Sized: Qt 5 would end the text at the first NUL of a picture's data.
    return QString(QLatin1String(rtf.constData(), rtf.size()))
        .remove(groups)
        .remove(entry)
        .toLatin1();
}

} // namespace

class TestRtfDocument : public QObject
{
    Q_OBJECT

    QTemporaryDir out;
    // Reads legacy text as it is stored, its fonts named Unicode.
    FontEncodings as_stored;

private slots:
    void initTestCase()
    {
        const QString map = out.filePath("as-stored.txt");
        write_file(map, "AnmolLipi = AnmolUni\nAsees = AnmolUni\n");
        as_stored.add_map(map);
    }

    void reading_converts_legacy_text_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("paragraphs");
        const QString asees_guru = converted_text(legacy(kGuru, "Asees"), "Asees", "AnmolUni");
        QTest::newRow("anmollipi-paragraph")
            << "anmollipi-paragraph.rtf" << QStringList {"Application for leave", kPrithvi, ""};
        QTest::newRow("asees-stretch")
            << "asees-stretch.rtf" << QStringList {"Dear Sir, " + kKisan + " (ref. 12/2024)"};
        QTest::newRow("high-bytes") << "high-bytes.rtf" << QStringList {kGuru, asees_guru, kGuru};
        QTest::newRow("unicode") << "unicode.rtf"
                                 << QStringList {QStringLiteral("Office ਦਫ਼ਤਰ"),
                                        QStringLiteral("ਕਿਤਾਬ ਅਤੇ Book"), "Only English here.",
                                        kPrithvi, kKisan};
        QTest::newRow("table") << "table.rtf" << QStringList {"Name\t" + kBook, "After the table."};
        QTest::newRow("sihari-group") << "sihari-group.rtf" << QStringList {kBook + " Book"};
        QTest::newRow("header") << "header.rtf"
                                << QStringList {kPrithvi, kSchool + " Gazette", kPaper};
    }
    void reading_converts_legacy_text()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, paragraphs);
        QCOMPARE(nfc(read_rtf_paragraphs(fixture(name.toLatin1().constData()))), nfc(paragraphs));
    }

    void constructs_read_as_rtf_means_them_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("paragraphs");
        // clang-format off
        static const struct { const char* name; const char* body; QStringList paragraphs; } rows[] = {
            {"field-result-not-instruction",
             R"({\field{\*\fldinst HYPERLINK "ikqwb"}{\fldrslt {\f1 ikqwb}}}\par)", {kBook}},
            {"surrogate-pair", R"(\u-10179?\u-8704?\par)", {QStringLiteral("\U0001F600")}},
            {"control-symbols", R"(a\~b\_c\-d\{\}\\\par)",
             {QStringLiteral("a\u00A0b\u2011c\u00ADd{}\\")}},
            {"tab-and-line", R"(a\tab b\line c\par)", {"a\tb\nc"}},
            {"bin-data-with-braces", "{\\pict\\bin3 {{{}x\\par", {"x"}},
            {"unknown-starred-destination", R"({\*\private ikqwb}x\par)", {"x"}},
            {"list-number-text", R"({\listtext\f1 1.\tab}x\par)", {"x"}},
            {"plain-returns-to-deff", R"(\f1 ikqwb {\f0 Dear }\plain ikqwb\par)",
             {kBook + " Dear ikqwb"}},
            {"cyrillic-charset", R"({\f2 \'cf\'f0\'e8}\par)", {QStringLiteral("При")}},
            {"deleted-text", R"({\deleted ikqwb}x\par)", {"x"}},
            {"symbol-font-glyph", R"({\f3 a\'b7}\par)", {QStringLiteral("a\uF0B7")}},
            {"text-box-once",
             R"(Box: {\shp{\*\shpinst{\sp{\sn shapeType}{\sv 202}}{\shptxt \pard\plain\f1 ikqwb\par}})"
             R"({\shprslt{\*\do\dobxcolumn{\dptxbxtext \pard\plain\f1 ikqwb\par}}}}\par)",
             {"Box: ", kBook}},
            {"last-paragraph-without-par", R"(\f1 ikqwb)", {kBook}},
        };
        // clang-format on
        for (const auto& row : rows)
            QTest::addRow("%s", row.name) << QByteArray(row.body) << row.paragraphs;
    }
    void constructs_read_as_rtf_means_them()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, paragraphs);
#ifdef Q_OS_WIN
        if (QLatin1String(QTest::currentDataTag()) == QLatin1String("cyrillic-charset"))
            QSKIP("the Windows build's Qt decodes no code page but windows-1252 and UTF-8 (it has "
                  "no ICU): Cyrillic in an RTF font reads as U+FFFD there");
#endif
        const QString path = out.filePath("construct.rtf");
        write_file(path,
            R"({\rtf1\ansi\deff0{\fonttbl{\f0\fcharset0 Times New Roman;}{\f1\fnil AnmolLipi;})"
            R"({\f2\fcharset204 Arial;}{\f3\fcharset2 Symbol;}})"
                + body + "}");
        QCOMPARE(read_rtf_paragraphs(path), paragraphs);
    }

    void legacy_text_becomes_unicode_and_back_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"anmollipi-paragraph.rtf", "asees-stretch.rtf", "high-bytes.rtf",
                 "table.rtf", "sihari-group.rtf", "header.rtf"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void legacy_text_becomes_unicode_and_back()
    {
        QFETCH(QString, name);
        const QString source = fixture(name.toLatin1().constData());
        const QString unicode = out.filePath("unicode-" + name);
        converted(source, unicode, "AnmolUni", "Raavi");
        const QStringList expected = nfc(read_rtf_paragraphs(source));
        QCOMPARE(nfc(read_rtf_paragraphs(unicode, as_stored)), expected);
        const QString back = out.filePath("anmollipi-" + name);
        converted(unicode, back, "AnmolLipi", "AnmolLipi");
        QCOMPARE(nfc(read_rtf_paragraphs(back)), expected);
    }

    void anmollipi_comes_back_as_it_was_stored()
    {
        const QString unicode = out.filePath("unicode-stored.rtf");
        const QString back = out.filePath("anmollipi-stored.rtf");
        converted(fixture("anmollipi-paragraph.rtf"), unicode, "AnmolUni", "Raavi");
        converted(unicode, back, "AnmolLipi", "AnmolLipi");
        QCOMPARE(read_rtf_paragraphs(back, as_stored),
            (QStringList {"Application for leave", legacy(kPrithvi, "AnmolLipi"), ""}));
        converted(fixture("sihari-group.rtf"), unicode, "AnmolUni", "Raavi");
        converted(unicode, back, "AnmolLipi", "AnmolLipi");
        QCOMPARE(read_rtf_paragraphs(back, as_stored), QStringList {"ikqwb Book"});
    }

    void unicode_becomes_anmollipi_and_english_stays_english()
    {
        const QString path = out.filePath("unicode-to-anmollipi.rtf");
        const ConversionReport report
            = converted(fixture("unicode.rtf"), path, "AnmolLipi", "AnmolLipi");
        QCOMPARE(read_rtf_paragraphs(path, as_stored),
            (QStringList {"Office d&qr", "ikqwb Aqy Book", "Only English here.",
                legacy(kPrithvi, "AnmolLipi"), legacy(kKisan, "AnmolLipi")}));
        QCOMPARE(report.counts.converted_runs.value("Raavi"), 5);
        const QByteArray rtf = bytes_of(path);
        // English stays in its own run and font; the bold ਕ keeps its sihari bold.
        QVERIFY2(rtf.contains(R"(\f4 Office{\rtlch\fcs1\af1\ltrch\fcs0\f1\hich\af1\dbch\af1)"
                              R"(\loch\f1\uc1  d&qr}})"),
            rtf.constData());
        QVERIFY2(rtf.contains(R"(\f4\b\ab {\rtlch\fcs1\af1\ltrch\fcs0\f1\hich\af1\dbch\af1)"
                              R"(\loch\f1\uc1 ik})"),
            rtf.constData());
        QVERIFY2(rtf.contains(R"(Aqy} Book})") || rtf.contains(R"(Aqy }Book})"), rtf.constData());
    }

    void converted_text_is_set_in_the_face()
    {
        const QString path = out.filePath("lohit.rtf");
        converted(fixture("anmollipi-paragraph.rtf"), path, "AnmolUni", "Lohit Gurmukhi");
        const QByteArray rtf = bytes_of(path);
        QCOMPARE(rtf.count(R"({\f5\fnil\fcharset0 Lohit Gurmukhi;}})"), 1); // ends the table
        QVERIFY2(
            rtf.contains(R"({\rtlch\fcs1\af5\afs24\ltrch\fcs0\f5\hich\af5\dbch\af5\loch\f5\uc1 )"
                         R"(\u2569?\u2616? )"),
            rtf.constData());

        // A face the table holds is taken from it; bold carries over to complex-script text.
        converted(fixture("sihari-group.rtf"), path, "AnmolUni", "Raavi");
        const QByteArray raavi = bytes_of(path);
        QCOMPARE(raavi.count("Raavi;"), 1);
        QVERIFY2(
            raavi.contains(R"({\b {\rtlch\fcs1\af4\ab\afs24\ltrch\fcs0\f4)"), raavi.constData());
    }

    void a_file_without_font_table_gains_one_for_the_face()
    {
        const QString source = out.filePath("no-font-table.rtf");
        const QString path = out.filePath("no-font-table-anmollipi.rtf");
        write_file(source, R"({\rtf1\ansi Book \u2581?\u2623?\u2596?\u2622?\u2604?\par})");
        converted(source, path, "AnmolLipi", "AnmolLipi");
        QCOMPARE(bytes_of(path),
            QByteArray(
                R"({\rtf1\ansi {\fonttbl{\f1\fnil\fcharset0 AnmolLipi;}}Book)"
                R"({\rtlch\fcs1\af1\ltrch\fcs0\f1\hich\af1\dbch\af1\loch\f1\uc1  ikqwb}\par})"));
        QCOMPARE(read_rtf_paragraphs(path), QStringList {"Book " + kBook});
    }

    void everything_else_stays_byte_for_byte_data()
    {
        using Stretch = QPair<QByteArray, QByteArray>; // the bytes before it, the stretch
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<Stretch>>("stretches");
        const QByteArray run = R"(\ltrch\fcs0 \f1 )";
        const QByteArray asees_run = R"(\ltrch\fcs0 \f3 )";
        QTest::newRow("anmollipi-paragraph")
            << "anmollipi-paragraph.rtf"
            << QList<Stretch> {{run, as_rtf(legacy(kPrithvi, "AnmolLipi"))}};
        QTest::newRow("asees-stretch")
            << "asees-stretch.rtf" << QList<Stretch> {{asees_run, as_rtf(legacy(kKisan, "Asees"))}};
        QTest::newRow("high-bytes")
            << "high-bytes.rtf"
            << QList<Stretch> {{run, as_rtf(legacy(kGuru, "AnmolLipi"))},
                   {asees_run, as_rtf(legacy(kGuru, "Asees"))},
                   {run, R"(pu~q\u339\'9cr gurU nwnk dyv jI \u8249\'8b \u8216\'91is~K\u8217\'92)"}};
        QTest::newRow("table") << "table.rtf" << QList<Stretch> {{run, "ikqwb"}};
        QTest::newRow("sihari-group")
            << "sihari-group.rtf" << QList<Stretch> {{R"({\b )", "i"}, {"}", "kqwb"}};
        QTest::newRow("header") << "header.rtf"
                                << QList<Stretch> {{asees_run, as_rtf(legacy(kSchool, "Asees"))},
                                       {run, as_rtf(legacy(kPrithvi, "AnmolLipi"))},
                                       {run, as_rtf(legacy(kPaper, "AnmolLipi"))}};
    }
    void everything_else_stays_byte_for_byte()
    {
        using Stretch = QPair<QByteArray, QByteArray>;
        QFETCH(QString, name);
        QFETCH(QList<Stretch>, stretches);
        const QString path = out.filePath("kept-" + name);
        converted(fixture(name.toLatin1().constData()), path, "AnmolUni", "Lohit Gurmukhi");
        QByteArray source = bytes_of(fixture(name.toLatin1().constData()));
        for (const auto& [before, stretch] : stretches) {
            const int at = source.indexOf(before + stretch);
            QVERIFY2(at >= 0, stretch.constData());
            source.remove(at + before.size(), stretch.size());
        }
        QCOMPARE(without_converted(bytes_of(path), "Lohit Gurmukhi"), source);
    }

    void the_report_counts_runs_and_fonts()
    {
        const ConversionReport report
            = converted(fixture("header.rtf"), out.filePath("report.rtf"), "AnmolUni", "Raavi");
        QCOMPARE(report.counts.converted_runs.value("AnmolLipi"), 2);
        QCOMPARE(report.counts.converted_runs.value("Asees"), 1);
        QCOMPARE(report.counts.fonts_without_encoding, QSet<QString> {"Arial"});
    }

    void libreoffice_opens_every_output_and_reads_its_text()
    {
#ifdef Q_OS_WIN
        QSKIP("needs the host's LibreOffice to open the documents: a Windows build under Wine "
              "cannot start it");
#endif
        struct Output
        {
            const char* source;
            const char* encoding;
            const char* face;
            QStringList expected;
        };
        const QList<Output> outputs = {
            {"anmollipi-paragraph.rtf", "AnmolUni", "Raavi", {kPrithvi}},
            {"asees-stretch.rtf", "AnmolUni", "Raavi", {"Dear Sir, " + kKisan + " (ref. 12/2024)"}},
            {"high-bytes.rtf", "AnmolUni", "Raavi", {kGuru}},
            {"table.rtf", "AnmolUni", "Raavi", {"Name\n" + kBook}}, // a line a cell
            {"sihari-group.rtf", "AnmolUni", "Raavi", {kBook + " Book"}},
            {"header.rtf", "AnmolUni", "Raavi", {kPrithvi}}, // its text has no header
            {"unicode.rtf", "AnmolLipi", "AnmolLipi",
                {"Office d&qr", "ikqwb Aqy Book", legacy(kPrithvi, "AnmolLipi")}},
        };
        const QTemporaryDir work;
        QStringList paths;
        for (const Output& output : outputs) {
            paths << work.filePath(QStringLiteral("lo-%1-%2").arg(output.encoding, output.source));
            converted(fixture(output.source), paths.last(), output.encoding, output.face);
        }
        const QString log = run_program("soffice",
            QStringList {"--headless", "-env:UserInstallation=file://" + work.filePath("profile"),
                "--convert-to", "txt:Text (encoded):UTF8", "--outdir", work.filePath("text")}
                + paths);
        QVERIFY2(!log.startsWith("FAILED"), qPrintable(log));
        for (int i = 0; i < outputs.size(); ++i) {
            QFile text(work.filePath("text/" + QFileInfo(paths[i]).completeBaseName() + ".txt"));
            QVERIFY2(text.open(QIODevice::ReadOnly), qPrintable(text.fileName()));
            const QString read
                = QString::fromUtf8(text.readAll()).normalized(QString::NormalizationForm_C);
            for (const QString& expected : nfc(outputs[i].expected))
                QVERIFY2(read.contains(expected), qPrintable(outputs[i].source + (": " + read)));
        }

        // LibreOffice draws the converted Gurmukhi in the face, a font new to the table, and
        // finds the header.
        const QString lohit = work.filePath("lohit.rtf");
        converted(fixture("header.rtf"), lohit, "AnmolUni", "Lohit Gurmukhi");
        const QString made = run_program("soffice",
            {"--headless", "-env:UserInstallation=file://" + work.filePath("profile"),
                "--convert-to", "fodt", "--outdir", work.path(), lohit});
        QVERIFY2(!made.startsWith("FAILED"), qPrintable(made));
        const QByteArray fodt = bytes_of(work.filePath("lohit.fodt"));
        QVERIFY2(fodt.contains("style:font-name-complex=\"Lohit Gurmukhi"), fodt.constData());
        const QString xml = QString::fromUtf8(fodt).normalized(QString::NormalizationForm_C);
        QVERIFY2(xml.contains(QRegularExpression("<style:header>.*" + kSchool + ".*</style:header>",
                     QRegularExpression::DotMatchesEverythingOption)),
            fodt.constData());
    }

    void a_file_libreoffice_saved_reads_and_converts()
    {
        if (!QFile::exists(fixture("libreoffice-made.rtf")))
            QSKIP("LibreOffice was not installed when the fixtures were made");
        QCOMPARE(nfc(read_rtf_paragraphs(fixture("libreoffice-made.rtf"))),
            nfc({kBook, "English " + kBook + " end", kGuru}));
        const QString unicode = out.filePath("lo-made-unicode.rtf");
        const QString back = out.filePath("lo-made-anmollipi.rtf");
        converted(fixture("libreoffice-made.rtf"), unicode, "AnmolUni", "Raavi");
        QCOMPARE(nfc(read_rtf_paragraphs(unicode, as_stored)),
            nfc({kBook, "English " + kBook + " end", kGuru}));
        converted(unicode, back, "AnmolLipi", "AnmolLipi");
        QCOMPARE(read_rtf_paragraphs(back, as_stored),
            (QStringList {"ikqwb", "English ikqwb end", legacy(kGuru, "AnmolLipi")}));
    }

    void broken_files_are_refused_and_nothing_is_written_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("message");
        QTest::newRow("not-rtf") << "not-rtf.rtf"
                                 << "cannot read \"not-rtf.rtf\": it is no RTF file";
        QTest::newRow("unbalanced") << "unbalanced.rtf"
                                    << "its groups do not balance: 1 still open at its end";
        QTest::newRow("deep") << "deep.rtf"
                              << "its groups nest deeper than 1000 at byte 1011";
        QTest::newRow("bin-too-long")
            << "bin-too-long.rtf"
            << "\\bin at byte 28 claims 99999 bytes, more than the file holds";
        QTest::newRow("pipe") << "pipe.rtf"
                              << "cannot open \"pipe.rtf\": not a regular file";
        QTest::newRow("missing") << "missing.rtf"
                                 << "cannot open \"missing.rtf\"";
    }
    void broken_files_are_refused_and_nothing_is_written()
    {
        QFETCH(QString, source);
        QFETCH(QString, message);
#ifdef Q_OS_WIN
        if (source == "pipe.rtf")
            QSKIP("Windows has no named pipes among its files");
#endif
        const QString path = out.filePath("refused-" + source);
        try {
            converted(fixture(source.toLatin1().constData()), path, "AnmolUni", "Raavi");
            QFAIL("converted");
        } catch (const DocxError& error) {
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        }
        QVERIFY(!QFile::exists(path));
        QVERIFY_EXCEPTION_THROWN(
            read_rtf_paragraphs(fixture(source.toLatin1().constData())), DocxError);
    }

    void the_source_is_never_written_over()
    {
        const QString copy = out.filePath("own.rtf");
        QVERIFY(QFile::copy(fixture("anmollipi-paragraph.rtf"), copy));
        const QByteArray before = bytes_of(copy);
        QVERIFY_EXCEPTION_THROWN(
            converted(copy, out.filePath("./own.rtf"), "AnmolUni", "Raavi"), DocxError);
        QCOMPARE(bytes_of(copy), before);
    }

    void an_unregistered_target_is_refused()
    {
        QVERIFY_EXCEPTION_THROWN(converted(fixture("anmollipi-paragraph.rtf"),
                                     out.filePath("nowhere.rtf"), "NoSuchFont", "Raavi"),
            DocxError);
    }
};

QTEST_GUILESS_MAIN(TestRtfDocument)
#include "tst_rtf_document.moc"
