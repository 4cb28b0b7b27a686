#pragma once
// The answers the service sends, shaped for the program's readers. Every answer ends with a
// terminator, so no value ever stands in its last character.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace MoxService {

// "$12*": a count, a place.
std::string numberAnswer(std::int64_t value);
// "$rec*$rec*...": up to ten records; "*" alone when there is none.
std::string recordListAnswer(const std::vector<std::string>& records);
// "$rec$": one record.
std::string singleRecordAnswer(std::string_view record);
// The words: "ok*", "no*", "is*" and the named refusals of a transfer.
std::string wordAnswer(std::string_view word);
// "$ ok#": the statistics acknowledgement.
std::string statAckAnswer();

inline const std::string Refusal = "no*";

// Tokens joined by one separator.
std::string joinTokens(const std::vector<std::string>& tokens, char separator);

} // namespace MoxService
