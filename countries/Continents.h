#pragma once
// The six continents of the country directory: their list order, entry counts, list
// captions and the names of their flag pictures. A continent is named by its digit in
// the country code, 1 (Europe) to 6 (Africa); its position in a continent list is the
// digit minus 1.
#include <QString>
#include <array>

constexpr int ContinentCount = 6;
// Entries of each continent in list order, entry 0 ("Unknown") included.
constexpr std::array<int, ContinentCount> ContinentSizes = {49, 52, 36, 15, 24, 55};
// The longest continent: every country list and its flag bitmaps are sized for it.
constexpr int MaxCountries = 55;

// Flag pictures are 14 pixels wide and 12 high.
constexpr int FlagWidth = 14;
constexpr int FlagHeight = 12;

constexpr bool isContinentDigit(int digit) { return digit >= 1 && digit <= ContinentCount; }

// Entries of continent digit 1..6; 0 for any other digit.
constexpr int continentSize(int digit)
{
    return isContinentDigit(digit) ? ContinentSizes[digit - 1] : 0;
}

// The caption of list position 0..5 ("Europe" .. "Africa") in language 0 (English) or
// 1 (Russian); an empty text for any other position.
QString continentCaption(int position, int language);

// The first part of the names of a continent's flag pictures ("Euro" for digit 1: Euro00,
// Euro01, ...); an empty text for any other digit.
QString flagListName(int digit);
