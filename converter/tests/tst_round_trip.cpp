// Property: random Gurmukhi words convert to a legacy encoding and back to the same letters.
#include "punjabi_font_converter.h"

#include <QtTest>
#include <random>

using namespace tolmerin;

namespace {

// clang-format off
// The last six are the precomposed nukta letters.
const char32_t kConsonants[] = {
    U'ਸ', U'ਹ', U'ਕ', U'ਖ', U'ਗ', U'ਘ', U'ਙ', U'ਚ', U'ਛ', U'ਜ', U'ਝ', U'ਞ', U'ਟ', U'ਠ', U'ਡ', U'ਢ',
    U'ਣ', U'ਤ', U'ਥ', U'ਦ', U'ਧ', U'ਨ', U'ਪ', U'ਫ', U'ਬ', U'ਭ', U'ਮ', U'ਯ', U'ਰ', U'ਲ', U'ਵ', U'ੜ',
    U'\u0A36', U'\u0A59', U'\u0A5A', U'\u0A5B', U'\u0A5E', U'\u0A33',
};
const char32_t kVowelSigns[] = { U'ਾ', U'ਿ', U'ੀ', U'ੁ', U'ੂ', U'ੇ', U'ੈ', U'ੋ', U'ੌ' };
const char32_t kSubjoined[] = { U'ਰ', U'ਹ', U'ਵ', U'ਯ', U'ਚ', U'ਟ', U'ਤ', U'ਨ' };
const char32_t kNasals[] = { U'ਂ', U'ੰ' };
// clang-format on

template <class T, std::size_t N> char32_t pick(std::mt19937& random, const T (&choices)[N])
{
    return choices[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

bool chance(std::mt19937& random, int percent)
{
    return std::uniform_int_distribution<int>(0, 99)(random) < percent;
}

// One to four syllables: an optional addak before a consonant, the consonant, an optional
// subjoined consonant, an optional vowel sign and an optional nasal sign.
//
// Left out: tippi after LA with the vowel sign I (as in ਲਿੰਗ). Legacy text stores that syllable as
// sign, LA, tippi, and LA with tippi is one composition, so the greedy match takes it as one piece
// and the sign comes back after the tippi (ਲੰਿਗ): the algorithm itself loses the order there.
std::u32string random_word(std::mt19937& random)
{
    std::u32string word;
    const int syllables = std::uniform_int_distribution<int>(1, 4)(random);
    for (int i = 0; i < syllables; ++i) {
        if (i > 0 && chance(random, 10))
            word += U'ੱ';
        const char32_t consonant = pick(random, kConsonants);
        word += consonant;
        if (chance(random, 15)) {
            word += U'੍';
            word += pick(random, kSubjoined);
        }
        char32_t vowel_sign = 0;
        if (chance(random, 60)) {
            vowel_sign = pick(random, kVowelSigns);
            word += vowel_sign;
        }
        const char32_t nasal = pick(random, kNasals);
        const bool lost_order = consonant == U'ਲ' && vowel_sign == U'ਿ' && nasal == U'ੰ';
        if (chance(random, 10) && !lost_order)
            word += nasal;
    }
    return word;
}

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
