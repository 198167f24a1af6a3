// SPDX-License-Identifier: GPL-3.0-or-later
// The window's modal dialogs behind a seam, so that tests can answer them without blocking.
#pragma once

#include <QString>

class QWidget;

namespace tolmerin {

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // The chosen path, or an empty string when the user cancels.
    virtual QString open_file_name(
        QWidget* parent, const QString& caption, const QString& directory, const QString& filter)
        = 0;
    // The chosen path, or an empty string when the user cancels. proposed may hold a folder.
    virtual QString save_file_name(
        QWidget* parent, const QString& caption, const QString& proposed, const QString& filter)
        = 0;
    virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
};

// The dialogs of Qt itself.
class QtDialogs : public Dialogs
{
public:
    QString open_file_name(QWidget* parent, const QString& caption, const QString& directory,
        const QString& filter) override;
    QString save_file_name(QWidget* parent, const QString& caption, const QString& proposed,
        const QString& filter) override;
    void critical(QWidget* parent, const QString& title, const QString& text) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    void information(QWidget* parent, const QString& title, const QString& text) override;
};

} // namespace tolmerin
