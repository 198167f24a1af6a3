// SPDX-License-Identifier: GPL-3.0-or-later
// Tables ruled in lines, found on a page by their rules: each cell's box, row by row, so that the
// cells are read one at a time and in order, the header row too, rather than by Tesseract's
// layout analysis, which reads the rules as letters ("|", "[", "_") and runs the cells together.
#pragma once

#include <QRect>
#include <vector>

struct Pix;

namespace tolmerin {

struct RuledTable
{
    QRect frame; // the table with its rules
    std::vector<std::vector<QRect>> rows; // each row's cells left to right, within their rules
};

// The tables on bilevel (1 bit a pixel, ink set) at dpi that are ruled all round, with rules
// between their rows and between their columns, of two cells or more; top to bottom. A cell
// whose rule to the left is missing spans the columns up to the next rule.
std::vector<RuledTable> ruled_tables(Pix* bilevel, int dpi);

} // namespace tolmerin
