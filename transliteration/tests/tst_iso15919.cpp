// SPDX-License-Identifier: GPL-3.0-or-later
// Gurmukhi to ISO 15919 and back: named cases, Latin as people type it, and the round trip on
// random words and on random sequences of every letter and sign the table covers.
#include "gurmukhi_letters.h"
#include "iso15919_table.h"
#include "random_text.h"
#include "transliteration.h"

#include <QRegularExpression>
#include <QtTest>
#include <random>

using namespace tolmerin;

namespace {

QString nfc(const std::u32string& text)
{
    return QString::fromStdU32String(text).normalized(QString::NormalizationForm_C);
}

// The letters and signs with a row, and the signs kept as they are, in any order, with spaces and
// a danda: text that means little, but every character of it is the table's.
std::u32string random_sequence(std::mt19937& random, std::size_t length)
{
    static const std::u32string alphabet = [] {
        std::u32string all = U" \u0964\u0A51\u0A74\u0A3C\u0A71\u0A4D\u0A72\u0A73";
        for (const IsoRow& row : isoRows) {
            if (!row.readOnly && row.gurmukhi.size() == 1)
                all += row.gurmukhi;
        }
        return all;
    }();
    std::u32string text;
    while (text.size() < length)
        text
            += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    return text;
}

// Sequences with one spelling in Gurmukhi: not a bearer or ਅ with a sign, which is the vowel
// letter, nor a virama before a sign that belongs to its consonant (udaat, nukta, yakash).
bool has_one_spelling(const std::u32string& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const LetterKind next = letter_kind(text[i + 1]);
        if (bearer_vowel(text[i], text[i + 1])
            || (text[i] == kVirama
                && (next == LetterKind::Udaat || next == LetterKind::Nukta
                    || next == LetterKind::Yakash)))
            return false;
    }
    return true;
}

} // namespace

class TestIso15919 : public QObject
{
    Q_OBJECT

private slots:
    void to_iso_data()
    {
        QTest::addColumn<QString>("gurmukhi");
        QTest::addColumn<QString>("latin");
        // clang-format off
        static const struct { const char* name; const char* gurmukhi; const char* latin; } rows[] = {
            {"inherent-a",             "ਪੰਜਾਬ",             "paṃjāba"},
            {"consonants",             "ਕ ਖ ਗ ਘ ਙ ਚ ਛ ਜ ਝ ਞ", "ka kha ga gha ṅa ca cha ja jha ña"},
            {"retroflex-dental",       "ਟ ਠ ਡ ਢ ਣ ਤ ਥ ਦ ਧ ਨ", "ṭa ṭha ḍa ḍha ṇa ta tha da dha na"},
            {"labial-and-others",      "ਪ ਫ ਬ ਭ ਮ ਯ ਰ ਲ ਵ ਸ ਹ ੜ", "pa pha ba bha ma ya ra la va sa ha ṛa"},
            {"nukta-letters",          "\u0A36 \u0A59 \u0A5A \u0A5B \u0A5E \u0A33 \u0A15\u0A3C", "śa k͟ha ġa za fa ḷa qa"},
            {"nukta-decomposed",       "\u0A38\u0A3C\u0A39\u0A3F\u0A30", "śahira"},
            {"vowel-signs",            "ਕਾ ਕਿ ਕੀ ਕੁ ਕੂ ਕੇ ਕੈ ਕੋ ਕੌ", "kā ki kī ku kū kē kai kō kau"},
            {"vowel-letters",          "ਅ ਆ ਇ ਈ ਉ ਊ ਏ ਐ ਓ ਔ", "a ā i ī u ū ē ai ō au"},
            {"virama",                 "ਪ੍ਰੀਤ ਕ੍",            "prīta k"},
            {"tippi-bindi-adak-bindi", "ਸਿੰਘ ਮੀਂਹ ਕਾਁ",          "siṃgha mīṁha kām̐"},
            {"addak",                  "ਬੱਚਾ ਪੱਕਾ",           "baccā pakkā"},
            {"addak-before-aspirate",  "ਅੱਖ ਸਿੱਧੂ",           "akkha siddhū"},
            {"addak-before-nukta",     "ਅੱਜ਼ ਰੱਖ਼",           "azza rak͟hk͟ha"},
            {"colon-vowel-letters",    "ਕਇ ਕੈ ਗਉ ਗੌ ਅਇ",     "ka:i kai ga:u gau a:i"},
            {"colon-aspirate",         "ਕ੍ਹ ਖ ਤ੍ਹ ਨ੍ਹ",        "k:ha kha t:ha nha"},
            {"colon-doubled-virama",   "ਚ੍ਚ ੱਚ ਕ੍ਖ",          "c:ca cca k:kha"},
            {"colon-virama-vowel",     "ਕ੍ਇ",               "k:i"},
            {"rra-with-ha",            "ਪੜ੍ਹ",               "paṛha"},
            {"yakash",                 "ਕੵਾ",               "kẏā"},
            {"visarga",                "ਦੁਃਖ",              "duḥkha"},
            {"udaat-kept",             "ਕੑ ਕੑਾ",             "k\u0A51a k\u0A51ā"},
            {"digits",                 "੧੯੪੭",              "1947"},
            {"kept-as-is",             "ੴ ੲ ੳ। ॥",          "ੴ ੲ ੳ। ॥"},
            {"addak-with-no-consonant","ਕੱ",                "ka\u0A71"},
            {"english-kept",           "Punjab: ਪੰਜਾਬ!",     "Punjab: paṃjāba!"},
            {"empty",                  "",                  ""},
        };
        // clang-format on
        for (const auto& row : rows)
            QTest::addRow("%s", row.name)
                << QString::fromUtf8(row.gurmukhi) << QString::fromUtf8(row.latin);
    }
    void to_iso()
    {
        QFETCH(QString, gurmukhi);
        QFETCH(QString, latin);
        const std::u32string text = transliterate(gurmukhi.toStdU32String(), Script::Iso15919);
        QCOMPARE(QString::fromStdU32String(text), latin.normalized(QString::NormalizationForm_C));
        // Latin letters in the Gurmukhi read back as ISO 15919 too.
        if (!gurmukhi.contains(QRegularExpression("[A-Za-z]")))
            QCOMPARE(nfc(to_gurmukhi(text, Script::Iso15919)),
                gurmukhi.normalized(QString::NormalizationForm_C));
    }

    void from_latin_data()
    {
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("gurmukhi");
        // clang-format off
        static const struct { const char* name; const char* latin; const char* gurmukhi; } rows[] = {
            {"capitals",               "Paṃjāba Ṭhākura",              "ਪੰਜਾਬ ਠਾਕੁਰ"},
            {"decomposed",             "pa\u0304n\u0323i\u0304",        "ਪਾਣੀ"},
            {"decomposed-capital",     "A\u0304pa",                     "ਆਪ"},
            {"plain-e-and-o",          "mera pothī",                    "ਮੇਰ ਪੋਥੀ"},
            {"no-final-a-is-virama",   "paṃjāb",                        "ਪੰਜਾਬ੍"},
            {"colon-as-punctuation",   "nāma: rāma",                    "ਨਾਮ: ਰਾਮ"},
            {"colon-before-digit",     "ka:1",                          "ਕ:੧"},
            {"letters-not-in-table",   "wx",                            "wx"},
            {"other-scripts-kept",     "ਪੰਜਾਬ पंजाब",                   "ਪੰਜਾਬ पंजाब"},
        };
        // clang-format on
        for (const auto& row : rows)
            QTest::addRow("%s", row.name)
                << QString::fromUtf8(row.latin) << QString::fromUtf8(row.gurmukhi);
    }
    void from_latin()
    {
        QFETCH(QString, latin);
        QFETCH(QString, gurmukhi);
        QCOMPARE(nfc(to_gurmukhi(latin.toStdU32String(), Script::Iso15919)),
            gurmukhi.normalized(QString::NormalizationForm_C));
    }

    void random_words_come_back()
    {
        std::mt19937 random(20270316);
        QStringList failures;
        for (int i = 0; i < 20000; ++i) {
            const std::u32string word = random_word(random);
            const std::u32string there = transliterate(word, Script::Iso15919);
            const std::u32string back = to_gurmukhi(there, Script::Iso15919);
            if (nfc(back) != nfc(word))
                failures << nfc(word) + " -> " + QString::fromStdU32String(there) + " -> "
                        + nfc(back);
        }
        QVERIFY2(failures.isEmpty(),
            qPrintable(QString::number(failures.size())
                + " failures, first: " + failures.mid(0, 10).join("; ")));
    }

    void random_sequences_come_back()
    {
        std::mt19937 random(20270317);
        QStringList failures;
        for (int i = 0; i < 20000; ++i) {
            const std::u32string text = random_sequence(random, 12);
            if (!has_one_spelling(text))
                continue;
            const std::u32string there = transliterate(text, Script::Iso15919);
            const std::u32string back = to_gurmukhi(there, Script::Iso15919);
            if (nfc(back) != nfc(text))
                failures << nfc(text) + " -> " + QString::fromStdU32String(there) + " -> "
                        + nfc(back);
        }
        QVERIFY2(failures.isEmpty(),
            qPrintable(QString::number(failures.size())
                + " failures, first: " + failures.mid(0, 10).join("; ")));
    }
};

QTEST_APPLESS_MAIN(TestIso15919)
#include "tst_iso15919.moc"
