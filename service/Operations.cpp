#include "service/Operations.h"

#include "service/Answers.h"

#include <exception>
#include <iostream>

namespace MoxService {

std::string dispatch(Database& database, std::span<const Operation> operations, std::string_view body)
{
    const auto raw = parseFormBody(body);
    if (!raw)
        return Refusal;
    for (const Operation& operation : operations) {
        if (!operation.matches(*raw))
            continue;
        const auto fields = decodeTexts(*raw, operation.encoding);
        if (!fields)
            return Refusal;
        try {
            return operation.answer(database, *fields);
        } catch (const std::exception& error) {
            std::cerr << "moxaline-service: " << operation.name << " failed: " << error.what() << std::endl;
            return Refusal;
        }
    }
    return Refusal;
}

} // namespace MoxService
