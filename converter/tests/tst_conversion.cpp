// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion of words between encodings, the reordering of the vowel sign I, and mapper figures.
#include "compositions.h"
#include "mapper.h"
#include "punjabi_font_converter.h"
#include "registry.h"

#include <QtTest>

using namespace tolmerin;

namespace {

QString converted(const QString& text, const QString& from, const QString& to)
{
    return QString::fromStdU32String(PunjabiFontConverter().convert_font(
        text.toStdU32String(), from.toStdString(), to.toStdString()));
}

MapperConfig mapper_for(const char* to, const char* from)
{
    return get_mapper(
        *find_font_config(to), *find_font_config(from), compositions, moveAcrossChaSet);
}

QStringList texts_of(const std::vector<Piece>& pieces)
{
    QStringList texts;
    for (const Piece& piece : pieces)
        texts << QString::fromStdU32String(std::u32string(piece.view()));
    return texts;
}

} // namespace

class TestConversion : public QObject
{
    Q_OBJECT

private slots:
    void convert_font_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("expected");

        const QString kitab = QStringLiteral("\u0A15\u0A3F\u0A24\u0A3E\u0A2C");
        QTest::newRow("AnmolLipi:sihari") << kitab << "AnmolUni"
                                          << "AnmolLipi"
                                          << "ikqwb";
        QTest::newRow("Asees:sihari") << kitab << "AnmolUni"
                                      << "Asees"
                                      << "feskp";
        QTest::newRow("AnmolLipi:sihari-back") << "ikqwb"
                                               << "AnmolLipi"
                                               << "AnmolUni" << kitab;
        QTest::newRow("Asees:sihari-back") << "feskp"
                                           << "Asees"
                                           << "AnmolUni" << kitab;

        const QString prithvi = QStringLiteral("\u0A2A\u0A4D\u0A30\u0A3F\u0A25\u0A35\u0A40");
        QTest::newRow("AnmolLipi:subjoined-ra") << prithvi << "AnmolUni"
                                                << "AnmolLipi"
                                                << "ipRQvI";
        QTest::newRow("AnmolLipi:subjoined-ra-back") << "ipRQvI"
                                                     << "AnmolLipi"
                                                     << "AnmolUni" << prithvi;
        QTest::newRow("Asees:subjoined-ra") << prithvi << "AnmolUni"
                                            << "Asees"
                                            << "fgqEth";
        QTest::newRow("Asees:subjoined-ra-back") << "fgqEth"
                                                 << "Asees"
                                                 << "AnmolUni" << prithvi;

        QTest::newRow("AnmolLipi:cluster-key")
            << QStringLiteral("\u0A15\u0A4D\u0A30\u0A3F") << "AnmolUni"
            << "AnmolLipi"
            << "ikR";

        const QString fridge = QStringLiteral("\u0A2B\u0A3C\u0A4D\u0A30\u0A3F\u0A1C");
        QTest::newRow("AnmolLipi:nukta-greedy") << fridge << "AnmolUni"
                                                << "AnmolLipi"
                                                << "i&Rj";
        QTest::newRow("AnmolLipi:nukta-ra-glyph") << QStringLiteral("iP\u00AEj") << "AnmolLipi"
                                                  << "AnmolUni" << fridge;

        const QString likhia = QStringLiteral("\u0A32\u0A3F\u0A16\u0A3F\u0A06");
        QTest::newRow("AnmolLipi:two-sihari") << likhia << "AnmolUni"
                                              << "AnmolLipi"
                                              << "iliKAw";
        QTest::newRow("AnmolLipi:two-sihari-back") << "iliKAw"
                                                   << "AnmolLipi"
                                                   << "AnmolUni" << likhia;
        QTest::newRow("Asees:two-sihari-back") << "fbfynk"
                                               << "Asees"
                                               << "AnmolUni" << likhia;

        const QString onkar = QStringLiteral("\u0A74");
        QTest::newRow("AnmolLipi:ik-onkar") << onkar << "AnmolUni"
                                            << "AnmolLipi"
                                            << "<>";
        QTest::newRow("Asees:ik-onkar") << onkar << "AnmolUni"
                                        << "Asees" << QStringLiteral("\u00C5");
        QTest::newRow("AnmolLipi:ik-onkar-back") << "<>"
                                                 << "AnmolLipi"
                                                 << "AnmolUni" << onkar;
        QTest::newRow("AnmolLipi:ik-onkar-half") << "<"
                                                 << "AnmolLipi"
                                                 << "AnmolUni" << onkar;
        QTest::newRow("Asees:ik-onkar-back") << QStringLiteral("\u00C5") << "Asees"
                                             << "AnmolUni" << onkar;

        QTest::newRow("AnmolLipi:pass-through") << QStringLiteral("\u0A15 A") << "AnmolUni"
                                                << "AnmolLipi"
                                                << "k A";

        const QString digits = QStringLiteral("\u0A67\u0A68");
        QTest::newRow("GurbaniLipi:digits") << digits << "AnmolUni"
                                            << "GurbaniLipi"
                                            << "12";
        QTest::newRow("GurbaniLipi:digits-back") << "12"
                                                 << "GurbaniLipi"
                                                 << "AnmolUni"
                                                 << "12";
        QTest::newRow("AnmolLipi:digits") << digits << "AnmolUni"
                                          << "AnmolLipi" << QStringLiteral("\u00F1\u00F2");
        QTest::newRow("AnmolLipi:digits-back") << QStringLiteral("\u00F1\u00F2") << "AnmolLipi"
                                               << "AnmolUni" << digits;
        QTest::newRow("Satluj:shared-code-to-unicode")
            << QStringLiteral("\u00C7\u00D5") << "Satluj"
            << "AnmolUni" << QStringLiteral("\u0A15\u0A3F");
        QTest::newRow("Satluj:shared-code-to-AnmolLipi")
            << QStringLiteral("\u00C7\u00D5") << "Satluj"
            << "AnmolLipi" << QStringLiteral("\u00C7k");

        QTest::newRow("AnmolLipi:bindi") << "N"
                                         << "AnmolLipi"
                                         << "AnmolUni" << QStringLiteral("\u0A02");
        QTest::newRow("AnmolLipi:bindi-glyph") << QStringLiteral("\u02C6") << "AnmolLipi"
                                               << "AnmolUni" << QStringLiteral("\u0A02");

        QTest::newRow("AnmolUni:same-encoding") << QStringLiteral("\u0A05\u0A3E") << "AnmolUni"
                                                << "AnmolUni" << QStringLiteral("\u0A06");
        QTest::newRow("legacy-to-legacy") << "ikqwb"
                                          << "AnmolLipi"
                                          << "Asees"
                                          << "feskp";

        QTest::newRow("AnmolLipi:sihari-first") << QStringLiteral("\u0A3F\u0A15") << "AnmolUni"
                                                << "AnmolLipi"
                                                << "ik";
        QTest::newRow("AnmolLipi:sihari-after-move-across")
            << QStringLiteral("\u0A4D\u0A30\u0A3F") << "AnmolUni"
            << "AnmolLipi"
            << "iR";
        QTest::newRow("AnmolLipi:held-at-end") << "i"
                                               << "AnmolLipi"
                                               << "AnmolUni" << QStringLiteral("\u0A3F");
        QTest::newRow("AnmolLipi:held-then-end") << "ik"
                                                 << "AnmolLipi"
                                                 << "AnmolUni" << QStringLiteral("\u0A15\u0A3F");

        for (const char* name : {"Unicode", "AmritLipi", "AmarLipi"}) {
            QTest::addRow("unregistered-source:%s", name) << "ikqwb" << name << "AnmolUni"
                                                          << "ikqwb";
            QTest::addRow("unregistered-target:%s", name) << kitab << "AnmolUni" << name << kitab;
        }
        QTest::newRow("beyond-bmp-passes-through")
            << QStringLiteral("\u0A15\U0001F600\u0A3F") << "AnmolUni"
            << "AnmolLipi" << QStringLiteral("ki\U0001F600");
    }
    void convert_font()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, expected);
        QCOMPARE(converted(text, from, to), expected);
    }

    // Each output code point names the input position of the match that gave it, moved signs
    // included, so that a caller can give every part of the result back to where it came from.
    void origins_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QList<int>>("expected");
        // clang-format off
        QTest::newRow("sihari-moves-left")  << QStringLiteral("\u0A15\u0A3F\u0A24\u0A3E\u0A2C")
                                            << "AnmolUni"  << "AnmolLipi" << QList<int> {1, 0, 2, 3, 4};
        QTest::newRow("sihari-moves-right") << "ikqwb"    << "AnmolLipi" << "AnmolUni"  << QList<int> {1, 0, 2, 3, 4};
        QTest::newRow("across-subjoined")   << QStringLiteral("\u0A2A\u0A4D\u0A30\u0A3F")
                                            << "AnmolUni"  << "AnmolLipi" << QList<int> {3, 0, 1};
        QTest::newRow("one-key-two-chars")  << "<>"       << "AnmolLipi" << "AnmolUni"  << QList<int> {0};
        QTest::newRow("one-char-two-out")   << QStringLiteral("\u00AE")
                                            << "AnmolLipi" << "AnmolUni"  << QList<int> {0, 0, 0};
        QTest::newRow("unregistered")       << "ab"       << "AmritLipi" << "AnmolUni"  << QList<int> {0, 1};
        // clang-format on
    }
    void origins()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QList<int>, expected);
        std::vector<std::size_t> origins;
        const std::u32string input = text.toStdU32String();
        const std::u32string output = PunjabiFontConverter().convert_font(
            input, from.toStdString(), to.toStdString(), origins);
        QCOMPARE(output,
            PunjabiFontConverter().convert_font(input, from.toStdString(), to.toStdString()));
        QCOMPARE(QList<int>(origins.begin(), origins.end()), expected);
    }

    void empty_text_converts_to_empty_text_for_every_pair()
    {
        for (const RegisteredFont& from : fontConvertorConfigs) {
            for (const RegisteredFont& to : fontConvertorConfigs)
                QVERIFY(PunjabiFontConverter().convert_font(U"", from.name, to.name).empty());
        }
    }

    void mapper_figures_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<QStringList>("moveLeft");
        QTest::addColumn<QStringList>("moveRight");
        QTest::addColumn<int>("moveAcross");
        QTest::newRow("AnmolUni->AnmolLipi")
            << "AnmolLipi"
            << "AnmolUni" << 139 << 4 << QStringList {"i"} << QStringList {} << 19;
        QTest::newRow("AnmolLipi->AnmolUni") << "AnmolUni"
                                             << "AnmolLipi" << 162 << 4 << QStringList {}
                                             << QStringList {QStringLiteral("\u0A3F")} << 9;
    }
    void mapper_figures()
    {
        QFETCH(QString, to);
        QFETCH(QString, from);
        QFETCH(int, keys);
        QFETCH(int, maxWidth);
        QFETCH(QStringList, moveLeft);
        QFETCH(QStringList, moveRight);
        QFETCH(int, moveAcross);
        const MapperConfig mapper = mapper_for(to.toLatin1(), from.toLatin1());
        QCOMPARE(int(mapper.mapper.size()), keys);
        QCOMPARE(int(mapper.maxWidth), maxWidth);
        QCOMPARE(texts_of(mapper.moveLeftChars), moveLeft);
        QCOMPARE(texts_of(mapper.moveRightChars), moveRight);
        QCOMPARE(int(mapper.moveAcrossCharacters.size()), moveAcross);
    }

    void mapper_width_from_asees_is_three()
    {
        QCOMPARE(int(mapper_for("AnmolUni", "Asees").maxWidth), 3);
    }

    void every_registered_pair_has_a_sound_mapper()
    {
        for (const RegisteredFont& from : fontConvertorConfigs) {
            for (const RegisteredFont& to : fontConvertorConfigs) {
                const MapperConfig mapper
                    = get_mapper(to.config, from.config, compositions, moveAcrossChaSet);
                QVERIFY(mapper.mapper.size() >= 99 && mapper.mapper.size() <= 176);
                QVERIFY(mapper.maxWidth == 3 || mapper.maxWidth == 4);
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestConversion)
#include "tst_conversion.moc"
