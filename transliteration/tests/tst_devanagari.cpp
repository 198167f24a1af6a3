// SPDX-License-Identifier: GPL-3.0-or-later
// Gurmukhi to Devanagari and back: named cases for each rule, the table read both ways, and random
// words that come back to their letters.
#include "devanagari_table.h"
#include "gurmukhi_letters.h"
#include "random_text.h"
#include "transliteration.h"

#include <QtTest>
#include <random>

using namespace tolmerin;

namespace {

QString nfc(const std::u32string& text)
{
    return QString::fromStdU32String(text).normalized(QString::NormalizationForm_C);
}

// The word with tippi and bindi as one sign: Devanagari does not keep which of the two it was.
QString either_nasal(QString word)
{
    return word.replace(QChar(0x0A02), QChar(0x0A70));
}

bool is_consonant(char32_t c)
{
    return letter_kind(c) == LetterKind::Consonant;
}

// Spellings that Devanagari writes as it writes other Punjabi words, so that they come back so: a
// consonant doubled with a virama (back with addak), a nasal doubled with addak (back with tippi
// or bindi) and the subjoined letters of old texts, ੍ਚ ੍ਟ ੍ਤ ੍ਨ (back side by side, or as a nasal
// sign).
bool written_otherwise(const std::u32string& word)
{
    static const std::u32string old_subjoined = U"\u0A1A\u0A1F\u0A24\u0A28";
    static const std::u32string nasals = U"\u0A19\u0A1E\u0A23\u0A28\u0A2E";
    for (std::size_t i = 0; i + 1 < word.size(); ++i) {
        if (word[i] == kAddak && nasals.find(word[i + 1]) != std::u32string::npos)
            return true;
    }
    for (std::size_t i = 1; i + 1 < word.size(); ++i) {
        if (word[i] != kVirama || !is_consonant(word[i + 1]))
            continue;
        if (unaspirated(word[i + 1]) == word[i - 1]
            || old_subjoined.find(word[i + 1]) != std::u32string::npos)
            return true;
    }
    return false;
}

} // namespace

class TestDevanagari : public QObject
{
    Q_OBJECT

private slots:
    void to_devanagari_data()
    {
        QTest::addColumn<QString>("gurmukhi");
        QTest::addColumn<QString>("devanagari");
        // clang-format off
        static const struct { const char* name; const char* gurmukhi; const char* devanagari; } rows[] = {
            {"consonants",              "ਕਖਗਘਙ ਚਛਜਝਞ ਟਠਡਢਣ ਤਥਦਧਨ ਪਫਬਭਮ ਯਰਲਵ ਸਹ", "कखगघङ चछजझञ टठडढण तथदधन पफबभम यरलव सह"},
            {"vowel-signs",             "ਕਾ ਕਿ ਕੀ ਕੁ ਕੂ ਕੇ ਕੈ ਕੋ ਕੌ ਕ੍",      "का कि की कु कू के कै को कौ क्"},
            {"vowel-letters",           "ਅ ਆ ਇ ਈ ਉ ਊ ਏ ਐ ਓ ਔ",               "अ आ इ ई उ ऊ ए ऐ ओ औ"},
            {"bearer-with-sign",        "\u0A73\u0A41 \u0A73\u0A42 \u0A73\u0A4B \u0A72\u0A3F \u0A72\u0A40 \u0A72\u0A47 \u0A05\u0A3E",
                                        "उ ऊ ओ इ ई ए आ"},
            {"addak",                   "ਬੱਚਾ",                              "बच्चा"},
            {"addak-before-aspirate",   "ਅੱਖ",                               "अक्ख"},
            {"addak-before-dha",        "ਸਿੱਧੂ",                             "सिद्धू"},
            {"addak-before-nukta",      "ਅੱਜ਼",                              "अज़्ज़"},
            {"addak-with-no-consonant", "ਕੱ ਕ",                              "क\u0A71 क"},
            {"tippi",                   "ਪੰਜਾਬ ਸਿੰਘ ਨੂੰ ਕੰਮ",                   "पंजाब सिंघ नूं कंम"},
            {"bindi-headline-free",     "ਹਾਂ ਸੜਕਾਂ ਉਂਗਲ ਜਾਏਂ",                  "हाँ सड़काँ उँगल जाएँ"},
            {"bindi-mark-above",        "ਮੈਂ ਨਹੀਂ ਮੀਂਹ ਗੋਂਦ ਕਿਉਂ",               "मैं नहीं मींह गोंद किउँ"},
            {"adak-bindi",              "ਕਾਁ",                               "काँ"},
            {"sha-precomposed",         "\u0A36\u0A47\u0A30",                "शेर"},
            {"sha-with-nukta",          "\u0A38\u0A3C\u0A47\u0A30",          "शेर"},
            {"nukta-letters",           "\u0A59 \u0A5A \u0A5B \u0A5E \u0A33", "ख़ ग़ ज़ फ़ ळ"},
            {"nukta-letters-decomposed","\u0A16\u0A3C \u0A17\u0A3C \u0A1C\u0A3C \u0A2B\u0A3C \u0A32\u0A3C", "ख़ ग़ ज़ फ़ ळ"},
            {"qaf",                     "\u0A15\u0A3C\u0A32\u0A2E",           "क़लम"},
            {"rra",                     "ਸੜਕ",                               "सड़क"},
            {"rra-with-ha",             "ਪੜ੍ਹ",                               "पढ़"},
            {"subjoined",               "ਪ੍ਰੀਤ ਉਨ੍ਹਾਂ ਸ੍ਵਰ",                    "प्रीत उन्हाँ स्वर"},
            {"yakash",                  "ਕੵਾ",                               "क्या"},
            {"udaat",                   "ਕੑ",                                "क॑"},
            {"visarga",                 "ਦੁਃਖ",                              "दुःख"},
            {"ek-onkar-kept",           "ੴ ਸਤਿ ਨਾਮੁ",                       "ੴ सति नामु"},
            {"dandas",                  "ਹੈ। ਹੈ॥",                           "है। है॥"},
            {"digits",                  "੧੯੪੭ 1947",                        "१९४७ 1947"},
            {"abbreviation",            "ਡਾ੶",                               "डा॰"},
            {"bare-bearer-kept",        "ੲ ੳ",                               "ੲ ੳ"},
            {"amritsar",                "ਅੰਮ੍ਰਿਤਸਰ",                           "अंम्रितसर"},
            {"sentence",                "ਮੈਂ ਕੱਲ੍ਹ ਸ਼ਹਿਰ ਜਾਵਾਂਗਾ।",              "मैं कल्ल्ह शहिर जावाँगा।"},
            {"english-kept",            "Punjab 2024 (ਪੰਜਾਬ), Zoë!",         "Punjab 2024 (पंजाब), Zoë!"},
            {"empty",                   "",                                  ""},
        };
        // clang-format on
        for (const auto& row : rows) {
            QTest::addRow("%s", row.name)
                << QString::fromUtf8(row.gurmukhi) << QString::fromUtf8(row.devanagari);
        }
    }
    void to_devanagari()
    {
        QFETCH(QString, gurmukhi);
        QFETCH(QString, devanagari);
        const std::u32string text = transliterate(gurmukhi.toStdU32String(), Script::Devanagari);
        QCOMPARE(
            QString::fromStdU32String(text), devanagari.normalized(QString::NormalizationForm_C));
    }

    void from_devanagari_data()
    {
        QTest::addColumn<QString>("devanagari");
        QTest::addColumn<QString>("gurmukhi");
        // clang-format off
        static const struct { const char* name; const char* devanagari; const char* gurmukhi; } rows[] = {
            {"doubled-is-addak",        "बच्चा पक्का अच्छा",        "ਬੱਚਾ ਪੱਕਾ ਅੱਛਾ"},
            {"nasal-before-stop",       "हिन्दी पण्डित सम्बन्ध आनन्द", "ਹਿੰਦੀ ਪੰਡਿਤ ਸੰਬੰਧ ਆਨੰਦ"},
            {"doubled-nasal-is-tippi",  "अम्मा",                  "ਅੰਮਾ"},
            {"anusvara-tippi",          "पंजाब मुंडा इंच अंदर सिंह",  "ਪੰਜਾਬ ਮੁੰਡਾ ਇੰਚ ਅੰਦਰ ਸਿੰਹ"},
            {"anusvara-bindi",          "मैं नहीं गांव ऊंट",          "ਮੈਂ ਨਹੀਂ ਗਾਂਵ ਊਂਟ"},
            {"candrabindu",             "हाँ उँगली",                "ਹਾਂ ਉਂਗਲੀ"},
            {"ssa",                     "भाषा",                   "ਭਾਸ਼ਾ"},
            {"vocalic-r",               "ऋषि कृपा अमृत",           "ਰਿਸ਼ਿ ਕ੍ਰਿਪਾ ਅਮ੍ਰਿਤ"},
            {"kssa",                    "क्षमा",                  "ਕਸ਼ਮਾ"},
            {"jnya",                    "ज्ञान आज्ञा विज्ञान",        "ਗਿਆਨ ਆਗਿਆ ਵਿਗਿਆਨ"},
            {"nna-nya",                 "गुण पञ्च",                "ਗੁਣ ਪੰਚ"},
            {"candra-o",                "डॉक्टर कॉलेज",             "ਡਾਕਟਰ ਕਾਲੇਜ"},
            {"candra-e",                "बॅट",                    "ਬੈਟ"},
            {"cluster-side-by-side",    "स्कूल पुस्तक धर्म",         "ਸਕੂਲ ਪੁਸਤਕ ਧਰਮ"},
            {"cluster-subjoined",       "मंत्री उन्हें स्वर विद्या",      "ਮੰਤ੍ਰੀ ਉਨ੍ਹੇਂ ਸ੍ਵਰ ਵਿਦ੍ਯਾ"},
            {"nukta-decomposed",        "ख़ ग़ ज़ फ़ ड़ ढ़ क़",            "ਖ਼ ਗ਼ ਜ਼ ਫ਼ ੜ ੜ੍ਹ ਕ਼"},
            {"nukta-precomposed",       "\u0959 \u095A \u095B \u095E \u095C \u095D \u0958", "ਖ਼ ਗ਼ ਜ਼ ਫ਼ ੜ ੜ੍ਹ ਕ਼"},
            {"lla",                     "ळ \u0932\u093C",          "ਲ਼ ਲ਼"},
            {"udatta-visarga",          "क॑ दुःख",                 "ਕੑ ਦੁਃਖ"},
            {"digits",                  "१९४७ 1947",              "੧੯੪੭ 1947"},
            {"om-kept",                 "ॐ",                      "ॐ"},
            {"gurmukhi-kept",           "ਪੰਜਾਬ and पंजाब",          "ਪੰਜਾਬ and ਪੰਜਾਬ"},
        };
        // clang-format on
        for (const auto& row : rows) {
            QTest::addRow("%s", row.name)
                << QString::fromUtf8(row.devanagari) << QString::fromUtf8(row.gurmukhi);
        }
    }
    void from_devanagari()
    {
        QFETCH(QString, devanagari);
        QFETCH(QString, gurmukhi);
        const std::u32string text = to_gurmukhi(devanagari.toStdU32String(), Script::Devanagari);
        QCOMPARE(
            QString::fromStdU32String(text), gurmukhi.normalized(QString::NormalizationForm_C));
    }

    // Every row that goes both ways reads back as itself.
    void two_way_rows_come_back()
    {
        for (const DevanagariRow& row : devanagariRows) {
            if (row.way != Way::Both)
                continue;
            const std::u32string gurmukhi(row.gurmukhi);
            const std::u32string devanagari = transliterate(gurmukhi, Script::Devanagari);
            QCOMPARE(nfc(to_gurmukhi(devanagari, Script::Devanagari)), nfc(gurmukhi));
        }
    }

    void random_words_come_back()
    {
        std::mt19937 random(20270315);
        QStringList failures;
        int compared = 0;
        for (int i = 0; i < 20000; ++i) {
            const std::u32string word = random_word(random);
            if (written_otherwise(word))
                continue;
            ++compared;
            const std::u32string there = transliterate(word, Script::Devanagari);
            const std::u32string back = to_gurmukhi(there, Script::Devanagari);
            if (either_nasal(nfc(back)) != either_nasal(nfc(word)))
                failures << nfc(word) + " -> " + QString::fromStdU32String(there) + " -> "
                        + nfc(back);
        }
        QVERIFY(compared > 10000);
        QVERIFY2(failures.isEmpty(),
            qPrintable(QString::number(failures.size())
                + " failures, first: " + failures.mid(0, 10).join("; ")));
    }
};

QTEST_APPLESS_MAIN(TestDevanagari)
#include "tst_devanagari.moc"
