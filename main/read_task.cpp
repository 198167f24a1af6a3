#include "read_task.h"

#include <document_reader.h>
#include <sanitize.h>

namespace tolmerin {

ReadTask::ReadTask(const QString& path, const PunjabiFontConverter& converter)
    : path_(path)
    , converter_(converter)
{ }

ReadTask::~ReadTask()
{
    cancel();
    wait();
}

void ReadTask::cancel()
{
    cancel_ = true;
}

void ReadTask::run()
{
    ReadProgress progress;
    progress.cancel = &cancel_;
    progress.page_done = [this](int done, int pages) { emit page_done(done, pages); };
    try {
        const QString text = sanitize_unicode(read_text(path_, converter_, progress));
        if (cancel_)
            emit read_cancelled();
        else
            emit text_read(text);
    } catch (const std::exception& error) {
        // A failure that a cancel provoked is a cancel.
        if (cancel_)
            emit read_cancelled();
        else
            emit read_failed(QString::fromUtf8(error.what()));
    }
}

} // namespace tolmerin
