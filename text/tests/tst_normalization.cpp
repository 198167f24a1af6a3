// SPDX-License-Identifier: GPL-3.0-or-later
// sanitize_unicode normalizes with ICU; its NFC must stay exactly what Qt's was, on prose, on the
// Unicode Consortium's conformance file and on the texts that made Qt's normalization quadratic.
#include "normalization_test_file.h"
#include "sanitize.h"

#include <QtTest>

using namespace tolmerin;

namespace {

// Whether sanitize_unicode would change text for a reason other than normalization.
bool has_separator(const QString& text)
{
    static const QString space_like = QStringLiteral("\u200B\u200C\u200D\u2060\uFEFF\u00AD");
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.isSpace() || (c.unicode() >= 0x1C && c.unicode() <= 0x1F)
            || space_like.contains(c);
    });
}

bool in_checked_scripts(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u <= 0x00FF || (u >= 0x0900 && u <= 0x097F) || (u >= 0x0A00 && u <= 0x0A7F);
    });
}

QString from_code_points(const QByteArray& field)
{
    QString text;
    for (const QByteArray& hex : field.simplified().split(' ')) {
        const char32_t c = char32_t(hex.toUInt(nullptr, 16));
        text += QString::fromUcs4(&c, 1);
    }
    return text;
}

// Qt 5 knows an older Unicode than ICU: characters assigned since then are left out.
bool known_to_qt(const QString& text)
{
    const QVector<uint> code_points = text.toUcs4();
    return std::none_of(code_points.begin(), code_points.end(),
        [](uint c) { return QChar::unicodeVersion(c) == QChar::Unicode_Unassigned; });
}

} // namespace

class TestNormalization : public QObject
{
    Q_OBJECT

private slots:
    void agrees_with_qt_data()
    {
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("nukta-letters")           << QStringLiteral("\u0A5B\u0A3E\u0A59\u0A4D\u0A30\u0A36\u0A3C\u0A33\u0A5A\u0A5E");
        QTest::newRow("nukta-letters-and-latin") << QStringLiteral("\u0A2C\u0A3E\u0A5B\u0A3E\u0A30e\u0301\u0A5E\u0A3C\u0A3C");
        QTest::newRow("nukta-virama-alternating") << QStringLiteral("\u0A3C\u0A4D").repeated(300);
        QTest::newRow("letter-then-long-marks")  << QStringLiteral("\u0A15") + QStringLiteral("\u0A4D\u0A3C").repeated(300) + QStringLiteral("\u0A3E");
        QTest::newRow("U+0958-repeated")         << QStringLiteral("\u0958").repeated(300);
        QTest::newRow("U+0F73-repeated")         << QStringLiteral("\u0F73").repeated(300);
        QTest::newRow("composing-long-run")      << QStringLiteral("e") + QStringLiteral("\u0316\u0301").repeated(200) + QStringLiteral("a\u0308\u0304");
        QTest::newRow("supplementary-marks")     << QStringLiteral("\U0001D165\U0001D16D\u0301").repeated(100);
        QTest::newRow("lone-surrogates")         << QStringLiteral("a") + QStringLiteral("\u0301\u0316").repeated(50) + QChar(0xD800) + QStringLiteral("\u0316\u0301").repeated(50) + QChar(0xDC00) + QStringLiteral("\u0301");
        QTest::newRow("hangul")                  << QStringLiteral("\u1100\u1161\u11A8\uAC00\u11A8").repeated(50);
        // clang-format on
    }
    void agrees_with_qt()
    {
        QFETCH(QString, text);
        QCOMPARE(sanitize_unicode(text), text.normalized(QString::NormalizationForm_C));
    }

    void agrees_with_qt_on_prose()
    {
        QFile file(qEnvironmentVariable("TOLMERIN_PROSE"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString prose = QString::fromUtf8(file.readAll());
        const QStringList words
            = prose.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        QVERIFY(words.size() > 1000);
        for (const QString& word : words) {
            const QString decomposed = word.normalized(QString::NormalizationForm_D);
            for (const QString& text : {word, decomposed})
                QCOMPARE(sanitize_unicode(text), text.normalized(QString::NormalizationForm_C));
        }
    }

    // Every line of the conformance file whose source holds a Latin-1, Devanagari or Gurmukhi
    // character.
    void agrees_with_qt_on_the_conformance_file()
    {
        const QByteArray file = normalization_test_file();
        QVERIFY2(!file.isEmpty(), "NormalizationTest.txt (Debian's unicode-data) is missing");
        int checked = 0;
        for (const QByteArray& line : file.split('\n')) {
            if (line.isEmpty() || line.startsWith('#') || line.startsWith('@'))
                continue;
            const QString source = from_code_points(line.left(line.indexOf(';')));
            if (!in_checked_scripts(source) || has_separator(source) || !known_to_qt(source))
                continue;
            const QString expected = source.normalized(QString::NormalizationForm_C);
            if (sanitize_unicode(source) != expected)
                QFAIL(qPrintable(QStringLiteral("line \"%1\"").arg(QString::fromUtf8(line))));
            ++checked;
        }
        qInfo("%d lines checked", checked);
        QVERIFY(checked > 1000);
    }
};

QTEST_GUILESS_MAIN(TestNormalization)
#include "tst_normalization.moc"
