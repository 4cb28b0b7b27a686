/*
 * Form-encodes bytes and builds the two request bodies from FormField lists. formEncode keeps
 * letters, digits and * - . _, turns a space into + and writes every other byte as % with two
 * upper-case hex digits. encodeFieldList joins name and value with "=", converts that line from
 * Windows-1251 to UTF-8 and encodes the two sides apart; encodePreparedBody encodes only the
 * Windows-1251 value.
 */
#include "wire/FormEncoding.h"

#include "wire/Cp1251.h"

namespace MoxOnline {
namespace {

bool staysPlain(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*'
        || c == '-' || c == '.' || c == '_';
}

// One line of a field list: the text before the first "=" and the rest are encoded apart.
std::string encodeListLine(const std::string& utf8Line)
{
    const auto eq = utf8Line.find('=');
    // Only the first "=" splits the line, so "a=b=c" gives "a=b%3Dc"; a line without one is
    // encoded whole.
    if (eq == std::string::npos)
        return formEncode(utf8Line);
    return formEncode(std::string_view(utf8Line).substr(0, eq)) + "="
        + formEncode(std::string_view(utf8Line).substr(eq + 1));
}

} // namespace

std::string formEncode(std::string_view bytes)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (staysPlain(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // High nibble first: byte 0xE9 becomes %E9.
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    return out;
}

std::string encodeFieldList(const std::vector<FormField>& fields)
{
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += "&&"; // the empty line between two fields
        out += encodeListLine(Cp1251ToUtf8(fields[i].name + "=" + fields[i].value));
    }
    return out;
}

std::string encodePreparedBody(const std::vector<FormField>& fields)
{
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += '&';
        out += fields[i].name + "=" + formEncode(fields[i].value);
    }
    return out;
}

} // namespace MoxOnline
