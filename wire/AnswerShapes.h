#pragma once
// Readers of the service's short text answers. Every answer ends with a terminator, and no
// value is ever read from its last character. All readers are total: any text gives a value
// or a clear failure (an empty optional).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MoxOnline {

// Number answer: the digits after the last "$" that is not the answer's last character,
// e.g. "$12*" gives 12, "$12" gives 1, "$3 $x*" fails.
std::optional<std::int32_t> readNumberAnswer(std::string_view answer);

// Record list: each "$" but a final one opens a record that runs to the next "*" (or to the
// character before the last one); at most maxRecords records, in order.
std::vector<std::string> readRecordList(std::string_view answer, std::size_t maxRecords);

// Single record: from the first "$" but a final one to the next "$" (or to the character
// before the last one). Empty optional when there is no such "$".
std::optional<std::string> readSingleRecord(std::string_view answer);

// Single value: the single record read as a signed decimal integer.
std::optional<std::int32_t> readSingleValue(std::string_view answer);

// Word check: the two-letter word ("ok", "no", "is") anywhere in the answer; case matters.
bool hasWord(std::string_view answer, std::string_view word);

// The service refused a call that answers with a record (LoginAccount, ReadZors, ReadInfo,
// TransferZors): the word "no" stands before the answer's first "$" (anywhere, when there is
// none). A record's own text never counts, so a town "Voronezh", an e-mail "ivanov@..." or
// an about text "I know" is read, not taken for a refusal.
bool IsRefusal(std::string_view answer);

// Statistics acknowledgement: after the last "$" but a final one, up to "#" or the end,
// the second and third characters are "ok" ("$ ok#" matches, "$ok#" does not).
bool readStatAck(std::string_view answer);

// Tokens of a record: one separator is added at each end and every separator ends a token,
// so token 0 is always empty and the record's first field is token 1.
std::vector<std::string> splitTokens(std::string_view record, char separator);

// A signed 32-bit decimal integer token: optional sign, at least one digit, nothing else.
std::optional<std::int32_t> tokenToInt(std::string_view token);

} // namespace MoxOnline
