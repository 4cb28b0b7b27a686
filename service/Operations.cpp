/*
 * Picks the first operation in a table whose matcher accepts the parsed fields. It then decodes
 * the fields in that operation's encoding and runs it through retryingConflicts. A decode failure
 * or any escaping std::exception becomes the Refusal answer, the latter logged with the
 * operation's name.
 */
#include "service/Operations.h"

#include "service/Answers.h"
#include "service/Database.h"

#include <exception>
#include <iostream>

namespace MoxService {

const Operation* findOperation(std::span<const Operation> operations, const RawFields& fields)
{
    // Table order decides: a broad matcher placed early hides every later operation it also
    // matches.
    for (const Operation& operation : operations)
        if (operation.matches(fields))
            return &operation;
    return nullptr;
}

std::string runOperation(const CallContext& call, const Operation& operation, const RawFields& raw)
{
    const auto fields = decodeTexts(raw, operation.encoding);
    if (!fields)
        return Refusal;
    try {
        return retryingConflicts([&] { return operation.answer(call, *fields); });
    } catch (const std::exception& error) {
        std::cerr << "moxaline-service: " << operation.name << " failed: " << error.what() << std::endl;
        return Refusal;
    }
}

std::string dispatch(const CallContext& call, std::span<const Operation> operations, std::string_view body)
{
    const auto raw = parseFormBody(body);
    const Operation* operation = raw ? findOperation(operations, *raw) : nullptr;
    return operation ? runOperation(call, *operation, *raw) : Refusal;
}

} // namespace MoxService
