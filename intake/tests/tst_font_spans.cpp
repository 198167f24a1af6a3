// Reading text by its fonts: legacy spans converted, stretches of one encoding as a whole, all
// other spans kept exactly as they are.
#include "font_spans.h"

#include <QtTest>
#include <font_encodings.h>
#include <punjabi_font_converter.h>

using namespace tolmerin;

namespace {

struct SpansRow
{
    const char* name;
    PageSpans spans;
    const char* expected;
};

// clang-format off
const SpansRow kSpansRows[] = {
    {"english-kept",                 {{"Application for leave", "BAAAAA+TimesNewRomanPSMT"}},           "Application for leave"},
    {"no-font-kept",                 {{"ikqwb", ""}},                                                   "ikqwb"},
    {"unicode-kept",                 {{"ਕਿਤਾਬ", "CAAAAA+LohitGurmukhi"}},                               "ਕਿਤਾਬ"},
    {"AnmolLipi",                    {{"ikqwb", "CAAAAA+AnmolLipi-Regular"}},                           "ਕਿਤਾਬ"},
    {"Asees",                        {{"feskp", "DAAAAA+Asees-Regular"}},                               "ਕਿਤਾਬ"},
    {"sihari-bold-rest-plain",       {{"i", "AnmolLipi-Bold"}, {"kqwb", "AnmolLipi-Regular"}},          "ਕਿਤਾਬ"},
    {"latin-space-in-stretch",       {{"ikqwb", "AnmolLipi"}, {" ", "Arial"}, {"ipqw", "AnmolLipi"}},   "ਕਿਤਾਬ ਪਿਤਾ"},
    {"two-encodings",                {{"ikqwb ", "AnmolLipi"}, {"feskp", "Asees"}},                     "ਕਿਤਾਬ ਕਿਤਾਬ"},
    {"english-between-legacy",       {{"ikqwb", "AnmolLipi"}, {" and ", "Arial"}, {"feskp", "Asees"}},  "ਕਿਤਾਬ and ਕਿਤਾਬ"},
    {"line-feed-kept",               {{"ikqwb\n", "AnmolLipi"}, {"Ref. 12\n", "Arial"}},                "ਕਿਤਾਬ\nRef. 12\n"},
    {"unicode-in-legacy-font-kept",  {{"ਕਿਤਾਬ", "AnmolLipi"}},                                          "ਕਿਤਾਬ"},
    {"legacy-danda-converted",       {{"[", "Arial"}, {" [", "AnmolLipi"}},                             "[ ।"},
};
// clang-format on

} // namespace

class TestFontSpans : public QObject
{
    Q_OBJECT

private slots:
    void converts_legacy_spans_only_data()
    {
        QTest::addColumn<int>("row");
        for (const SpansRow& row : kSpansRows)
            QTest::addRow("%s", row.name) << int(&row - kSpansRows);
    }
    void converts_legacy_spans_only()
    {
        QFETCH(int, row);
        const SpansRow& data = kSpansRows[row];
        QCOMPARE(spans_to_unicode(data.spans, FontEncodings(), PunjabiFontConverter()),
            QString::fromUtf8(data.expected));
    }

    void legacy_span_needs_a_legacy_font_and_visible_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("font");
        QTest::addColumn<bool>("legacy");
        QTest::addRow("legacy") << "ikqwb"
                                << "CAAAAA+AnmolLipi-Regular" << true;
        QTest::addRow("latin") << "leave"
                               << "BAAAAA+DejaVuSerif" << false;
        QTest::addRow("blank-legacy") << " \n"
                                      << "AnmolLipi" << false;
        QTest::addRow("no-font") << "ikqwb" << QString() << false;
    }
    void legacy_span_needs_a_legacy_font_and_visible_text()
    {
        QFETCH(QString, text);
        QFETCH(QString, font);
        QFETCH(bool, legacy);
        const std::vector<PageSpans> pages
            = {{{"English", "Arial"}}, {{text, font}, {"end", "Arial"}}};
        QCOMPARE(has_legacy_span(pages, FontEncodings()), legacy);
    }

    void spans_of_one_font_merge()
    {
        PageSpans spans;
        add_separator(spans, '\n');
        add_text(spans, "ik", "AnmolLipi");
        add_text(spans, "qwb", "AnmolLipi");
        add_separator(spans, ' ');
        add_text(spans, "and", "Arial");
        QCOMPARE(int(spans.size()), 3);
        QCOMPARE(spans[1].text, QStringLiteral("ikqwb "));
        QCOMPARE(text_of(spans), QStringLiteral("\nikqwb and"));
    }
};

QTEST_MAIN(TestFontSpans)
#include "tst_font_spans.moc"
