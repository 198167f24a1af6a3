// SPDX-License-Identifier: GPL-3.0-or-later
// One long job on a file off the GUI thread: a read into the source pane, or a Word document's
// conversion. The task speaks to the window only through its signals, which reach it queued,
// exactly one of the last three per task; its destructor cancels the job and waits for the
// thread, so no job outlives the window.
#pragma once

#include <QString>
#include <QThread>
#include <atomic>
#include <functional>
#include <read_progress.h>

namespace tolmerin {

class FileTask : public QThread
{
    Q_OBJECT

public:
    // Runs on the worker; what it returns goes to job_done. progress carries the cancel flag and
    // reports the pages; a job that can stop checks the flag. A job matches no QRegularExpression:
    // with MinGW the worker would then read freed memory as it ends, and the program hang on exit.
    using Job = std::function<QString(const ReadProgress& progress)>;

    FileTask(const QString& path, Job job);
    ~FileTask() override;

    const QString& path() const { return path_; }
    // Asks the job to end; a read ends within a page and the task then reports job_cancelled.
    void cancel();

signals:
    void page_done(int done, int pages);
    // What the reader says of how it read the file, before the job ends.
    void remark(const QString& text);
    void job_done(const QString& result);
    void job_failed(const QString& message);
    void job_cancelled();

protected:
    void run() override;

private:
    const QString path_;
    const Job job_;
    std::atomic<bool> cancel_ {false};
};

} // namespace tolmerin
