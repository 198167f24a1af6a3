// SPDX-License-Identifier: GPL-3.0-or-later
// The code arrays and the registry: lengths, stored zeros, shared and overwritten codes.
#include "code_array.h"
#include "registry.h"

#include <QtTest>

using namespace tolmerin;

namespace {

const CodeArray& codes_of(const char* name)
{
    const FontConfig* config = find_font_config(name);
    if (config == nullptr)
        qFatal("%s is not registered", name);
    return config->characterCodes;
}

bool same_codes(const CodeArray& a, const CodeArray& b)
{
    if (a.length != b.length)
        return false;
    for (std::size_t slot = 0; slot < a.length; ++slot) {
        if (a.element[slot] != b.element[slot])
            return false;
    }
    return true;
}

} // namespace

class TestEncodingTables : public QObject
{
    Q_OBJECT

private slots:
    void registry_holds_ten_names_in_order()
    {
        QStringList names;
        for (const RegisteredFont& font : fontConvertorConfigs)
            names << QString::fromLatin1(font.name.data(), int(font.name.size()));
        QCOMPARE(names,
            QStringList({"Arial Unicode MS", "AnmolUni", "AnmolLipi", "DrChatrikWeb", "Awaze",
                "Satluj", "Asees", "Joy", "GurbaniLipi", "GurmukhiLys020"}));
    }

    void code_array_length_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("length");
        for (const char* name : {"Arial Unicode MS", "AnmolUni", "AnmolLipi", "DrChatrikWeb",
                 "GurbaniLipi", "GurmukhiLys020"})
            QTest::newRow(name) << name << 174;
        QTest::newRow("Asees") << "Asees" << 175;
        QTest::newRow("Satluj") << "Satluj" << 183;
        QTest::newRow("Awaze") << "Awaze" << 185;
        QTest::newRow("Joy") << "Joy" << 187;
    }
    void code_array_length()
    {
        QFETCH(QString, name);
        QFETCH(int, length);
        QCOMPARE(int(codes_of(name.toLatin1()).length), length);
    }

    void slot_codes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("code"); // 0: the slot has no code
        QTest::newRow("AnmolLipi:KA") << "AnmolLipi" << 27 << 107;
        QTest::newRow("AnmolLipi:U-empty") << "AnmolLipi" << 12 << 0;
        QTest::newRow("AnmolLipi:past-end") << "AnmolLipi" << 174 << 0;
        QTest::newRow("Awaze:KA") << "Awaze" << 27 << 99;
        QTest::newRow("Asees:KA") << "Asees" << 27 << 101;
        QTest::newRow("Awaze:stored-zero-183") << "Awaze" << 183 << 0;
        QTest::newRow("Awaze:stored-zero-184") << "Awaze" << 184 << 0;
        QTest::newRow("Satluj:stored-zero-180") << "Satluj" << 180 << 0;
        QTest::newRow("Satluj:stored-zero-181") << "Satluj" << 181 << 0;
        QTest::newRow("Satluj:stored-zero-182") << "Satluj" << 182 << 0;
        QTest::newRow("Joy:digit-one-variant") << "Joy" << 128 << 73;
        QTest::newRow("GurbaniLipi:digit-one-variant") << "GurbaniLipi" << 128 << 0;
        QTest::newRow("GurbaniLipi:digit-zero") << "GurbaniLipi" << 126 << 48;
        QTest::newRow("GurbaniLipi:ascii-zero") << "GurbaniLipi" << 137 << 48;
        QTest::newRow("GurbaniLipi:digit-one") << "GurbaniLipi" << 127 << 49;
        QTest::newRow("AnmolLipi:digit-zero") << "AnmolLipi" << 126 << 250;
        QTest::newRow("Joy:highest-slot") << "Joy" << 186 << 731;
        QTest::newRow("DrChatrikWeb:addak-bindi") << "DrChatrikWeb" << 92 << 2561;
    }
    void slot_codes()
    {
        QFETCH(QString, name);
        QFETCH(int, slot);
        QFETCH(int, code);
        const CodeArray& codes = codes_of(name.toLatin1());
        QCOMPARE(codes.has_code(std::size_t(slot)), code != 0);
        if (code != 0)
            QCOMPARE(int(codes.code(std::size_t(slot))), code);
    }

    void stored_zeros_are_kept_as_elements()
    {
        QCOMPARE(codes_of("Awaze").element[183], 0);
        QCOMPARE(codes_of("Satluj").element[182], 0);
        QCOMPARE(codes_of("AnmolLipi").element[12], nil);
    }

    void slot_153_has_no_code_anywhere()
    {
        for (const RegisteredFont& font : fontConvertorConfigs)
            QVERIFY(!font.config.characterCodes.has_code(153));
    }

    void unicode_only_slots()
    {
        for (int slot : {87, 93, 119, 12, 14, 18, 19, 20, 22, 23}) {
            for (const RegisteredFont& font : fontConvertorConfigs) {
                const bool is_unicode = font.name == "AnmolUni" || font.name == "Arial Unicode MS";
                QCOMPARE(font.config.characterCodes.has_code(std::size_t(slot)), is_unicode);
            }
        }
    }

    void aliases_have_equal_configurations()
    {
        QVERIFY(same_codes(codes_of("AnmolUni"), codes_of("Arial Unicode MS")));
        QVERIFY(same_codes(codes_of("AnmolLipi"), codes_of("GurmukhiLys020")));
        QVERIFY((find_font_config("AnmolUni")->moveRightCharacters == FixedList<Slot, 1> {97}));
        QVERIFY(find_font_config("AnmolLipi")->moveRightCharacters.empty());
    }

    void gurbani_lipi_differs_from_anmol_lipi_only_in_digits()
    {
        const CodeArray& anmol = codes_of("AnmolLipi");
        const CodeArray& gurbani = codes_of("GurbaniLipi");
        QList<int> differing;
        for (std::size_t slot = 0; slot < anmol.length; ++slot) {
            if (anmol.element[slot] != gurbani.element[slot])
                differing << int(slot);
        }
        QCOMPARE(differing, QList<int>({126, 127, 129, 130, 131, 132, 133, 134, 135, 136}));
    }

    void unregistered_names_have_no_configuration()
    {
        for (const char* name :
            {"Unicode", "AmritLipi", "AmarLipi", "anmollipi", "ANMOLLIPI", "Arial Unicode MS ", ""})
            QVERIFY2(find_font_config(name) == nullptr, name);
    }

    void make_codes_later_tables_win()
    {
        QCOMPARE(int(make_codes({anmolMapping, gurbaniLipi}).code(127)), 49);
        QCOMPARE(int(make_codes({gurbaniLipi, anmolMapping}).code(127)), 241);
    }

    void make_codes_without_tables_gives_one_empty_element()
    {
        const CodeArray codes = make_codes({});
        QCOMPARE(int(codes.length), 1);
        QCOMPARE(codes.element[0], nil);
    }
};

QTEST_APPLESS_MAIN(TestEncodingTables)
#include "tst_encoding_tables.moc"
