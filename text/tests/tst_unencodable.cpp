// SPDX-License-Identifier: GPL-3.0-or-later
// What a legacy target has no code for is found in the converted text, and nothing else is.
#include "unencodable.h"

#include <QtTest>
#include <punjabi_font_converter.h>

using namespace tolmerin;

class TestUnencodable : public QObject
{
    Q_OBJECT

private slots:
    void finds_what_the_target_cannot_hold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("characters");
        QTest::addColumn<int>("count");
        QTest::newRow("satluj-lacks-signs")
            << QStringLiteral("ਪੁੱਤਰ ਉੱਤੇ ਪੁੱਛੋ") << "Satluj" << QStringLiteral("ੁੱਉੋ") << 7;
        QTest::newRow("anmollipi-holds-them") << QStringLiteral("ਪੁੱਤਰ ਉੱਤੇ") << "AnmolLipi"
                                              << "" << 0;
        QTest::newRow("emoji") << QStringLiteral("ਘਰ \U0001F3E0") << "AnmolLipi"
                               << QStringLiteral("\U0001F3E0") << 1;
        QTest::newRow("unicode-target") << QStringLiteral("ਪੁੱਤਰ") << "AnmolUni"
                                        << "" << 0;
        QTest::newRow("unregistered") << QStringLiteral("ਪੁੱਤਰ") << "AmritLipi"
                                      << "" << 0;
    }
    void finds_what_the_target_cannot_hold()
    {
        QFETCH(QString, text);
        QFETCH(QString, target);
        QFETCH(QString, characters);
        QFETCH(int, count);
        const std::string encoding = target.toStdString();
        const std::u32string converted
            = PunjabiFontConverter().convert_font(text.toStdU32String(), "AnmolUni", encoding);
        const Unencodable found = unencodable_characters(converted, encoding);
        QCOMPARE(QString::fromStdU32String(found.characters), characters);
        QCOMPARE(int(found.count), count);
    }
};

QTEST_GUILESS_MAIN(TestUnencodable)
#include "tst_unencodable.moc"
