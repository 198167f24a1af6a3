// SPDX-License-Identifier: GPL-3.0-or-later
// Drops of local files on the widgets it watches: their paths go to the window, in the order
// dropped, which reads them as Upload does. Drops of anything else (text, web links) pass on
// untouched; links among the files are left out.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

namespace tolmerin {

class FileDropFilter : public QObject
{
public:
    FileDropFilter(std::function<void(const QStringList&)> read_files, QObject* parent);

    // Watches widget, and makes it take drops; for a QTextEdit, pass its viewport.
    void watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QStringList&)> read_files_;
};

} // namespace tolmerin
