#include "service/HttpServer.h"

#include "service/ConnectionDeadlines.h"
#include "service/WorkerPool.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>

#include <atomic>
#include <cstring>
#include <exception>
#include <optional>

namespace MoxService {

struct HttpServer::State {
    HttpRouter router;
    HttpLimits limits;
    ConnectionDeadlines deadlines{limits.requestTime};
    WorkerPool workers{int(limits.workerThreads)};
    MHD_Daemon* daemon = nullptr;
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

MHD_Result queue(const State& state, MHD_Connection* connection, RequestState& request, const HttpAnswer& answer)
{
    request.queued = true;
    MHD_Response* response = nullptr;
    if (answer.shared) {
        // The response holds its own reference to the shared body until it is sent.
        auto* holder = new std::shared_ptr<const std::string>(answer.shared);
        response = MHD_create_response_from_buffer_with_free_callback_cls(
            (*holder)->size(), const_cast<char*>((*holder)->data()),
            [](void* held) { delete static_cast<std::shared_ptr<const std::string>*>(held); }, holder);
        if (!response)
            delete holder;
    } else {
        response = MHD_create_response_from_buffer(answer.body.size(), const_cast<char*>(answer.body.data()),
                                                   MHD_RESPMEM_MUST_COPY);
    }
    if (!response)
        return MHD_NO;
    if (!answer.contentType.empty())
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.contentType.c_str());
    if (!answer.etag.empty())
        MHD_add_response_header(response, MHD_HTTP_HEADER_ETAG, answer.etag.c_str());
    auto* entry = deadlineOf(connection);
    if (entry && ++entry->requests >= state.limits.requestsPerConnection)
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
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
    const HttpRequest http{method, url, std::move(request.body), clientAddress(connection), forwarded ? forwarded : "",
                           knownTag ? knownTag : ""};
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
        *socketContext = info ? state.deadlines.opened(info->connect_fd) : nullptr;
    } else if (*socketContext) {
        state.deadlines.closed(static_cast<ConnectionDeadlines::Entry*>(*socketContext));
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

int HttpServer::start(const std::string& address, int port)
{
    sockaddr_storage socketAddress{};
    // No error log: every refused request would write a line of it, as often as a client likes.
    unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_TURBO;
    if (auto* v4 = reinterpret_cast<sockaddr_in*>(&socketAddress); inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(std::uint16_t(port));
    } else if (auto* v6 = reinterpret_cast<sockaddr_in6*>(&socketAddress);
               inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(std::uint16_t(port));
        flags |= MHD_USE_IPv6;
    } else {
        return -1;
    }
    const HttpLimits& limits = state_->limits;
    const auto idleSeconds = unsigned(std::chrono::ceil<std::chrono::seconds>(limits.requestTime).count()) + 1;
    state_->daemon = MHD_start_daemon(
        flags, std::uint16_t(port), nullptr, nullptr, &onRequest, state_.get(),
        MHD_OPTION_SOCK_ADDR, reinterpret_cast<sockaddr*>(&socketAddress),
        MHD_OPTION_THREAD_POOL_SIZE, limits.eventThreads,
        MHD_OPTION_CONNECTION_LIMIT, limits.connectionLimit,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, limits.headerMemory,
        MHD_OPTION_CONNECTION_TIMEOUT, idleSeconds,
        MHD_OPTION_LISTEN_BACKLOG_SIZE, 1024u,
        MHD_OPTION_NOTIFY_CONNECTION, &onConnection, state_.get(),
        MHD_OPTION_NOTIFY_COMPLETED, &onCompleted, state_.get(),
        MHD_OPTION_END);
    if (!state_->daemon)
        return -1;
    const auto* info = MHD_get_daemon_info(state_->daemon, MHD_DAEMON_INFO_BIND_PORT);
    return info ? int(info->port) : -1;
}

} // namespace MoxService
