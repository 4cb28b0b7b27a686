#pragma once
// The service's store, seen the same way whichever engine keeps it: connections that run
// statements with parameters (outside text never becomes SQL), transactions, and a pool of
// connections. Text is handed in and out as Windows-1251 and kept as UTF-8. Statements are
// written with "?" (or "?N") placeholders; each engine translates them to its own.
// SqliteStore.h and PostgresStore.h open the two stores.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace MoxService {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The store refused a transaction because a concurrent one won (serialization failure or
// deadlock): nothing of it was written, and running it again may succeed.
class ConflictError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// How much a transaction is kept apart from concurrent ones.
enum class Isolation {
    // As if the transactions ran one after another: for everything that reads and then
    // writes on what it read (money, rewards, rated games). The store may refuse it with a
    // ConflictError.
    Serializable,
    // Each statement sees what was committed before it: enough for writes that only add rows
    // or add to counters (tournament results, statistics), which then never conflict.
    ReadCommitted,
};

// One prepared statement of one connection, run once at a time. Parameters count from 1.
class Statement {
public:
    virtual ~Statement() = default;
    virtual void bindInteger(int parameter, std::int64_t value) = 0;
    virtual void bindReal(int parameter, double value) = 0;
    virtual void bindText(int parameter, std::string_view utf8) = 0;
    virtual void bindNull(int parameter) = 0;
    // Runs the statement on the first call; then steps to the next row. False when there is none.
    virtual bool step() = 0;
    virtual std::int64_t integer(int column) const = 0;
    virtual double real(int column) const = 0;
    virtual std::string_view utf8(int column) const = 0;
    // Ready for the next run: rows and parameters forgotten.
    virtual void reset() noexcept = 0;
};

// One open connection with its cache of prepared statements. Used by one thread at a time.
class Connection {
public:
    virtual ~Connection() = default;
    // Runs SQL without parameters (schema).
    virtual void execute(const char* sql) = 0;
    virtual Statement& statement(std::string_view sql) = 0;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    virtual int changes() const = 0;
    virtual void begin(Isolation isolation) = 0;
    // Inside a transaction: waits until no other transaction, of any process on the store,
    // holds the same key, and holds it until this one ends. So a count and the insert that
    // depends on it run one at a time per key even below Serializable.
    virtual void holdKey(std::string_view key) = 0;
    virtual void commit() = 0;
    virtual void rollback() noexcept = 0;
    // False once the connection to the store is lost: it is not handed out again.
    virtual bool usable() const { return true; }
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
    Statement& statement_;
    int nextParameter_ = 1;
};

// A transaction; rolled back when left without commit().
class Transaction {
public:
    explicit Transaction(Connection& connection, Isolation isolation = Isolation::Serializable);
    ~Transaction();
    void commit();

private:
    Connection& connection_;
    bool open_ = true;
};

// A pool of connections to one store, one per request thread at a time.
class Database {
public:
    using Connector = std::function<std::unique_ptr<Connection>()>;
    // Opens one connection at once, so that a store that cannot be reached fails here.
    explicit Database(Connector connect);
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
    Connector connect_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

// A random pause that grows with the attempt, so that rivals do not meet again at once.
int conflictPauseMicroseconds(int attempt);

// The tries of work that meets a ConflictError before the conflict is reported.
constexpr int ConflictTries = 30;

// Runs work, again after a short random pause while it ends in a ConflictError (work must
// write nothing outside its transactions); the last conflict is thrown on.
template <typename Work>
auto retryingConflicts(Work&& work)
{
    for (int attempt = 1;; ++attempt) {
        try {
            return work();
        } catch (const ConflictError&) {
            if (attempt >= ConflictTries)
                throw;
            std::this_thread::sleep_for(std::chrono::microseconds(conflictPauseMicroseconds(attempt)));
        }
    }
}

} // namespace MoxService
