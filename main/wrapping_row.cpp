// SPDX-License-Identifier: GPL-3.0-or-later
#include "wrapping_row.h"

#include <QWidget>
#include <algorithm>
#include <vector>

namespace tolmerin {

namespace {

struct Placed
{
    QLayoutItem* item;
    int index;
    int x;
    int line;
};

} // namespace

WrappingRow::~WrappingRow()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void WrappingRow::addStretch(int)
{
    second_group = items.size();
}

void WrappingRow::addItem(QLayoutItem* item)
{
    items.append(item);
}

int WrappingRow::count() const
{
    return items.size();
}

QLayoutItem* WrappingRow::itemAt(int index) const
{
    return items.value(index);
}

QLayoutItem* WrappingRow::takeAt(int index)
{
    if (index < 0 || index >= items.size())
        return nullptr;
    if (index < second_group)
        --second_group;
    return items.takeAt(index);
}

QSize WrappingRow::sizeHint() const
{
    const int gap = std::max(0, spacing());
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : items) {
        if (item->isEmpty())
            continue;
        width += (width > 0 ? gap : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return QSize(width, height).grownBy(margins);
}

QSize WrappingRow::minimumSize() const
{
    QSize widest;
    for (const QLayoutItem* item : items) {
        if (!item->isEmpty())
            widest = widest.expandedTo(item->sizeHint());
    }
    return widest.grownBy(contentsMargins());
}

bool WrappingRow::hasHeightForWidth() const
{
    return true;
}

int WrappingRow::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

void WrappingRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrappingRow::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = std::max(0, spacing());
    const QMargins margins = contentsMargins();
    const bool one_line = sizeHint().width() - margins.left() - margins.right() <= area.width();

    std::vector<Placed> placed;
    std::vector<int> line_heights;
    int x = area.left();
    for (int i = 0; i < items.size(); ++i) {
        QLayoutItem* item = items[i];
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        const bool starts_group = i == second_group;
        const bool wraps = !line_heights.empty() && x > area.left()
            && ((starts_group && !one_line) || x + hint.width() > area.right() + 1);
        if (line_heights.empty() || wraps) {
            line_heights.push_back(0);
            x = area.left();
        }
        placed.push_back({item, i, x, int(line_heights.size()) - 1});
        line_heights.back() = std::max(line_heights.back(), hint.height());
        x += hint.width() + gap;
    }
    if (one_line && second_group >= 0) {
        // The stretch: the second group moves right, up to the end of the line.
        const int shift = area.right() + 1 - (x - gap);
        for (Placed& p : placed) {
            if (p.index >= second_group)
                p.x += shift;
        }
    }

    std::vector<int> line_tops;
    int y = area.top();
    for (const int height : line_heights) {
        line_tops.push_back(y);
        y += height + gap;
    }
    if (apply) {
        for (const Placed& p : placed) {
            const QSize hint = p.item->sizeHint();
            const int top = line_tops[p.line] + (line_heights[p.line] - hint.height()) / 2;
            p.item->setGeometry(QRect(QPoint(p.x, top), hint));
        }
    }
    const int content = line_heights.empty() ? 0 : y - gap - area.top();
    return content + margins.top() + margins.bottom();
}

} // namespace tolmerin
