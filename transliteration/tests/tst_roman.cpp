// SPDX-License-Identifier: GPL-3.0-or-later
// Gurmukhi in plain Latin letters: common names and places as they are spelt in English, a row
// for each rule, and text that is not Gurmukhi left alone.
#include "transliteration.h"

#include <QtTest>

using namespace tolmerin;

class TestRoman : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("gurmukhi");
        QTest::addColumn<QString>("latin");
        // clang-format off
        static const struct { const char* gurmukhi; const char* latin; } rows[] = {
            // Personal names.
            {"ਸਿੰਘ", "Singh"},        {"ਕੌਰ", "Kaur"},          {"ਹਰਪ੍ਰੀਤ", "Harpreet"},
            {"ਗੁਰਪ੍ਰੀਤ", "Gurpreet"},  {"ਜਸਪ੍ਰੀਤ", "Jaspreet"},  {"ਮਨਪ੍ਰੀਤ", "Manpreet"},
            {"ਅਮਰਜੀਤ", "Amarjeet"},   {"ਪਰਮਜੀਤ", "Paramjeet"},   {"ਮਨਜੀਤ", "Manjeet"},
            {"ਚਰਨਜੀਤ", "Charanjeet"}, {"ਕੁਲਦੀਪ", "Kuldeep"},    {"ਅਮਨਦੀਪ", "Amandeep"},
            {"ਗਗਨਦੀਪ", "Gagandeep"},  {"ਸੰਦੀਪ", "Sandeep"},     {"ਨਵਦੀਪ", "Navdeep"},
            {"ਪ੍ਰਦੀਪ", "Pradeep"},     {"ਗੁਰਮੀਤ", "Gurmeet"},    {"ਹਰਭਜਨ", "Harbhajan"},
            {"ਹਰਚਰਨ", "Harcharan"},   {"ਗੁਰਬਚਨ", "Gurbachan"},  {"ਜਸਵਿੰਦਰ", "Jaswinder"},
            {"ਹਰਵਿੰਦਰ", "Harwinder"},  {"ਸੁਖਵਿੰਦਰ", "Sukhwinder"}, {"ਬਲਵਿੰਦਰ", "Balwinder"},
            {"ਰੁਪਿੰਦਰ", "Rupinder"},   {"ਸੁਰਿੰਦਰ", "Surinder"},   {"ਪਰਮਿੰਦਰ", "Parminder"},
            {"ਸਿਮਰਨ", "Simran"},      {"ਕਰਤਾਰ", "Kartar"},      {"ਸੁਖਮਨ", "Sukhman"},
            {"ਹਰਮਨ", "Harman"},       {"ਸਤਨਾਮ", "Satnam"},      {"ਰਣਜੀਤ", "Ranjeet"},
            {"ਨਾਨਕ", "Nanak"},        {"ਗੋਬਿੰਦ", "Gobind"},      {"ਅਰਜਨ", "Arjan"},
            {"ਪ੍ਰਕਾਸ਼", "Prakash"},     {"ਮਹਿਤਾ", "Mehta"},
            // Family names.
            {"ਸਿੱਧੂ", "Sidhu"},       {"ਗਿੱਲ", "Gill"},         {"ਢਿੱਲੋਂ", "Dhillon"},
            {"ਸੰਧੂ", "Sandhu"},       {"ਭੱਟੀ", "Bhatti"},       {"ਚੌਹਾਨ", "Chauhan"},
            {"ਬੈਂਸ", "Bains"},        {"ਸੇਖੋਂ", "Sekhon"},       {"ਖੰਨਾ", "Khanna"},
            {"ਧਾਲੀਵਾਲ", "Dhaliwal"},  {"ਕਪੂਰ", "Kapoor"},       {"ਗਰੇਵਾਲ", "Grewal"},
            {"ਬਰਾੜ", "Brar"},
            // Places.
            {"ਪੰਜਾਬ", "Punjab"},      {"ਅੰਮ੍ਰਿਤਸਰ", "Amritsar"},  {"ਲੁਧਿਆਣਾ", "Ludhiana"},
            {"ਜਲੰਧਰ", "Jalandhar"},   {"ਪਟਿਆਲਾ", "Patiala"},    {"ਬਠਿੰਡਾ", "Bathinda"},
            {"ਮੋਗਾ", "Moga"},         {"ਫ਼ਿਰੋਜ਼ਪੁਰ", "Firozpur"},  {"ਗੁਰਦਾਸਪੁਰ", "Gurdaspur"},
            {"ਫਗਵਾੜਾ", "Phagwara"},   {"ਮੋਹਾਲੀ", "Mohali"},      {"ਅੰਬਾਲਾ", "Ambala"},
            {"ਪਠਾਨਕੋਟ", "Pathankot"},  {"ਬਰਨਾਲਾ", "Barnala"},    {"ਮਾਨਸਾ", "Mansa"},
            {"ਰੋਪੜ", "Ropar"},        {"ਜੰਮੂ", "Jammu"},         {"ਚੰਡੀਗੜ੍ਹ", "Chandigarh"},
            {"ਫ਼ਤਿਹਗੜ੍ਹ", "Fatehgarh"}, {"ਰਾਮਪੁਰ", "Rampur"},      {"ਕਪੂਰਥਲਾ", "Kapurthala"},
            {"ਹੁਸ਼ਿਆਰਪੁਰ", "Hoshiarpur"}, {"ਸੰਗਰੂਰ", "Sangrur"},  {"ਦਿੱਲੀ", "Delhi"},
            // Words of addresses and of the faith.
            {"ਖ਼ਾਲਸਾ", "Khalsa"},      {"ਵਾਹਿਗੁਰੂ", "Waheguru"},  {"ਗੁਰਦੁਆਰਾ", "Gurdwara"},
            {"ਸ੍ਰੀ ਗੁਰੂ ਗ੍ਰੰਥ ਸਾਹਿਬ", "Sri Guru Granth Sahib"},
            {"ਹਰਿਮੰਦਰ ਸਾਹਿਬ", "Harimandar Sahib"},
            {"ਪਿੰਡ ਰਾਮਪੁਰ, ਜ਼ਿਲ੍ਹਾ ਪਟਿਆਲਾ", "Pind Rampur, Zilha Patiala"},
            {"ਮਕਾਨ ਨੰਬਰ ੧੨, ਗਲੀ ੩", "Makan Nambar 12, Gali 3"},
            {"ਤਰਨ ਤਾਰਨ", "Taran Taran"},
        };
        // clang-format on
        for (const auto& row : rows)
            QTest::addRow("%s", row.latin)
                << QString::fromUtf8(row.gurmukhi) << QString::fromUtf8(row.latin);
    }
    void names()
    {
        QFETCH(QString, gurmukhi);
        QFETCH(QString, latin);
        QCOMPARE(QString::fromStdU32String(transliterate(gurmukhi.toStdU32String(), Script::Roman)),
            latin);
    }

    void rules_data()
    {
        QTest::addColumn<QString>("gurmukhi");
        QTest::addColumn<QString>("latin");
        // clang-format off
        static const struct { const char* name; const char* gurmukhi; const char* latin; } rows[] = {
            {"final-a-dropped",          "ਘਰ",          "Ghar"},
            {"only-vowel-kept",          "ਨ ਪ੍ਰ",        "Na Pra"},
            {"medial-a-dropped",         "ਕਰਤਾ",        "Karta"},
            {"cluster-keeps-its-a",      "ਪ੍ਰਕਾਸ਼",       "Prakash"},
            {"long-vowels-at-end",       "ਨਦੀ ਗੁਰੂ ਗਈ",   "Nadi Guru Gai"},
            {"long-vowels-inside",       "ਦੀਪ ਰੂਪ",      "Deep Roop"},
            {"va-after-consonant",       "ਨਵਦੀਪ ਫਗਵਾੜਾ",  "Navdeep Phagwara"},
            {"nasal-before-labial",      "ਅੰਬ ਸੰਭਲ",      "Amb Sambhal"},
            {"nasal-doubling-ma-na",     "ਕੰਮ ਚੰਨ",       "Kamm Chann"},
            {"nasal-before-cluster",     "ਅੰਮ੍ਰਿਤ",        "Amrit"},
            {"bindi-at-end",             "ਮੈਂ ਨਹੀਂ ਹਾਂ",    "Main Nahin Han"},
            {"addak-one-letter",         "ਪੱਕਾ ਗਿੱਲ",     "Pakka Gill"},
            {"addak-before-pair",        "ਬੱਚਾ ਅੱਖ",      "Bacha Akh"},
            {"i-before-ha",              "ਸਿਹਤ ਫ਼ਤਿਹ",     "Sehat Fateh"},
            {"a-before-ha-with-i",       "ਕਹਿਣਾ ਪਹਿਲਾਂ",   "Kehna Pehlan"},
            {"aa-before-ha-with-i",      "ਸਾਹਿਬ",        "Sahib"},
            {"nukta-letters",            "ਸ਼ੇਰ ਖ਼ਾਨ ਜ਼ੋਰ ਫ਼ੌਜ ਗ਼ਜ਼ਲ", "Sher Khan Zor Fauj Ghazal"},
            {"table-word-either-nukta",  "ਹੁ\u0A36ਿਆਰਪੁਰ ਹੁ\u0A38\u0A3Cਿਆਰਪੁਰ", "Hoshiarpur Hoshiarpur"},
            {"nukta-decomposed",         "\u0A38\u0A3C\u0A47\u0A30", "Sher"},
            {"rra-with-ha",              "ਪੜ੍ਹ",          "Parh"},
            {"subjoined-ha-drops-a",     "ਪੜ੍ਹਦੇ ਖੜ੍ਹਾ",    "Parhde Kharha"},
            {"ek-onkar",                 "ੴ",           "Ik Onkar"},
            {"dandas",                   "ਹੈ। ਹੈ॥",      "Hai. Hai."},
            {"english-kept",             "Mr. ਸਿੰਘ (UK), 221B", "Mr. Singh (UK), 221B"},
            {"other-scripts-kept",       "पंजाब پنجاب",  "पंजाब پنجاب"},
            {"empty",                    "",            ""},
        };
        // clang-format on
        for (const auto& row : rows)
            QTest::addRow("%s", row.name)
                << QString::fromUtf8(row.gurmukhi) << QString::fromUtf8(row.latin);
    }
    void rules()
    {
        QFETCH(QString, gurmukhi);
        QFETCH(QString, latin);
        QCOMPARE(QString::fromStdU32String(transliterate(gurmukhi.toStdU32String(), Script::Roman)),
            latin);
    }
};

QTEST_APPLESS_MAIN(TestRoman)
#include "tst_roman.moc"
