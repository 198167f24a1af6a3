// SPDX-License-Identifier: GPL-3.0-or-later
// Where a paragraph stands in a table, as a table style's conditional formats see it: the style's
// id and which of its conditions (first row, banded rows, a corner cell...) the cell meets.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace tolmerin {

// The conditions of w:tblStylePr's w:type, in the order Word applies them: later ones win.
enum class TableCondition : std::uint8_t
{
    WholeTable,
    Band1Vertical,
    Band2Vertical,
    Band1Horizontal,
    Band2Horizontal,
    FirstColumn,
    LastColumn,
    FirstRow,
    LastRow,
    NorthEastCell,
    NorthWestCell,
    SouthEastCell,
    SouthWestCell,
};
inline constexpr int kTableConditions = 13;
using TableConditions = std::uint16_t; // a bit for each condition

inline constexpr TableConditions condition_bit(TableCondition condition)
{
    return TableConditions(1u << unsigned(condition));
}

// The condition w:tblStylePr's w:type names; false for a type we do not know.
bool table_condition_named(QStringView type, TableCondition& condition);

// The conditions w:cnfStyle's w:val (twelve "0"/"1" digits, first row first) sets.
TableConditions conditions_of_cnf_style(QStringView value);

struct TableCell
{
    QString style; // w:tblStyle of the table; empty: none, outside a table too
    TableConditions conditions = 0;
};

// The conditions a cell meets by its place, for a table whose w:tblLook is look: the first row
// and column, and the banded rows and columns counted after them. The last row and column are
// known only from the cell's own w:cnfStyle, which Word writes.
struct TableLook
{
    bool first_row = false;
    bool first_column = false;
    bool row_bands = true;
    bool column_bands = true;
};
TableConditions conditions_by_place(const TableLook& look, int row, int column);

} // namespace tolmerin
