#pragma once
// A PostgreSQL server of a test's own: a cluster made by initdb in a scratch folder, listening
// only on a Unix socket in that folder (no network port), stopped and removed with the
// object, also when the test fails. PostgreSQL refuses to run as root: as root the cluster
// belongs to "nobody" and initdb and pg_ctl run through runuser; the tests connect as the
// cluster's superuser "moxaline" (trust, over the socket only).
#include "ServiceProcess.h"

#include <optional>
#include <string>

class PostgresServer {
public:
    // Why PostgreSQL's server programs cannot run here, or nothing when they can.
    static std::optional<std::string> missing();

    // Makes the cluster and starts it; throws when it cannot.
    PostgresServer();
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    // Creates an empty database; its libpq URI for --store.
    std::string createDatabase(const std::string& name);
    // The rows of a query, as psql -At prints them (fields at "|", rows at new lines).
    std::string query(const std::string& database, const std::string& sql) const;

private:
    TempFolder folder_;
    bool running_ = false;
};
