// SPDX-License-Identifier: GPL-3.0-or-later
// nfc_of against ICU's own normalizer, the reference it must equal code point for code point: on
// every field of the Unicode Consortium's conformance file, on random text drawn from every code
// point that decomposes, composes or is a mark, and on long runs of marks.
#include "icu_nfc_reference.h"
#include "nfc.h"
#include "normalization_test_file.h"

#include <QtTest>
#include <random>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>

using namespace tolmerin;

namespace {

QString hex(const QString& text)
{
    QStringList units;
    for (const QChar unit : text)
        units << QString::number(unit.unicode(), 16).toUpper();
    return units.join(' ');
}

// Appends c as UTF-16 without Qt's decoders, which drop a leading U+FEFF.
void append(QString& text, char32_t c)
{
    if (c > 0xFFFF) {
        text += QChar(char16_t(0xD7C0 + (c >> 10)));
        text += QChar(char16_t(0xDC00 | (c & 0x3FF)));
    } else {
        text += QChar(char16_t(c));
    }
}

#define COMPARE_WITH_ICU(text)                                                                     \
    do {                                                                                           \
        const QString actual = nfc_of(text);                                                       \
        const QString expected = icu_nfc_reference(text);                                          \
        if (actual != expected)                                                                    \
            QFAIL(qPrintable(                                                                      \
                QStringLiteral("of %1: %2, ICU %3").arg(hex(text), hex(actual), hex(expected))));  \
    } while (false)

// Every code point that normalization does anything with: marks, code points that decompose and
// both halves of every composition, with a few inert letters and lone surrogates.
std::vector<char32_t> interesting_code_points()
{
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
    std::vector<char32_t> found = {U'a', U'z', U' ', 0x0A15, 0x0A2E, 0xD800, 0xDC00, 0xFEFF};
    for (UChar32 c = 0; c < 0x30000; ++c) {
        UChar raw[16];
        status = U_ZERO_ERROR;
        const int32_t length = unorm2_getRawDecomposition(nfc, c, raw, 16, &status);
        if (u_getCombiningClass(c) != 0 || length > 0) {
            found.push_back(char32_t(c));
            for (int32_t i = 0; i < length;) {
                UChar32 part;
                U16_NEXT(raw, i, length, part);
                found.push_back(char32_t(part));
            }
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace

class TestNfc : public QObject
{
    Q_OBJECT

private slots:
    void agrees_with_icu_on_the_conformance_file()
    {
        const QByteArray file = normalization_test_file();
        QVERIFY2(!file.isEmpty(), "NormalizationTest.txt (Debian's unicode-data) is missing");
        int fields = 0;
        for (const QByteArray& line : file.split('\n')) {
            if (line.isEmpty() || line.startsWith('#') || line.startsWith('@'))
                continue;
            const QList<QByteArray> columns = line.left(line.indexOf('#')).split(';');
            for (int column = 0; column < 5; ++column) {
                QString text;
                for (const QByteArray& code : columns.value(column).simplified().split(' '))
                    append(text, char32_t(code.toUInt(nullptr, 16)));
                COMPARE_WITH_ICU(text);
                ++fields;
            }
        }
        qInfo("%d fields checked", fields);
        QVERIFY(fields > 90000);
    }

    void agrees_with_icu_on_random_text()
    {
        const std::vector<char32_t> alphabet = interesting_code_points();
        QVERIFY(alphabet.size() > 2000);
        std::mt19937 random(20261224);
        std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
        std::uniform_int_distribution<int> length(1, 12);
        for (int round = 0; round < 200000; ++round) {
            QString text;
            for (int i = length(random); i > 0; --i)
                append(text, alphabet[pick(random)]);
            COMPARE_WITH_ICU(text);
        }
    }

    // Runs longer than the composer orders by insertion, with letters they may compose with.
    void agrees_with_icu_on_long_runs_of_marks()
    {
        std::vector<char32_t> marks;
        for (const char32_t c : interesting_code_points())
            if (u_getCombiningClass(UChar32(c)) != 0)
                marks.push_back(c);
        const std::vector<char32_t> starters = {U'a', U'e', U'o', U'u', 0x0928, 0x0A32, 0x1100,
            0x1161, 0xAC00, 0x0B47, 0x11099, 0x1D158};
        std::mt19937 random(1224);
        std::uniform_int_distribution<std::size_t> pick_mark(0, marks.size() - 1);
        std::uniform_int_distribution<std::size_t> pick_starter(0, starters.size() - 1);
        std::uniform_int_distribution<int> length(30, 120);
        for (int round = 0; round < 3000; ++round) {
            QString text;
            append(text, starters[pick_starter(random)]);
            // A few kinds of mark at a time, so that some repeat and some compose.
            const std::vector<char32_t> few
                = {marks[pick_mark(random)], marks[pick_mark(random)], U'\u0301', U'\u0308'};
            for (int i = length(random); i > 0; --i) {
                append(text, few[random() % few.size()]);
                if (random() % 40 == 0)
                    append(text, starters[pick_starter(random)]);
            }
            COMPARE_WITH_ICU(text);
        }
    }

    void agrees_with_icu_on_the_adversarial_texts_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::newRow("nukta-virama") << QStringLiteral("\u0A3C\u0A4D");
        QTest::newRow("U+0958") << QStringLiteral("\u0958");
        QTest::newRow("U+0F73") << QStringLiteral("\u0F73");
        QTest::newRow("acute-grave-below") << QStringLiteral("e\u0301\u0316\u0301\u0316");
        QTest::newRow("hangul-jamo") << QStringLiteral("\u1100\u1161\u11A8");
    }
    // ICU orders a run of marks by insertion, so the reference is asked of a few thousand only.
    void agrees_with_icu_on_the_adversarial_texts()
    {
        QFETCH(QString, unit);
        const QString text = unit.repeated(5000 / unit.size());
        COMPARE_WITH_ICU(text);
    }
};

QTEST_GUILESS_MAIN(TestNfc)
#include "tst_nfc.moc"
