/*
 * Runs posted jobs on a fixed set of threads that share one deque under one mutex. post appends
 * and wakes one thread; stop sets stopping_, wakes all threads and joins them once they have
 * drained the deque.
 */
#include "service/WorkerPool.h"

namespace MoxService {

WorkerPool::WorkerPool(int threads)
{
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool()
{
    stop();
}

void WorkerPool::stop()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_)
        thread.join();
    threads_.clear();
}

void WorkerPool::post(std::function<void()> job)
{
    {
        std::unique_lock lock(mutex_);
        // After stop no thread will take the job, so it runs here, with the lock released so that
        // the job may post again.
        if (stopping_) {
            lock.unlock();
            job();
            return;
        }
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::work()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Only reached empty when stopping_ is set, so stop lets the threads finish every
            // queued job before they return.
            if (jobs_.empty())
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

} // namespace MoxService
