#pragma once
// A proxy on 127.0.0.1 in front of the running service that loses or holds answers: each
// request is passed to the service whole and the service's answer read whole, but the answers
// of the calls chosen are never passed back (the connection closes without a word), as when a
// save went through and its answer was lost on the way, or are passed back only after a set
// time, as on a slow line. Everything else passes unchanged. Each connection is served on a
// thread of its own, so a held answer holds nothing else.
#include "tests/support/LoopbackSocket.h"
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <vector>
#include <deque>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>

class LosingProxy {
public:
    explicit LosingProxy(int servicePort) : servicePort_(servicePort)
    {
        socket_ = LoopbackSocket::listen(8, &port_);
        thread_ = std::thread([this] { serve(); });
    }
    ~LosingProxy()
    {
        stop_ = true;
        thread_.join();
        for (std::thread& exchange : exchanges_)
            exchange.join();
        ::close(socket_);
    }

    // Loses one answer per marker, in their order: the first request whose body holds the
    // first marker, then the first one after it whose body holds the second, and so on.
    void loseAnswers(std::initializer_list<std::string> markers)
    {
        std::lock_guard lock(mutex_);
        markers_.assign(markers.begin(), markers.end());
    }
    // Holds every answer to a request whose body holds marker (any, when empty) for ms before
    // passing it back, until called again; ms 0 holds nothing.
    void holdAnswers(const std::string& marker, int ms)
    {
        std::lock_guard lock(mutex_);
        holdMarker_ = marker;
        holdMs_ = ms;
    }
    int lost() const { return lost_; }
    // Requests whose body held the marker, passed to the service.
    int passed(const std::string& marker) const
    {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const std::string& body : bodies_)
            n += body.find(marker) != std::string::npos;
        return n;
    }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    // One HTTP message from fd: the head and Content-Length bytes of body (or up to the close).
    static std::string readMessage(int fd, std::string* body)
    {
        std::string received;
        std::size_t headEnd = std::string::npos, length = std::string::npos;
        char buffer[8192];
        for (;;) {
            if (headEnd != std::string::npos && length != std::string::npos && received.size() >= headEnd + 4 + length)
                break;
            pollfd readable{fd, POLLIN, 0};
            if (::poll(&readable, 1, 10000) <= 0)
                break;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            received.append(buffer, std::size_t(n));
            if (headEnd == std::string::npos && (headEnd = received.find("\r\n\r\n")) != std::string::npos) {
                std::string head = received.substr(0, headEnd);
                for (char& c : head)
                    c = char(std::tolower(static_cast<unsigned char>(c)));
                const auto at = head.find("\r\ncontent-length:");
                length = at == std::string::npos ? 0 : std::stoul(head.substr(at + 17));
            }
        }
        if (body && headEnd != std::string::npos)
            *body = received.substr(headEnd + 4);
        return received;
    }

    void serve()
    {
        while (!stop_) {
            pollfd waiting{socket_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0)
                continue;
            const int client = ::accept(socket_, nullptr, nullptr);
            if (client < 0)
                continue;
            exchanges_.emplace_back([this, client] { exchange(client); });
        }
    }

    // One request from client to the service, and its answer back (or not).
    void exchange(int client)
    {
        {
            std::string body;
            std::string request = readMessage(client, &body);
            // One exchange per connection, so the service's answer ends with its connection.
            const auto headEnd = request.find("\r\n\r\n");
            if (headEnd != std::string::npos)
                request.insert(headEnd, "\r\nConnection: close");
            const int service = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address = LoopbackSocket::address(servicePort_);
            std::string answer;
            if (::connect(service, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                ::send(service, request.data(), request.size(), MSG_NOSIGNAL);
                answer = readMessage(service, nullptr);
            }
            ::close(service);
            bool lose = false;
            int holdMs = 0;
            {
                std::lock_guard lock(mutex_);
                bodies_.push_back(body);
                if (!markers_.empty() && body.find(markers_.front()) != std::string::npos) {
                    markers_.pop_front();
                    lose = true;
                }
                if (holdMs_ > 0 && body.find(holdMarker_) != std::string::npos)
                    holdMs = holdMs_;
            }
            for (int waited = 0; waited < holdMs && !stop_; waited += 10)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (lose)
                ++lost_;
            else
                ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    int servicePort_;
    int socket_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::vector<std::thread> exchanges_; // served by thread_'s loop only
    std::atomic<bool> stop_{false};
    std::atomic<int> lost_{0};
    mutable std::mutex mutex_;
    std::deque<std::string> markers_;
    std::string holdMarker_;
    int holdMs_ = 0;
    std::vector<std::string> bodies_; // every request body passed to the service
};
