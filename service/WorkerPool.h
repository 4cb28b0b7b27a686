#pragma once
// A fixed set of threads that run the work an event thread must not wait for: calls that
// check a password or write to the store. Jobs run in the order they were posted.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace MoxService {

class WorkerPool {
public:
    explicit WorkerPool(int threads);
    ~WorkerPool(); // stop()
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs every job already posted, then ends the threads; a job posted afterwards runs at
    // once on the thread that posts it.
    void stop();
    void post(std::function<void()> job);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace MoxService
