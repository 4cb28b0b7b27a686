#pragma once
// How one service address tells its operations apart: by the fields present in the request,
// tried in table order. Each operation names the encoding of its body, the routine that
// answers it and whether that routine waits (for a password check or the disk).
#include "service/ClubRules.h"
#include "service/FormBody.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace MoxService {

class Database;
class LoginThrottle;
class PasswordMemory;
class PhotoStore;

// What an operation works with: the store, the failed-login throttle, the passwords checked
// lately, the photos, the club's rules and who is asking.
struct CallContext {
    Database& database;
    LoginThrottle& logins;
    PasswordMemory& passwords;
    const PhotoStore& photos;
    const ClubRules& rules;
    std::string clientAddress;
    // The member the call's password check found (or nothing), once checked: a call run again
    // after a store conflict does not spend a second password hash.
    mutable std::optional<std::optional<std::int64_t>> checkedMember;
};

// Quick: a read of the store without a password, answered on the connection's own thread.
// Waits: checks a password or writes, answered on a worker.
enum class Pace { Quick, Waits };

// Writer: a write, with an account or without (a tournament result, statistics, a rated game's
// save, a reward, a transfer, a profile, a photo's confirmation), within the writes per client
// address (AddressAllowance), whether it is then taken or refused; the others are not counted.
enum class Caller { Any, Writer };

struct Operation {
    std::string_view name;                      // for the service log
    bool (*matches)(const RawFields& fields);   // true when the request is this operation
    BodyEncoding encoding;
    std::string (*answer)(const CallContext& call, const Fields& fields);
    Pace pace = Pace::Waits;
    Caller caller = Caller::Any;
};

// The first operation of the table that matches the fields, if any.
const Operation* findOperation(std::span<const Operation> operations, const RawFields& fields);

// Decodes the fields for the operation and runs it, again when the store reports a conflict
// with a concurrent transaction (the operation's writes are all in its transactions). A value that cannot be decoded or any
// failure inside the operation gives the refusal "no*"; nothing a client sends can end the
// service.
std::string runOperation(const CallContext& call, const Operation& operation, const RawFields& fields);

// Parses the body, picks the first matching operation and runs it; a malformed body or an
// unknown operation gives the refusal "no*".
std::string dispatch(const CallContext& call, std::span<const Operation> operations, std::string_view body);

// Field presence tests for the tables.
inline bool has(const RawFields& fields, std::string_view name)
{
    return fields.find(name) != fields.end();
}

} // namespace MoxService
