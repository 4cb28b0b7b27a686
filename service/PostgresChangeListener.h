#pragma once
// Keeps a process's answer cache true when other processes write to the same PostgreSQL
// store: a connection of its own listens on ChangeChannel, and every commit heard (of any
// process) ends the cache's generation, a few milliseconds after the commit. While the
// listener is not connected (at the start, after the store went away) the cache answers
// nothing from its copy, so no change can go unheard.
#include "service/AnswerCache.h"

#include <string>
#include <thread>

namespace MoxService {

class PostgresChangeListener {
public:
    PostgresChangeListener(std::string uri, const AnswerCache& answers);
    ~PostgresChangeListener();
    PostgresChangeListener(const PostgresChangeListener&) = delete;
    PostgresChangeListener& operator=(const PostgresChangeListener&) = delete;

private:
    void listen(std::stop_token stop);

    std::string uri_;
    const AnswerCache& answers_;
    std::jthread thread_;
};

} // namespace MoxService
