// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs for widget tests: answer with the paths given, and record what was asked and shown.
#pragma once

#include "dialogs.h"

#include <QStringList>

namespace tolmerin {

class ScriptedDialogs : public Dialogs
{
public:
    QString open_answer;
    QString save_answer;
    QStringList asked; // "caption|directory or proposed name|filter"
    QStringList errors; // "title|text" of critical boxes
    QStringList warnings; // "title|text" of warning boxes
    QStringList notes; // "title|text" of information boxes

    QString open_file_name(
        QWidget*, const QString& caption, const QString& directory, const QString& filter) override
    {
        asked << caption + "|" + directory + "|" + filter;
        return open_answer;
    }
    QString save_file_name(
        QWidget*, const QString& caption, const QString& proposed, const QString& filter) override
    {
        asked << caption + "|" + proposed + "|" + filter;
        return save_answer;
    }
    void critical(QWidget*, const QString& title, const QString& text) override
    {
        errors << title + "|" + text;
    }
    void warning(QWidget*, const QString& title, const QString& text) override
    {
        warnings << title + "|" + text;
    }
    void information(QWidget*, const QString& title, const QString& text) override
    {
        notes << title + "|" + text;
    }
};

} // namespace tolmerin
