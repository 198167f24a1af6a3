// SPDX-License-Identifier: GPL-3.0-or-later
// Property: random Gurmukhi words convert to a legacy encoding and back to the same letters.
#include "punjabi_font_converter.h"
#include "random_text.h"

#include <QtTest>
#include <random>

using namespace tolmerin;

namespace {

QString nfc(const std::u32string& text)
{
    return QString::fromStdU32String(text).normalized(QString::NormalizationForm_C);
}

} // namespace

class TestRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void random_words_come_back_data()
    {
        QTest::addColumn<QString>("legacy");
        QTest::newRow("AnmolLipi") << "AnmolLipi";
        QTest::newRow("Asees") << "Asees";
    }
    void random_words_come_back()
    {
        QFETCH(QString, legacy);
        const std::string encoding = legacy.toStdString();
        const PunjabiFontConverter converter;
        std::mt19937 random(20261224);
        QStringList failures;
        for (int i = 0; i < 10000; ++i) {
            const std::u32string word = random_word(random);
            const std::u32string there = converter.convert_font(word, "AnmolUni", encoding);
            const std::u32string back = converter.convert_font(there, encoding, "AnmolUni");
            if (nfc(back) != nfc(word))
                failures << nfc(word) + " -> " + QString::fromStdU32String(there) + " -> "
                        + nfc(back);
        }
        QVERIFY2(failures.isEmpty(),
            qPrintable(QString::number(failures.size())
                + " failures, first: " + failures.mid(0, 10).join("; ")));
    }
};

QTEST_APPLESS_MAIN(TestRoundTrip)
#include "tst_round_trip.moc"
