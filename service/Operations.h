#pragma once
// How one service address tells its operations apart: by the fields present in the request,
// tried in table order. Each operation names the encoding of its body and the routine that
// answers it.
#include "service/FormBody.h"

#include <span>
#include <string>
#include <string_view>

namespace MoxService {

class Database;

struct Operation {
    std::string_view name;                      // for the service log
    bool (*matches)(const RawFields& fields);   // true when the request is this operation
    BodyEncoding encoding;
    std::string (*answer)(Database& database, const Fields& fields);
};

// Parses the body, picks the first matching operation and runs it. A malformed body, an
// unknown operation, a value that cannot be decoded or any failure inside the operation
// gives the refusal "no*"; nothing a client sends can end the service.
std::string dispatch(Database& database, std::span<const Operation> operations, std::string_view body);

// Field presence tests for the tables.
inline bool has(const RawFields& fields, std::string_view name)
{
    return fields.find(name) != fields.end();
}

} // namespace MoxService
