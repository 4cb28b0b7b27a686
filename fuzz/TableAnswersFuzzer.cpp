// The online tables' answers: the statistics totals and a tournament table's ten rows over any
// text. A row's texts keep no control character; a row the answer did not fill stays empty.
#include "online/StatisticsCalls.h"
#include "online/TournamentCalls.h"
#include "wire/PrintableText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void requirePrintable(const std::string& text)
{
    for (const char ch : text)
        if (MoxOnline::isControlCharacter(static_cast<unsigned char>(ch)))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace MoxOnline;
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    StatisticsTotals totals;
    readStatisticsAnswer(answer, totals);
    requirePrintable(totals.lastLikeNick);
    requirePrintable(totals.reservedText);
    TopTen rows = emptyTopTen(4 + int(size % 5));
    readTopTenAnswer(answer, rows);
    for (const TournamentRow& row : rows) {
        requirePrintable(row.nick);
        requirePrintable(row.city);
        requirePrintable(row.country);
    }
    return 0;
}
