#pragma once
// The two request bodies of the service calls, both of content type
// application/x-www-form-urlencoded:
// - a field list: each field's name and value form-encoded over their UTF-8 bytes, with an
//   empty field between each two fields, so a=1, b=2 and c=3 go out as a=1&&b=2&&c=3;
// - a prepared body: name=value pairs joined by a single "&", each value form-encoded over
//   its Windows-1251 bytes, the plain ASCII names as they stand.
// Values are 8-bit Windows-1251 text, as the game holds them.
#include <string>
#include <string_view>
#include <vector>

namespace MoxOnline {

struct FormField {
    std::string name;
    std::string value; // Windows-1251
};

// Letters, digits and "*", "-", ".", "_" stay; a space becomes "+"; every other byte %XX.
std::string formEncode(std::string_view bytes);

std::string encodeFieldList(const std::vector<FormField>& fields);
std::string encodePreparedBody(const std::vector<FormField>& fields);

} // namespace MoxOnline
