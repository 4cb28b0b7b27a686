#include "service/Answers.h"

namespace MoxService {

std::string NumberAnswer(std::int64_t value)
{
    return "$" + std::to_string(value) + "*";
}

std::string RecordListAnswer(const std::vector<std::string>& records)
{
    if (records.empty())
        return "*";
    std::string out;
    for (const auto& record : records)
        out += "$" + record + "*";
    return out;
}

std::string SingleRecordAnswer(std::string_view record)
{
    return "$" + std::string(record) + "$";
}

std::string WordAnswer(std::string_view word)
{
    return std::string(word) + "*";
}

std::string StatAckAnswer()
{
    return "$ ok#";
}

std::string JoinTokens(const std::vector<std::string>& tokens, char separator)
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
