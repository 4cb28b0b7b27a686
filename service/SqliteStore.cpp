#include "service/SqliteStore.h"

#include "service/Schema.h"

#include <sqlite3.h>

#include <cstring>
#include <unordered_map>

namespace MoxService {
namespace {

// A connection waits up to ten seconds for another connection's lock before SQLite gives up with a
// busy error, which step then throws.
constexpr int BusyTimeoutMs = 10000;

// A null handle is reported as out of memory.
[[noreturn]] void fail(sqlite3* db, std::string_view what)
{
    throw DatabaseError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

class SqliteStatement : public Statement {
public:
    SqliteStatement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
    // Statements are owned by their connection's cache, so each one is finalized exactly when the
    // cache drops it.
    ~SqliteStatement() override { sqlite3_finalize(statement_); }

    void bindInteger(int parameter, std::int64_t value) override
    {
        check(sqlite3_bind_int64(statement_, parameter, value));
    }
    void bindReal(int parameter, double value) override { check(sqlite3_bind_double(statement_, parameter, value)); }
    void bindText(int parameter, std::string_view utf8) override
    {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string_view may end right
        // after the call.
        check(sqlite3_bind_text(statement_, parameter, utf8.data(), int(utf8.size()), SQLITE_TRANSIENT));
    }
    void bindNull(int parameter) override { check(sqlite3_bind_null(statement_, parameter)); }

    // Returns true for each row and false at the end. Any other code, including a lock still busy
    // after the timeout, throws.
    bool step() override
    {
        const int rc = sqlite3_step(statement_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        fail(db_, "step");
    }

    std::int64_t integer(int column) const override { return sqlite3_column_int64(statement_, column); }
    double real(int column) const override { return sqlite3_column_double(statement_, column); }
    // The view points into SQLite's buffer, which stays valid only until the next step, reset or
    // finalize, so callers must copy it before then. A NULL column reads as empty.
    std::string_view utf8(int column) const override
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string_view(text, std::size_t(sqlite3_column_bytes(statement_, column))) : "";
    }

    // Clears both the position and the bindings, so a cached statement starts fresh for its next
    // user; errors are ignored so that this never throws.
    void reset() noexcept override
    {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

private:
    void check(int rc)
    {
        if (rc != SQLITE_OK)
            fail(db_, "bind");
    }

    sqlite3* db_;
    sqlite3_stmt* statement_;
};

class SqliteConnection : public Connection {
public:
    explicit SqliteConnection(const std::filesystem::path& file)
    {
        // SQLITE_OPEN_NOMUTEX leaves the handle unserialised, so each connection must be used by
        // one thread at a time.
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            // SQLite's own text ("unable to open database file") does not say why: the system does.
            if (const int why = db_ ? sqlite3_system_errno(db_) : 0)
                message += std::string(" (") + std::strerror(why) + ")";
            // sqlite3_close frees the handle that sqlite3_open_v2 can return even on failure, and
            // it accepts null.
            sqlite3_close(db_);
            db_ = nullptr;
            throw DatabaseError("cannot open " + file.string() + ": " + message);
        }
        sqlite3_busy_timeout(db_, BusyTimeoutMs);
        execute("PRAGMA synchronous=FULL");
        // SQLite turns foreign-key checking on per connection, so every connection, including
        // those from the factory, sets it.
        execute("PRAGMA foreign_keys=ON");
    }

    ~SqliteConnection() override
    {
        // The statements are finalized first, because sqlite3_close refuses to close a handle that
        // still has unfinalized statements.
        statements_.clear();
        sqlite3_close(db_);
    }

    void execute(const char* sql) override
    {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(db_, sql);
    }

    // The cache is keyed by the full SQL text, and the returned reference lives as long as the
    // connection. Two uses of the same text at once therefore share one statement.
    Statement& statement(std::string_view sql) override
    {
        const std::string key(sql);
        if (const auto found = statements_.find(key); found != statements_.end())
            return *found->second;
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v3(db_, key.c_str(), int(key.size()), SQLITE_PREPARE_PERSISTENT, &prepared, nullptr)
            != SQLITE_OK)
            fail(db_, "prepare");
        return *statements_.emplace(key, std::make_unique<SqliteStatement>(db_, prepared)).first->second;
    }

    int changes() const override { return sqlite3_changes(db_); }

    // BEGIN IMMEDIATE takes the write lock at once: SQLite runs one writer at a time, so every
    // transaction is serializable.
    void begin(Isolation) override { execute("BEGIN IMMEDIATE"); }
    // Every transaction already holds the one write lock.
    void holdKey(std::string_view) override {}
    void commit() override { execute("COMMIT"); }
    // Errors are ignored so that rollback can run from noexcept paths.
    void rollback() noexcept override { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> statements_;
};

} // namespace

std::unique_ptr<Database> openSqliteStore(const std::filesystem::path& file)
{
    auto first = std::make_unique<SqliteConnection>(file);
    {
        Query mode(*first, "PRAGMA journal_mode=WAL");
        if (!mode.next() || mode.text(0) != "wal")
            throw DatabaseError("the store cannot switch to write-ahead logging");
    }
    createSqliteTables(*first);
    auto database = std::make_unique<Database>([file] { return std::make_unique<SqliteConnection>(file); });
    return database;
}

} // namespace MoxService
