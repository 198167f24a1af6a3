// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruled_tables.h"

#include "page_preparation.h"

#include <algorithm>
#include <allheaders.h>

namespace tolmerin {

namespace {

// Rules are looked for at half the resolution, each pixel ink where any of the four it stands for
// is: a thin rule stays whole, and the openings below take a quarter of the time.
constexpr int kReduction = 2;
// A rule runs on through ink at least this long: longer than the headline of a Gurmukhi word
// across (a long word in a heading reaches an inch) and than a letter's stroke down (a third of an
// inch in a large heading), shorter than a table's width and than its height.
constexpr double kLeastRuleAcrossInches = 1.5;
constexpr double kLeastRuleDownInches = 0.4;
// Part of its box's width (or height) that a rule between rows (or columns) covers.
constexpr double kRuleCover = 0.8;

// A run of rows (or columns) of pixels that a rule fills: from first to last, inclusive.
struct Band
{
    int first;
    int last;
};

// The runs of values at least least in counts, by index.
std::vector<Band> bands(Numa* counts, double least)
{
    std::vector<Band> found;
    const int n = numaGetCount(counts);
    for (int i = 0; i < n; ++i) {
        l_int32 count = 0;
        numaGetIValue(counts, i, &count);
        if (count < least)
            continue;
        if (!found.empty() && found.back().last == i - 1)
            found.back().last = i;
        else
            found.push_back({i, i});
    }
    return found;
}

PixPointer clipped(Pix* pix, const QRect& rect)
{
    Box* box = boxCreate(rect.x(), rect.y(), rect.width(), rect.height());
    PixPointer part(pixClipRectangle(pix, box, nullptr));
    boxDestroy(&box);
    return part;
}

// Ink pixels of pix in rect.
int ink_in(Pix* pix, const QRect& rect)
{
    Box* box = boxCreate(rect.x(), rect.y(), rect.width(), rect.height());
    l_int32 count = 0;
    pixCountPixelsInRect(pix, box, &count, nullptr);
    boxDestroy(&box);
    return count;
}

// The table that the rules across and down within grid make, in reduced pixels; none (no rows)
// when they do not make one.
RuledTable table_in(Pix* across, Pix* down, const QRect& grid)
{
    const PixPointer across_part = clipped(across, grid);
    const PixPointer down_part = clipped(down, grid);
    if (!across_part || !down_part)
        return {};
    const NumaPointer by_row(pixCountPixelsByRow(across_part.get(), nullptr));
    const NumaPointer by_column(pixCountPixelsByColumn(down_part.get()));
    const std::vector<Band> row_rules = bands(by_row.get(), kRuleCover * grid.width());
    std::vector<Band> column_rules;
    if (row_rules.size() >= 2) {
        // A rule between columns reaches at least across the lowest row.
        int lowest = grid.height();
        for (std::size_t i = 1; i < row_rules.size(); ++i)
            lowest = std::min(lowest, row_rules[i].first - row_rules[i - 1].last - 1);
        column_rules = bands(by_column.get(), kRuleCover * lowest);
    }
    RuledTable table;
    if (row_rules.size() < 2 || column_rules.size() < 2)
        return table;
    const int left = grid.x() + column_rules.front().last + 1;
    table.frame = grid;
    std::size_t cells = 0;
    for (std::size_t r = 1; r < row_rules.size(); ++r) {
        const int top = grid.y() + row_rules[r - 1].last + 1;
        const int bottom = grid.y() + row_rules[r].first - 1;
        if (bottom < top)
            continue;
        std::vector<QRect> row;
        int cell_left = left;
        for (std::size_t c = 1; c < column_rules.size(); ++c) {
            const QRect rule(QPoint(grid.x() + column_rules[c].first, top),
                QPoint(grid.x() + column_rules[c].last, bottom));
            const bool last = c + 1 == column_rules.size();
            if (!last && ink_in(down, rule) < kRuleCover * (bottom - top + 1))
                continue; // the cell spans this column
            row.push_back(QRect(QPoint(cell_left, top), QPoint(rule.left() - 1, bottom)));
            cell_left = rule.right() + 1;
        }
        cells += row.size();
        table.rows.push_back(std::move(row));
    }
    if (cells < 2)
        table.rows.clear();
    return table;
}

// rect in reduced pixels, in the page's, grown by margin on each side (shrunk when negative).
QRect in_page(const QRect& rect, int margin)
{
    return QRect(rect.x() * kReduction, rect.y() * kReduction, rect.width() * kReduction,
        rect.height() * kReduction)
        .adjusted(-margin, -margin, margin, margin);
}

} // namespace

std::vector<RuledTable> ruled_tables(Pix* bilevel, int dpi)
{
    std::vector<RuledTable> tables;
    const PixPointer reduced(pixReduceRankBinary2(bilevel, 1, nullptr));
    if (!reduced)
        return tables;
    const int reduced_dpi = dpi / kReduction;
    const int across_length = int(kLeastRuleAcrossInches * reduced_dpi);
    const int down_length = int(kLeastRuleDownInches * reduced_dpi);
    const PixPointer across(pixOpenCompBrick(nullptr, reduced.get(), across_length, 1));
    const PixPointer down(pixOpenCompBrick(nullptr, reduced.get(), 1, down_length));
    if (!across || !down)
        return tables;
    const PixPointer grid(pixOr(nullptr, across.get(), down.get()));
    const BoxaPointer grids(pixConnCompBB(grid.get(), 8));
    // A rule's edge is ragged by a pixel or two, more when reduced: cells are kept clear of it,
    // and the frame takes it in.
    const int margin = std::max(2, dpi / 50);
    for (int i = 0; grids && i < boxaGetCount(grids.get()); ++i) {
        l_int32 x = 0, y = 0, width = 0, height = 0;
        boxaGetBoxGeometry(grids.get(), i, &x, &y, &width, &height);
        if (width < across_length || height < down_length)
            continue;
        RuledTable table = table_in(across.get(), down.get(), QRect(x, y, width, height));
        if (table.rows.empty())
            continue;
        table.frame = in_page(table.frame, margin);
        for (std::vector<QRect>& row : table.rows)
            for (QRect& cell : row)
                cell = in_page(cell, -margin);
        tables.push_back(std::move(table));
    }
    std::sort(tables.begin(), tables.end(),
        [](const RuledTable& a, const RuledTable& b) { return a.frame.top() < b.frame.top(); });
    return tables;
}

} // namespace tolmerin
