/*
 * Pulls numbers, records, words and tokens out of the service's short answers. Every reader that
 * looks for a "$" skips the answer's last character, so the terminator never opens a record or
 * ends up in one; recordAfter cuts records, splitTokens breaks them into fields, and tokenToInt
 * turns a field into a number for readNumberAnswer and readSingleValue.
 */
#include "wire/AnswerShapes.h"

#include <charconv>

namespace MoxOnline {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The text after the "$" at 'open' up to 'closer', or up to the character before the last one.
std::string recordAfter(std::string_view answer, std::size_t open, char closer)
{
    // Callers never pass the last index as open, so start stays within the answer; with no closer
    // the last character is dropped: "$ab*" with closer "$" gives "ab".
    const std::size_t start = open + 1;
    std::size_t end = answer.find(closer, start);
    if (end == std::string_view::npos)
        end = answer.size() - 1;
    return std::string(answer.substr(start, end - start));
}

} // namespace

std::optional<std::int32_t> readNumberAnswer(std::string_view answer)
{
    if (answer.size() < 2)
        return std::nullopt;
    // Searching from size-2 leaves out a "$" in the last place: in "$5$" the "$" at 0 is used and
    // the digits give 5.
    const std::size_t dollar = answer.rfind('$', answer.size() - 2);
    if (dollar == std::string_view::npos)
        return std::nullopt;
    std::size_t end = dollar + 1;
    while (end < answer.size() && isDigit(answer[end]))
        ++end;
    if (end == answer.size())
        --end; // a run that reaches the end stops before the last character
    return tokenToInt(answer.substr(dollar + 1, end - dollar - 1));
}

std::vector<std::string> readRecordList(std::string_view answer, std::size_t maxRecords)
{
    std::vector<std::string> records;
    // Each "$" opens its own record, even one inside another: "$a$b*" gives "a$b" and "b".
    for (std::size_t i = 0; i + 1 < answer.size() && records.size() < maxRecords; ++i)
        if (answer[i] == '$')
            records.push_back(recordAfter(answer, i, '*'));
    return records;
}

std::optional<std::string> readSingleRecord(std::string_view answer)
{
    if (answer.size() < 2)
        return std::nullopt;
    const std::size_t open = answer.find('$');
    if (open == std::string_view::npos || open + 1 >= answer.size())
        return std::nullopt;
    return recordAfter(answer, open, '$');
}

std::optional<std::int32_t> readSingleValue(std::string_view answer)
{
    const auto record = readSingleRecord(answer);
    if (!record)
        return std::nullopt;
    return tokenToInt(*record);
}

bool hasWord(std::string_view answer, std::string_view word)
{
    // An empty word would be found at position 0 of any answer, so it is turned down first.
    return !word.empty() && answer.find(word) != std::string_view::npos;
}

bool IsRefusal(std::string_view answer)
{
    return hasWord(answer.substr(0, answer.find('$')), "no");
}

bool readStatAck(std::string_view answer)
{
    if (answer.size() < 2)
        return false;
    const std::size_t dollar = answer.rfind('$', answer.size() - 2);
    if (dollar == std::string_view::npos)
        return false;
    std::string_view collected = answer.substr(dollar + 1);
    collected = collected.substr(0, collected.find('#'));
    // The first collected character is skipped, so "$ok#" collects "ok" of size 2 and fails.
    return collected.size() >= 3 && collected.substr(1, 2) == "ok";
}

std::vector<std::string> splitTokens(std::string_view record, char separator)
{
    // The seeded empty string is token 0: "a b" split at a blank gives "", "a", "b", and an empty
    // record gives "", "".
    std::vector<std::string> tokens{std::string()};
    std::size_t start = 0;
    for (;;) {
        const std::size_t sep = record.find(separator, start);
        tokens.emplace_back(record.substr(start, sep == std::string_view::npos ? sep : sep - start));
        if (sep == std::string_view::npos)
            return tokens;
        start = sep + 1;
    }
}

std::optional<std::int32_t> tokenToInt(std::string_view token)
{
    const bool plus = !token.empty() && token.front() == '+';
    if (plus)
        token.remove_prefix(1);
    const std::size_t firstDigit = !plus && !token.empty() && token.front() == '-' ? 1 : 0;
    // A sign must be followed by a digit; "+-5" fails because once the plus is removed the minus
    // is not taken as a sign. from_chars does not accept "+", hence the strip.
    if (token.size() <= firstDigit || !isDigit(token[firstDigit]))
        return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // A value beyond 32 bits and any trailing character, as in "12x", both fail here.
    if (error != std::errc() || end != token.data() + token.size())
        return std::nullopt;
    return value;
}

} // namespace MoxOnline
