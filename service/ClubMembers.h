#pragma once
// Members of the club as the club operations find them: by nick, and by nick with the
// member's password for everything that reads or changes private data or Zors.
#include "service/Operations.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace MoxService {

class Connection;
class Database;

// The member id of a nick, if the club has that member.
std::optional<std::int64_t> memberId(Connection& connection, std::string_view nick);

// The member id when the fields "nick" and "pw" name a member and its password. A nick or a
// caller throttled after failed checks (LoginThrottle) is refused at once.
std::optional<std::int64_t> authenticatedMember(const CallContext& call, const Fields& fields);

} // namespace MoxService
