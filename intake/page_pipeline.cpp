// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_pipeline.h"

#include "ocr_engine.h"
#include "page_preparation.h"
#include "page_renderer.h"
#include "read_error.h"
#include "read_limits.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <input_file.h>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#ifdef _OPENMP
#include <omp.h>
#endif

namespace tolmerin {

namespace {

// Beyond this many threads the pages in flight cost more memory than they save time: fifteen
// engines with their Punjabi and English data alone hold about 500 MB, and eight threads reading a
// scan of A4 pages about 470 MB in all.
constexpr int kMaxDefaultThreads = 8;

// Pages rendered or decoded at once: a render holds about 28 MB, more than a page in
// recognition, and takes less time than preparing and recognizing the page, so a third of the
// threads render.
int render_slots(int threads)
{
    return std::max(1, (threads + 1) / 3);
}

// Tesseract parallelizes parts of one page with OpenMP, which only slows a pool that already has
// a thread per core; within this guard, OpenMP runs this thread's regions on it alone.
class SerialTesseract
{
public:
#ifdef _OPENMP
    SerialTesseract()
        : levels_(omp_get_max_active_levels())
    {
        omp_set_max_active_levels(0);
    }
    ~SerialTesseract()
    {
        omp_set_max_active_levels(levels_);
    }

private:
    int levels_;
#endif
};

// What the threads of one read share. Pages are handed out in order by next_page; the texts and
// the first failure are written under lock.
class PageQueue
{
public:
    PageQueue(const QString& path, const PageSourceOpener& open, int pages, int render_slots,
        const ReadProgress& progress)
        : path_(path)
        , open_(open)
        , progress_(progress)
        , render_slots_(render_slots)
    {
        texts_.reserve(pages);
        for (int i = 0; i < pages; ++i)
            texts_ << QString();
    }

    // One thread's work: pages until none is left, one fails or the read is cancelled.
    void work(std::unique_ptr<PageSource> source)
    {
        [[maybe_unused]] const SerialTesseract serial;
        try {
            if (!source)
                source = open_(path_);
            std::optional<OcrEngine> engine; // loaded by the first page recognized
            for (int page = take_page(); page >= 0; page = take_page())
                finish_page(page, recognize_page(*source, page, engine));
        } catch (...) {
            fail(std::current_exception());
        }
    }

    // The prepared page is dropped once Tesseract has its copy. The engine is loaded once there is
    // a page to read: a thread that starts after a cancel, or finds no page left, loads no
    // languages (a good part of a second), and a page that cannot be had fails at once.
    QString recognize_page(PageSource& source, int page, std::optional<OcrEngine>& engine)
    {
        PreparedPage prepared = prepared_page(source, page);
        if (progress_.cancelled())
            return QString(); // the read is over: no need to recognize the page
        if (!engine)
            engine.emplace();
        return engine->recognize(std::move(prepared), progress_.cancel);
    }

    // The image is dropped once it is prepared.
    PreparedPage prepared_page(PageSource& source, int page)
    {
        const ScannedPage scanned = render(source, page);
        return prepare_page(scanned.image, scanned.stated_dpi, progress_.cancel);
    }

    // Rendering takes more memory than recognition, so fewer pages are rendered at once than
    // recognized: a thread waits here for one of render_slots_. A cancelled read renders nothing.
    ScannedPage render(PageSource& source, int page)
    {
        const RenderSlot slot(*this);
        if (progress_.cancelled())
            return ScannedPage();
        return source.page(page);
    }

    // One of the render slots, held for as long as it lives.
    class RenderSlot
    {
    public:
        explicit RenderSlot(PageQueue& queue)
            : queue_(queue)
        {
            std::unique_lock<std::mutex> lock(queue_.mutex_);
            queue_.slot_freed_.wait(lock, [this] { return queue_.render_slots_ > 0; });
            --queue_.render_slots_;
        }
        ~RenderSlot()
        {
            {
                const std::lock_guard<std::mutex> lock(queue_.mutex_);
                ++queue_.render_slots_;
            }
            queue_.slot_freed_.notify_one();
        }
        RenderSlot(const RenderSlot&) = delete;
        RenderSlot& operator=(const RenderSlot&) = delete;

    private:
        PageQueue& queue_;
    };

    QStringList result()
    {
        if (progress_.cancelled())
            throw ReadCancelled();
        if (failure_)
            std::rethrow_exception(failure_);
        return texts_;
    }

private:
    // The next page to read, or -1 when there is none or reading is to stop.
    int take_page()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (failure_ || progress_.cancelled() || next_page_ == texts_.size())
            return -1;
        return next_page_++;
    }

    void finish_page(int page, const QString& text)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        texts_[page] = text;
        if (!progress_.cancelled())
            progress_.report(++done_, int(texts_.size()));
    }

    void fail(std::exception_ptr failure)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!failure_)
            failure_ = failure;
    }

    const QString path_;
    const PageSourceOpener& open_;
    const ReadProgress& progress_;
    std::mutex mutex_;
    std::condition_variable slot_freed_;
    int render_slots_;
    QStringList texts_;
    int next_page_ = 0;
    int done_ = 0;
    std::exception_ptr failure_;
};

} // namespace

int recognition_threads(const ReadProgress& progress, int pages)
{
    const int wanted = progress.threads > 0
        ? progress.threads
        : std::min(kMaxDefaultThreads, int(std::thread::hardware_concurrency()));
    return std::clamp(wanted, 1, std::max(1, pages));
}

QStringList recognize_pages(
    const QString& path, const PageSourceOpener& open, const ReadProgress& progress)
{
    // The first source tells the page count and then serves the calling thread.
    std::unique_ptr<PageSource> first = open(path);
    const int pages = first->count();
    if (pages > kMostRecognizedPages)
        throw ReadError(QStringLiteral(
            "cannot recognize %1: it has %2 pages, more than the %3 read by OCR at once")
                            .arg(quoted_file_name(path))
                            .arg(pages)
                            .arg(kMostRecognizedPages));
    const int threads = recognition_threads(progress, pages);
    PageQueue queue(path, open, pages, render_slots(threads), progress);
    std::vector<std::thread> helpers;
    for (int i = 1; i < threads; ++i) {
        try {
            helpers.emplace_back([&queue] { queue.work(nullptr); });
        } catch (const std::system_error&) {
            break; // the system gives no more threads: the ones there are read every page
        }
    }
    queue.work(std::move(first));
    for (std::thread& helper : helpers)
        helper.join();
    return queue.result();
}

QStringList recognize_pdf_pages(const QString& path, const ReadProgress& progress)
{
    return recognize_pages(
        path,
        [](const QString& file) -> std::unique_ptr<PageSource> {
            return std::make_unique<PageRenderer>(file);
        },
        progress);
}

} // namespace tolmerin
