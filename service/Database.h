#pragma once
// The service's SQLite store: one file in write-ahead-log mode with full synchronisation, so
// that a write is on disk before the service acknowledges it. Text is handed in and out as
// Windows-1251 and kept as UTF-8. Every statement is prepared with parameters; outside text
// never becomes SQL.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace MoxService {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One open connection with its cache of prepared statements. Used by one thread at a time.
class Connection {
public:
    explicit Connection(const std::filesystem::path& file);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs SQL without parameters (schema, transaction control).
    void execute(const char* sql);
    sqlite3_stmt* prepared(std::string_view sql);
    sqlite3* handle() { return db_; }
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int changes() const;

private:
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

// One run of a cached statement: bind the parameters in order, then step through the rows.
class Query {
public:
    Query(Connection& connection, std::string_view sql);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Query& bind(std::int64_t value);
    Query& bindReal(double value);
    Query& bindText(std::string_view ansi);
    Query& bindNull();

    // Steps to the next row; false when there is none.
    bool next();
    // Steps to the end (statements without rows).
    void run();

    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const; // Windows-1251

private:
    Connection& connection_;
    sqlite3_stmt* statement_;
    int nextParameter_ = 1;
};

// BEGIN IMMEDIATE ... COMMIT; rolled back when left without Commit().
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    void commit();

private:
    Connection& connection_;
    bool open_ = true;
};

// The store file and a pool of connections, one per request thread at a time.
class Database {
public:
    // Opens (or creates) the file, switches it to WAL and creates missing tables.
    explicit Database(std::filesystem::path file);
    ~Database();

    class Lease {
    public:
        Lease(Database& owner, std::unique_ptr<Connection> connection);
        Lease(Lease&&) = default;
        ~Lease();
        Connection& operator*() { return *connection_; }

    private:
        Database* owner_;
        std::unique_ptr<Connection> connection_;
    };
    Lease acquire();

private:
    std::filesystem::path file_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

} // namespace MoxService
