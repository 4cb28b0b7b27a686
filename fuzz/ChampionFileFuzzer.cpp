// A champion table as read from its file: the check, the tenth score, the label and the
// entering of a result take any lines; a table the check passes keeps passing once a result
// is entered and sealed.
#include "FuzzText.h"
#include "app/ChampionRules.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Champions;
    QStringList lines = ansiLinesOf(data, size);
    const bool valid = championLinesValid(lines, u'6');
    distributionLabelOf(lines);
    if (lines.size() >= 10)
        entryScore(lines[9]);
    const int score = size > 1 ? int(data[0]) * 8 + data[1] % 8 : 0;
    const int place = placeChampion(lines, championEntry(QStringLiteral("Fuzz"), score, 6), score);
    if (place < 0 || place > 10)
        std::abort();
    if (valid && !championLinesValid(lines, u'6'))
        std::abort(); // placeChampion seals what it changes
    return 0;
}
