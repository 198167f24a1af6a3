// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_conditions.h"

#include <iterator>

namespace tolmerin {

namespace {

// clang-format off
constexpr const char* kConditionTypes[kTableConditions] = {
    "wholeTable", "band1Vert", "band2Vert", "band1Horz", "band2Horz", "firstCol", "lastCol",
    "firstRow", "lastRow", "neCell", "nwCell", "seCell", "swCell",
};
// w:cnfStyle's digits in their order (ECMA-376 Part 1, 17.3.1.8).
constexpr TableCondition kCnfStyleDigits[] = {
    TableCondition::FirstRow, TableCondition::LastRow, TableCondition::FirstColumn,
    TableCondition::LastColumn, TableCondition::Band1Vertical, TableCondition::Band2Vertical,
    TableCondition::Band1Horizontal, TableCondition::Band2Horizontal,
    TableCondition::NorthWestCell, TableCondition::NorthEastCell, TableCondition::SouthWestCell,
    TableCondition::SouthEastCell,
};
// clang-format on

} // namespace

bool table_condition_named(QStringView type, TableCondition& condition)
{
    for (int i = 0; i < kTableConditions; ++i) {
        if (type == QLatin1String(kConditionTypes[i])) {
            condition = TableCondition(i);
            return true;
        }
    }
    return false;
}

TableConditions conditions_of_cnf_style(QStringView value)
{
    TableConditions conditions = 0;
    for (int i = 0; i < int(std::size(kCnfStyleDigits)) && i < value.size(); ++i) {
        if (value[i] == QLatin1Char('1'))
            conditions |= condition_bit(kCnfStyleDigits[i]);
    }
    return conditions;
}

TableConditions conditions_by_place(const TableLook& look, int row, int column)
{
    TableConditions conditions = condition_bit(TableCondition::WholeTable);
    if (look.first_row && row == 0)
        conditions |= condition_bit(TableCondition::FirstRow);
    if (look.first_column && column == 0)
        conditions |= condition_bit(TableCondition::FirstColumn);
    if (look.first_row && look.first_column && row == 0 && column == 0)
        conditions |= condition_bit(TableCondition::NorthWestCell);
    const int band_row = row - (look.first_row ? 1 : 0);
    if (look.row_bands && band_row >= 0)
        conditions |= condition_bit(
            band_row % 2 == 0 ? TableCondition::Band1Horizontal : TableCondition::Band2Horizontal);
    const int band_column = column - (look.first_column ? 1 : 0);
    if (look.column_bands && band_column >= 0)
        conditions |= condition_bit(
            band_column % 2 == 0 ? TableCondition::Band1Vertical : TableCondition::Band2Vertical);
    return conditions;
}

} // namespace tolmerin
