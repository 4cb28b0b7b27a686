/*
 * Runs StartNetwork::run once on a worker thread. The worker stores its results, marks them
 * finished with a release store, then emits workFinished on the object's own thread. join pumps
 * the event loop until the finished flag is set, then joins the thread. The destructor sets the
 * cancel flag, which turns keepGoing false, and then waits for the thread.
 */
#include "app/StartNetwork.h"

#include "app/ServiceDirectory.h"
#include "platform/ThreadHandOff.h"

#include <QCoreApplication>
#include <QEventLoop>

StartNetwork::StartNetwork(QObject* parent) : QObject(parent) {}

StartNetwork::~StartNetwork()
{
    cancelled_ = true;
    if (worker_.joinable())
        worker_.join();
}

void StartNetwork::begin(const StartNetworkInputs& inputs)
{
    // While a thread is running or not yet joined, a further begin does nothing.
    if (worker_.joinable())
        return;
    worker_ = std::thread([this, inputs] {
        results_ = run(inputs, [this] { return !cancelled_.load(); });
        // The results are written before this release store, so a caller that sees finished() true
        // also sees them.
        finished_.store(true, std::memory_order_release);
        callOnThreadOf(this, [this] { emit workFinished(); });
    });
}

const StartNetworkResults& StartNetwork::join()
{
    // WaitForMoreEvents blocks until an event arrives, such as the posted workFinished call.
    while (worker_.joinable() && !finished())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    if (worker_.joinable())
        worker_.join();
    return results_;
}

StartNetworkResults StartNetwork::run(const StartNetworkInputs& inputs, const std::function<bool()>& keepGoing)
{
    StartNetworkResults results;
    // 1. The service directory: news, links and the service addresses.
    results.directory = ServiceDirectory::fetchDirectoryText(inputs.directoryAddress, keepGoing);
    // Further network steps of the start come here, in the order the start takes them.
    return results;
}
