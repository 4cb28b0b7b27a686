/*
 * Each Service builds only the server its Mode needs and keeps it alive for as long as the Service
 * exists; base then holds the address a caller appends its paths to. SlowServer accepts on one
 * thread and answers each connection on a thread of its own. The destructor's stopping_ flag and
 * shutdown end both kinds of thread. LoopWatch is fed by a timer, so it measures only while the
 * event loop runs, as it does under runEvents.
 */
#pragma once
// The services the waiting benchmarks run against, all on 127.0.0.1: the reference service,
// a port that refuses, a silent listener, a server that answers each call after 3 s and one
// that trickles its answer a byte a second; and the watch of the window's event loop.
#include "tests/support/LoopbackSocket.h"
#include "bench/SilentListener.h"
#include "tests/service/ServiceProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace WaitBench {

// A server on 127.0.0.1 that reads each request and answers "*" after delayMs, or trickles a
// byte every trickleMs.
class SlowServer {
public:
    SlowServer(int delayMs, int trickleMs) : delayMs_(delayMs), trickleMs_(trickleMs)
    {
        fd_ = LoopbackSocket::listen(64, &port_);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    ~SlowServer()
    {
        // The order matters. stopping_ cuts short the pauses, shutdown makes the blocked accept
        // fail, and the acceptor is joined first so that answering_ stops growing before it is
        // walked.
        stopping_ = true;
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        acceptor_.join();
        for (std::thread& t : answering_)
            t.join();
    }
    int port() const { return port_; }

private:
    void acceptLoop()
    {
        for (;;) {
            const int c = accept(fd_, nullptr, nullptr);
            if (c < 0)
                return;
            // answering_ is only touched by the acceptor thread until the destructor has joined
            // it.
            answering_.emplace_back([this, c] { answer(c); });
        }
    }
    void pause(int ms)
    {
        // Sleeps in 10 ms steps and checks stopping_ at each one, so the 3000 ms delay is 300
        // steps and a stop waits about 10 ms, not the rest of the delay.
        for (int waited = 0; waited < ms && !stopping_; waited += 10)
            usleep(10000);
    }
    void answer(int c)
    {
        char buffer[4096];
        (void)!read(c, buffer, sizeof buffer);
        const std::string body = "$1 72 1000 Anna 1-001 Omsk W 1.5 4 #*";
        // Content-Length is the body's size, here 37.
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: "
                                 + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
        if (trickleMs_ > 0) {
            for (char ch : head + body) {
                // MSG_NOSIGNAL turns a closed peer into a send error rather than SIGPIPE, and the
                // trickle ends there.
                if (stopping_ || send(c, &ch, 1, MSG_NOSIGNAL) != 1)
                    break;
                pause(trickleMs_);
            }
        } else {
            pause(delayMs_);
            const std::string all = head + body;
            (void)!send(c, all.data(), all.size(), MSG_NOSIGNAL);
        }
        close(c);
    }

    int fd_ = -1;
    int port_ = 0;
    int delayMs_, trickleMs_;
    // Atomic because the destructor writes it while the answer threads read it.
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::vector<std::thread> answering_;
};

enum class Mode { Loopback, Refusing, Silent, Slow3s, Trickle };
inline const char* modeName(Mode mode)
{
    switch (mode) {
    case Mode::Loopback: return "loopback service";
    case Mode::Refusing: return "refusing port";
    case Mode::Silent: return "silent listener";
    case Mode::Slow3s: return "answers after 3 s";
    case Mode::Trickle: return "a byte a second";
    }
    return "";
}

struct Service {
    explicit Service(Mode mode)
    {
        switch (mode) {
        case Mode::Loopback:
        case Mode::Refusing:
            process = std::make_unique<ServiceProcess>(folder.path());
            process->start();
            base = process->baseUrl();
            // The port is taken from the running service first. Stopping it afterwards leaves an
            // address that nothing listens on.
            if (mode == Mode::Refusing)
                process->stop();
            break;
        case Mode::Silent:
            silent = std::make_unique<SilentListener>();
            base = "http://127.0.0.1:" + std::to_string(silent->port());
            break;
        case Mode::Slow3s:
            slow = std::make_unique<SlowServer>(3000, 0);
            base = "http://127.0.0.1:" + std::to_string(slow->port());
            break;
        case Mode::Trickle:
            slow = std::make_unique<SlowServer>(0, 1000);
            base = "http://127.0.0.1:" + std::to_string(slow->port());
            break;
        }
    }
    QString address(const char* path) const { return QString::fromStdString(base + path); }
    // Declared first, so the folder exists before the constructor body uses it. It is destroyed
    // last, after the service process.
    TempFolder folder;
    std::unique_ptr<ServiceProcess> process;
    std::unique_ptr<SilentListener> silent;
    std::unique_ptr<SlowServer> slow;
    std::string base;
};

// The longest gap between the ticks of a 10 ms timer, less the 10 ms.
class LoopWatch {
public:
    LoopWatch()
    {
        timer_.setInterval(10);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // restart returns the gap and starts the next one. A tick 25 ms after the one before
            // it counts as 15.
            worst_ = std::max(worst_, clock_.restart() - 10);
        });
        clock_.start();
        timer_.start();
    }
    // A stall still under way counts too. If the last tick was 60 ms ago, the result is at least
    // 50.
    qint64 worstMs() const { return std::max<qint64>(worst_, clock_.elapsed() - 10); }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 worst_ = 0;
};

inline void runEvents(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // Each pass handles events for at most 5 ms, so the loop stops within about that much of ms.
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace WaitBench
