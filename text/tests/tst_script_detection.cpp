// SPDX-License-Identifier: GPL-3.0-or-later
// is_gurmukhi_unicode's threshold, detect_legacy_font and plainly_legacy_encoding on real sentences
// in both encodings and in English.
#include "script_detection.h"

#include <QtTest>
#include <punjabi_font_converter.h>

using namespace tolmerin;

namespace {

QString encoded(const QString& unicode, const char* encoding)
{
    return QString::fromStdU32String(
        PunjabiFontConverter().convert_font(unicode.toStdU32String(), "AnmolUni", encoding));
}

// The sentences of the prose fixture, and every run of three words cut from them.
QStringList prose_lines()
{
    QFile file(qEnvironmentVariable("TOLMERIN_PROSE"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot open the prose fixture: %s", qPrintable(file.errorString()));
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words.size() < 3)
            continue;
        lines << line;
        for (int i = 0; i + 3 <= words.size(); i += 3)
            lines << words.mid(i, 3).join(' ');
    }
    return lines;
}

QString detected(const QString& text)
{
    const std::string_view name = detect_legacy_font(text);
    return QString::fromLatin1(name.data(), int(name.size()));
}

} // namespace

class TestScriptDetection : public QObject
{
    Q_OBJECT

private slots:
    void is_gurmukhi_unicode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gurmukhi");
        QTest::newRow("3-of-10") << QStringLiteral("\u0A15\u0A16\u0A17abcdefg") << false;
        QTest::newRow("4-of-10") << QStringLiteral("\u0A15\u0A16\u0A17\u0A18abcdef") << true;
        QTest::newRow("2-of-3") << QStringLiteral("\u0A15 \u0A16") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("dandas-only") << QStringLiteral("\u0964\u0964\u0964") << false;
        QTest::newRow("block-edges") << QStringLiteral("\u0A00\u0A7F") << true;
        QTest::newRow("legacy-text") << "ikqwb" << false;
        // An emoji is one code point though two UTF-16 units: 3 of 7 is above 30%, 3 of 10 not.
        QTest::newRow("emoji-counts-once")
            << QStringLiteral("\u0A15\u0A16\u0A17\U0001F600\U0001F600\U0001F600\U0001F600") << true;
    }
    void is_gurmukhi_unicode()
    {
        QFETCH(QString, text);
        QFETCH(bool, gurmukhi);
        QCOMPARE(tolmerin::is_gurmukhi_unicode(text), gurmukhi);
    }

    void detect_legacy_font_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoding");
        QTest::newRow("empty") << QString() << "AnmolLipi";
        QTest::newRow("no-letters") << "123 ... !?"
                                    << "AnmolLipi";
        // ਆਪਣੇ ਘਰ ਜਾਓ: the word the old marker rule took for Asees.
        const QString go_home
            = QStringLiteral("\u0A06\u0A2A\u0A23\u0A47 \u0A18\u0A30 \u0A1C\u0A3E\u0A13");
        QTest::newRow("AnmolLipi:marker-word") << encoded(go_home, "AnmolLipi") << "AnmolLipi";
        QTest::newRow("Asees:marker-word") << encoded(go_home, "Asees") << "Asees";
        const QString book = QStringLiteral("\u0A15\u0A3F\u0A24\u0A3E\u0A2C");
        QTest::newRow("AnmolLipi:one-word") << encoded(book, "AnmolLipi") << "AnmolLipi";
        QTest::newRow("Asees:one-word") << encoded(book, "Asees") << "Asees";
    }
    void detect_legacy_font()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoding);
        QCOMPARE(detected(text), encoding);
    }

    // Ordinary prose of three words or more, in either encoding, is detected as what it is.
    void detects_prose_lines_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::newRow("AnmolLipi") << "AnmolLipi";
        QTest::newRow("Asees") << "Asees";
    }
    void detects_prose_lines()
    {
        QFETCH(QString, encoding);
        const QStringList lines = prose_lines();
        QVERIFY(lines.size() >= 900);
        QStringList wrong;
        for (const QString& line : lines) {
            if (detected(encoded(line, qPrintable(encoding))) != encoding)
                wrong << line;
        }
        const double accuracy = 1.0 - double(wrong.size()) / double(lines.size());
        qInfo("%s: %d of %d lines right (%.1f%%)", qPrintable(encoding),
            int(lines.size() - wrong.size()), int(lines.size()), 100 * accuracy);
        QVERIFY2(accuracy >= 0.99, qPrintable("wrong: " + wrong.join(" | ")));
    }

    // Whole prose lines are plainly legacy in their encoding; English and Unicode never are.
    void plainly_legacy_prose_and_never_english()
    {
        for (const char* encoding : {"AnmolLipi", "Asees"}) {
            QStringList missed;
            int judged = 0;
            for (const QString& line : prose_lines()) {
                const QString legacy = encoded(line, encoding);
                if (std::count_if(legacy.begin(), legacy.end(),
                        [](QChar c) { return c.unicode() < 0x80 && c.isLetter(); })
                    < kPlainlyLegacyLetters)
                    continue;
                ++judged;
                if (plainly_legacy_encoding(legacy) != encoding)
                    missed << legacy;
            }
            qInfo(
                "%s: %d of %d lines plainly legacy", encoding, judged - int(missed.size()), judged);
            QVERIFY2(missed.size() * 100 <= judged, qPrintable(missed.join(" | ")));
        }
        const QString english[] = {
            "Dear Sir, I am writing to ask for leave on Monday.",
            "The quick brown fox jumps over the lazy dog",
            "Invoice 2024/17: total 1,250.00 EUR, due by 31 January",
            "Harpreet Kaur, 12 Mall Road, Ludhiana; harpreet.kaur@example.com",
            "Minutes of the meeting held on Tuesday in the district office",
            QStringLiteral("ਉਸ ਨੇ ਪ੍ਰਿਥਵੀ ਬਾਰੇ ਇੱਕ ਲੰਮਾ ਲੇਖ ਲਿਖਿਆ। and twenty English letters"),
        };
        for (const QString& text : english)
            QVERIFY2(plainly_legacy_encoding(text).empty(), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestScriptDetection)
#include "tst_script_detection.moc"
