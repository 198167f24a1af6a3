// SPDX-License-Identifier: GPL-3.0-or-later
// OpenDocument texts made by LibreOffice, read and converted by their fonts both ways, checked
// part by part and by LibreOffice itself: every place text stands in converts, what is not
// converted stays byte for byte, the package stays one that readers know, bad packages are
// refused with nothing written.
#include "docx_package.h"
#include "odt_conversion.h"
#include "odt_part.h"
#include "odt_plan.h"
#include "odt_reader.h"
#include "odt_styles.h"
#include "run_program.h"

#include <QTemporaryDir>
#include <QtTest>
#include <punjabi_font_converter.h>

using namespace tolmerin;

namespace {

const QString kPrithvi = QStringLiteral("ਉਸ ਨੇ ਪ੍ਰਿਥਵੀ ਬਾਰੇ ਇੱਕ ਲੰਮਾ ਲੇਖ ਲਿਖਿਆ।");
const QString kKisan = QStringLiteral("ਕਿਸਾਨਾਂ ਨੇ ਇਸ ਸਾਲ ਕਣਕ ਦੀ ਚੰਗੀ ਫ਼ਸਲ ਵੱਢੀ।");
const QString kSchool = QStringLiteral("ਸਕੂਲ ਦੇ ਬੱਚਿਆਂ ਨੇ ਪ੍ਰਿੰਸੀਪਲ ਨੂੰ ਫੁੱਲ ਭੇਟ ਕੀਤੇ।");
const QString kPaper = QStringLiteral("ਮੇਰੇ ਪਿਤਾ ਜੀ ਹਰ ਰੋਜ਼ ਅਖ਼ਬਾਰ ਪੜ੍ਹਦੇ ਹਨ।");

const char kNoLibreOffice[] = "needs the host's LibreOffice to open the documents: a Windows "
                              "build under Wine cannot start it";

// The fixtures and the paragraphs each reads as, notes and frames after their paragraph, headers
// last; the legacy ones in Unicode.
// clang-format off
const struct
{
    const char* name;
    QStringList paragraphs;
} kFixtures[] = {
    {"letter",     {"Application for leave", kPrithvi, "Yours faithfully"}},
    {"span",       {"Dear Sir, " + kKisan + " (ref. 12/2024)"}},
    {"table",      {"Name", kSchool, ""}},
    {"split-word", {QStringLiteral("ਕਿਤਾਬ")}},
    {"header",     {"Body text", kPaper}},
    {"stories",    {kPrithvi, kKisan, "Box and comment", kSchool, kPaper}},
    {"spacing",    {QStringLiteral("ਕਿਤਾਬ   ਅਤੇ\tਕਿਤਾਬ\nਅਤੇ")}},
    {"tracked",    {kKisan}},
    {"unicode",    {QStringLiteral("Office ਦਫ਼ਤਰ"), QStringLiteral("ਕਿਤਾਬ ਅਤੇ Book"),
                    "Only English here.", kPrithvi, QStringLiteral("ਪ੍ਰਿਥਵੀ Gazette")}},
};

// What LibreOffice's plain text of each fixture converted to Unicode holds: the body, without
// headers, comments, frames and notes.
const struct
{
    const char* name;
    QStringList shown;
} kShownByLibreOffice[] = {
    {"letter",     {"Application for leave", kPrithvi, "Yours faithfully"}},
    {"span",       {"Dear Sir, " + kKisan + " (ref. 12/2024)"}},
    {"table",      {"Name", kSchool}},
    {"split-word", {QStringLiteral("ਕਿਤਾਬ")}},
    {"header",     {"Body text"}},
    {"stories",    {kPrithvi, "Box and comment"}},
    {"spacing",    {QStringLiteral("ਕਿਤਾਬ   ਅਤੇ\tਕਿਤਾਬ\nਅਤੇ")}},
    {"tracked",    {kKisan}},
    {"bare",       {QStringLiteral("ਕਿਤਾਬ")}},
};
// clang-format on

// The fixtures converted to Unicode and back to the legacy font they were in.
const struct
{
    const char* name;
    const char* font;
} kRoundTrips[] = {
    {"letter", "AnmolLipi"},
    {"span", "Asees"},
    {"split-word", "AnmolLipi"},
    {"stories", "AnmolLipi"},
    {"header", "Asees"},
};

// Texts compared in NFC: the engine writes the nukta letters precomposed, the fixtures do not.
QStringList nfc(QStringList texts)
{
    for (QString& text : texts)
        text = text.normalized(QString::NormalizationForm_C);
    return texts;
}

QString fixture(const QString& name)
{
    return QDir(qEnvironmentVariable("TOLMERIN_ODT_FIXTURES")).filePath(name + ".odt");
}

QString legacy(const QString& text, const char* encoding)
{
    return QString::fromStdU32String(
        PunjabiFontConverter().convert_font(text.toStdU32String(), "AnmolUni", encoding));
}

QByteArray part_of(const QString& path, const char* name)
{
    const DocxPackage package = DocxPackage::read(path);
    const PackagePart* part = package.find(QLatin1String(name));
    return part != nullptr ? part->data : QByteArray();
}

// The part's text with the styles a conversion made all called "Converted": their numbers run on
// through the parts.
QString text_of_part(const QString& path, const char* name)
{
    return QString::fromUtf8(part_of(path, name))
        .replace(
            QRegularExpression(QStringLiteral("\\bConverted\\d+\\b")), QStringLiteral("Converted"));
}

// Has LibreOffice save the documents in format (an extension with its filter) into folder.
QString saved_by_libreoffice(const QStringList& paths, const QString& format, const QString& folder)
{
    return run_program("soffice",
        QStringList {"--headless", "-env:UserInstallation=file://" + folder + "/profile",
            "--convert-to", format, "--outdir", folder}
            + paths);
}

// A run as LibreOffice draws it: its text and the fonts, weights and sizes of its Western and
// complex-script characters.
struct DrawnRun
{
    QString text;
    QString western;
    QString complex;
    QString complex_weight;
    double complex_size = 0;
    QString western_weight;
    double western_size = 0;
};

// The runs of a flat document, as LibreOffice writes one after reading a converted file: it has
// resolved the spans a conversion nests into styles of its own.
QList<DrawnRun> drawn_runs(const QString& fodt)
{
    QFile file(fodt);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    OdtStyleSheet styles;
    QList<DrawnRun> runs;
    read_odt_part(
        QString::fromUtf8(file.readAll()), fodt, styles, [&](const OdtParagraph& paragraph) {
            for (const OdtRun& run : paragraph.runs) {
                const OdtTextProperties properties
                    = styles.effective(paragraph.style, run.span_styles);
                const auto western = std::size_t(OdtSlot::Western);
                const auto complex = std::size_t(OdtSlot::Complex);
                DrawnRun drawn;
                for (const OdtItem& item : run.items)
                    drawn.text += item.is_text() ? item.text : item.raw_text;
                drawn.western = properties.family[western].value_or(QString());
                drawn.complex = properties.family[complex].value_or(QString());
                drawn.western_weight = properties.weight[western].value_or("normal");
                drawn.complex_weight = properties.weight[complex].value_or("normal");
                drawn.western_size = properties.size[western].value_or(OdtFontSize {}).value;
                drawn.complex_size = properties.size[complex].value_or(OdtFontSize {}).value;
                runs.append(drawn);
            }
        });
    return runs;
}

DrawnRun drawn_run_with(const QList<DrawnRun>& runs, const QString& text)
{
    for (const DrawnRun& run : runs) {
        if (run.text.normalized(QString::NormalizationForm_C) == text)
            return run;
    }
    return {};
}

// The automatic style, as the part writes it, of the span that holds exactly text, both in NFC.
QString style_of_span_with(const QString& part, const QString& text)
{
    const QRegularExpressionMatch span
        = QRegularExpression("<text:span text:style-name=\"([^\"]+)\">"
            + QRegularExpression::escape(text.normalized(QString::NormalizationForm_C))
            + "</text:span>")
              .match(part.normalized(QString::NormalizationForm_C));
    if (!span.hasMatch())
        return QString();
    return QRegularExpression(
        R"(<style:style style:name=")" + span.captured(1) + R"(" .*?</style:style>)")
        .match(part)
        .captured();
}

// A package as small as a valid one can be: a paragraph in a common style of styles.xml, and a
// content.xml with no font faces, no automatic styles and no namespaces but two.
QByteArray bare_package(const QString& legacy_text)
{
    const QByteArray office = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
    const QByteArray content
        = R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content xmlns:office=")"
        + office + R"(" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
        + R"(office:version="1.3"><office:body><office:text><text:p text:style-name="Legacy">)"
        + legacy_text.toUtf8() + "</text:p></office:text></office:body></office:document-content>";
    const QByteArray styles
        = R"(<?xml version="1.0" encoding="UTF-8"?><office:document-styles xmlns:office=")" + office
        + R"(" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" )"
        + R"(xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" )"
        + R"(office:version="1.3"><office:styles><style:style style:name="Legacy" )"
        + R"(style:family="paragraph"><style:text-properties fo:font-family="'AnmolLipi', serif"/>)"
        + "</style:style></office:styles></office:document-styles>";
    const QByteArray manifest
        = R"(<?xml version="1.0" encoding="UTF-8"?><manifest:manifest )"
          R"(xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" )"
          R"(manifest:version="1.3"><manifest:file-entry manifest:full-path="/" )"
          R"(manifest:version="1.3" manifest:media-type="application/vnd.oasis.opendocument.text"/>)"
          R"(<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>)"
          R"(<manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>)"
          "</manifest:manifest>";
    return zip_archive({{"mimetype", "application/vnd.oasis.opendocument.text", true},
        {"content.xml", content}, {"styles.xml", styles}, {"META-INF/manifest.xml", manifest}});
}

// The bytes of a stored zip entry's local header as the format wants "mimetype": first, stored,
// with no extra field, so that the type can be read at a fixed offset.
bool starts_with_stored_mimetype(const QByteArray& archive)
{
    const auto word = [&](int at) {
        return int(static_cast<unsigned char>(archive[at]))
            | int(static_cast<unsigned char>(archive[at + 1])) << 8;
    };
    return archive.startsWith("PK\x03\x04") && word(8) == 0 && word(26) == 8 && word(28) == 0
        && archive.mid(30, 8) == "mimetype"
        && archive.mid(38, 39) == "application/vnd.oasis.opendocument.text";
}

} // namespace

class TestOdtDocument : public QObject
{
    Q_OBJECT

    QTemporaryDir out;

    QString unicode_of(const QString& name) const { return out.filePath(name + "-unicode.odt"); }
    QString back_of(const QString& name) const { return out.filePath(name + "-back.odt"); }

private slots:
    void initTestCase()
    {
        for (const auto& row : kFixtures)
            convert_odt_document(fixture(row.name), unicode_of(row.name),
                DocumentTarget {"AnmolUni", "Raavi"}, FontEncodings());
        convert_odt_document(fixture("unicode"), out.filePath("unicode-anmollipi.odt"),
            DocumentTarget {"AnmolLipi", "AnmolLipi"}, FontEncodings());
        for (const auto& [name, font] : kRoundTrips)
            convert_odt_document(
                unicode_of(name), back_of(name), DocumentTarget {font, font}, FontEncodings());
        save_atomically(out.filePath("bare.odt"), bare_package("ikqwb"));
        convert_odt_document(out.filePath("bare.odt"), unicode_of("bare"),
            DocumentTarget {"AnmolUni", "Raavi"}, FontEncodings());
    }

    void reading_takes_every_place_text_stands_in_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("paragraphs");
        for (const auto& row : kFixtures)
            QTest::newRow(row.name) << row.name << row.paragraphs;
    }
    void reading_takes_every_place_text_stands_in()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, paragraphs);
        QCOMPARE(nfc(read_odt_paragraphs(fixture(name))), nfc(paragraphs));
    }

    void legacy_text_becomes_unicode_wherever_it_stands_data()
    {
        reading_takes_every_place_text_stands_in_data();
    }
    void legacy_text_becomes_unicode_wherever_it_stands()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, paragraphs);
        // Raavi names no legacy encoding: what is read is what the file now holds.
        QCOMPARE(nfc(read_odt_paragraphs(unicode_of(name))), nfc(paragraphs));
    }

    void tracked_deletions_convert_too()
    {
        // Left out when read, they come back when the change is rejected.
        QVERIFY(QString::fromUtf8(part_of(unicode_of("tracked"), "content.xml"))
                    .contains(QStringLiteral("<text:deletion>")));
        QVERIFY(QString::fromUtf8(part_of(unicode_of("tracked"), "content.xml"))
                    .normalized(QString::NormalizationForm_C)
                    .contains(QStringLiteral("ਪੁਰਾਣਾ")));
    }

    void unicode_becomes_legacy_and_english_stays_english()
    {
        const QString path = out.filePath("unicode-anmollipi.odt");
        QCOMPARE(nfc(read_odt_paragraphs(path)), nfc(kFixtures[8].paragraphs));
        const QString content = text_of_part(path, "content.xml");
        QVERIFY2(content.contains(R"(<text:p text:style-name="P2">Office<text:span )"
                                  R"(text:style-name="Converted"> d&amp;qr</text:span></text:p>)"),
            qPrintable(content));
        QVERIFY(
            content.contains(R"(<text:p text:style-name="Standard">Only English here.</text:p>)"));
        QVERIFY(content.contains(">" + legacy(kPrithvi, "AnmolLipi") + "</text:span></text:p>"));
        const QString styles = text_of_part(path, "styles.xml");
        QVERIFY2(
            styles.contains(R"(<text:p text:style-name="Header"><text:span )"
                            R"(text:style-name="Converted">ipRQvI </text:span>Gazette</text:p>)"),
            qPrintable(styles));
    }

    void legacy_to_unicode_and_back_again_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto& row : kRoundTrips)
            QTest::newRow(row.name) << QString::fromLatin1(row.name);
    }
    void legacy_to_unicode_and_back_again()
    {
        QFETCH(QString, name);
        QCOMPARE(nfc(read_odt_paragraphs(back_of(name))), nfc(read_odt_paragraphs(fixture(name))));
    }

    void characters_of_no_script_take_the_slot_of_the_text_around_them_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fonts"); // W, A or C: the Western, Asian or complex one
        // clang-format off
        QTest::newRow("digits-after-gurmukhi") << QStringLiteral("ਸਾਲ 1947।") << "CCCCCCCCC";
        QTest::newRow("digits-before-gurmukhi") << QStringLiteral("12 ਸਾਲ")  << "CCCCCC";
        QTest::newRow("legacy-text")           << "ikqwb 12, Aqy"            << "WWWWWWWWWWWWW";
        QTest::newRow("only-digits")           << "1947"                     << "WWWW";
        QTest::newRow("chinese-then-latin")    << QStringLiteral("中文 ab")   << "AAAWW";
        // clang-format on
    }
    void characters_of_no_script_take_the_slot_of_the_text_around_them()
    {
        QFETCH(QString, text);
        QFETCH(QString, fonts);
        QString found;
        for (const OdtSlot slot : odt_slots_of(text.toStdU32String()))
            found += slot == OdtSlot::Western ? 'W' : slot == OdtSlot::Asian ? 'A' : 'C';
        QCOMPARE(found, fonts);
    }

    void punctuation_typed_among_unicode_gurmukhi_is_not_read_in_the_legacy_western_font()
    {
        // A bracket set in AnmolLipi is a danda.
        const QString path = out.filePath("punctuation.odt");
        save_atomically(path, bare_package(QStringLiteral("ਸਾਲ [1947] ikqwb[")));
        QCOMPARE(read_odt_paragraphs(path), QStringList {QStringLiteral("ਸਾਲ [1947] ਕਿਤਾਬ।")});
    }

    void the_report_counts_runs_by_font()
    {
        const ConversionReport report = convert_odt_document(fixture("stories"),
            out.filePath("counted.odt"), DocumentTarget {"AnmolUni", "Raavi"}, FontEncodings());
        QCOMPARE(report.counts.converted_runs.value("AnmolLipi"), 4);
        QVERIFY(report.counts.fonts_without_encoding.contains("Liberation Serif"));
        QCOMPARE(report.counts.runs_left_alone, 1);
    }

    void converted_text_takes_the_face_and_keeps_bold_and_size()
    {
        const QString content = text_of_part(unicode_of("letter"), "content.xml");
        // The paragraph style's 14 pt bold was the Western font's; Gurmukhi takes the complex one.
        QVERIFY2(content.contains(
                     R"(<style:style style:name="Converted" style:family="text">)"
                     R"(<style:text-properties style:font-name="Raavi" )"
                     R"(style:font-name-asian="Raavi" style:font-name-complex="Raavi" )"
                     R"(style:font-weight-complex="bold" style:font-size-complex="14pt"/>)"),
            qPrintable(content));
        // The sihari's bold span holds the cluster it now stands in, and stays bold.
        const QString split = QString::fromUtf8(part_of(unicode_of("split-word"), "content.xml"));
        QCOMPARE(style_of_span_with(split, QStringLiteral("ਕਿ")),
            QRegularExpression(R"(<style:style style:name="Converted\d" style:family="text">)"
                               R"(<style:text-properties style:font-name="Raavi" )"
                               R"(style:font-name-asian="Raavi" style:font-name-complex="Raavi" )"
                               R"(fo:font-weight="bold" style:font-weight-asian="bold" )"
                               R"(style:font-weight-complex="bold"/></style:style>)")
                .match(split)
                .captured());
        QVERIFY(!style_of_span_with(split, QStringLiteral("ਤਾਬ")).contains("bold"));
        // A character style stays the parent of the style that replaces it.
        QVERIFY(style_of_span_with(
            QString::fromUtf8(part_of(unicode_of("span"), "content.xml")), kKisan)
                    .contains(R"(style:parent-style-name="Asees_20_Char")"));
    }

    void a_face_the_part_does_not_declare_is_declared()
    {
        const QString path = out.filePath("noto.odt");
        convert_odt_document(fixture("header"), path,
            DocumentTarget {"AnmolUni", "Noto Sans Gurmukhi"}, FontEncodings());
        for (const char* name : {"styles.xml", "content.xml"}) {
            const QString part = QString::fromUtf8(part_of(path, name));
            const bool converted = part.contains("Converted");
            QCOMPARE(converted, QByteArray(name) == "styles.xml"); // the header only
            QCOMPARE(part.contains(R"(<style:font-face style:name="Noto Sans Gurmukhi" )"
                                   R"(svg:font-family="'Noto Sans Gurmukhi'"/>)"),
                converted);
        }
        QCOMPARE(nfc(read_odt_paragraphs(path)), nfc(QStringList {"Body text", kPaper}));
    }

    void a_part_without_font_faces_or_automatic_styles_gets_them()
    {
        QCOMPARE(read_odt_paragraphs(out.filePath("bare.odt")), QStringList {"ਕਿਤਾਬ"});
        QCOMPARE(read_odt_paragraphs(unicode_of("bare")), QStringList {"ਕਿਤਾਬ"});
        const QString content = text_of_part(unicode_of("bare"), "content.xml");
        const QString style = "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\"";
        QVERIFY2(
            content.contains(
                QStringLiteral(R"(office:version="1.3"><office:font-face-decls><style:font-face )")
                + style
                + R"( xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" )"
                + R"(style:name="Raavi" svg:font-family="Raavi"/></office:font-face-decls>)"
                + R"(<office:automatic-styles><style:style )" + style
                + R"( xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" )"
                + R"(style:name="Converted" style:family="text">)"),
            qPrintable(content));
        QVERIFY(content.contains(R"(</office:automatic-styles><office:body>)"));
    }

    void everything_else_comes_through_unchanged()
    {
        const QString path = unicode_of("letter");
        for (const char* name : {"styles.xml", "meta.xml", "settings.xml", "manifest.rdf",
                 "META-INF/manifest.xml", "Thumbnails/thumbnail.png"})
            QVERIFY2(part_of(path, name) == part_of(fixture("letter"), name), name);
        const QByteArray source = part_of(fixture("letter"), "content.xml");
        const QByteArray content = part_of(path, "content.xml");
        const int styles_end = source.indexOf("</office:automatic-styles>");
        QVERIFY(content.startsWith(source.left(styles_end)));
        for (const QByteArray& kept :
            {QByteArray(R"(<text:p text:style-name="Standard">Application for leave</text:p>)"),
                QByteArray(R"(<text:p text:style-name="Standard">Yours faithfully</text:p>)"),
                source.mid(styles_end, source.indexOf("<text:p ") - styles_end),
                source.mid(source.indexOf("</office:text>"))})
            QVERIFY2(content.contains(kept), kept.constData());

        const QString span = text_of_part(unicode_of("span"), "content.xml");
        QVERIFY(span.contains(R"(<text:p text:style-name="Standard">Dear Sir, <text:span )"
                              R"(text:style-name="Converted">)"));
        QVERIFY(span.contains(R"(</text:span> (ref. 12/2024)</text:p>)"));
    }

    void spaces_tabs_and_line_breaks_stay_what_they_were()
    {
        const QString content = text_of_part(unicode_of("spacing"), "content.xml");
        QVERIFY2(content.contains(QStringLiteral(
                     R"(<text:span text:style-name="Converted">ਕਿਤਾਬ <text:s text:c="2"/>)"
                     R"(ਅਤੇ<text:tab/>ਕਿਤਾਬ<text:line-break/>ਅਤੇ</text:span>)")),
            qPrintable(content));
    }

    void the_package_stays_one_readers_know()
    {
        QFile file(unicode_of("letter"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(starts_with_stored_mimetype(file.readAll()));

        // A package whose mimetype came last and compressed, and one that has none.
        const DocxPackage package = DocxPackage::read(fixture("letter"));
        QList<PackagePart> parts = package.parts();
        PackagePart mimetype = parts.takeFirst();
        mimetype.stored = false;
        for (const bool with_mimetype : {true, false}) {
            const QString source = out.filePath(QString("jumbled-%1.odt").arg(with_mimetype));
            save_atomically(source, zip_archive(with_mimetype ? parts + QList {mimetype} : parts));
            const QString converted = out.filePath(QString("ordered-%1.odt").arg(with_mimetype));
            convert_odt_document(
                source, converted, DocumentTarget {"AnmolUni", "Raavi"}, FontEncodings());
            QFile result(converted);
            QVERIFY(result.open(QIODevice::ReadOnly));
            QVERIFY(starts_with_stored_mimetype(result.readAll()));
        }
    }

    void bad_packages_are_refused_and_nothing_is_written_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("message");
        QTest::newRow("no-zip") << "not-a-zip"
                                << "not a document (the file is no zip archive)";
        QTest::newRow("encrypted") << "encrypted"
                                   << "it is protected by a password";
        QTest::newRow("no-content") << "no-content"
                                    << "not an OpenDocument text: \"no-content.odt\" has no "
                                       "content.xml";
    }
    void bad_packages_are_refused_and_nothing_is_written()
    {
        QFETCH(QString, source);
        QFETCH(QString, message);
        QString path = fixture(source);
        if (source == "no-content") {
            path = out.filePath("no-content.odt");
            save_atomically(path, zip_archive({{"mimetype", "application/x-other", true}}));
        }
        const QString output = out.filePath("refused-" + source + ".odt");
        for (const bool converting : {false, true}) {
            try {
                if (converting)
                    convert_odt_document(
                        path, output, DocumentTarget {"AnmolUni", "Raavi"}, FontEncodings());
                else
                    read_odt_paragraphs(path);
                QFAIL("read");
            } catch (const DocxError& error) {
                QVERIFY2(error.message().contains(message), qPrintable(error.message()));
            }
        }
        QVERIFY(!QFile::exists(output));
    }

    void the_source_is_never_written_over()
    {
        const QString copy = out.filePath("own.odt");
        QVERIFY(QFile::copy(fixture("letter"), copy));
        const QByteArray before = part_of(copy, "content.xml");
        QVERIFY_EXCEPTION_THROWN(convert_odt_document(copy, out.filePath("./own.odt"),
                                     DocumentTarget {"AnmolUni", "Raavi"}, FontEncodings()),
            DocxError);
        QCOMPARE(part_of(copy, "content.xml"), before);
    }

    void libreoffice_opens_every_output_and_reads_its_text()
    {
#ifdef Q_OS_WIN
        QSKIP(kNoLibreOffice);
#endif
        QStringList outputs {out.filePath("unicode-anmollipi.odt")};
        for (const auto& row : kShownByLibreOffice)
            outputs << unicode_of(row.name);
        for (const auto& row : kRoundTrips)
            outputs << back_of(row.name) << fixture(row.name);
        const QTemporaryDir work;
        const QString log = saved_by_libreoffice(outputs, "txt:Text (encoded):UTF8", work.path());
        QVERIFY2(!log.startsWith("FAILED"), qPrintable(log));
        for (const auto& row : kShownByLibreOffice) {
            QFile text(work.filePath(QString(row.name) + "-unicode.txt"));
            QVERIFY2(text.open(QIODevice::ReadOnly), row.name);
            const QString read
                = QString::fromUtf8(text.readAll()).normalized(QString::NormalizationForm_C);
            for (const QString& paragraph : nfc(row.shown))
                QVERIFY2(read.contains(paragraph), qPrintable(row.name + (": " + read)));
        }
        // Back in its legacy font, a document reads as it did before.
        for (const auto& row : kRoundTrips) {
            QFile before(work.filePath(QString(row.name) + ".txt"));
            QFile after(work.filePath(QString(row.name) + "-back.txt"));
            QVERIFY2(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly), row.name);
            QCOMPARE(after.readAll(), before.readAll());
        }
        QFile legacy_text(work.filePath("unicode-anmollipi.txt"));
        QVERIFY(legacy_text.open(QIODevice::ReadOnly));
        const QString read = QString::fromUtf8(legacy_text.readAll());
        QVERIFY2(read.contains("Office d&qr") && read.contains("ikqwb Aqy Book")
                && read.contains(legacy(kPrithvi, "AnmolLipi")),
            qPrintable(read));
    }

    void libreoffice_draws_converted_text_in_the_face_with_its_formatting()
    {
#ifdef Q_OS_WIN
        QSKIP(kNoLibreOffice);
#endif
        const QTemporaryDir work;
        const QString log
            = saved_by_libreoffice({unicode_of("letter"), unicode_of("split-word"),
                                       unicode_of("header"), out.filePath("unicode-anmollipi.odt")},
                "fodt", work.path());
        QVERIFY2(!log.startsWith("FAILED"), qPrintable(log));

        const DrawnRun letter
            = drawn_run_with(drawn_runs(work.filePath("letter-unicode.fodt")), kPrithvi);
        QCOMPARE(letter.complex, QStringLiteral("Raavi"));
        QCOMPARE(letter.complex_weight, QStringLiteral("bold"));
        QCOMPARE(letter.complex_size, 14.0);

        const QList<DrawnRun> split = drawn_runs(work.filePath("split-word-unicode.fodt"));
        QCOMPARE(drawn_run_with(split, QStringLiteral("ਕਿ")).complex_weight, "bold");
        QCOMPARE(drawn_run_with(split, QStringLiteral("ਕਿ")).complex, "Raavi");
        QCOMPARE(drawn_run_with(split, QStringLiteral("ਤਾਬ")).complex_weight, "normal");
        QCOMPARE(drawn_run_with(split, QStringLiteral("ਤਾਬ")).complex, "Raavi");

        QCOMPARE(drawn_run_with(drawn_runs(work.filePath("header-unicode.fodt")), kPaper).complex,
            "Raavi");

        const QList<DrawnRun> legacy_runs = drawn_runs(work.filePath("unicode-anmollipi.fodt"));
        QCOMPARE(drawn_run_with(legacy_runs, "Office").western, "Raavi");
        QCOMPARE(drawn_run_with(legacy_runs, " d&qr").western, "AnmolLipi");
        const DrawnRun bold = drawn_run_with(legacy_runs, "ik");
        QCOMPARE(bold.western, "AnmolLipi");
        QCOMPARE(bold.western_weight, "bold");
    }
};

QTEST_GUILESS_MAIN(TestOdtDocument)
#include "tst_odt_document.moc"
