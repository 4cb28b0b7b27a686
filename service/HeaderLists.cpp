/*
 * Walks a weighted header list item by item. Each item is split at its first ";", and its name is
 * passed on, trimmed. qualityOf reads the item's q parameter as thousandths: an integer part of 0
 * or 1, then up to three decimal digits, capped at 1000.
 */
#include "service/HeaderLists.h"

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

// The q value of one item's parameters ("q=0.8"), in thousandths; 1000 without one.
int qualityOf(std::string_view parameters)
{
    const auto q = parameters.find("q=");
    if (q == parameters.npos)
        return 1000;
    std::string_view value = trimmed(parameters.substr(q + 2));
    int whole = 0;
    // from_chars reads only digits, so "q=.5" and "q=2" both give 0.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), whole);
    if (error != std::errc() || whole < 0 || whole > 1)
        return 0;
    int thousandths = whole * 1000;
    // The decimal digits are worth 100, 10 and 1 in turn, and any further digits are ignored. For
    // example, "0.85" gives 850 and "0.8555" gives 855. "1.5" gives 1500, which is capped to 1000.
    if (end < value.data() + value.size() && *end == '.') {
        int scale = 100;
        for (const char* c = end + 1; c < value.data() + value.size() && scale > 0 && std::isdigit(static_cast<unsigned char>(*c)); ++c, scale /= 10)
            thousandths += (*c - '0') * scale;
    }
    return thousandths > 1000 ? 1000 : thousandths;
}

} // namespace

void forEachWeightedItem(std::string_view header, const std::function<void(std::string_view name, int quality)>& take)
{
    while (!header.empty()) {
        const auto comma = header.find(',');
        const std::string_view item = header.substr(0, comma);
        // Each item is removed from the header as it is read. "a,,b" gives an item with an empty
        // name between a and b, and a trailing comma gives nothing more.
        header = comma == header.npos ? std::string_view() : header.substr(comma + 1);
        const auto semicolon = item.find(';');
        // An item without ";" gets 1000 without any parameter being read.
        take(trimmed(item.substr(0, semicolon)), semicolon == item.npos ? 1000 : qualityOf(item.substr(semicolon + 1)));
    }
}

} // namespace MoxService
