/*
 * Picks the page language: an explicit "lang" argument wins. Otherwise chosenLanguage walks the
 * Accept-Language items through forEachWeightedItem, tests each tag with startsWithLanguage for
 * both languages, and keeps the one with the highest quality above zero, falling back to English.
 */
#include "service/WebTexts.h"

#include "service/HeaderLists.h"

#include <cctype>

namespace MoxService {
namespace {

// Only the tag is lowered, so code must be two lower-case letters: "EN-us" and "en" match "en",
// "eng" does not, and a one-letter tag never matches.
bool startsWithLanguage(std::string_view tag, std::string_view code)
{
    if (tag.size() < 2 || std::tolower(static_cast<unsigned char>(tag[0])) != code[0]
        || std::tolower(static_cast<unsigned char>(tag[1])) != code[1])
        return false;
    return tag.size() == 2 || tag[2] == '-';
}

} // namespace

std::string_view languageCode(Language language)
{
    return language == Language::Russian ? "ru" : "en";
}

Language chosenLanguage(std::string_view languageArgument, std::string_view acceptLanguage)
{
    if (languageArgument == "ru")
        return Language::Russian;
    if (languageArgument == "en")
        return Language::English;
    // Starting at 0 means a tag whose quality is 0 never wins, and the strict comparison keeps the
    // earlier of two tags with equal quality.
    int bestQuality = 0;
    Language best = Language::English;
    forEachWeightedItem(acceptLanguage, [&](std::string_view tag, int quality) {
        for (const Language language : {Language::English, Language::Russian}) {
            if (startsWithLanguage(tag, languageCode(language)) && quality > bestQuality) {
                bestQuality = quality;
                best = language;
            }
        }
    });
    return best;
}

} // namespace MoxService
