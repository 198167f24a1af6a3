// One file read off the GUI thread, as Upload reads it. The task speaks to the window only
// through its signals, which reach it queued, exactly one of the last three per task; its
// destructor cancels the read and waits for the thread, so no read outlives the window.
#pragma once

#include <QString>
#include <QThread>
#include <atomic>
#include <punjabi_font_converter.h>

namespace tolmerin {

class ReadTask : public QThread
{
    Q_OBJECT

public:
    ReadTask(const QString& path, const PunjabiFontConverter& converter);
    ~ReadTask() override;

    const QString& path() const { return path_; }
    // Ends the read within a page; the task then reports read_cancelled.
    void cancel();

signals:
    void page_done(int done, int pages);
    // The file's text, cleaned for the source pane.
    void text_read(const QString& text);
    void read_failed(const QString& message);
    void read_cancelled();

protected:
    void run() override;

private:
    const QString path_;
    const PunjabiFontConverter converter_;
    std::atomic<bool> cancel_ {false};
};

} // namespace tolmerin
