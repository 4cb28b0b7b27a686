/*
 * Builds the answer strings. Each value is wrapped between '$' and a terminator: '*' after numbers
 * and list records, '$' after a single record, '#' after the statistics acknowledgement.
 * joinTokens assembles the record text they wrap.
 */
#include "service/Answers.h"

namespace MoxService {

std::string numberAnswer(std::int64_t value)
{
    return "$" + std::to_string(value) + "*";
}

std::string recordListAnswer(const std::vector<std::string>& records)
{
    // An empty list is the terminator alone, never an empty string.
    if (records.empty())
        return "*";
    std::string out;
    for (const auto& record : records)
        out += "$" + record + "*";
    return out;
}

std::string singleRecordAnswer(std::string_view record)
{
    return "$" + std::string(record) + "$";
}

std::string wordAnswer(std::string_view word)
{
    return std::string(word) + "*";
}

std::string statAckAnswer()
{
    return "$ ok#";
}

std::string joinTokens(const std::vector<std::string>& tokens, char separator)
{
    std::string out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (i > 0)
            out += separator;
        out += tokens[i];
    }
    return out;
}

} // namespace MoxService
