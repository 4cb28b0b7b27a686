#include "service/WebTexts.h"

#include <cctype>
#include <charconv>

namespace MoxService {
namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool startsWithLanguage(std::string_view tag, std::string_view code)
{
    if (tag.size() < 2 || std::tolower(static_cast<unsigned char>(tag[0])) != code[0]
        || std::tolower(static_cast<unsigned char>(tag[1])) != code[1])
        return false;
    return tag.size() == 2 || tag[2] == '-';
}

// The q value of one Accept-Language item ("ru;q=0.8"), in thousandths; 1000 without one.
int qualityOf(std::string_view parameters)
{
    const auto q = parameters.find("q=");
    if (q == parameters.npos)
        return 1000;
    std::string_view value = trimmed(parameters.substr(q + 2));
    int whole = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), whole);
    if (error != std::errc() || whole < 0 || whole > 1)
        return 0;
    int thousandths = whole * 1000;
    if (end < value.data() + value.size() && *end == '.') {
        int scale = 100;
        for (const char* c = end + 1; c < value.data() + value.size() && scale > 0 && std::isdigit(static_cast<unsigned char>(*c)); ++c, scale /= 10)
            thousandths += (*c - '0') * scale;
    }
    return thousandths > 1000 ? 1000 : thousandths;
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
    int bestQuality = 0;
    Language best = Language::English;
    while (!acceptLanguage.empty()) {
        const auto comma = acceptLanguage.find(',');
        const std::string_view item = acceptLanguage.substr(0, comma);
        acceptLanguage = comma == acceptLanguage.npos ? std::string_view() : acceptLanguage.substr(comma + 1);
        const auto semicolon = item.find(';');
        const std::string_view tag = trimmed(item.substr(0, semicolon));
        const int quality = semicolon == item.npos ? 1000 : qualityOf(item.substr(semicolon + 1));
        for (const Language language : {Language::English, Language::Russian}) {
            if (startsWithLanguage(tag, languageCode(language)) && quality > bestQuality) {
                bestQuality = quality;
                best = language;
            }
        }
    }
    return best;
}

} // namespace MoxService
