#include "service/PostgresChangeListener.h"

#include "service/PostgresStore.h"

#include <libpq-fe.h>
#include <poll.h>

#include <chrono>

namespace MoxService {
namespace {

// How often the thread looks at its stop request, and waits before connecting again.
constexpr int PollMs = 200;

// Connected and listening, or nothing.
PGconn* listeningConnection(const std::string& uri)
{
    PGconn* connection = PQconnectdb(uri.c_str());
    if (PQstatus(connection) == CONNECTION_OK) {
        PGresult* result = PQexec(connection, (std::string("LISTEN ") + ChangeChannel).c_str());
        const bool listening = PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
        if (listening)
            return connection;
    }
    PQfinish(connection);
    return nullptr;
}

// Ends the generation once for every batch of announcements; false when the connection broke.
bool hearAnnouncements(PGconn* connection, const AnswerCache& answers)
{
    pollfd waiting{PQsocket(connection), POLLIN, 0};
    if (poll(&waiting, 1, PollMs) <= 0)
        return true;
    if (!PQconsumeInput(connection))
        return false;
    bool heard = false;
    while (PGnotify* notice = PQnotifies(connection)) {
        heard = true;
        PQfreemem(notice);
    }
    if (heard)
        answers.storeChanged();
    return PQstatus(connection) == CONNECTION_OK;
}

} // namespace

PostgresChangeListener::PostgresChangeListener(std::string uri, const AnswerCache& answers)
    : uri_(std::move(uri)), answers_(answers)
{
    answers_.trustCopies(false);
    thread_ = std::jthread([this](std::stop_token stop) { listen(stop); });
}

PostgresChangeListener::~PostgresChangeListener()
{
    thread_.request_stop();
    thread_.join();
}

void PostgresChangeListener::listen(std::stop_token stop)
{
    while (!stop.stop_requested()) {
        PGconn* connection = listeningConnection(uri_);
        if (!connection) {
            std::this_thread::sleep_for(std::chrono::milliseconds(PollMs));
            continue;
        }
        answers_.storeChanged(); // what was kept while nobody listened may be stale
        answers_.trustCopies(true);
        while (!stop.stop_requested() && hearAnnouncements(connection, answers_)) {
        }
        answers_.trustCopies(false);
        PQfinish(connection);
    }
}

} // namespace MoxService
