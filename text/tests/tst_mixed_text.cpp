// SPDX-License-Identifier: GPL-3.0-or-later
// Which stretches of mixed Punjabi and English text a legacy target converts, and which it keeps.
#include "mixed_text.h"

#include <QtTest>

using namespace tolmerin;

namespace {

// The stretches written as text: Gurmukhi ones in [brackets], kept ones as they are.
QString marked(const QString& text, const char* target)
{
    const std::u32string code_points = text.toStdU32String();
    QString result;
    for (const TextStretch& stretch : gurmukhi_stretches(code_points, target)) {
        const QString part = QString::fromStdU32String(
            code_points.substr(stretch.begin, stretch.end - stretch.begin));
        result += stretch.gurmukhi ? "[" + part + "]" : part;
    }
    return result;
}

} // namespace

class TestMixedText : public QObject
{
    Q_OBJECT

private slots:
    void stretches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        // clang-format off
        static const struct { const char* name; const char* text; const char* target; const char* expected; } rows[] = {
            {"latin-then-gurmukhi",   "Office ਦਫ਼ਤਰ",         "AnmolLipi", "Office[ ਦਫ਼ਤਰ]"},
            {"gurmukhi-only",         "ਕਿਤਾਬ ੨੦੨੪ ਵਿੱਚ।",       "Asees",     "[ਕਿਤਾਬ ੨੦੨੪ ਵਿੱਚ।]"},
            {"latin-digits-between",  "ਸਾਲ 2024 ਵਿੱਚ",         "Asees",     "[ਸਾਲ 2024 ਵਿੱਚ]"},
            {"digits-in-english",     "page 12 of ਕਿਤਾਬ",      "AnmolLipi", "page 12 of[ ਕਿਤਾਬ]"},
            {"english-only",          "Office",               "Joy",       "Office"},
            {"digits-only",           "123",                  "Joy",       "[123]"},
            {"ampersand-is-a-glyph",  "ਦਫ਼ਤਰ & ਘਰ",            "AnmolLipi", "[ਦਫ਼ਤਰ ]&[ ਘਰ]"},
            {"full-stop-is-a-danda",  "ਨਾਮ: John.",            "Asees",     "[ਨਾਮ: ]John."},
            {"full-stop-harmless",    "ਨਾਮ: John.",            "AnmolLipi", "[ਨਾਮ: ]John."},
            {"comma-between-words",   "ਘਰ, ਦਫ਼ਤਰ",              "AnmolLipi", "[ਘਰ, ਦਫ਼ਤਰ]"},
            {"other-script-kept",     "ਪੰਜਾਬ पंजाब",            "Asees",     "[ਪੰਜਾਬ ]पंजाब"},
            {"accent-stays-on-latin", "Café ਘਰ",               "Asees",     "Café[ ਘਰ]"},
            {"date-in-one-face",      "ਮਿਤੀ 25/12/2026 ਨੂੰ",   "Asees",     "[ਮਿਤੀ ]25/12/2026[ ਨੂੰ]"},
            {"time-in-one-face",      "ਸਮਾਂ 10:30 ਵਜੇ",       "AnmolLipi", "[ਸਮਾਂ 10:30 ਵਜੇ]"},
            {"empty",                 "",                     "Asees",     ""},
        };
        // clang-format on
        for (const auto& row : rows) {
            QTest::addRow("%s", row.name)
                << QString::fromUtf8(row.text) << row.target << QString::fromUtf8(row.expected);
        }
    }
    void stretches()
    {
        QFETCH(QString, text);
        QFETCH(QString, target);
        QFETCH(QString, expected);
        QCOMPARE(marked(text, target.toLatin1().constData()), expected);
    }
};

QTEST_APPLESS_MAIN(TestMixedText)
#include "tst_mixed_text.moc"
