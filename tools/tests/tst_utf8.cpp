// SPDX-License-Identifier: GPL-3.0-or-later
// The strict UTF-8 codec: every kind of fault at its byte, agreement with Qt's codec on valid
// text, and decoding in blocks cut anywhere giving the same as decoding the whole.
#include "name_text.h"
#include "utf8.h"

#include <QtTest>
#include <random>

using namespace tolmerin;

class TestUtf8 : public QObject
{
    Q_OBJECT

private slots:
    void faults_are_found_at_their_byte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("byte");
        // clang-format off
        QTest::addRow("lone-continuation")  << QByteArray("k\xC3\xA9\x80z")        << 3;
        QTest::addRow("cut-at-the-end")     << QByteArray("ab\xE0\xA8")            << 2;
        QTest::addRow("overlong-two")       << QByteArray("\xC0\xAF")              << 0;
        QTest::addRow("overlong-three")     << QByteArray("abcdefgh\xE0\x80\xAF") << 8;
        QTest::addRow("surrogate")          << QByteArray("\xED\xA0\x80")          << 0;
        QTest::addRow("past-10FFFF")        << QByteArray("ok\xF4\x90\x80\x80")    << 2;
        QTest::addRow("no-lead")            << QByteArray("\xFF")                  << 0;
        QTest::addRow("ascii-after-lead")   << QByteArray("12345678\xE0\xA8 ")     << 8;
        // clang-format on
    }
    void faults_are_found_at_their_byte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, byte);
        const DecodedText decoded = decode_utf8(bytes.toStdString());
        QVERIFY(decoded.error);
        QCOMPARE(decoded.error->byte_offset, std::size_t(byte));
    }

    void agrees_with_qt_in_blocks_cut_anywhere()
    {
        std::mt19937 random(1224);
        for (int round = 0; round < 200; ++round) {
            std::u32string text;
            const int length = std::uniform_int_distribution<int>(0, 300)(random);
            for (int i = 0; i < length; ++i) {
                const int range = std::uniform_int_distribution<int>(0, 3)(random);
                const char32_t limits[] = {0x7F, 0x7FF, 0xFFFF, 0x10FFFF};
                auto c = char32_t(
                    std::uniform_int_distribution<std::uint32_t>(0, limits[range])(random));
                if (c >= 0xD800 && c <= 0xDFFF)
                    c = U'x';
                text += c;
            }
            const std::string bytes = encode_utf8(text);
            QCOMPARE(QByteArray::fromStdString(bytes), QString::fromStdU32String(text).toUtf8());

            std::u32string decoded;
            std::string waiting;
            std::optional<Utf8Error> error;
            for (std::size_t next = 0; next < bytes.size();) {
                const std::size_t block = std::uniform_int_distribution<std::size_t>(1, 9)(random);
                waiting += bytes.substr(next, block);
                next += block;
                waiting.erase(0, append_decoded_utf8(waiting, decoded, error));
                QVERIFY(!error);
            }
            QVERIFY(waiting.empty());
            QVERIFY(decoded == text);
        }
    }

    // A name comes back from its text byte for byte, UTF-8 or not, and is quoted with its bytes.
    void names_keep_their_bytes_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("quoted");
        // clang-format off
        QTest::addRow("latin-1")     << QByteArray("caf\xe9.txt")            << "\"caf\\xe9.txt\"";
        QTest::addRow("gurmukhi")    << QByteArray("\xe0\xa8\x95.txt")       << "\"\u0A15.txt\"";
        QTest::addRow("cut-letter")  << QByteArray("\xe0\xa8.txt")           << "\"\\xe0\\xa8.txt\"";
        QTest::addRow("emoji")       << QByteArray("\xf0\x9f\x93\xa8")        << "\"\U0001F4E8\"";
        QTest::addRow("surrogate")   << QByteArray("\xed\xb2\x80")           << "\"\\xed\\xb2\\x80\"";
        QTest::addRow("control")     << QByteArray("a\x1b\xff")              << "\"a\\x1b\\xff\"";
        // clang-format on
    }
    void names_keep_their_bytes()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, quoted);
        QCOMPARE(QByteArray::fromStdString(name_bytes(name_text(name.toStdString()))), name);
        QCOMPARE(QString::fromStdString(quoted_utf8(name.toStdString())), quoted);
        QCOMPARE(
            is_utf8_name(name.toStdString()), !QString::fromUtf8(name).contains(QChar(0xFFFD)));
    }
};

QTEST_APPLESS_MAIN(TestUtf8)
#include "tst_utf8.moc"
