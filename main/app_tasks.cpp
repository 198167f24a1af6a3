// SPDX-License-Identifier: GPL-3.0-or-later
// The one long job on a file that runs at a time, off the GUI thread: the progress bar and Cancel
// beside the status line while it runs, the wait cursor over the panes, and the refusal of a
// second job.
#include "app.h"
#include "converted_pane.h"
#include "file_task.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

namespace tolmerin {

void App::set_up_tasks()
{
    barTask->setTextVisible(false);
    barTask->setFixedWidth(160);
    show_busy(false);
}

bool App::is_busy() const
{
    return task != nullptr;
}

void App::cancel_task()
{
    if (task)
        task->cancel();
}

void App::start_task(std::unique_ptr<FileTask> next, const QString& activity, bool cancellable)
{
    task = std::move(next);
    task_activity = activity;
    task_cancellable = cancellable;
    focus_before_task = focusWidget();
    show_busy(true);
    task->start();
}

bool App::refuse_second_task(const QString& title)
{
    if (!task)
        return false;
    dialogs->warning(this, title,
        (task_cancellable ? tr("Still %1 %2. Wait for it to finish, or press Cancel first.")
                          : tr("Still %1 %2. Wait for it to finish."))
            .arg(task_activity, QFileInfo(task->path()).fileName()));
    return true;
}

QString App::end_task()
{
    const QString name = QFileInfo(task->path()).fileName();
    task.reset();
    // Hidden with the keyboard on it, Cancel would hand it on to Start, where a blank starts
    // dictation.
    if (focusWidget() == btnCancel && focus_before_task)
        focus_before_task->setFocus();
    show_busy(false);
    return name;
}

void App::show_busy(bool busy)
{
    // A busy bar until a page is done; a Word file never reports pages.
    barTask->setRange(0, 0);
    barTask->setVisible(busy);
    btnCancel->setVisible(busy && task_cancellable);
    for (QTextEdit* pane : {txtL, static_cast<QTextEdit*>(txtR)})
        pane->viewport()->setCursor(busy ? Qt::WaitCursor : Qt::IBeamCursor);
}

void App::show_read_progress(int done, int pages)
{
    set_status(tr("Reading page %1 of %2\u2026").arg(done).arg(pages));
    barTask->setRange(0, pages);
    barTask->setValue(done);
}

} // namespace tolmerin
