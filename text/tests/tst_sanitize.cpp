// SPDX-License-Identifier: GPL-3.0-or-later
// sanitize_unicode: NFC, space-like characters, whitespace collapsed into one line; and its form
// that keeps lines.
#include "sanitize.h"

#include <QtTest>

using namespace tolmerin;

class TestSanitize : public QObject
{
    Q_OBJECT

private slots:
    void sanitize_unicode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("only-blanks")
            << QStringLiteral(" \n\r\t\u200D\u200C\u200B\u2060\u00A0\uFEFF\u00AD\u2029 ")
            << QString();
        QTest::newRow("two-words") << QStringLiteral("  \u0A15\u0A3F\u00A0\n\u0A16\n")
                                   << QStringLiteral("\u0A15\u0A3F \u0A16");
        QTest::newRow("paragraphs-become-one-line")
            << QStringLiteral("one\n\ntwo\u2029three") << "one two three";
        QTest::newRow("zero-width-joiner-splits")
            << QStringLiteral("\u0A15\u200D\u0A16") << QStringLiteral("\u0A15 \u0A16");
        QTest::newRow("soft-hyphen-splits") << QStringLiteral("ab\u00ADcd") << "ab cd";
        QTest::newRow("all-whitespace-kinds") << QStringLiteral(
            "a\u000Bb\u000Cc\u001Cd\u001Fe\u0085f\u1680g\u2000h\u200Ai\u2028j"
            "\u202Fk\u205Fl\u3000m") << "a b c d e f g h i j k l m";
        QTest::newRow("nukta-letter-decomposes")
            << QStringLiteral("\u0A5B") << QStringLiteral("\u0A1C\u0A3C");
        for (const char16_t letter : {u'\u0A33', u'\u0A36', u'\u0A59', u'\u0A5A', u'\u0A5E'}) {
            const QString precomposed(QChar {letter});
            QTest::addRow("nukta-letter-U+%04X", unsigned(letter))
                << precomposed << precomposed.normalized(QString::NormalizationForm_D);
        }
        QTest::newRow("aa-stays-two")
            << QStringLiteral("\u0A05\u0A3E") << QStringLiteral("\u0A05\u0A3E");
        QTest::newRow("composes-latin") << QStringLiteral("e\u0301") << QStringLiteral("\u00E9");
        QTest::newRow("emoji-kept")
            << QStringLiteral(" \U0001F600\u00A0\u0A15 ") << QStringLiteral("\U0001F600 \u0A15");
    }
    void sanitize_unicode()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(tolmerin::sanitize_unicode(text), expected);
    }

    void sanitize_unicode_lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("only-blanks") << QStringLiteral(" \n\r\n\u2029 \t") << QString();
        QTest::newRow("lines-kept-and-trimmed")
            << QStringLiteral("  Dear Sir,  \n\u0A15\u0A3F\u00A0 \u0A16 \n")
            << QStringLiteral("Dear Sir,\n\u0A15\u0A3F \u0A16");
        QTest::newRow("every-break-one-line-feed")
            << QStringLiteral("a\r\nb\rc\u2028d\u2029e\u000Bf\u000Cg\u0085h")
            << "a\nb\nc\nd\ne\nf\ng\nh";
        QTest::newRow("one-blank-line-between-paragraphs")
            << QStringLiteral("one\n\n\n  \n\r\n\r\ntwo\n\nthree") << "one\n\ntwo\n\nthree";
        QTest::newRow("crlf-blank-line") << QStringLiteral("one\r\n\r\ntwo") << "one\n\ntwo";
        QTest::newRow("tabs-and-space-likes-in-a-line")
            << QStringLiteral("a\t\tb\u200Bc\u00ADd") << "a b c d";
        QTest::newRow("nfc-across-lines")
            << QStringLiteral("e\u0301\n\u0A5B") << QStringLiteral("\u00E9\n\u0A1C\u0A3C");
    }
    void sanitize_unicode_lines()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(tolmerin::sanitize_unicode_lines(text), expected);
        QCOMPARE(tolmerin::sanitize_unicode_lines(expected), expected); // its own fixed point
        QCOMPARE(tolmerin::sanitize_unicode(text), tolmerin::sanitize_unicode(expected));
    }

    // The nukta letters, which NFC decomposes, come out as Qt's normalization gave them.
    void agrees_with_qt_normalization_on_nukta_letters()
    {
        const QString texts[] = {
            QStringLiteral("\u0A5B\u0A3E\u0A59\u0A4D\u0A30\u0A36\u0A3C\u0A33\u0A5A\u0A5E"),
            QStringLiteral("\u0A2C\u0A3E\u0A5B\u0A3E\u0A30e\u0301\u0A5E\u0A3C\u0A3C"),
        };
        for (const QString& text : texts)
            QCOMPARE(
                tolmerin::sanitize_unicode(text), text.normalized(QString::NormalizationForm_C));
    }
};

QTEST_GUILESS_MAIN(TestSanitize)
#include "tst_sanitize.moc"
