// SPDX-License-Identifier: GPL-3.0-or-later
// How a caller follows and steers a long read: a report after each page, a flag that cancels it,
// and how many pages are recognized at once. A default ReadProgress reports nothing, never
// cancels and leaves the number of threads to the reader.
#pragma once

#include "read_error.h"

#include <QString>
#include <atomic>
#include <functional>

namespace tolmerin {

struct ReadProgress
{
    // Called with the number of pages done so far and the page count, once per page, the done
    // count rising by one each time. It may run on any of the reading threads, never on two at
    // once, and should return quickly.
    std::function<void(int done, int pages)> page_done;
    // Read between pages (and by Tesseract within one); once true, the read ends in ReadCancelled.
    const std::atomic<bool>* cancel = nullptr;
    // Threads that recognize pages; 0: the reader's choice (recognition_threads). Never more than
    // the page count.
    int threads = 0;
    // Called with a remark the reader should be told of how the text was read: a text file
    // converted from the legacy encoding it was detected in.
    std::function<void(const QString& remark)> remark;

    bool cancelled() const { return cancel != nullptr && cancel->load(); }
    void tell(const QString& text) const
    {
        if (remark)
            remark(text);
    }
    void report(int done, int pages) const
    {
        if (page_done)
            page_done(done, pages);
    }
};

// A read ended by its ReadProgress's cancel flag; it has no text.
class ReadCancelled : public ReadError
{
public:
    ReadCancelled()
        : ReadError(QStringLiteral("reading was cancelled"))
    { }
};

} // namespace tolmerin
