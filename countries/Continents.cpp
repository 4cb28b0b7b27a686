#include "countries/Continents.h"

namespace {

struct ContinentText {
    const char* English;
    const char* Russian;
    const char* FlagList;
};

constexpr ContinentText Continents[ContinentCount] = {
    {"Europe", "Европа", "Euro"},
    {"Asia", "Азия", "Asia"},
    {"North America", "Северная Америка", "NAme"},
    {"South America", "Южная Америка", "SAme"},
    {"Oceania", "Океания", "Ocea"},
    {"Africa", "Африка", "Afri"},
};

} // namespace

QString ContinentCaption(int position, int language)
{
    if (position < 0 || position >= ContinentCount)
        return {};
    const ContinentText& c = Continents[position];
    return QString::fromUtf8(language == 1 ? c.Russian : c.English);
}

QString FlagListName(int digit)
{
    return IsContinentDigit(digit) ? QString::fromLatin1(Continents[digit - 1].FlagList) : QString();
}
