// SPDX-License-Identifier: GPL-3.0-or-later
// Plain text files read as their bytes say: UTF-8 and UTF-16 as they stand, legacy text (saved as
// UTF-8 or in the ANSI code page) converted from the encoding it plainly is in, English never.
#include "document_reader.h"

#include <QTemporaryDir>
#include <QtTest>
#include <font_encodings.h>
#include <punjabi_font_converter.h>

using namespace tolmerin;

namespace {

const QString kLetter = QStringLiteral("ਸ੍ਰੀਮਾਨ ਜੀ, ਮੈਨੂੰ ਸੋਮਵਾਰ ਦੀ ਛੁੱਟੀ ਦਿੱਤੀ ਜਾਵੇ।\nਧੰਨਵਾਦ ਸਹਿਤ");

QByteArray utf16(const QString& text, bool little_endian)
{
    QByteArray bytes = little_endian ? "\xFF\xFE" : "\xFE\xFF";
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes.append(little_endian ? low : high).append(little_endian ? high : low);
    }
    return bytes;
}

QString legacy(const QString& text, const char* encoding)
{
    return QString::fromStdU32String(
        PunjabiFontConverter().convert_font(text.toStdU32String(), "AnmolUni", encoding));
}

// The letter's legacy text as Windows saves it: its one character beyond Latin-1, the "ƒ" of
// ਨੂੰ, is 0x83 there.
QByteArray in_ansi(QString text)
{
    return text.replace(QChar(0x0192), QChar(0x83)).toLatin1();
}

} // namespace

class TestTextFile : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void read_as_the_bytes_say_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("remark");
        const QString english = "Dear Sir, please grant me leave on Monday.\nYours faithfully";
        QTest::newRow("utf-8") << kLetter.toUtf8() << kLetter << "";
        QTest::newRow("utf-8-with-mark") << "\xEF\xBB\xBF" + kLetter.toUtf8() << kLetter << "";
        QTest::newRow("utf-16le") << utf16(kLetter, true) << kLetter << "";
        QTest::newRow("utf-16be") << utf16(kLetter, false) << kLetter << "";
        QTest::newRow("english") << english.toUtf8() << english << "";
        QTest::newRow("english-in-ansi")
            << QByteArray("Caf\xE9 menu \x96 today\x85 and tomorrow, please")
            << QStringLiteral("Café menu – today… and tomorrow, please") << "";
        const QString converted = QStringLiteral("converted from %1, the encoding it reads in");
        QTest::newRow("anmollipi-in-ansi")
            << in_ansi(legacy(kLetter, "AnmolLipi")) << kLetter << converted.arg("AnmolLipi");
        QTest::newRow("asees-in-utf-8")
            << legacy(kLetter, "Asees").toUtf8() << kLetter << converted.arg("Asees");
    }
    void read_as_the_bytes_say()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QString, remark);
        QFile file(dir.filePath(QStringLiteral("%1.txt").arg(QTest::currentDataTag())));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        QString told;
        ReadProgress progress;
        progress.remark = [&told](const QString& said) { told = said; };
        QCOMPARE(read_text(file.fileName(), PunjabiFontConverter(), FontEncodings(), progress)
                     .normalized(QString::NormalizationForm_C),
            text.normalized(QString::NormalizationForm_C));
        QCOMPARE(told, remark);
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_text_file.moc"
