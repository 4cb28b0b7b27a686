// A champion table as the game reads it from its file's bytes: the check, the tenth score,
// the label and the entering of a result take any lines; a table the check passes keeps
// passing once a result is entered and sealed.
#include "app/ChampionRules.h"
#include "platform/TextFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Champions;
    QStringList lines = championLinesOf(textLinesOf(std::string_view(reinterpret_cast<const char*>(data), size),
                                                        std::size_t(ChampionLineCount)));
    const bool valid = championLinesValid(lines, u'6');
    distributionLabelOf(lines);
    entryScore(lines[9]);
    const int score = size > 1 ? int(data[0]) * 8 + data[1] % 8 : 0;
    const int place = placeChampion(lines, championEntry(QStringLiteral("Fuzz"), score, 6), score);
    if (place < 0 || place > 10)
        std::abort();
    if (valid && !championLinesValid(lines, u'6'))
        std::abort(); // placeChampion seals what it changes
    return 0;
}
