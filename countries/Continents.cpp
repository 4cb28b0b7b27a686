/*
 * Keeps the continent texts in one table indexed by list position. The caption lookup indexes it
 * directly, and the flag-name lookup subtracts 1 from the continent digit.
 */
#include "countries/Continents.h"

namespace {

struct ContinentText {
    const char* english;
    const char* russian;
    const char* flagList;
};

// Row order must follow ContinentSizes and the digit order, because row i serves both list
// position i and digit i + 1.
constexpr ContinentText continents[ContinentCount] = {
    {"Europe", "Европа", "Euro"},
    {"Asia", "Азия", "Asia"},
    {"North America", "Северная Америка", "NAme"},
    {"South America", "Южная Америка", "SAme"},
    {"Oceania", "Океания", "Ocea"},
    {"Africa", "Африка", "Afri"},
};

} // namespace

QString continentCaption(int position, int language)
{
    if (position < 0 || position >= ContinentCount)
        return {};
    const ContinentText& c = continents[position];
    // Any language other than 1 falls back to English.
    return QString::fromUtf8(language == 1 ? c.russian : c.english);
}

QString flagListName(int digit)
{
    return isContinentDigit(digit) ? QString::fromLatin1(continents[digit - 1].flagList) : QString();
}
