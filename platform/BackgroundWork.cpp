/*
 * Runs each piece of work on a std::thread of its own. Work counts as pending from start until its
 * delivery has run on this object's thread. Threads are joined lazily: finished ones at the next
 * start, and every one at destruction.
 */
#include "platform/BackgroundWork.h"

#include "platform/ThreadHandOff.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

BackgroundWork::BackgroundWork(QObject* parent) : QObject(parent) {}

BackgroundWork::~BackgroundWork()
{
    // Aborting first lets workers blocked in transfers return quickly, so the joins below are
    // short.
    abort_->abort();
    std::vector<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        // The workers are joined outside the lock, because a finishing worker takes mutex_ to set
        // its flag; joining while holding the lock would deadlock.
        workers.swap(workers_);
    }
    for (Worker& worker : workers)
        if (worker.thread.joinable())
            worker.thread.join();
}

void BackgroundWork::runDetached(std::function<void()> work)
{
    start([this, work = std::move(work)] {
        work();
        // An empty callback still drops pending_ and emits workEnded.
        deliver({});
    });
}

void BackgroundWork::abortAll()
{
    abort_->abort();
}

int BackgroundWork::pending() const
{
    std::lock_guard lock(mutex_);
    return pending_;
}

bool BackgroundWork::waitForIdle(int ms)
{
    QDeadlineTimer deadline(ms);
    // pending_ only falls when queued deliveries run on this thread, so the wait must keep
    // processing events.
    while (pending() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return pending() == 0;
}

void BackgroundWork::start(std::function<void()> work)
{
    // Only threads whose finished flag is set are joined here, so start never waits on a running
    // transfer.
    reapFinished();
    auto finished = std::make_shared<bool>(false);
    std::lock_guard lock(mutex_);
    ++pending_;
    // The flag is set under the lock once the work has handed its result over; the thread then
    // only returns, so a joiner never waits on the network.
    workers_.push_back({std::thread([this, finished, work = std::move(work)] {
                            work();
                            std::lock_guard lock(mutex_);
                            *finished = true;
                        }),
                        finished});
}

void BackgroundWork::deliver(std::function<void()> onWindowThread)
{
    // Queued to this object: if it is destroyed first, Qt drops the call with it.
    callOnThreadOf(this, [this, onWindowThread = std::move(onWindowThread)] {
        {
            std::lock_guard lock(mutex_);
            // The count drops even when run's receiver is gone, because the receiver check happens
            // inside onWindowThread.
            --pending_;
        }
        if (onWindowThread)
            onWindowThread();
        emit workEnded();
    });
}

void BackgroundWork::reapFinished()
{
    std::vector<std::thread> done;
    {
        std::lock_guard lock(mutex_);
        for (auto it = workers_.begin(); it != workers_.end();) {
            if (*it->finished) {
                done.push_back(std::move(it->thread));
                it = workers_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (std::thread& thread : done)
        thread.join();
}
