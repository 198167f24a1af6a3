// SPDX-License-Identifier: GPL-3.0-or-later
// Text from code points keeps each one, a leading U+FEFF included, where Qt's own conversion
// takes it for a byte order mark; what is no Unicode scalar value becomes U+FFFD.
#include "code_points.h"

#include <QtTest>

using namespace tolmerin;

class TestCodePoints : public QObject
{
    Q_OBJECT

private slots:
    void each_is_kept_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        struct Row
        {
            const char* name;
            std::u32string_view code_points;
            QStringView expected;
        };
        // clang-format off
        static const Row rows[] = {
            {"feff-first",      U"\uFEFFa",              u"\uFEFFa"},
            {"feff-alone",      U"\uFEFF",               u"\uFEFF"},
            {"fffe-first",      U"\uFFFEa",              u"\uFFFEa"},
            {"gurmukhi",        U"\u0A15\u0A3F",         u"\u0A15\u0A3F"},
            {"supplementary",   U"\U0001F4C1\U0010FFFF", u"\U0001F4C1\U0010FFFF"},
            {"nul",             std::u32string_view(U"a\0b", 3), QStringView(u"a\0b", 3)},
            {"surrogate",       U"a\xD800" "b",          u"a\uFFFDb"},
            {"past-10ffff",     U"\x110000",             u"\uFFFD"},
        };
        // clang-format on
        for (const Row& row : rows)
            QTest::newRow(row.name) << from_code_points(row.code_points) << row.expected.toString();
    }
    void each_is_kept()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
};

QTEST_MAIN(TestCodePoints)
#include "tst_code_points.moc"
