#include "RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // A passed deadline gives 0, so poll returns at once instead of getting a negative, endless
    // timeout.
    return left > 0 ? int(left) : 0;
}

} // namespace

RawConnection::RawConnection(int port, const char* source, int receiveBuffer)
{
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0)
        return;
    const int one = 1;
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // Only a positive size is set; otherwise the system default stays.
    if (receiveBuffer > 0)
        setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    // source must be a dotted IPv4 address; binding lets a test connect from a chosen local
    // address.
    inet_pton(AF_INET, source, &local.sin_addr);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(std::uint16_t(port));
    remote.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0
        || connect(fd_, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
        close(fd_);
        fd_ = -1;
    }
}

RawConnection::~RawConnection()
{
    if (fd_ >= 0)
        close(fd_);
}

RawConnection::RawConnection(RawConnection&& other) noexcept : fd_(other.fd_), pending_(std::move(other.pending_))
{
    // Leaves the source with -1 so its destructor closes nothing.
    other.fd_ = -1;
}

RawConnection& RawConnection::operator=(RawConnection&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            close(fd_);
        fd_ = other.fd_;
        pending_ = std::move(other.pending_);
        other.fd_ = -1;
    }
    return *this;
}

bool RawConnection::send(std::string_view bytes)
{
    // ::send may take only part of the bytes, so the loop resends the rest, waiting up to 5
    // seconds each time; MSG_NOSIGNAL turns a closed peer into false instead of SIGPIPE.
    while (!bytes.empty()) {
        pollfd p{fd_, POLLOUT, 0};
        if (fd_ < 0 || poll(&p, 1, 5000) <= 0)
            return false;
        const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n <= 0)
            return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

std::optional<std::string> RawConnection::readAnswer(std::chrono::milliseconds within)
{
    const auto deadline = Clock::now() + within;
    for (;;) {
        // An answer is complete once the blank line and Content-Length body bytes have arrived:
        // header end at 100 with length 12 needs 116 bytes.
        const auto headerEnd = pending_.find("\r\n\r\n");
        if (headerEnd != std::string::npos) {
            std::size_t length = 0;
            const auto lengthAt = pending_.find("Content-Length: ");
            if (lengthAt != std::string::npos && lengthAt < headerEnd)
                length = std::strtoull(pending_.c_str() + lengthAt + 16, nullptr, 10);
            if (pending_.size() >= headerEnd + 4 + length) {
                std::string answer = pending_.substr(0, headerEnd + 4 + length);
                pending_.erase(0, answer.size());
                return answer;
            }
        }
        pollfd p{fd_, POLLIN, 0};
        if (fd_ < 0 || poll(&p, 1, remainingMs(deadline)) <= 0)
            return std::nullopt;
        char buffer[16384];
        const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
        // Zero means the peer closed; partial bytes stay in pending_.
        if (n <= 0)
            return std::nullopt;
        pending_.append(buffer, std::size_t(n));
    }
}

bool RawConnection::closedWithin(std::chrono::milliseconds within)
{
    const auto deadline = Clock::now() + within;
    // Discards data until end of file; true on close or read error, false when the deadline passes
    // first.
    while (fd_ >= 0) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, remainingMs(deadline)) <= 0)
            return false;
        char buffer[4096];
        const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0)
            return true;
    }
    return true;
}

std::optional<std::size_t> RawConnection::bytesUntilClosed(std::chrono::milliseconds within)
{
    const auto deadline = Clock::now() + within;
    // Bytes already buffered by readAnswer count toward the total.
    std::size_t bytes = pending_.size();
    pending_.clear();
    while (fd_ >= 0) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, remainingMs(deadline)) <= 0)
            return std::nullopt;
        char buffer[65536];
        const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0)
            return bytes;
        bytes += std::size_t(n);
    }
    return bytes;
}

std::string postRequest(std::string_view path, std::string_view body)
{
    return "POST " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
           "application/x-www-form-urlencoded\r\nContent-Length: "
        + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

int statusOf(const std::string& answer)
{
    // rfind at position 0 tests the prefix; 9 skips "HTTP/1.1 ", so "HTTP/1.1 404 Not Found" gives
    // 404, and anything else gives 0.
    if (answer.rfind("HTTP/1.1 ", 0) != 0 && answer.rfind("HTTP/1.0 ", 0) != 0)
        return 0;
    return std::atoi(answer.c_str() + 9);
}
