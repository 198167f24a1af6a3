// SPDX-License-Identifier: GPL-3.0-or-later
// Which family draws a character of a run, resolved as Word does, one rule a row, each with the
// section of ECMA-376 Part 1 that gives it: the conversion trusts this to tell legacy text from
// the rest.
#include "run_properties.h"
#include "story.h"
#include "style_sheet.h"

#include <QtTest>

using namespace tolmerin;

namespace {

const QString kNamespace
    = QString(R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")");

QByteArray styles_part(const QString& styles)
{
    return ("<w:styles " + kNamespace + ">"
        + R"(<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Defaults" w:hAnsi="Defaults")"
          R"( w:eastAsia="Defaults EA"/></w:rPr></w:rPrDefault></w:docDefaults>)"
        + styles + "</w:styles>")
        .toUtf8();
}

QByteArray theme_part()
{
    return R"(<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main">)"
           R"(<a:themeElements><a:fontScheme><a:majorFont><a:latin typeface="Theme Major"/>)"
           R"(</a:majorFont><a:minorFont><a:latin typeface="Theme Minor"/></a:minorFont>)"
           R"(</a:fontScheme></a:themeElements></a:theme>)";
}

QString style(const char* type, const char* id, const QString& inside)
{
    return QString(R"(<w:style w:type="%1" w:styleId="%2">%3</w:style>)")
        .arg(QLatin1String(type), QLatin1String(id), inside);
}

QString fonts(const char* family)
{
    return QString(R"(<w:rPr><w:rFonts w:ascii="%1" w:hAnsi="%1"/></w:rPr>)")
        .arg(QLatin1String(family));
}

// A paragraph whose first run holds "x§", with the run properties and paragraph properties given.
QString paragraph(const QString& run_properties = {}, const QString& paragraph_properties = {})
{
    return "<w:p>" + paragraph_properties + "<w:r>" + run_properties + "<w:t>x§</w:t></w:r></w:p>";
}

// A table of rows, each a list of cells, each a paragraph's XML.
QString table(const QString& properties, const QList<QStringList>& rows)
{
    QString xml = "<w:tbl><w:tblPr>" + properties + "</w:tblPr>";
    for (const QStringList& row : rows) {
        xml += "<w:tr>";
        for (const QString& cell : row)
            xml += "<w:tc>" + cell + "</w:tc>";
        xml += "</w:tr>";
    }
    return xml + "</w:tbl>";
}

const QString kBandedTable = style("table", "Banded",
    R"(<w:rPr><w:rFonts w:ascii="Whole" w:hAnsi="Whole"/></w:rPr>)"
    R"(<w:tblStylePr w:type="firstRow"><w:rPr><w:rFonts w:ascii="Header"/></w:rPr></w:tblStylePr>)"
    R"(<w:tblStylePr w:type="band2Horz"><w:rPr><w:rFonts w:ascii="Even"/></w:rPr></w:tblStylePr>)"
    R"(<w:tblStylePr w:type="lastRow"><w:rPr><w:rFonts w:ascii="Footer"/></w:rPr></w:tblStylePr>)");
const QString kMarked = R"(<w:p><w:r><w:t>marked</w:t></w:r></w:p>)";
const QString kFirstRowLook = R"(<w:tblStyle w:val="Banded"/><w:tblLook w:firstRow="1"/>)";

} // namespace

class TestFontResolution : public QObject
{
    Q_OBJECT

private slots:
    void each_rule_of_the_standard_data()
    {
        QTest::addColumn<QString>("styles");
        QTest::addColumn<QString>("body"); // the paragraph read is the first holding "x§"
        QTest::addColumn<int>("character"); // of "x§"
        QTest::addColumn<QString>("family");

        const QString normal = style("paragraph", "Body", fonts("Body Font"));
        const QString based = style("paragraph", "Derived", R"(<w:basedOn w:val="Body"/>)");
        const QString character = style("character", "Char", fonts("Char Font"));

        // clang-format off
        QTest::newRow("17.7.5 document defaults")
            << "" << paragraph() << 0 << "Defaults";
        QTest::newRow("17.7.4.3 basedOn chain")
            << normal + based << paragraph({}, R"(<w:pPr><w:pStyle w:val="Derived"/></w:pPr>)")
            << 0 << "Body Font";
        QTest::newRow("17.7.2 character style over paragraph style")
            << normal + character
            << paragraph(R"(<w:rPr><w:rStyle w:val="Char"/></w:rPr>)",
                   R"(<w:pPr><w:pStyle w:val="Body"/></w:pPr>)")
            << 0 << "Char Font";
        QTest::newRow("17.7.2 direct formatting over character style")
            << character
            << paragraph(R"(<w:rPr><w:rStyle w:val="Char"/><w:rFonts w:ascii="Direct"/></w:rPr>)")
            << 0 << "Direct";
        QTest::newRow("17.3.2.26 theme font")
            << "" << paragraph(R"(<w:rPr><w:rFonts w:asciiTheme="majorHAnsi"/></w:rPr>)")
            << 0 << "Theme Major";
        QTest::newRow("17.7.6 table style, whole table")
            << kBandedTable
            << table(R"(<w:tblStyle w:val="Banded"/>)", {{paragraph()}}) << 0 << "Whole";
        QTest::newRow("17.7.2 paragraph style over table style")
            << kBandedTable + normal
            << table(R"(<w:tblStyle w:val="Banded"/>)",
                   {{paragraph({}, R"(<w:pPr><w:pStyle w:val="Body"/></w:pPr>)")}})
            << 0 << "Body Font";
        QTest::newRow("17.7.6.5 first row, tblLook on")
            << kBandedTable << table(kFirstRowLook, {{paragraph()}, {kMarked}}) << 0 << "Header";
        QTest::newRow("17.7.6.5 first row, tblLook off")
            << kBandedTable
            << table(R"(<w:tblStyle w:val="Banded"/><w:tblLook w:firstRow="0"/>)",
                   {{paragraph()}})
            << 0 << "Whole";
        QTest::newRow("17.4.56 first row from tblLook's w:val bits")
            << kBandedTable
            << table(R"(<w:tblStyle w:val="Banded"/><w:tblLook w:val="04A0"/>)",
                   {{paragraph()}})
            << 0 << "Header";
        QTest::newRow("17.7.6.5 second banded row, after the header")
            << kBandedTable << table(kFirstRowLook, {{kMarked}, {kMarked}, {paragraph()}})
            << 0 << "Even";
        QTest::newRow("17.7.6.5 the conditional's other slots from the whole table")
            << kBandedTable << table(kFirstRowLook, {{paragraph()}}) << 1 << "Whole";
        QTest::newRow("17.3.1.8 last row told by cnfStyle")
            << kBandedTable
            << table(R"(<w:tblStyle w:val="Banded"/>)",
                   {{kMarked},
                       {R"(<w:tcPr><w:cnfStyle w:val="010000000000"/></w:tcPr>)" + paragraph()}})
            << 0 << "Footer";
        QTest::newRow("17.3.2.26 ambiguous character, no hint")
            << "" << paragraph() << 1 << "Defaults";
        QTest::newRow("17.3.2.26 ambiguous character, eastAsia hint")
            << "" << paragraph(R"(<w:rPr><w:rFonts w:hint="eastAsia"/></w:rPr>)") << 1
            << "Defaults EA";
        QTest::newRow("17.3.2.26 the hint leaves ASCII alone")
            << "" << paragraph(R"(<w:rPr><w:rFonts w:hint="eastAsia"/></w:rPr>)") << 0
            << "Defaults";
        // clang-format on
    }

    void each_rule_of_the_standard()
    {
        QFETCH(QString, styles);
        QFETCH(QString, body);
        QFETCH(int, character);
        QFETCH(QString, family);

        const StyleSheet sheet(styles_part(styles), theme_part());
        const Story story {
            ("<w:document " + kNamespace + "><w:body>" + body + "</w:body></w:document>").toUtf8()};
        QString found = "(no paragraph holds x§)";
        read_story(story, "word/document.xml", [&](const StoryParagraph& paragraph) {
            const StoryRun& run = paragraph.runs.value(0);
            if (run.items.isEmpty() || run.items.first().text != QStringLiteral("x§"))
                return;
            const RunProperties resolved
                = sheet.effective(paragraph.style, paragraph.cell, run.direct);
            const char32_t c = run.items.first().text.toStdU32String()[std::size_t(character)];
            found = sheet.family(resolved,
                font_slot_for(
                    c, resolved.complex.value_or(false), resolved.east_asia_hint.value_or(false)));
        });
        QCOMPARE(found, family);
    }
};

QTEST_GUILESS_MAIN(TestFontResolution)
#include "tst_font_resolution.moc"
