// SPDX-License-Identifier: GPL-3.0-or-later
// Runs jobs on worker threads and hands their results back in the order the jobs came in. Before
// any thread is started each job runs at once on the caller's thread, so small work pays for no
// thread. At most a fixed number of results wait, which bounds the memory in flight.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace tolmerin {

template <class Result> class OrderedJobs
{
public:
    using Job = std::function<Result()>;
    using Sink = std::function<bool(Result&&)>; // false: stop, nothing more is handed on

    explicit OrderedJobs(Sink sink)
        : sink_(std::move(sink))
    { }
    OrderedJobs(const OrderedJobs&) = delete;
    OrderedJobs& operator=(const OrderedJobs&) = delete;

    ~OrderedJobs()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }

    // Starts count worker threads, once; later jobs run on them.
    void start_threads(unsigned count)
    {
        if (!threads_.empty() || count < 2)
            return;
        for (unsigned i = 0; i < count; ++i)
            threads_.emplace_back([this] { work(); });
    }
    bool threaded() const { return !threads_.empty(); }

    // Returns false once the sink has refused a result; the job is dropped then.
    bool submit(Job job)
    {
        if (refused_)
            return false;
        if (threads_.empty())
            return hand_on(job());
        std::packaged_task<Result()> task(std::move(job));
        waiting_.push_back(task.get_future());
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            queue_.push_back(std::move(task));
        }
        wake_.notify_one();
        // Two results a thread keep every thread busy while the caller writes, and while one thread
        // that the system has set aside holds up the oldest result.
        while (waiting_.size() > 2 * threads_.size() + 2) {
            if (!hand_on_oldest())
                return false;
        }
        return true;
    }

    // Hands on every result still waiting; false when the sink refused one.
    bool finish()
    {
        while (!waiting_.empty()) {
            if (!hand_on_oldest())
                return false;
        }
        return !refused_;
    }

private:
    bool hand_on(Result&& result)
    {
        refused_ = refused_ || !sink_(std::move(result));
        return !refused_;
    }

    bool hand_on_oldest()
    {
        Result result = waiting_.front().get();
        waiting_.pop_front();
        return hand_on(std::move(result));
    }

    void work()
    {
        for (;;) {
            std::packaged_task<Result()> task;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (queue_.empty())
                    return;
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            task();
        }
    }

    Sink sink_;
    bool refused_ = false;
    std::deque<std::future<Result>> waiting_; // in the order of submission
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<Result()>> queue_;
    bool stopping_ = false;
};

} // namespace tolmerin
