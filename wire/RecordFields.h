#pragma once
// Filling a record's fields from its tokens (splitTokens, wire/AnswerShapes.h), as every
// call that reads records does: a field whose token is missing keeps its default.
#include <cstddef>
#include <string>
#include <vector>

namespace MoxOnline {

// An integer token into field. False when the token is there but is not a signed decimal
// 32-bit integer (the call then fails, with the fields filled before it kept).
bool takeNumberToken(const std::vector<std::string>& tokens, std::size_t index, int& field);
// A text token into field as it may be shown and stored: without control characters.
void takeTextToken(const std::vector<std::string>& tokens, std::size_t index, std::string& field);

} // namespace MoxOnline
