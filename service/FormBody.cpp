/*
 * Turns a form-encoded body into a map of field names to values and brings the values to
 * Windows-1251. parseFormBody splits the body and decodes each name and value with formDecode.
 * decodeTexts then converts field-list values from UTF-8 and passes prepared values through
 * unchanged. Any broken part makes the whole body fail.
 */
#include "service/FormBody.h"

#include "wire/Cp1251.h"

namespace MoxService {
namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<std::string> formDecode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // A "%" needs two more characters after it. In "a%4" the "%" is at index 1, and 1 + 2
            // >= 3, so decoding fails.
            if (i + 2 >= text.size())
                return std::nullopt;
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            // For example, "%4A" gives 4*16 + 10 = 74.
            out += char(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::optional<RawFields> parseFormBody(std::string_view body)
{
    RawFields fields;
    std::size_t start = 0;
    // The loop runs while start <= size, so the part after the last "&" is still read. For an
    // empty body, the single empty part is skipped and an empty map is returned.
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos)
            end = body.size();
        const std::string_view part = body.substr(start, end - start);
        start = end + 1;
        // Skipping empty parts lets field lists such as "a=1&&b=2" parse.
        if (part.empty())
            continue;
        const std::size_t eq = part.find('=');
        auto name = formDecode(part.substr(0, eq));
        // A part with no "=" (such as "flag") gets an empty value.
        auto value = formDecode(eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1));
        // An empty name ("=5") or a name seen before rejects the whole body, not just that pair.
        if (!name || !value || name->empty() || fields.count(*name))
            return std::nullopt;
        fields.emplace(std::move(*name), std::move(*value));
    }
    return fields;
}

std::optional<Fields> decodeTexts(const RawFields& raw, BodyEncoding encoding)
{
    if (encoding == BodyEncoding::Prepared)
        return raw;
    Fields fields;
    for (const auto& [name, value] : raw) {
        // A single value that cannot be converted rejects every field.
        auto ansi = MoxOnline::Utf8ToCp1251(value);
        if (!ansi)
            return std::nullopt;
        fields.emplace(name, std::move(*ansi));
    }
    return fields;
}

std::optional<std::string_view> fieldValue(const Fields& fields, std::string_view name)
{
    const auto found = fields.find(name);
    if (found == fields.end())
        return std::nullopt;
    // The view points into the map, so it is valid only while fields lives unchanged.
    return std::string_view(found->second);
}

} // namespace MoxService
