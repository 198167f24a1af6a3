// SPDX-License-Identifier: GPL-3.0-or-later
// A row of controls in two groups, split where addStretch was called: the first group at the
// left and the second at the right while both fit on one line; else the second starts a line of
// its own, and a group that does not fit its line goes on to the next one control by control.
#pragma once

#include <QLayout>
#include <QList>

namespace tolmerin {

class WrappingRow : public QLayout
{
public:
    WrappingRow() = default;
    ~WrappingRow() override;
    WrappingRow(const WrappingRow&) = delete;
    WrappingRow& operator=(const WrappingRow&) = delete;

    // Ends the first group; what is added from now on belongs to the second. The factor is there
    // so that the row is built as a QHBoxLayout would be, and has no other meaning.
    void addStretch(int factor = 0);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in rect when apply is set; returns the height the rows take.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items;
    int second_group = -1; // index of the first item of the second group; -1: no second group
};

} // namespace tolmerin
