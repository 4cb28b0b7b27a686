/*
 * Fills the two lists under QSignalBlocker, so no programmatic clear or selection emits an
 * index-change signal. FillCountries links three sources: the code picks the flag list, that list
 * is drawn into the window's bitmaps, and each item pairs the directory's English name with the
 * bitmap of the same index.
 */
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

void fillContinents(QComboBox& continents, int language)
{
    const QSignalBlocker quiet(continents);
    // clear resets the selection, so the index is read first and set back afterwards; -1 stays
    // unselected.
    const int selected = continents.currentIndex();
    continents.clear();
    for (int position = 0; position < ContinentCount; ++position)
        continents.addItem(continentCaption(position, language));
    continents.setCurrentIndex(selected);
}

void FillCountries(std::string_view code, QComboBox& continents, CountryComboBox& countries,
                   const FlagImageLists& flagLists, FlagBitmaps& flagBitmaps)
{
    const QSignalBlocker quietContinents(continents);
    const QSignalBlocker quietCountries(countries);
    const int digit = codeContinent(code);
    const FlagImageList* flags = flagLists.forContinent(digit);
    // An unknown digit finds no list, and its size of 0 below means no bitmap is handed out.
    if (flags)
        flagBitmaps.drawList(*flags);
    // Digit 0 gives -1, which clears the continent selection.
    continents.setCurrentIndex(digit - 1);

    countries.clear();
    countries.setItemHeight(CountryItemHeight);
    // The bitmap count bounds the loop so that flagBitmaps[i] stays in range.
    const int count = std::min(continentSize(digit), flagBitmaps.count());
    for (int i = 0; i < count; ++i) {
        const CountryNames names = countryLookup(digit, i);
        countries.addItem(fromAnsi(names.english));
        countries.setItemData(i, flagBitmaps[i], FlagBitmapRole);
    }
    const int index = codeCountryIndex(code);
    // An unreadable index (-1) passes this test too and selects nothing. Example: "1-099" reads
    // 99, which is not below 49, so the result is -1.
    countries.setCurrentIndex(index < count ? index : -1);
}
