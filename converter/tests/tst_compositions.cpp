// SPDX-License-Identifier: GPL-3.0-or-later
// The composition table: its assembly from the pieces and which alternatives each encoding writes.
#include "compositions.h"
#include "mapper.h"
#include "registry.h"

#include <QtTest>

using namespace tolmerin;

namespace {

QList<int> slots_of(const Alternative& alternative)
{
    QList<int> slot_list;
    for (Slot slot : alternative)
        slot_list << slot;
    return slot_list;
}

// The slot_list of the group's first alternative that name can write, or an empty list.
QList<int> first_valid(int group, const char* name)
{
    const CodeArray& codes = find_font_config(name)->characterCodes;
    for (const Alternative& alternative : compositions[std::size_t(group)]) {
        if (std::all_of(alternative.begin(), alternative.end(),
                [&](Slot slot) { return codes.has_code(slot); }))
            return slots_of(alternative);
    }
    return {};
}

QList<int> codes_of(const Piece& piece)
{
    QList<int> codes;
    for (char32_t c : piece.view())
        codes << int(c);
    return codes;
}

} // namespace

class TestCompositions : public QObject
{
    Q_OBJECT

private slots:
    void table_has_72_groups_and_196_alternatives()
    {
        std::size_t alternatives = 0;
        for (const CompositionGroup& group : compositions)
            alternatives += group.size();
        QCOMPARE(compositions.size(), std::size_t(72));
        QCOMPARE(alternatives, std::size_t(196));
    }

    void pieces_stand_at_their_places()
    {
        for (std::size_t i = 0; i < std::size(moveAcrossChaSet); ++i)
            QVERIFY(compositions[i] == moveAcrossChaSet[i]);
        QVERIFY(compositions[9] == ikOnkarVersion1);
        QVERIFY(compositions[10] == ikOnkarVersion2);
        QVERIFY(compositions[11] == ikOnkarVersion3);
        QVERIFY(compositions[64] == compositions[26]);
        QCOMPARE(compositions[46].size(), std::size_t(3));
        for (std::size_t i = 0; i < 3; ++i)
            QVERIFY(compositions[46][i] == compositions[9][i]);
    }

    void group_12_joins_the_ik_onkar_forms()
    {
        QList<QList<int>> alternatives;
        for (const Alternative& alternative : compositions[12])
            alternatives << slots_of(alternative);
        QCOMPARE(alternatives,
            QList<QList<int>>(
                {{0}, {1, 2}, {1}, {127, 9}, {3}, {4, 5}, {4}, {127, 10}, {6}, {7}, {8}}));
    }

    void first_valid_alternative_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("slot_list");
        for (const char* name : {"AnmolUni", "Satluj", "Asees", "Joy"})
            QTest::addRow("9:%s", name) << 9 << name << QList<int> {0};
        for (const char* name : {"AnmolLipi", "GurbaniLipi", "GurmukhiLys020", "DrChatrikWeb"})
            QTest::addRow("9:%s", name) << 9 << name << QList<int> {1, 2};
        QTest::newRow("9:Awaze") << 9 << "Awaze" << QList<int> {127, 9};
        for (const char* name : {"AnmolUni", "DrChatrikWeb", "Satluj", "Joy"})
            QTest::addRow("10:%s", name) << 10 << name << QList<int> {};
        for (const char* name : {"AnmolLipi", "GurbaniLipi", "GurmukhiLys020"})
            QTest::addRow("10:%s", name) << 10 << name << QList<int> {4, 5};
        QTest::newRow("10:Awaze") << 10 << "Awaze" << QList<int> {127, 10};
        QTest::newRow("10:Asees") << 10 << "Asees" << QList<int> {3};
        QTest::newRow("5:AnmolUni") << 5 << "AnmolUni" << QList<int> {118, 52, 118, 52};
        QTest::newRow("8:DrChatrikWeb") << 8 << "DrChatrikWeb" << QList<int> {69, 63};
        QTest::newRow("8:AnmolLipi") << 8 << "AnmolLipi" << QList<int> {71};
        QTest::newRow("8:Satluj") << 8 << "Satluj" << QList<int> {};
        QTest::newRow("8:Joy") << 8 << "Joy" << QList<int> {};
        QTest::newRow("65:Awaze") << 65 << "Awaze" << QList<int> {180};
        QTest::newRow("65:Joy") << 65 << "Joy" << QList<int> {180};
        QTest::newRow("65:Satluj") << 65 << "Satluj" << QList<int> {54, 106};
        for (const char* name : {"AnmolLipi", "Awaze", "Asees"})
            QTest::addRow("11:%s", name) << 11 << name << QList<int> {6};
        for (const char* name : {"AnmolUni", "DrChatrikWeb", "Satluj", "Joy"})
            QTest::addRow("11:%s", name) << 11 << name << QList<int> {};
    }
    void first_valid_alternative()
    {
        QFETCH(int, group);
        QFETCH(QString, name);
        QFETCH(QList<int>, slot_list);
        QCOMPARE(first_valid(group, name.toLatin1()), slot_list);
    }

    void composition_strings_use_the_codes_of_the_encoding()
    {
        const auto strings = [](int group, const char* name) {
            QList<QList<int>> result;
            for (const Piece& piece : get_composition_characters(
                     compositions[std::size_t(group)], find_font_config(name)->characterCodes))
                result << codes_of(piece);
            return result;
        };
        QCOMPARE(strings(9, "Awaze"), QList<QList<int>>({{8260, 216}}));
        QCOMPARE(strings(9, "DrChatrikWeb"), QList<QList<int>>({{195, 196}, {195}}));
        QCOMPARE(strings(10, "Asees"), QList<QList<int>>({{198}}));
        QCOMPARE(strings(5, "AnmolUni"), QList<QList<int>>({{2637, 2607, 2637, 2607}}));
        QCOMPARE(strings(8, "AnmolLipi"), QList<QList<int>>({{174}, {82, 230}, {230, 64, 114}}));
    }

    void some_alternatives_are_valid_nowhere()
    {
        const Alternative nowhere[] = {{153}, {100, 85}};
        for (const Alternative& alternative : nowhere) {
            for (const RegisteredFont& font : fontConvertorConfigs) {
                const CompositionGroup group {alternative};
                QVERIFY(get_composition_characters(group, font.config.characterCodes).empty());
            }
        }
    }

    void get_char_from_unicode_joins_code_points()
    {
        QVERIFY(get_char_from_unicode({}).view().empty());
        QVERIFY(get_char_from_unicode({0x0A15, 0x0A3F}).view() == U"\u0A15\u0A3F");
    }
};

QTEST_APPLESS_MAIN(TestCompositions)
#include "tst_compositions.moc"
