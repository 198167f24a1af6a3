// SPDX-License-Identifier: GPL-3.0-or-later
// Reading text by its fonts: legacy spans converted, stretches of one encoding as a whole, lines in
// no font known by name converted only when plainly legacy, all other spans kept exactly as they
// are.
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
    {"no-font-too-short-kept",       {{"ikqwb", ""}},                                                   "ikqwb"},
    {"no-font-AnmolLipi",            {{"Awpxy Gr dI syvw kro[ ikqwb pVHn nwl", ""}},                    "ਆਪਣੇ ਘਰ ਦੀ ਸੇਵਾ ਕਰੋ। ਕਿਤਾਬ ਪੜ੍ਹਨ ਨਾਲ"},
    {"no-font-Asees",                {{"nkgD/ xo dh ;/tk eo'. feskp gVQB Bkb", ""}},                    "ਆਪਣੇ ਘਰ ਦੀ ਸੇਵਾ ਕਰੋ। ਕਿਤਾਬ ਪੜ੍ਹਨ ਨਾਲ"},
    {"no-font-english-kept",         {{"S.No. 12/2024: Application for leave", ""}},                    "S.No. 12/2024: Application for leave"},
    {"no-font-each-line-by-itself",  {{"Awpxy Gr dI syvw kro[ ikqwb pVHn nwl\nS.No. 12/2024: Application for leave\n", ""}},
                                     "ਆਪਣੇ ਘਰ ਦੀ ਸੇਵਾ ਕਰੋ। ਕਿਤਾਬ ਪੜ੍ਹਨ ਨਾਲ\nS.No. 12/2024: Application for leave\n"},
    {"latin-font-legacy-looking",    {{"Awpxy Gr dI syvw kro[ ikqwb pVHn nwl", "BAAAAA+DejaVuSans"}},   "Awpxy Gr dI syvw kro[ ikqwb pVHn nwl"},
    {"unicode-font-english-kept",    {{"S.No. 12/2024", "CAAAAA+Lohit-Gurmukhi"}},                      "S.No. 12/2024"},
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
