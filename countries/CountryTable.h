#pragma once
// The compiled-in rows of the country directory, in list order. Texts are UTF-8;
// Short is null where the short name follows the rule (blanks written as "_").
#include "countries/Continents.h"
#include <span>

struct CountryRow {
    const char* English;
    const char* Russian;
    const char* Short;
};

// The rows of continent digit 1..6 (ContinentSize(digit) of them); empty for any other digit.
std::span<const CountryRow> CountryRows(int digit);
