#pragma once
// The deadline of every open connection. From its opening, and again from the end of each
// answer, a whole request (headers and body) must arrive within the request time; a
// connection that misses it is shut down, whether it sends nothing (an idle socket, an idle
// keep-alive) or sends too slowly (a byte now and then, a body shorter than announced).
// While its request is being answered a connection has no deadline; a big answer must then
// go out within the request time and its size at the answer rate (a reader too slow for that
// would hold the answer for as long as it likes).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>

namespace MoxService {

class ConnectionDeadlines {
public:
    struct Entry {
        int socket = -1;
        std::atomic<std::int64_t> deadline{0}; // steady clock, nanoseconds; 0: none
        unsigned requests = 0;                 // answered on this connection, touched by its thread only
        bool shutDown = false;
        std::string client;                    // the client it counts for (HttpServer), if any
    };

    explicit ConnectionDeadlines(std::chrono::milliseconds requestTime);
    // Stops watching; the entries still open belong to their connections.
    ~ConnectionDeadlines();
    ConnectionDeadlines(const ConnectionDeadlines&) = delete;
    ConnectionDeadlines& operator=(const ConnectionDeadlines&) = delete;

    // A connection opened on this socket; its first request is due within the request time.
    Entry* opened(int socket);
    // The connection is closing: its socket is not touched after this returns.
    void closed(Entry* entry);
    // Its request arrived whole and is being answered.
    void answering(Entry* entry);
    // A big answer is on its way: it must go out within the request time and its size at the
    // given rate (bytes a second).
    void sending(Entry* entry, std::size_t bytes, std::size_t rate);
    // Its answer went out: the next request is due within the request time.
    void answered(Entry* entry);

private:
    void watch();
    std::int64_t dueTime() const;

    const std::chrono::milliseconds requestTime_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::unordered_set<Entry*> open_;
    std::thread watcher_;
};

} // namespace MoxService
