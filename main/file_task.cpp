// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_task.h"

namespace tolmerin {

FileTask::FileTask(const QString& path, Job job)
    : path_(path)
    , job_(std::move(job))
{ }

FileTask::~FileTask()
{
    cancel();
    wait();
}

void FileTask::cancel()
{
    cancel_ = true;
}

void FileTask::run()
{
    ReadProgress progress;
    progress.cancel = &cancel_;
    progress.page_done = [this](int done, int pages) { emit page_done(done, pages); };
    progress.remark = [this](const QString& text) { emit remark(text); };
    try {
        const QString result = job_(progress);
        if (cancel_)
            emit job_cancelled();
        else
            emit job_done(result);
    } catch (const std::exception& error) {
        // A failure that a cancel provoked is a cancel.
        if (cancel_)
            emit job_cancelled();
        else
            emit job_failed(QString::fromUtf8(error.what()));
    }
}

} // namespace tolmerin
