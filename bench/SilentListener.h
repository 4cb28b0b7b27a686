#pragma once
// A port on 127.0.0.1 that takes no more connections and answers no attempt: the
// "unreachable" service of the start and online benchmarks.
#include "tests/support/LoopbackSocket.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

class SilentListener {
public:
    SilentListener()
    {
        fd_ = LoopbackSocket::listen(0, &port_);
        sockaddr_in address = LoopbackSocket::address(port_);
        for (int i = 0; i < 3; ++i) {
            const int c = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(c, reinterpret_cast<sockaddr*>(&address), sizeof address);
            filling_.push_back(c);
        }
        usleep(100000);
    }
    ~SilentListener()
    {
        for (int c : filling_)
            close(c);
        close(fd_);
    }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> filling_;
};
