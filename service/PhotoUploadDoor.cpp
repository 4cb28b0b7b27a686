/*
 * Serves the upload server over a Unix stream socket on one background thread, one connection at a
 * time. The constructor binds and listens, then starts serve, which polls the listener every
 * PollMs so that a stop request is seen. serve accepts each connection and hands it to answer with
 * a deadline ExchangeTime after acceptance. answer reads the secret line and the request line,
 * splits the request with words, decodes the nick with fromHex and calls PhotoStore. Every read
 * helper checks that same deadline, and the destructor joins the thread before closing and
 * removing the socket.
 */
#include "service/PhotoUploadDoor.h"

#include "service/Photos.h"

#include <poll.h>
#include <sodium.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <vector>

namespace MoxService {
namespace {

constexpr int PollMs = 200;          // how often the thread looks at its stop request
// A whole exchange, the request and its upload read and the answer sent, within this: a
// client that sends a byte now and then holds the door no longer.
constexpr std::chrono::seconds ExchangeTime{5};
constexpr std::size_t LongestLine = 256;

using Clock = std::chrono::steady_clock;

// Receives up to size bytes once some arrived before the deadline; 0 on a time-out or an end.
std::size_t receiveBefore(int connection, char* into, std::size_t size, Clock::time_point deadline)
{
    // The time left is recomputed on each call, so repeated calls share one deadline rather than
    // each waiting a full span.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd waiting{connection, POLLIN, 0};
    if (left <= 0 || poll(&waiting, 1, int(left)) <= 0)
        return 0;
    // MSG_DONTWAIT keeps recv from blocking after poll; an error, an end of stream or a
    // zero-length read all come back as 0.
    const ssize_t n = recv(connection, into, size, MSG_DONTWAIT);
    return n > 0 ? std::size_t(n) : 0;
}

// Reads one line (without its "\n") of at most LongestLine bytes; nothing past the deadline,
// at an end or for a longer line.
std::optional<std::string> readLine(int connection, Clock::time_point deadline)
{
    std::string line;
    char c = 0;
    // A line may hold LongestLine bytes. At 256 bytes one more byte is read: a newline returns the
    // line, while any other byte makes 257 and ends the loop with nothing.
    while (line.size() <= LongestLine) {
        if (receiveBefore(connection, &c, 1, deadline) != 1)
            return std::nullopt;
        if (c == '\n')
            return line;
        line += c;
    }
    return std::nullopt;
}

bool readExactly(int connection, std::string& bytes, std::size_t size, Clock::time_point deadline)
{
    // The string is sized up front and filled in place. Short reads are repeated until size bytes
    // have arrived, e.g. 1000 bytes arriving as 600 and then 400.
    bytes.resize(size);
    std::size_t done = 0;
    while (done < size) {
        const std::size_t n = receiveBefore(connection, bytes.data() + done, size - done, deadline);
        if (n == 0)
            return false;
        done += n;
    }
    return true;
}

// Errors are ignored; MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE in the service.
void send(int connection, const std::string& text)
{
    ::send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    // Splits at every single space and keeps empty words: "a  b" gives "a", "", "b", and an empty
    // line gives one empty word. The loop ends once start passes the end.
    while (start <= line.size()) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        result.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

std::optional<std::string> fromHex(const std::string& hex)
{
    std::string bytes(hex.size() / 2, '\0');
    std::size_t length = 0;
    // Only an even count of hex digits that all decode is accepted. Any other character stops
    // sodium_hex2bin early and leaves length short of the buffer, while "4a" gives one byte.
    if (hex.size() % 2 != 0
        || sodium_hex2bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), hex.data(), hex.size(),
                          nullptr, &length, nullptr) != 0
        || length != bytes.size())
        return std::nullopt;
    return bytes;
}

bool sameSecret(const std::string& given, const std::string& secret)
{
    // The lengths are compared first because sodium_memcmp compares equal lengths; the comparison
    // itself takes the same time wherever the bytes differ.
    return given.size() == secret.size() && sodium_memcmp(given.data(), secret.data(), secret.size()) == 0;
}

} // namespace

PhotoUploadDoor::PhotoUploadDoor(std::filesystem::path socketPath, std::string secret, const PhotoStore& photos)
    : socketPath_(std::move(socketPath)), secret_(std::move(secret)), photos_(photos)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = socketPath_.string();
    // sun_path needs room for the path and its terminating zero.
    if (path.size() >= sizeof address.sun_path)
        throw std::runtime_error("the upload socket's path is too long: " + path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0)
        throw std::runtime_error("no socket for photo uploads");
    // Removes whatever sits at the path, so bind does not fail on a socket left there by an
    // earlier run.
    unlink(path.c_str());
    // The service runs under umask 077, so the socket is born open to its user alone.
    const bool bound = bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
                       && chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0;
    // On any failure the listener is closed here, because a throwing constructor runs no
    // destructor.
    if (!bound || listen(listener_, 16) != 0) {
        close(listener_);
        throw std::runtime_error("cannot listen for photo uploads at " + path);
    }
    // The thread starts last, so serve sees every member already set.
    thread_ = std::jthread([this](std::stop_token stop) { serve(stop); });
}

PhotoUploadDoor::~PhotoUploadDoor()
{
    // serve notices the stop within PollMs once the current exchange ends, so the join waits no
    // longer than that.
    thread_.request_stop();
    thread_.join();
    close(listener_);
    unlink(socketPath_.c_str());
}

void PhotoUploadDoor::serve(std::stop_token stop)
{
    while (!stop.stop_requested()) {
        pollfd waiting{listener_, POLLIN, 0};
        // Time-outs and poll errors both loop back to the stop check.
        if (poll(&waiting, 1, PollMs) <= 0)
            continue;
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        // An answer is a short line: the socket's buffer takes it at once.
        const timeval limit{std::chrono::seconds(ExchangeTime).count(), 0};
        // SO_SNDTIMEO keeps a blocked send from holding the thread past ExchangeTime.
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        // An exception from the store is logged and answered "no"; the connection is closed either
        // way.
        try {
            answer(connection, Clock::now() + ExchangeTime);
        } catch (const std::exception& error) {
            std::cerr << "moxaline-service: a photo upload failed: " << error.what() << std::endl;
            send(connection, "no\n");
        }
        close(connection);
    }
}

void PhotoUploadDoor::answer(int connection, std::chrono::steady_clock::time_point deadline) const
{
    const auto secret = readLine(connection, deadline);
    // The request line is read only after a secret line has arrived, and the secret is compared
    // only once both are in.
    const auto request = secret ? readLine(connection, deadline) : std::nullopt;
    if (!secret || !request || !sameSecret(*secret, secret_)) {
        send(connection, "no\n");
        return;
    }
    const auto parts = words(*request);
    // parts[2] is decoded only when there are at least three words, which also makes parts[1] safe
    // to use below.
    const auto nick = parts.size() >= 3 ? fromHex(parts[2]) : std::nullopt;
    if (!nick) {
        send(connection, "no\n");
        return;
    }
    const std::string& address = parts[1];
    // A "may" request must have exactly three words.
    if (parts[0] == "may" && parts.size() == 3) {
        send(connection, photos_.mayUpload(*nick, address) ? "yes\n" : "no\n");
        return;
    }
    std::size_t size = 0;
    if (parts[0] != "take" || parts.size() != 4
        || std::from_chars(parts[3].data(), parts[3].data() + parts[3].size(), size).ec != std::errc()
        || size > LargestPhoto) {
        send(connection, "no\n");
        return;
    }
    std::string bytes;
    // When fewer than size bytes arrive before the deadline, no answer is sent and serve just
    // closes the connection.
    if (!readExactly(connection, bytes, size, deadline))
        return;
    const auto digest = photos_.takeUpload(*nick, address, bytes);
    // The answer carries the digest that PhotoStore computed, which the member later confirms
    // with.
    send(connection, digest ? "ok " + *digest + "\n" : "no\n");
}

} // namespace MoxService
