#pragma once
// Filling a window's continent list and country list for a country code. Like the classic
// lists, these programmatic changes send no change signals: connect a window's
// continent and country handlers to the lists' `activated` signal.
#include <string_view>

class QComboBox;
class CountryComboBox;
class FlagBitmaps;
class FlagImageLists;

// Refills the continent list with the six captions ("Europe" .. "Africa") in language 0
// (English) or 1 (Russian), keeping its selection.
void fillContinents(QComboBox& continents, int language);

// Fills the lists for `code`: the continent's flags are drawn into the window's flag
// bitmaps, the continent list selects the code's continent, the country list is cleared,
// gets items 18 pixels high and one item per entry (English name, flag bitmap i) and
// selects the code's country. A code whose continent digit is not "1".."6" leaves both
// lists without a selection and the country list empty; an index that cannot be read or
// lies past the list leaves the country list filled with nothing selected.
void FillCountries(std::string_view code, QComboBox& continents, CountryComboBox& countries,
                   const FlagImageLists& flagLists, FlagBitmaps& flagBitmaps);
