#pragma once
// The service's HTTP/1.1 server, on libmicrohttpd: a few event threads (epoll) carry every
// connection, so slow and idle sockets cost a little memory and no thread; work that waits
// for a password check or the disk runs on a worker pool while its connection is suspended.
// Every request is held to the limits below before any of the service's code sees it, and
// every answer carries X-Content-Type-Options: nosniff (a browser shows a photo as the image
// it is said to be, never as a page).
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <thread>
#include <utility>
#include <vector>

namespace MoxService {

struct HttpLimits {
    std::size_t largestBody = 8 * 1024;       // larger: 413
    std::size_t headerMemory = 16 * 1024;     // request line and headers; larger: 431
    unsigned largestHeaderCount = 64;         // more header lines: 431
    std::chrono::milliseconds requestTime{5000}; // headers and body, and the wait for the next request
    unsigned requestsPerConnection = 1000;    // the last answer closes the connection
    unsigned connectionLimit = 10000;         // more are refused at accept
    unsigned connectionsPerClient = 256;      // from one client (ClientAddress.h): more are closed at once
    std::string trustedProxy;                 // its connections count for the client it names
    std::size_t bigAnswer = 64 * 1024;        // an answer this large must go out at the rate below
    std::size_t answerRate = 16 * 1024;       // bytes a second, after the request time
    std::size_t socketSendBuffer = 128 * 1024; // of an answer, kept by the kernel for a reader
    unsigned eventThreads = std::max(2u, std::thread::hardware_concurrency()); // one per core, as nginx's
    unsigned workerThreads = 32;
};

struct HttpRequest {
    std::string method;
    std::string path;
    std::string body;
    std::string clientAddress; // the peer's IP address as text
    std::string forwardedFor;  // the X-Forwarded-For header, if any (set by a reverse proxy)
    std::string ifNoneMatch;   // the If-None-Match header, if any
    std::string acceptLanguage;   // the Accept-Language header, if any
    std::string languageArgument; // the "lang" argument of the address's query, if any
    std::string pageArgument;     // the "page" argument, if any
    std::string nickArgument;     // the "nick" argument, if any
    std::string acceptEncoding;   // the Accept-Encoding header, if any
};

struct HttpAnswer {
    int status = 200;
    std::string contentType;
    std::string body;
    // Sent instead of body when set: one buffer that many connections send at once without a
    // copy each (a photo).
    std::shared_ptr<const std::string> sharedBody;
    std::string etag; // the ETag header, if any
    std::vector<std::pair<std::string, std::string>> headers; // more headers, as named
};

// What a route gives back: an answer at once, or work to run on the worker pool.
struct HttpReply {
    HttpAnswer answer;
    std::function<HttpAnswer()> later;
};

using HttpRouter = std::function<HttpReply(const HttpRequest& request)>;

class HttpServer {
public:
    HttpServer(HttpRouter router, HttpLimits limits);
    ~HttpServer(); // stops serving: the calls in progress are answered first
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on address (IPv4 or IPv6 text) and port (0: any free port) and starts serving:
    // the port it listens on, or why it cannot (the address in use, no permission, ...).
    std::variant<int, std::string> start(const std::string& address, int port);

    struct State;

private:
    std::unique_ptr<State> state_;
};

} // namespace MoxService
