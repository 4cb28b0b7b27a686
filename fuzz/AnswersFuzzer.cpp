// The service's answers: every reader of answer shapes and tokens over any text.
#include "wire/AnswerShapes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace MoxOnline;
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    // Return values are discarded; each reader needs only to take the text without crashing.
    readNumberAnswer(answer);
    // At most 20 records are read, and each '|'-separated token is parsed as an integer.
    for (const std::string& record : readRecordList(answer, 20))
        for (const std::string& token : splitTokens(record, '|'))
            tokenToInt(token);
    if (const auto record = readSingleRecord(answer))
        splitTokens(*record, size > 0 ? char(data[0]) : '|');
    readSingleValue(answer);
    hasWord(answer, "ok");
    IsRefusal(answer);
    readStatAck(answer);
    return 0;
}
