// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: the window's file actions where a desktop user looks for them.
#include "app.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace tolmerin {

namespace {

// Qt 5 and Qt 6 agree on no addAction that takes a shortcut, so it is set here.
template <class Slot>
void add_action(QMenu* menu, const QString& text, const QKeySequence& shortcut, App* app, Slot slot)
{
    QAction* action = menu->addAction(text);
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, app, slot);
}

} // namespace

void App::build_menu(QVBoxLayout* root)
{
    auto* bar = new QMenuBar;
    QMenu* file = bar->addMenu(tr("&File"));
    add_action(
        file, tr("&Upload (PDF/DOCX/Image)\u2026"), QKeySequence::Open, this, &App::upload_file);
    add_action(
        file, tr("Convert &Document\u2026"), QKeySequence(), this, &App::convert_document_file);
    add_action(file, tr("&Export to Word\u2026"), QKeySequence::Save, this, &App::export_word);
    file->addSeparator();
    add_action(file, tr("&Settings\u2026"), QKeySequence::Preferences, this, &App::edit_settings);
    file->addSeparator();
    add_action(file, tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);
    root->setMenuBar(bar);
}

} // namespace tolmerin
