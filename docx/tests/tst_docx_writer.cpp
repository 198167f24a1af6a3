// SPDX-License-Identifier: GPL-3.0-or-later
// The Word writer keeps every character that XML 1.0 can hold, U+FEFF included wherever it
// stands, and drops only the others, each line a paragraph: read back by the Word reader.
#include "docx_reader.h"
#include "docx_writer.h"

#include <QtTest>

using namespace tolmerin;

class TestDocxWriter : public QObject
{
    Q_OBJECT

private slots:
    void keeps_what_xml_can_hold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read_back");
        // What XML 1.0 cannot hold: C0 controls but tab, line feed and carriage return, U+FFFE,
        // U+FFFF and surrogates that are not in a pair.
        QString unholdable;
        for (char16_t c = 0; c < 0x20; ++c) {
            if (c != u'\t' && c != u'\n' && c != u'\r')
                unholdable += QChar(c);
        }
        unholdable += QChar(0xFFFE);
        unholdable += QChar(0xFFFF);
        unholdable += QChar(0xD800); // a high surrogate alone
        unholdable += QStringLiteral("x");
        unholdable += QChar(0xDC00); // a low surrogate alone
        QTest::newRow("unholdable") << "a" + unholdable + "b" << QStringLiteral("axb");
        // Each line a paragraph; the carriage return of CR LF is part of the line break.
        QTest::newRow("crlf") << QStringLiteral("a\r\nb") << QStringLiteral("a\nb");
        QTest::newRow("blank-line") << QStringLiteral("a\n\nb\n") << QStringLiteral("a\n\nb\n");
        // Read back as written. (QStringView: Qt's fromUtf16 and fromUtf8 drop a leading U+FEFF.)
        const std::pair<const char*, QStringView> kept[] = {
            {"feff-after-line-feed", u"a\n\uFEFFb"},
            {"feff-first", u"\uFEFF\u0A15"},
            {"feff-after-tab", u"a\t\uFEFF"},
            {"c1-controls", u"\u0080\u009F"},
            {"noncharacters", u"\uFDD0\uFFFD\U0010FFFF"},
            {"pairs", u"\U0001F4C4\U00010000"},
        };
        for (const auto& [name, text] : kept)
            QTest::newRow(name) << text.toString() << text.toString();
    }
    void keeps_what_xml_can_hold()
    {
        QFETCH(QString, text);
        QFETCH(QString, read_back);
        const QTemporaryDir folder;
        const QString path = folder.filePath("characters.docx");
        save_docx(path, text, RunStyle {"Raavi", 26});
        QCOMPARE(read_docx_paragraphs(path), read_back.split('\n'));
    }
};

QTEST_MAIN(TestDocxWriter)
#include "tst_docx_writer.moc"
