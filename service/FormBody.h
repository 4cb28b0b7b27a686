#pragma once
// Request bodies as they arrive: form-encoded name=value pairs. A field list carries its
// values as UTF-8 with empty fields between the pairs (a=1&&b=2); a prepared body carries
// them as Windows-1251 (a=1&b=2). Which of the two an operation uses is fixed per operation.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace MoxService {

enum class BodyEncoding { FieldList, Prepared };

// Field names to values; values are raw bytes after form decoding.
using RawFields = std::map<std::string, std::string, std::less<>>;
// Field names to values in Windows-1251.
using Fields = std::map<std::string, std::string, std::less<>>;

// Splits at "&" (empty parts are skipped), cuts each part at its first "=" and form-decodes
// both sides ("+" is a space, %XX a byte). Fails on a broken %XX escape or a repeated name.
std::optional<RawFields> parseFormBody(std::string_view body);

// Brings every value to Windows-1251: field-list values must be UTF-8 of characters that
// Windows-1251 has; prepared-body values already are Windows-1251.
std::optional<Fields> decodeTexts(const RawFields& raw, BodyEncoding encoding);

// The value of a field, or nothing when the field is missing.
std::optional<std::string_view> fieldValue(const Fields& fields, std::string_view name);

} // namespace MoxService
