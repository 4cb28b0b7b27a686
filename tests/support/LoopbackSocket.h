#pragma once
// Sockets on 127.0.0.1 for the test servers and benchmarks: the address of a port, and a
// listening socket at a port the system chooses.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>

namespace LoopbackSocket {

inline sockaddr_in address(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(std::uint16_t(port));
    return address;
}

// A socket listening on 127.0.0.1 with this backlog; its port in *port.
inline int listen(int backlog, int* port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in bound = address(0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&bound), sizeof bound);
    ::listen(fd, backlog);
    socklen_t length = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
    *port = ntohs(bound.sin_port);
    return fd;
}

} // namespace LoopbackSocket
