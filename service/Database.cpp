/*
 * Wraps the store's statements, transactions and connections. Query binds parameters in order
 * through a running index and converts text between Windows-1251 and UTF-8 both ways. Transaction
 * begins on construction and rolls back on destruction unless committed. Database keeps idle
 * connections and lends one per Lease, taking it back when the lease ends if it is still usable.
 */
#include "service/Database.h"

#include "wire/Cp1251.h"

#include <algorithm>
#include <random>

namespace MoxService {

Query::Query(Connection& connection, std::string_view sql) : statement_(connection.statement(sql))
{
}

Query::~Query()
{
    statement_.reset();
}

Query& Query::bind(std::int64_t value)
{
    statement_.bindInteger(nextParameter_++, value);
    return *this;
}

Query& Query::bindReal(double value)
{
    statement_.bindReal(nextParameter_++, value);
    return *this;
}

Query& Query::bindText(std::string_view ansi)
{
    // Text is bound as UTF-8; text() converts it back and throws when a stored string has no
    // Windows-1251 form.
    statement_.bindText(nextParameter_++, MoxOnline::Cp1251ToUtf8(ansi));
    return *this;
}

Query& Query::bindNull()
{
    statement_.bindNull(nextParameter_++);
    return *this;
}

bool Query::next()
{
    return statement_.step();
}

void Query::run()
{
    // Steps until no row is left, so any rows a statement returns are dropped.
    while (next()) {
    }
}

std::int64_t Query::integer(int column) const
{
    return statement_.integer(column);
}

double Query::real(int column) const
{
    return statement_.real(column);
}

std::string Query::text(int column) const
{
    auto ansi = MoxOnline::Utf8ToCp1251(statement_.utf8(column));
    if (!ansi)
        throw DatabaseError("stored text outside Windows-1251");
    return *ansi;
}

Transaction::Transaction(Connection& connection, Isolation isolation) : connection_(connection)
{
    connection_.begin(isolation);
}

Transaction::~Transaction()
{
    // A caller that returns early without commit, as on a refusal, has its changes rolled back
    // here.
    if (open_)
        connection_.rollback();
}

void Transaction::commit()
{
    connection_.commit();
    // Cleared only after commit returns, so a commit that throws still rolls back in the
    // destructor.
    open_ = false;
}

Database::Database(Connector connect) : connect_(std::move(connect))
{
    idle_.push_back(connect_());
}

Database::~Database() = default;

Database::Lease::Lease(Database& owner, std::unique_ptr<Connection> connection)
    : owner_(&owner), connection_(std::move(connection))
{
}

Database::Lease::~Lease()
{
    // A moved-from lease or a broken connection is dropped instead of being put back in the pool.
    if (!connection_ || !connection_->usable())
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
    return Lease(*this, connect_());
}

int conflictPauseMicroseconds(int attempt)
{
    thread_local std::minstd_rand random{std::random_device{}()};
    // The pause grows with the attempt up to 20: attempt 1 draws from 100 to 500 µs, attempt 20
    // and later from 100 to 10,000 µs.
    const int ceiling = 500 * std::min(attempt, 20);
    return std::uniform_int_distribution<int>(100, ceiling)(random);
}

} // namespace MoxService
