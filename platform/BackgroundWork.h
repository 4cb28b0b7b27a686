#pragma once
// Work that must not hold the window (a service call, a download, an upload) runs here, each
// piece on a worker thread of its own, and its result comes back on the window's thread to the
// receiver that asked for it, unless the receiver is gone by then: an answer for a window that
// has closed is dropped, never applied. Every HTTP or FTP client a piece of work makes watches
// abortSignal(), so destroying the BackgroundWork (when the game closes) ends every transfer
// at once and waits only for the workers to notice: a few milliseconds, whatever the network
// does.
//
// Why a worker per call and not one network thread over libcurl's multi interface: a call of
// the service is often a short sequence (log in, then read the record; the table, then its
// count) that reads best as straight code, and a thread costs about 30 microseconds to start,
// nothing beside a round trip of the network. Each transfer still runs on its own multi handle,
// so the abort signal wakes it at once.
#include "platform/Http.h"

#include <QObject>
#include <QPointer>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class BackgroundWork : public QObject {
    Q_OBJECT
public:
    explicit BackgroundWork(QObject* parent = nullptr);
    // Aborts every transfer and waits for the workers.
    ~BackgroundWork() override;

    // Runs work on a worker; then done(result) on this object's thread, if receiver still
    // lives. Call on this object's thread.
    template <class Result>
    void run(QObject* receiver, std::function<Result()> work, std::function<void(Result)> done)
    {
        QPointer<QObject> guard(receiver);
        start([this, guard, work = std::move(work), done = std::move(done)]() mutable {
            auto result = std::make_shared<Result>(work());
            deliver([guard, done = std::move(done), result] {
                if (guard && done)
                    done(std::move(*result));
            });
        });
    }
    // Runs work on a worker; nobody waits for it (a report that goes out and is not read).
    void runDetached(std::function<void()> work);

    // The signal every client made for this work watches; shared with the workers.
    const std::shared_ptr<AbortSignal>& abortSignal() const { return abort_; }
    // The cookies every client made for this work shares, for the game's run.
    const std::shared_ptr<CookieJar>& cookieJar() const { return jar_; }
    // Aborts every transfer now and later; what the workers bring back is still delivered.
    void abortAll();
    // Work started and not yet delivered or dropped.
    int pending() const;
    // Waits, handling events, until no work is pending or ms have passed; true when none is.
    // For tests and benchmarks.
    bool waitForIdle(int ms);

signals:
    // A piece of work has ended (delivered or dropped).
    void workEnded();

private:
    void start(std::function<void()> work);
    void deliver(std::function<void()> onWindowThread);
    void reapFinished();

    std::shared_ptr<AbortSignal> abort_ = std::make_shared<AbortSignal>();
    std::shared_ptr<CookieJar> jar_ = std::make_shared<CookieJar>();
    struct Worker {
        std::thread thread;
        std::shared_ptr<bool> finished;
    };
    mutable std::mutex mutex_;
    std::vector<Worker> workers_;
    int pending_ = 0;
};
