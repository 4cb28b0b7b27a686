#include "service/Database.h"

#include "online/Cp1251.h"
#include "service/Schema.h"

#include <sqlite3.h>

namespace MoxService {
namespace {

constexpr int BusyTimeoutMs = 10000;

[[noreturn]] void fail(sqlite3* db, std::string_view what)
{
    throw DatabaseError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

} // namespace

Connection::Connection(const std::filesystem::path& file)
{
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError("cannot open " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(db_, BusyTimeoutMs);
    execute("PRAGMA synchronous=FULL");
    execute("PRAGMA foreign_keys=ON");
}

Connection::~Connection()
{
    for (auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void Connection::execute(const char* sql)
{
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db_, sql);
}

int Connection::changes() const
{
    return sqlite3_changes(db_);
}

sqlite3_stmt* Connection::prepared(std::string_view sql)
{
    const std::string key(sql);
    if (const auto found = statements_.find(key); found != statements_.end())
        return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, key.c_str(), int(key.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK)
        fail(db_, "prepare");
    statements_.emplace(key, statement);
    return statement;
}

Query::Query(Connection& connection, std::string_view sql)
    : connection_(connection), statement_(connection.prepared(sql))
{
}

Query::~Query()
{
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

Query& Query::bind(std::int64_t value)
{
    if (sqlite3_bind_int64(statement_, nextParameter_++, value) != SQLITE_OK)
        fail(connection_.handle(), "bind");
    return *this;
}

Query& Query::bindReal(double value)
{
    if (sqlite3_bind_double(statement_, nextParameter_++, value) != SQLITE_OK)
        fail(connection_.handle(), "bind");
    return *this;
}

Query& Query::bindText(std::string_view ansi)
{
    const std::string utf8 = MoxOnline::Cp1251ToUtf8(ansi);
    if (sqlite3_bind_text(statement_, nextParameter_++, utf8.data(), int(utf8.size()), SQLITE_TRANSIENT)
        != SQLITE_OK)
        fail(connection_.handle(), "bind");
    return *this;
}

Query& Query::bindNull()
{
    if (sqlite3_bind_null(statement_, nextParameter_++) != SQLITE_OK)
        fail(connection_.handle(), "bind");
    return *this;
}

bool Query::next()
{
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(connection_.handle(), "step");
}

void Query::run()
{
    while (next()) {
    }
}

std::int64_t Query::integer(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

double Query::real(int column) const
{
    return sqlite3_column_double(statement_, column);
}

std::string Query::text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    auto ansi = MoxOnline::Utf8ToCp1251(std::string_view(text ? text : "", text ? size : 0));
    if (!ansi)
        throw DatabaseError("stored text outside Windows-1251");
    return *ansi;
}

Transaction::Transaction(Connection& connection) : connection_(connection)
{
    connection_.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    if (open_)
        sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    connection_.execute("COMMIT");
    open_ = false;
}

Database::Database(std::filesystem::path file) : file_(std::move(file))
{
    auto connection = std::make_unique<Connection>(file_);
    {
        Query mode(*connection, "PRAGMA journal_mode=WAL");
        if (!mode.next() || mode.text(0) != "wal")
            throw DatabaseError("the store cannot switch to write-ahead logging");
    }
    createTables(*connection);
    idle_.push_back(std::move(connection));
}

Database::~Database() = default;

Database::Lease::Lease(Database& owner, std::unique_ptr<Connection> connection)
    : owner_(&owner), connection_(std::move(connection))
{
}

Database::Lease::~Lease()
{
    if (!connection_)
        return;
    std::lock_guard lock(owner_->mutex_);
    owner_->idle_.push_back(std::move(connection_));
}

Database::Lease Database::acquire()
{
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(connection));
        }
    }
    return Lease(*this, std::make_unique<Connection>(file_));
}

} // namespace MoxService
