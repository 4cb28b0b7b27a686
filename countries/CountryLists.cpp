#include "countries/CountryLists.h"
#include "countries/Continents.h"
#include "countries/CountryCode.h"
#include "countries/CountryComboBox.h"
#include "countries/FlagBitmaps.h"
#include "countries/FlagImageLists.h"
#include "platform/TextCodec.h"
#include <QSignalBlocker>

namespace {

constexpr int CountryItemHeight = 18;

} // namespace

void FillContinents(QComboBox& continents, int language)
{
    const QSignalBlocker quiet(continents);
    const int selected = continents.currentIndex();
    continents.clear();
    for (int position = 0; position < ContinentCount; ++position)
        continents.addItem(ContinentCaption(position, language));
    continents.setCurrentIndex(selected);
}

void FillCountries(std::string_view code, QComboBox& continents, TCountryComboBox& countries,
                   const TFlagImageLists& flagLists, TFlagBitmaps& flagBitmaps)
{
    const QSignalBlocker quietContinents(continents);
    const QSignalBlocker quietCountries(countries);
    const int digit = CodeContinent(code);
    const TFlagImageList* flags = flagLists.ForContinent(digit);
    if (flags)
        flagBitmaps.DrawList(*flags);
    continents.setCurrentIndex(digit - 1);

    countries.clear();
    countries.SetItemHeight(CountryItemHeight);
    const int count = std::min(ContinentSize(digit), flagBitmaps.Count());
    for (int i = 0; i < count; ++i) {
        const TCountryNames names = CountryLookup(digit, i);
        countries.addItem(FromAnsi(names.English));
        countries.setItemData(i, flagBitmaps[i], FlagBitmapRole);
    }
    const int index = CodeCountryIndex(code);
    countries.setCurrentIndex(index < count ? index : -1);
}
