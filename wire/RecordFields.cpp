/*
 * Copies tokens into record fields by index, leaving a field as it was when its token is absent;
 * only a present integer token that tokenToInt rejects makes takeNumberToken return false.
 */
#include "wire/RecordFields.h"

#include "wire/AnswerShapes.h"
#include "wire/PrintableText.h"

namespace MoxOnline {

bool takeNumberToken(const std::vector<std::string>& tokens, std::size_t index, int& field)
{
    if (index >= tokens.size())
        return true;
    const auto value = tokenToInt(tokens[index]);
    if (!value)
        return false;
    field = *value;
    return true;
}

void takeTextToken(const std::vector<std::string>& tokens, std::size_t index, std::string& field)
{
    if (index < tokens.size())
        field = withoutControlCharacters(tokens[index]);
}

} // namespace MoxOnline
