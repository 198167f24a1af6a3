// SPDX-License-Identifier: GPL-3.0-or-later
// The spaces of a text layer around Gurmukhi signs, which are removed and which are in doubt, and
// signs put back before punctuation.
#include "text_layer_spaces.h"

#include <QtTest>

using namespace tolmerin;

namespace {

struct TextRow
{
    const char* name;
    const char* text;
    const char* expected;
};

template <std::size_t N> void add_text_rows(const TextRow (&rows)[N])
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    for (const TextRow& row : rows)
        QTest::addRow("%s", row.name)
            << QString::fromUtf8(row.text) << QString::fromUtf8(row.expected);
}

} // namespace

class TestTextLayerSpaces : public QObject
{
    Q_OBJECT

private slots:
    void a_space_before_a_sign_goes_data()
    {
        // clang-format off
        static const TextRow rows[] = {
            {"vowel-sign-and-bindi", "ਖੇਤ ਾਂ ਵਿੱਚ",  "ਖੇਤਾਂ ਵਿੱਚ"},
            {"addak",                "ਵਿ ੱਚ",       "ਵਿੱਚ"},
            {"tippi",                "ਨ ੰ.",        "ਨੰ."},
            {"virama",               "ਪ ੍ਰ",        "ਪ੍ਰ"},
            {"nukta",                "ਫ ਼ਸਲ",       "ਫ਼ਸਲ"},
            {"two-spaces",           "ਖੇਤ  ਾਂ",     "ਖੇਤ  ਾਂ"},
            {"between-words",        "ਖੇਤਾਂ ਵਿੱਚ",   "ਖੇਤਾਂ ਵਿੱਚ"},
            {"after-latin",          "Office ਾ",    "Office ਾ"},
            {"at-the-start",         " ਾ",          " ਾ"},
            {"latin-only",           "a . b",       "a . b"},
        };
        // clang-format on
        add_text_rows(rows);
    }
    void a_space_before_a_sign_goes()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(without_space_before_signs(text), expected);
    }

    void a_sign_after_punctuation_comes_back_data()
    {
        // clang-format off
        static const TextRow rows[] = {
            {"tippi-comma",        "ਤੂ,ੰ ਹਾਂ",   "ਤੂੰ, ਹਾਂ"},
            {"bindi-danda",        "ਹਾ।ਂ",      "ਹਾਂ।"},
            {"two-signs",          "ਕ,ੇਂ",      "ਕੇਂ,"},
            {"two-marks",          "ਤੂ?!ੰ",     "ਤੂੰ?!"},
            {"after-latin",        "a,ੰ",       "a,ੰ"},
            {"at-the-start",       ",ੰ",        ",ੰ"},
            {"after-a-space",      "ਤੂ ,ੰ",     "ਤੂ ,ੰ"},
            {"letter-after-comma", "ਤੂੰ,ਕ",     "ਤੂੰ,ਕ"},
            {"in-order",           "ਤੂੰ, ਹਾਂ।",  "ਤੂੰ, ਹਾਂ।"},
        };
        // clang-format on
        add_text_rows(rows);
    }
    void a_sign_after_punctuation_comes_back()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(with_signs_before_punctuation(text), expected);
    }

    void doubtful_spaces_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("doubtful");
        // clang-format off
        static const struct { const char* name; const char* before; const char* after; bool doubtful; } rows[] = {
            {"tippi-full-stop",   "ਨੰ",   ".",     true},
            {"bindi-comma",       "ਮੈਂ",   ",",     true},
            {"vowel-sign-danda",  "ਕੀ",   "।",     true},
            {"vowel-danda",       "ਗਏ",   "।",     false},
            {"sign-close-paren",  "ਉਹ",   ")",     false},
            {"tippi-close-paren", "ਤੂੰ",   ")",     true},
            {"sign-then-word",    "ਖੇਤਾਂ", "ਵਿੱਚ",  false},
            {"letter-full-stop",  "ਕੰਮ",  ".",     false},
            {"sign-open-paren",   "ਤੂੰ",   "(",     false},
            {"latin",             "Co",   ".",     false},
        };
        // clang-format on
        for (const auto& row : rows)
            QTest::addRow("%s", row.name)
                << QString::fromUtf8(row.before) << QString::fromUtf8(row.after) << row.doubtful;
    }
    void doubtful_spaces()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, doubtful);
        QCOMPARE(space_is_doubtful(before, after), doubtful);
    }
};

QTEST_MAIN(TestTextLayerSpaces)
#include "tst_text_layer_spaces.moc"
