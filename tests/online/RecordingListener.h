/*
 * Runs an accept loop on its own thread from construction until destruction and serves one
 * connection at a time. handle() reads up to the blank line, then reads as many more bytes as
 * Content-Length declares, stores the request and replies with the canned answer current at that
 * moment. The test thread reads the records and changes the answer through the public methods, all
 * under mutex_, while stop_ alone tells the loop to end. RecordedRequest::header lets tests query
 * the recorded head without parsing it themselves.
 */
#pragma once
// A raw HTTP listener on 127.0.0.1 for the tests where the bytes on the wire matter: it keeps
// every request exactly as it arrived (head and body) and answers each with a canned status,
// Content-Type and body. No HTTP library stands between the client and what is recorded.
#include "tests/support/LoopbackSocket.h"
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct RecordedRequest {
    std::string head; // request line and headers, up to the blank line
    std::string body;

    // The value of a header (name matched without regard to case), empty when absent.
    std::string header(const std::string& name) const
    {
        // Both strings are lowered byte by byte, so an offset found in lowerHead is also valid in
        // head, and the value is cut from head with its original case.
        std::string lowerHead = head, lowerName = name + ":";
        for (char& c : lowerHead)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : lowerName)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        // The pattern starts with CRLF, so only the start of a header line can match, never the
        // request line or the inside of another name; "\r\nx-content-length:" does not satisfy a
        // search for Content-Length.
        const auto at = lowerHead.find("\r\n" + lowerName);
        if (at == std::string::npos)
            return {};
        // Skips the CRLF, the name and its colon, then any spaces. The last header has no CRLF
        // after it because head stops before the blank line, so find gives npos and substr takes
        // the rest of head.
        const auto start = head.find_first_not_of(' ', at + 2 + lowerName.size());
        return head.substr(start, head.find("\r\n", start) - start);
    }
};

class RecordingListener {
public:
    explicit RecordingListener(std::string answer = "*", std::string contentType = "text/plain; charset=windows-1251")
        : answer_(std::move(answer)), contentType_(std::move(contentType))
    {
        // All members are initialised before the body runs, so starting the thread last hands
        // serve() a listening socket and a ready mutex and vector; url() builds on the port_
        // passed to listen here.
        socket_ = LoopbackSocket::listen(8, &port_);
        thread_ = std::thread([this] { serve(); });
    }
    ~RecordingListener()
    {
        // The loop notices stop_ within one 20 ms poll, but a connection already in handle() is
        // finished first, which can take up to 2 s per stalled read. The socket is closed only
        // after join, so serve() never polls a closed descriptor.
        stop_ = true;
        thread_.join();
        ::close(socket_);
    }

    // Applies from the next request handled; an answer already being built keeps the values it
    // read under the lock.
    void answerWith(std::string answer, std::string contentType = "text/plain; charset=windows-1251",
                    int status = 200)
    {
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
        contentType_ = std::move(contentType);
        status_ = status;
    }
    // Returns a copy, so the caller can inspect it while serve() keeps appending.
    std::vector<RecordedRequest> requests() const
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    RecordedRequest lastRequest() const
    {
        std::lock_guard lock(mutex_);
        // With no request yet this gives an empty record, whose body and headers compare as empty
        // strings.
        return requests_.empty() ? RecordedRequest{} : requests_.back();
    }
    std::string url(const std::string& path = "/wt") const
    {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    // Connections are handled one after another on this thread, so requests_ is in arrival order
    // and a second client waits until the previous exchange ends.
    void serve()
    {
        while (!stop_) {
            pollfd waiting{socket_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0)
                continue;
            const int connection = ::accept(socket_, nullptr, nullptr);
            if (connection >= 0) {
                handle(connection);
                ::close(connection);
            }
        }
    }

    void handle(int connection)
    {
        std::string received;
        RecordedRequest request;
        char buffer[4096];
        std::size_t headEnd = std::string::npos, length = 0;
        for (;;) {
            pollfd readable{connection, POLLIN, 0};
            // A peer that stays silent for 2 s, or closes before the head and declared body are
            // complete, is dropped with no record and no answer.
            if (::poll(&readable, 1, 2000) <= 0)
                return;
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            received.append(buffer, std::size_t(n));
            // The head is located only once; after that the loop just grows the buffer until it
            // holds head, blank line and body, e.g. a blank line at offset 100 with Content-Length
            // 6 needs 110 bytes.
            if (headEnd == std::string::npos && (headEnd = received.find("\r\n\r\n")) != std::string::npos) {
                request.head = received.substr(0, headEnd);
                const std::string declared = request.header("Content-Length");
                length = declared.empty() ? 0 : std::stoul(declared);
            }
            if (headEnd != std::string::npos && received.size() >= headEnd + 4 + length)
                break;
        }
        // Bytes past the declared length are not kept.
        request.body = received.substr(headEnd + 4, length);
        std::string response;
        {
            // Storing the request and reading the answer under one lock ties each request to the
            // settings of that moment. The request is stored before the reply goes out, so a
            // client that already has its answer can find its request in requests().
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
            response = "HTTP/1.1 " + std::to_string(status_) + " Answer\r\nContent-Type: " + contentType_
                + "\r\nContent-Length: " + std::to_string(answer_.size()) + "\r\nConnection: close\r\n\r\n" + answer_;
        }
        ::send(connection, response.data(), response.size(), MSG_NOSIGNAL);
    }

    int socket_ = -1;
    int port_ = 0;
    std::thread thread_;
    // Atomic because the destructor writes it on the test thread while serve() reads it on its
    // own.
    std::atomic<bool> stop_{false};
    // Mutable so the const readers can lock it; it guards requests_, answer_, contentType_ and
    // status_.
    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
    std::string answer_;
    std::string contentType_;
    int status_ = 200;
};
