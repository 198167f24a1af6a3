// SPDX-License-Identifier: GPL-3.0-or-later
// The chunked converter cuts a text only where converting the pieces apart gives, joined, the
// whole text's conversion: random texts with line feeds at random places over every pair of
// encodings, cut as a stream of random blocks cuts them, against the reference converter.
#include "chunked_converter.h"
#include "random_text.h"
#include "reference_converter.h"
#include "registry.h"

#include <QtTest>

using namespace tolmerin;

Q_DECLARE_METATYPE(tolmerin::RandomTextKind)

namespace {

// Converts text as a stream would: blocks of random size arrive, each time the text up to the last
// cut is converted and the rest waits for the next block.
std::u32string converted_in_chunks(
    const ChunkedConverter& converter, std::u32string_view text, std::mt19937& random)
{
    std::u32string converted;
    std::u32string waiting;
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t block = std::uniform_int_distribution<std::size_t>(1, 64)(random);
        waiting += text.substr(next, block);
        next += block;
        const std::size_t cut = converter.last_cut(waiting);
        converted += converter.convert(std::u32string_view(waiting).substr(0, cut));
        waiting.erase(0, cut);
    }
    return converted + converter.convert(waiting);
}

QString code_points(std::u32string_view text)
{
    QStringList hex;
    for (char32_t c : text)
        hex << QString::number(std::uint32_t(c), 16).toUpper();
    return hex.join(' ');
}

} // namespace

class TestChunkedConversion : public QObject
{
    Q_OBJECT

private slots:
    void chunks_join_to_the_whole_data()
    {
        QTest::addColumn<RandomTextKind>("kind");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        const std::pair<RandomTextKind, const char*> kinds[] = {
            {RandomTextKind::GurmukhiWords, "words"},
            {RandomTextKind::EncodingCharacters, "characters"},
            {RandomTextKind::TableCodePoints, "code-points"},
            {RandomTextKind::Latin1, "latin1"},
        };
        for (const RegisteredFont& from : fontConvertorConfigs) {
            for (const RegisteredFont& to : fontConvertorConfigs) {
                for (const auto& [kind, kind_name] : kinds) {
                    const QString source
                        = QString::fromUtf8(from.name.data(), int(from.name.size()));
                    const QString target = QString::fromUtf8(to.name.data(), int(to.name.size()));
                    QTest::addRow("%s>%s:%s", qPrintable(source), qPrintable(target), kind_name)
                        << kind << source << target;
                }
            }
        }
        QTest::addRow("unregistered") << RandomTextKind::Latin1 << "Unicode"
                                      << "AnmolLipi";
    }
    void chunks_join_to_the_whole()
    {
        QFETCH(RandomTextKind, kind);
        QFETCH(QString, from);
        QFETCH(QString, to);
        const std::string source = from.toStdString();
        const std::string target = to.toStdString();
        const ChunkedConverter converter(source, target);
        const FontConfig* config = find_font_config(source);
        const CodeArray& codes = (config ? config : find_font_config("AnmolLipi"))->characterCodes;
        const bool registered = config != nullptr;
        const reference::MapperConfig plain = reference::get_mapper(
            registered ? target : "AnmolLipi", registered ? source : "AnmolLipi");
        std::mt19937 random(std::uint32_t(qHash(QString(QTest::currentDataTag()))));
        for (int i = 0; i < 15; ++i) {
            std::u32string text = random_text(random, kind, codes, 300);
            if (kind == RandomTextKind::GurmukhiWords)
                text = reference::convert_font(text, kUnicodeEncoding, source).text;
            text = with_random_line_feeds(random, text, 6);
            const std::u32string whole
                = registered ? reference::convert_string_using_mapper(plain, text).text : text;
            const std::u32string chunked = converted_in_chunks(converter, text, random);
            if (chunked != whole)
                QFAIL(qPrintable("input " + code_points(text) + "\n  chunked "
                    + code_points(chunked) + "\n  whole   " + code_points(whole)));
        }
    }

    // Where the rule refuses to cut, cutting would change the result.
    void a_held_sign_jumps_the_line_feed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("line_feed");
        // "i" is held for the next piece, which is the line feed; "R" is a move-across piece of
        // the Unicode target, so the sign only lands after "k".
        QTest::addRow("AnmolLipi:line-feed") << "i\nRk"
                                             << "AnmolLipi" << 1;
        QTest::addRow("AnmolLipi:space") << "ki Rk"
                                         << "AnmolLipi" << 2;
        QTest::addRow("Unicode-sign-unmatched") << QStringLiteral("\u0A3F\nRk") << "AnmolLipi" << 1;
    }
    void a_held_sign_jumps_the_line_feed()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(int, line_feed);
        const std::u32string input = text.toStdU32String();
        const std::string source = from.toStdString();
        const ChunkedConverter converter(source, kUnicodeEncoding);
        QVERIFY(!converter.is_cut(input, std::size_t(line_feed)));
        QCOMPARE(converter.last_cut(input), std::size_t(0));
        const std::u32string whole = reference::convert_font(input, source, kUnicodeEncoding).text;
        const std::u32string apart
            = converter.convert(std::u32string_view(input).substr(0, std::size_t(line_feed)))
            + converter.convert(std::u32string_view(input).substr(std::size_t(line_feed)));
        QVERIFY(apart != whole);
        QCOMPARE(converter.convert(input), whole);
    }

    void cuts_before_a_line_feed_or_space_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("cut");
        QTest::addRow("line-feed") << "ik\nqwb"
                                   << "AnmolLipi"
                                   << "AnmolUni" << 2;
        QTest::addRow("last-of-two") << "k q\nb"
                                     << "AnmolLipi"
                                     << "AnmolUni" << 3;
        QTest::addRow("none") << "ikqwb"
                              << "AnmolLipi"
                              << "AnmolUni" << 0;
        QTest::addRow("not-at-the-start") << "\nk"
                                          << "AnmolLipi"
                                          << "AnmolUni" << 0;
        // To a legacy target nothing is held, so even a sign before the line feed allows a cut.
        QTest::addRow("sign-to-legacy")
            << QStringLiteral("\u0A15\u0A3F\n\u0A3F\u0A15") << "AnmolUni"
            << "AnmolLipi" << 2;
    }
    void cuts_before_a_line_feed_or_space()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, cut);
        const ChunkedConverter converter(from.toStdString(), to.toStdString());
        QCOMPARE(converter.last_cut(text.toStdU32String()), std::size_t(cut));
    }
};

QTEST_APPLESS_MAIN(TestChunkedConversion)
#include "tst_chunked_conversion.moc"
