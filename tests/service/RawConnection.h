#pragma once
// A plain TCP connection to the service on loopback, for requests no HTTP library would send:
// headers a byte at a time, a body shorter than announced, 100,000 header lines. Every wait
// is bounded.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

class RawConnection {
public:
    // Connects to 127.0.0.1:port from the given loopback source address; with a receive
    // buffer of that many bytes when one is given (a reader that takes an answer slowly).
    explicit RawConnection(int port, const char* source = "127.0.0.1", int receiveBuffer = 0);
    ~RawConnection();
    RawConnection(RawConnection&& other) noexcept;
    RawConnection& operator=(RawConnection&& other) noexcept;
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return fd_ >= 0; }
    // Sends all the bytes; false when the service closed or refused them.
    bool send(std::string_view bytes);
    // One HTTP answer (headers and a Content-Length body), or nothing when the connection closed
    // or nothing came within the time.
    std::optional<std::string> readAnswer(std::chrono::milliseconds within);
    // True when the service closes the connection within the time (whatever it sent first).
    bool closedWithin(std::chrono::milliseconds within);
    // The bytes read, as fast as they come, until the service closed the connection; nothing
    // when it was still open after the time.
    std::optional<std::size_t> bytesUntilClosed(std::chrono::milliseconds within);

private:
    int fd_ = -1;
    std::string pending_;
};

// "POST <path> HTTP/1.1" with the body, as a game's request would be.
std::string postRequest(std::string_view path, std::string_view body);

// The status code of an HTTP answer, 0 when it is none.
int statusOf(const std::string& answer);
