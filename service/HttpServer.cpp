#include "service/HttpServer.h"

#include "service/ClientAddress.h"
#include "service/ConnectionDeadlines.h"
#include "service/WorkerPool.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace MoxService {

struct HttpServer::State {
    HttpRouter router;
    HttpLimits limits;
    ConnectionDeadlines deadlines{limits.requestTime};
    WorkerPool workers{int(limits.workerThreads)};
    MHD_Daemon* daemon = nullptr;
    std::mutex clientsMutex;
    std::unordered_map<std::string, unsigned> connectionsPerClient;
};

namespace {

using State = HttpServer::State;

// One request on its way through the handler's calls.
struct RequestState {
    std::string body;
    bool tooLarge = false;
    bool queued = false;                // an answer is on its way; the rest of the body is dropped
    std::optional<HttpAnswer> answer;   // set by a worker while the connection is suspended
};

HttpAnswer plainAnswer(int status, const char* text)
{
    return {status, "text/plain; charset=utf-8", text};
}

ConnectionDeadlines::Entry* deadlineOf(MHD_Connection* connection)
{
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<ConnectionDeadlines::Entry*>(info->socket_context) : nullptr;
}

void releaseSharedBody(void* body)
{
    delete static_cast<std::shared_ptr<const std::string>*>(body);
}

// The answer's body as a response: a copy of a private body, the shared one itself.
MHD_Response* responseOf(const HttpAnswer& answer)
{
    if (!answer.sharedBody)
        return MHD_create_response_from_buffer(answer.body.size(), const_cast<char*>(answer.body.data()),
                                               MHD_RESPMEM_MUST_COPY);
    auto* held = new std::shared_ptr<const std::string>(answer.sharedBody);
    MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
        (*held)->size(), const_cast<char*>((*held)->data()), &releaseSharedBody, held);
    if (!response)
        delete held;
    return response;
}

MHD_Result queue(State& state, MHD_Connection* connection, RequestState& request, const HttpAnswer& answer)
{
    request.queued = true;
    MHD_Response* response = responseOf(answer);
    if (!response)
        return MHD_NO;
    if (!answer.contentType.empty())
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.contentType.c_str());
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    if (!answer.etag.empty())
        MHD_add_response_header(response, MHD_HTTP_HEADER_ETAG, answer.etag.c_str());
    for (const auto& [name, value] : answer.headers)
        MHD_add_response_header(response, name.c_str(), value.c_str());
    auto* entry = deadlineOf(connection);
    if (entry && ++entry->requests >= state.limits.requestsPerConnection)
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const std::size_t size = answer.sharedBody ? answer.sharedBody->size() : answer.body.size();
    if (entry && size >= state.limits.bigAnswer)
        state.deadlines.sending(entry, size, state.limits.answerRate);
    const MHD_Result result = MHD_queue_response(connection, unsigned(answer.status), response);
    MHD_destroy_response(response);
    return result;
}

struct HeaderCount {
    unsigned lines = 0;
    unsigned ranges = 0; // byte ranges asked for, over every Range header
};

MHD_Result countHeader(void* cls, MHD_ValueKind, const char* key, const char* value)
{
    auto& count = *static_cast<HeaderCount*>(cls);
    ++count.lines;
    if (key && strcasecmp(key, MHD_HTTP_HEADER_RANGE) == 0) {
        count.ranges += 1;
        for (const char* c = value ? value : ""; *c; ++c)
            count.ranges += *c == ',';
    }
    return MHD_YES;
}

// The refusal of a request whose headers break a limit, if they do.
std::optional<HttpAnswer> headerRefusal(const HttpLimits& limits, MHD_Connection* connection)
{
    HeaderCount count;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, countHeader, &count);
    if (count.lines > limits.largestHeaderCount)
        return plainAnswer(431, "too many header lines\n");
    if (count.ranges > 1) // nothing here is served in parts; one range is ignored, more are refused
        return plainAnswer(416, "one byte range at most\n");
    const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    if (length && std::strtoull(length, nullptr, 10) > limits.largestBody)
        return plainAnswer(413, "request body too large\n");
    return std::nullopt;
}

std::string clientAddress(MHD_Connection* connection)
{
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    char text[INET6_ADDRSTRLEN] = "";
    if (!info || !info->client_addr)
        return text;
    if (info->client_addr->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(info->client_addr)->sin_addr, text, sizeof text);
    else if (info->client_addr->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(info->client_addr)->sin6_addr, text, sizeof text);
    return text;
}

// With the clients' mutex held: the connection no longer counts for its client.
void dropCount(State& state, ConnectionDeadlines::Entry& entry)
{
    if (entry.client.empty())
        return;
    const auto found = state.connectionsPerClient.find(entry.client);
    if (found != state.connectionsPerClient.end() && --found->second == 0)
        state.connectionsPerClient.erase(found);
    entry.client.clear();
}

// Counts the connection for a client; false (close it) when the client has its connections.
bool countFor(State& state, ConnectionDeadlines::Entry& entry, const std::string& client)
{
    std::lock_guard lock(state.clientsMutex);
    if (entry.client == client)
        return true;
    dropCount(state, entry);
    const auto found = state.connectionsPerClient.find(client);
    if (found != state.connectionsPerClient.end() && found->second >= state.limits.connectionsPerClient)
        return false;
    ++state.connectionsPerClient[client];
    entry.client = client;
    return true;
}

void uncount(State& state, ConnectionDeadlines::Entry& entry)
{
    std::lock_guard lock(state.clientsMutex);
    dropCount(state, entry);
}

HttpAnswer runSafely(const std::function<HttpAnswer()>& work)
{
    try {
        return work();
    } catch (const std::exception&) {
        return plainAnswer(500, "internal error\n");
    }
}

// The whole request is in: route it, and answer now or on a worker.
MHD_Result answerRequest(State& state, MHD_Connection* connection, const char* method, const char* url,
                         RequestState& request)
{
    if (auto* entry = deadlineOf(connection))
        state.deadlines.answering(entry);
    if (request.tooLarge)
        return queue(state, connection, request, plainAnswer(413, "request body too large\n"));
    const char* forwarded = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "X-Forwarded-For");
    const char* knownTag = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_IF_NONE_MATCH);
    const char* languages = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_ACCEPT_LANGUAGE);
    const char* language = MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, "lang");
    const char* page = MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, "page");
    const char* nick = MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, "nick");
    const char* encodings = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_ACCEPT_ENCODING);
    const HttpRequest http{method, url, std::move(request.body), clientAddress(connection), forwarded ? forwarded : "",
                           knownTag ? knownTag : "", languages ? languages : "", language ? language : "",
                           page ? page : "", nick ? nick : "", encodings ? encodings : ""};
    HttpReply reply = state.router(http);
    if (!reply.later)
        return queue(state, connection, request, reply.answer);
    MHD_suspend_connection(connection);
    state.workers.post([connection, &request, later = std::move(reply.later)] {
        request.answer = runSafely(later);
        MHD_resume_connection(connection);
    });
    return MHD_YES;
}

MHD_Result onRequest(void* cls, MHD_Connection* connection, const char* url, const char* method, const char*,
                     const char* data, size_t* size, void** requestContext)
{
    auto& state = *static_cast<State*>(cls);
    auto* request = static_cast<RequestState*>(*requestContext);
    if (!request) { // the headers are in
        // A connection from the trusted proxy counts for the client the proxy names.
        auto* entry = deadlineOf(connection);
        if (entry && !state.limits.trustedProxy.empty()) {
            const std::string peer = clientAddress(connection);
            if (peer == state.limits.trustedProxy) {
                const char* forwarded = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "X-Forwarded-For");
                if (!countFor(state, *entry, limitedClient(callerAddress(peer, forwarded ? forwarded : "", peer))))
                    return MHD_NO;
            }
        }
        request = new RequestState;
        *requestContext = request;
        const auto refusal = headerRefusal(state.limits, connection);
        return refusal ? queue(state, connection, *request, *refusal) : MHD_YES;
    }
    if (*size != 0) { // a piece of the body
        if (!request->queued && request->body.size() + *size > state.limits.largestBody)
            request->tooLarge = true;
        else if (!request->queued)
            request->body.append(data, *size);
        *size = 0;
        return MHD_YES;
    }
    if (request->answer)
        return queue(state, connection, *request, *request->answer);
    if (request->queued)
        return MHD_YES;
    return answerRequest(state, connection, method, url, *request);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Decodes the %XX escapes of a path in place, all but %00: a NUL would end the path early
// ("/photos/Anna.jpg%00.png" would name Anna's photo), so it stays as it was sent and names
// nothing.
size_t unescapeWithoutNul(void*, MHD_Connection*, char* text)
{
    char* out = text;
    for (const char* in = text; *in; ++in) {
        const int high = in[0] == '%' ? hexDigit(in[1]) : -1;
        const int low = high >= 0 ? hexDigit(in[2]) : -1;
        if (low >= 0 && (high | low) != 0) {
            *out++ = char(high * 16 + low);
            in += 2;
        } else {
            *out++ = *in;
        }
    }
    *out = '\0';
    return size_t(out - text);
}

void onCompleted(void* cls, MHD_Connection* connection, void** requestContext, MHD_RequestTerminationCode)
{
    delete static_cast<RequestState*>(*requestContext);
    *requestContext = nullptr;
    if (auto* entry = deadlineOf(connection))
        static_cast<State*>(cls)->deadlines.answered(entry);
}

void onConnection(void* cls, MHD_Connection* connection, void** socketContext, MHD_ConnectionNotificationCode code)
{
    auto& state = *static_cast<State*>(cls);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        auto* entry = info ? state.deadlines.opened(info->connect_fd) : nullptr;
        *socketContext = entry;
        // The kernel keeps at most this much of an answer for a slow reader; the rest waits in
        // the service, where the answer's minimum rate sees it.
        if (info) {
            const int sendBuffer = int(state.limits.socketSendBuffer);
            setsockopt(info->connect_fd, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
        }
        // A client with its connections: this one is shut down before it is read (the trusted
        // proxy's connections count per request, for the client it names).
        const std::string peer = clientAddress(connection);
        if (entry && peer != state.limits.trustedProxy && !countFor(state, *entry, limitedClient(peer)))
            shutdown(info->connect_fd, SHUT_RDWR);
    } else if (*socketContext) {
        auto* entry = static_cast<ConnectionDeadlines::Entry*>(*socketContext);
        uncount(state, *entry);
        state.deadlines.closed(entry);
        *socketContext = nullptr;
    }
}

} // namespace

HttpServer::HttpServer(HttpRouter router, HttpLimits limits)
    : state_(new State{std::move(router), limits})
{
}

HttpServer::~HttpServer()
{
    // The calls in progress are answered and their connections resumed before the daemon stops.
    state_->workers.stop();
    if (state_->daemon)
        MHD_stop_daemon(state_->daemon);
}

std::variant<int, std::string> HttpServer::start(const std::string& address, int port)
{
    sockaddr_storage socketAddress{};
    socklen_t addressLength = 0;
    // No error log: every refused request would write a line of it, as often as a client likes.
    unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_TURBO;
    if (auto* v4 = reinterpret_cast<sockaddr_in*>(&socketAddress); inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(std::uint16_t(port));
        addressLength = sizeof(sockaddr_in);
    } else if (auto* v6 = reinterpret_cast<sockaddr_in6*>(&socketAddress);
               inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(std::uint16_t(port));
        addressLength = sizeof(sockaddr_in6);
        flags |= MHD_USE_IPv6;
    } else {
        return "not an IPv4 or IPv6 address";
    }
    // The listening socket is made here rather than by the library, which says only that it
    // failed: a service that cannot start names the reason.
    const int listener = socket(socketAddress.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return std::string("no socket: ") + std::strerror(errno);
    const int on = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (socketAddress.ss_family == AF_INET6)
        setsockopt(listener, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
    if (bind(listener, reinterpret_cast<sockaddr*>(&socketAddress), addressLength) != 0
        || listen(listener, 1024) != 0
        || getsockname(listener, reinterpret_cast<sockaddr*>(&socketAddress), &addressLength) != 0) {
        const int why = errno;
        close(listener);
        return std::strerror(why);
    }
    const int boundPort = ntohs(socketAddress.ss_family == AF_INET
                                    ? reinterpret_cast<sockaddr_in*>(&socketAddress)->sin_port
                                    : reinterpret_cast<sockaddr_in6*>(&socketAddress)->sin6_port);
    const HttpLimits& limits = state_->limits;
    const auto idleSeconds = unsigned(std::chrono::ceil<std::chrono::seconds>(limits.requestTime).count()) + 1;
    // From here on the library owns the socket and closes it when it stops.
    state_->daemon = MHD_start_daemon(
        flags, std::uint16_t(boundPort), nullptr, nullptr, &onRequest, state_.get(),
        MHD_OPTION_LISTEN_SOCKET, listener,
        MHD_OPTION_THREAD_POOL_SIZE, limits.eventThreads,
        MHD_OPTION_CONNECTION_LIMIT, limits.connectionLimit,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, limits.headerMemory,
        MHD_OPTION_CONNECTION_TIMEOUT, idleSeconds,
        MHD_OPTION_NOTIFY_CONNECTION, &onConnection, state_.get(),
        MHD_OPTION_NOTIFY_COMPLETED, &onCompleted, state_.get(),
        MHD_OPTION_UNESCAPE_CALLBACK, &unescapeWithoutNul, nullptr,
        MHD_OPTION_END);
    if (!state_->daemon)
        return "the HTTP library cannot start serving (threads, epoll)";
    return boundPort;
}

} // namespace MoxService
