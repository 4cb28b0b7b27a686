#pragma once
// The network work of the program's start, run on a thread of its own while the splash
// animates, so the window shows at once however slow or silent the servers are. It fetches
// the service directory; the start's later network steps go into StartNetwork::run, after
// it. The start sequence (StartSequence.h) takes the results on the window's thread (join)
// before anything needs them.
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

// What the start's network work needs, copied on the UI thread before it begins: the work
// never reads the game's shared state.
struct StartNetworkInputs {
    std::string directoryAddress;  // the service directory's address, hidden (PathKey)
};

// What the work found, read on the UI thread once it is finished.
struct StartNetworkResults {
    std::optional<QString> directory;  // the directory's text; nothing when the fetch failed
};

class StartNetwork : public QObject {
    Q_OBJECT
public:
    explicit StartNetwork(QObject* parent = nullptr);
    // Asks the work to give up and waits for its thread (a transfer stops within about 100 ms).
    ~StartNetwork() override;

    // Starts the work on its thread; once only.
    void begin(const StartNetworkInputs& inputs);
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    // Waits until the work is finished (the window keeps painting and its timers run; user
    // input waits until afterwards) and gives its results. UI thread only; after begin().
    const StartNetworkResults& join();

    // The start's network steps, in order, on the work's thread. Each takes what it needs from
    // inputs and from the results of the steps before it, and leaves its answer in the results.
    // keepGoing turns false when the window closes: a step then gives up.
    static StartNetworkResults run(const StartNetworkInputs& inputs, const std::function<bool()>& keepGoing);

signals:
    // Emitted on the UI thread once the results are ready.
    void workFinished();

private:
    std::thread worker_;
    std::atomic<bool> finished_{false};
    std::atomic<bool> cancelled_{false};
    StartNetworkResults results_;
};
