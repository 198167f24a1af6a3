// SPDX-License-Identifier: GPL-3.0-or-later
// Signs a recognizer gave in the order it saw them, put in Unicode's order, and nothing else
// changed: named rows, then random Gurmukhi checked to keep every code point and to settle at once.
#include "ocr_text_repair.h"

#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>

using namespace tolmerin;

class TestOcrTextRepair : public QObject
{
    Q_OBJECT

private slots:
    void signs_in_order_data()
    {
        QTest::addColumn<QString>("recognized");
        QTest::addColumn<QString>("expected");
        // clang-format off
        static const struct { const char* name; const char16_t* recognized; const char16_t* expected; } rows[] = {
            {"sihari-at-word-start",        u"ਿਕਤਾਬ",        u"ਕਿਤਾਬ"},
            {"sihari-after-space",          u"ਉਹ ਿਕਤਾਬ",     u"ਉਹ ਕਿਤਾਬ"},
            {"sihari-after-a-vowel-sign",   u"ਕਾਿਤ",         u"ਕਾਤਿ"},
            {"sihari-before-a-conjunct",    u"ਿਪ੍ਰੰਸੀਪਲ",     u"ਪ੍ਰਿੰਸੀਪਲ"},
            {"sihari-before-nukta-letter",  u"ਿਖ਼ਆਲ",        u"ਖ਼ਿਆਲ"},
            {"sihari-in-place",             u"ਕਿਤਾਬ",        u"ਕਿਤਾਬ"},
            {"sihari-after-nukta-in-place", u"ਜ਼ਿਲ੍ਹਾ",        u"ਜ਼ਿਲ੍ਹਾ"},
            {"sihari-before-a-vowel",       u" ਿਅ",          u" ਿਅ"},
            {"sihari-alone",                u"ਿ",            u"ਿ"},
            {"sihari-doubled",              u"ਿਿਕ",           u"ਿਿਕ"},
            {"nukta-after-kanna",           u"ਖਾ਼ਨਾ",        u"ਖ਼ਾਨਾ"},
            {"nukta-after-sihari",          u"ਜਿ਼ਲ੍ਹਾ",        u"ਜ਼ਿਲ੍ਹਾ"},
            {"nukta-letter-with-two-signs", u"ਸ਼ਾਂ",          u"ਸ਼ਾਂ"},
            {"nukta-after-kanna-and-bindi", u"ਸਾਂ਼",          u"ਸ਼ਾਂ"},
            {"nukta-in-place",              u"ਖ਼ਾਨਾ",        u"ਖ਼ਾਨਾ"},
            {"nukta-on-a-nukta-letter",     u"ਖ਼ਾ਼",          u"ਖ਼ਾ਼"},
            {"nukta-after-a-vowel-letter",  u"ਆ਼",           u"ਆ਼"},
            {"nukta-after-a-conjunct-sign", u"ਸ੍ਵਾ਼",         u"ਸ੍ਵ਼ਾ"},
            {"nukta-after-a-virama",        u"ਸ਼੍ਵ",          u"ਸ਼੍ਵ"},
            {"second-nukta-composed",       u"\u0A59\u0A3E\u0A3C", u"\u0A59\u0A3E\u0A3C"},
            {"sihari-before-composed",      u"\u0A3F\u0A5E",  u"\u0A5E\u0A3F"},
            {"latin-and-digits",            u"Kaur 15/03",   u"Kaur 15/03"},
            {"empty",                       u"",             u""},
        };
        // clang-format on
        for (const auto& row : rows)
            QTest::addRow("%s", row.name)
                << QString::fromUtf16(row.recognized) << QString::fromUtf16(row.expected);
    }
    void signs_in_order()
    {
        QFETCH(QString, recognized);
        QFETCH(QString, expected);
        QCOMPARE(with_signs_in_order(recognized), expected);
    }

    // Whatever the input, the repair only moves code points, and what it gives it leaves alone.
    void random_gurmukhi_keeps_its_code_points_and_settles()
    {
        const QString alphabet = QStringLiteral("ਕਖਗਜਸਫਪਰਵਅਆਿੀਾੇੰਂ਼੍ੱ ਖ਼।");
        QRandomGenerator random(20240315);
        for (int round = 0; round < 20000; ++round) {
            QString text;
            for (int n = int(random.bounded(1, 12)); n > 0; --n)
                text += alphabet[int(random.bounded(alphabet.size()))];
            const QString repaired = with_signs_in_order(text);
            QString sorted_in = text;
            QString sorted_out = repaired;
            std::sort(sorted_in.begin(), sorted_in.end());
            std::sort(sorted_out.begin(), sorted_out.end());
            QCOMPARE(sorted_out, sorted_in);
            QVERIFY2(with_signs_in_order(repaired) == repaired, qPrintable(text));
        }
    }
};

QTEST_GUILESS_MAIN(TestOcrTextRepair)
#include "tst_ocr_text_repair.moc"
