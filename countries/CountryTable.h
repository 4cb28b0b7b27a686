#pragma once
// The compiled-in rows of the country directory, in list order. Texts are UTF-8;
// shortName is null where the short name follows the rule (blanks written as "_").
#include "countries/Continents.h"
#include <span>

struct CountryRow {
    const char* english;
    const char* russian;
    const char* shortName;
};

// The rows of continent digit 1..6 (continentSize(digit) of them); empty for any other digit.
std::span<const CountryRow> countryRows(int digit);
