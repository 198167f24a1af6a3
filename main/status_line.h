// SPDX-License-Identifier: GPL-3.0-or-later
// The window's status line as a screen reader meets it: a status bar whose name is the message in
// words, without its pictograph, and which says so each time the message changes, so that the
// reader announces it.
#pragma once

#include <QLabel>

namespace tolmerin {

class StatusLine : public QLabel
{
    Q_OBJECT

public:
    explicit StatusLine(const QString& message, QWidget* parent = nullptr);

    void show_message(const QString& message);
};

} // namespace tolmerin
