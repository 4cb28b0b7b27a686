/*
 * Runs the service's Connection and Statement interfaces over libpq. A PostgresConnection keeps
 * one session and caches one PostgresStatement per SQL text; each statement translates "?"
 * placeholders, binds every parameter as text with a PostgreSQL type id, prepares itself on its
 * first step and then walks its result rows. Failed results throw ConflictError for serialization
 * failures and deadlocks and DatabaseError otherwise. openPostgresStore creates the tables once,
 * then gives Database a factory that opens a fresh connection on each call.
 */
#include "service/PostgresStore.h"

#include "service/Schema.h"

#include <libpq-fe.h>

#include <charconv>
#include <optional>
#include <unordered_map>

namespace MoxService {
namespace {

// PostgreSQL's type ids of the parameters we bind (pg_type.dat).
constexpr Oid Int8Type = 20;
constexpr Oid Float8Type = 701;
constexpr Oid TextType = 25;

bool isConflictState(const char* state)
{
    // A result without an SQLSTATE field (null) compares as empty text, so it is never a conflict.
    const std::string_view s = state ? state : "";
    return s == "40001" || s == "40P01"; // serialization failure, deadlock detected
}

// Throws the error of a failed result (and frees it).
[[noreturn]] void failWith(PGconn* connection, PGresult* result, std::string_view what)
{
    // The SQLSTATE is read before PQclear frees the result; the message comes from the
    // connection's last error.
    const bool conflict = result && isConflictState(PQresultErrorField(result, PG_DIAG_SQLSTATE));
    const std::string message = std::string(what) + ": " + PQerrorMessage(connection);
    PQclear(result);
    if (conflict)
        throw ConflictError(message);
    throw DatabaseError(message);
}

// The result when it succeeded; otherwise throws.
PGresult* checked(PGconn* connection, PGresult* result, std::string_view what)
{
    // A null result (libpq could not build one) counts as a fatal error, so it is thrown instead
    // of read.
    const auto status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        failWith(connection, result, what);
    return result;
}

class PostgresStatement : public Statement {
public:
    PostgresStatement(PGconn* connection, int& changes, std::string name, std::string sql)
        : connection_(connection), changes_(changes), name_(std::move(name)), sql_(std::move(sql))
    {
    }
    ~PostgresStatement() override { PQclear(result_); }

    void bindInteger(int parameter, std::int64_t value) override { set(parameter, std::to_string(value), Int8Type); }
    void bindReal(int parameter, double value) override
    {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr; // shortest exact, no locale
        set(parameter, std::string(text, end), Float8Type);
    }
    void bindText(int parameter, std::string_view utf8) override { set(parameter, std::string(utf8), TextType); }
    // Type 0 leaves any type bound before in place; a parameter that was only ever null stays 0,
    // which lets the server infer its type at prepare time.
    void bindNull(int parameter) override { set(parameter, std::nullopt, 0); }

    // The first call executes and stands on row 0; later calls move on. For a two-row result the
    // calls return true, true, false; for INSERT, UPDATE or DELETE the result has no rows, so the
    // first call runs the command and returns false.
    bool step() override
    {
        if (!result_)
            run();
        else
            ++row_;
        return row_ < PQntuples(result_);
    }

    std::int64_t integer(int column) const override
    {
        std::int64_t value = 0;
        const auto text = utf8(column);
        // A failed parse leaves 0, so a NULL column (libpq gives it as empty text) reads as 0.
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
    double real(int column) const override
    {
        double value = 0;
        const auto text = utf8(column);
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
    std::string_view utf8(int column) const override
    {
        if (!result_ || row_ >= PQntuples(result_) || column >= PQnfields(result_))
            throw DatabaseError("no such row or column");
        return {PQgetvalue(result_, row_, column), std::size_t(PQgetlength(result_, row_, column))};
    }

    // Keeps prepared_ and types_, so the next step runs the same prepared statement with the newly
    // bound values.
    void reset() noexcept override
    {
        PQclear(result_);
        result_ = nullptr;
        row_ = 0;
        values_.clear();
    }

private:
    // Parameters count from 1. Binding parameter 3 first grows both vectors to 3, leaving
    // parameters 1 and 2 null with type 0.
    void set(int parameter, std::optional<std::string> value, Oid type)
    {
        const auto index = std::size_t(parameter - 1);
        if (values_.size() <= index)
            values_.resize(index + 1);
        if (types_.size() <= index)
            types_.resize(index + 1, 0);
        values_[index] = std::move(value);
        if (type != 0)
            types_[index] = type;
    }

    // Prepares the statement on its first run, with the types bound then.
    void run()
    {
        // The types are fixed here; binding another type on a later run changes only the text
        // sent, not the prepared statement.
        if (!prepared_) {
            PQclear(checked(connection_, PQprepare(connection_, name_.c_str(), sql_.c_str(), int(types_.size()),
                                                   types_.data()),
                            "prepare"));
            prepared_ = true;
        }
        // The pointers point into values_, which stays untouched until the call returns; a null
        // pointer sends SQL NULL, and the parameters and the result are both in text format.
        std::vector<const char*> values;
        for (const auto& value : values_)
            values.push_back(value ? value->c_str() : nullptr);
        result_ = checked(connection_,
                          PQexecPrepared(connection_, name_.c_str(), int(values.size()), values.data(), nullptr,
                                         nullptr, 0),
                          sql_);
        row_ = 0;
        // changes_ belongs to the connection, so changes() reports the last command run by any of
        // its statements; PQcmdTuples gives empty text for commands without a row count, which
        // atoi turns into 0.
        if (!sql_.starts_with("SELECT")) // like SQLite: only INSERT, UPDATE and DELETE count
            changes_ = std::atoi(PQcmdTuples(result_));
    }

    PGconn* connection_;
    int& changes_;
    std::string name_;
    std::string sql_;
    bool prepared_ = false;
    std::vector<std::optional<std::string>> values_;
    std::vector<Oid> types_;
    PGresult* result_ = nullptr;
    int row_ = 0;
};

// Statements are named s0, s1, and so on by the cache's size; entries are never removed, so each
// name is unique within the session.
class PostgresConnection : public Connection {
public:
    explicit PostgresConnection(const std::string& uri) : connection_(PQconnectdb(uri.c_str()))
    {
        if (!connection_ || PQstatus(connection_) != CONNECTION_OK) {
            const std::string message = connection_ ? PQerrorMessage(connection_) : "out of memory";
            PQfinish(connection_);
            throw DatabaseError("cannot connect to the store: " + message);
        }
        execute("SET client_encoding = 'UTF8'");
        execute("SET client_min_messages = error"); // no notices of skipped work in the log
        execute("SET synchronous_commit = on");
        execute("SET TIME ZONE 'UTC'");
    }
    ~PostgresConnection() override
    {
        // Statements hold the raw connection pointer, so they go before the connection closes.
        statements_.clear();
        PQfinish(connection_);
    }

    void execute(const char* sql) override { PQclear(checked(connection_, PQexec(connection_, sql), sql)); }

    Statement& statement(std::string_view sql) override
    {
        const std::string key(sql);
        // The key is the caller's SQL before placeholder translation.
        if (const auto found = statements_.find(key); found != statements_.end())
            return *found->second;
        auto made = std::make_unique<PostgresStatement>(connection_, changes_,
                                                        "s" + std::to_string(statements_.size()),
                                                        postgresPlaceholders(sql));
        return *statements_.emplace(key, std::move(made)).first->second;
    }

    int changes() const override { return changes_; }

    void begin(Isolation isolation) override
    {
        execute(isolation == Isolation::Serializable ? "BEGIN ISOLATION LEVEL SERIALIZABLE"
                                                     : "BEGIN ISOLATION LEVEL READ COMMITTED");
    }
    void holdKey(std::string_view key) override
    {
        // A transaction-level advisory lock on a 64-bit hash of the key: another transaction
        // holding the same key, or any key with the same hash, waits until this one commits or
        // rolls back.
        Query(*this, "SELECT pg_advisory_xact_lock(hashtextextended(?, 0))").bindText(key).next();
    }
    // The announcement is part of the transaction: listeners hear it only once it committed.
    void commit() override { execute((std::string("NOTIFY ") + ChangeChannel + "; COMMIT").c_str()); }
    // Errors are ignored so that rollback can run during unwinding; noexcept.
    void rollback() noexcept override { PQclear(PQexec(connection_, "ROLLBACK")); }
    bool usable() const override { return PQstatus(connection_) == CONNECTION_OK; }

private:
    PGconn* connection_;
    int changes_ = 0;
    std::unordered_map<std::string, std::unique_ptr<PostgresStatement>> statements_;
};

} // namespace

bool isPostgresAddress(std::string_view store)
{
    return store.starts_with("postgresql://") || store.starts_with("postgres://");
}

// "a = ? AND b = ?2 AND c = ?" becomes "a = $1 AND b = $2 AND c = $2": "?2" copies its digit and
// does not advance next, so the third "?" takes $2.
std::string postgresPlaceholders(std::string_view sql)
{
    std::string translated;
    int next = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        if (sql[i] != '?') {
            translated += sql[i];
            continue;
        }
        translated += '$';
        if (i + 1 < sql.size() && sql[i + 1] >= '0' && sql[i + 1] <= '9')
            continue; // "?N": the number follows as it stands
        translated += std::to_string(++next);
    }
    return translated;
}

std::unique_ptr<Database> openPostgresStore(const std::string& uri)
{
    {
        // The first connection lives only in this block, so it is closed once the tables exist; a
        // connection or creation failure throws out of openPostgresStore.
        PostgresConnection first(uri);
        createPostgresTables(first);
    }
    // The factory captures the URI by value, so it does not depend on the caller's string.
    return std::make_unique<Database>([uri] { return std::make_unique<PostgresConnection>(uri); });
}

} // namespace MoxService
