/*
 * Shuts down connections that miss their deadline. The constructor starts a watcher thread that,
 * every WatchPeriod and under the mutex, shuts down the socket of each registered entry past its
 * deadline. Connection threads move deadlines without the lock, since the deadline is atomic,
 * while opened and closed add and remove entries under the lock, so the watcher never reads a
 * freed entry.
 */
#include "service/ConnectionDeadlines.h"

#include <sys/socket.h>

namespace MoxService {
namespace {

// How often the deadlines are looked at: a late connection ends at most this much later.
constexpr std::chrono::milliseconds WatchPeriod{100};

std::int64_t now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// watcher_ is declared last, so the mutex, the set and stopping_ exist before the thread starts
// running watch.
ConnectionDeadlines::ConnectionDeadlines(std::chrono::milliseconds requestTime)
    : requestTime_(requestTime), watcher_([this] { watch(); })
{
}

ConnectionDeadlines::~ConnectionDeadlines()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    watcher_.join();
}

std::int64_t ConnectionDeadlines::dueTime() const
{
    return now() + std::chrono::duration_cast<std::chrono::nanoseconds>(requestTime_).count();
}

ConnectionDeadlines::Entry* ConnectionDeadlines::opened(int socket)
{
    auto* entry = new Entry;
    entry->socket = socket;
    entry->deadline = dueTime();
    std::lock_guard lock(mutex_);
    open_.insert(entry);
    return entry;
}

void ConnectionDeadlines::closed(Entry* entry)
{
    {
        std::lock_guard lock(mutex_);
        open_.erase(entry);
    }
    delete entry;
}

void ConnectionDeadlines::answering(Entry* entry)
{
    entry->deadline = 0;
}

void ConnectionDeadlines::sending(Entry* entry, std::size_t bytes, std::size_t rate)
{
    // For 1,000,000 bytes at 250,000 bytes a second, the deadline is the request time plus 4 s.
    const auto sendTime = std::chrono::nanoseconds(std::int64_t(double(bytes) / double(rate) * 1e9));
    entry->deadline = dueTime() + sendTime.count();
}

void ConnectionDeadlines::answered(Entry* entry)
{
    entry->deadline = dueTime();
}

void ConnectionDeadlines::watch()
{
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, WatchPeriod, [this] { return stopping_; })) {
        const std::int64_t time = now();
        for (Entry* entry : open_) {
            const std::int64_t deadline = entry->deadline;
            // A deadline of 0 means the request is being answered; shutDown keeps a socket from
            // being shut down twice.
            if (deadline != 0 && deadline < time && !entry->shutDown) {
                // The connection's own thread sees the end of the stream and closes it.
                shutdown(entry->socket, SHUT_RDWR);
                entry->shutDown = true;
            }
        }
    }
}

} // namespace MoxService
