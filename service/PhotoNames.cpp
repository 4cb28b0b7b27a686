/*
 * Turns a photo request name into a Windows-1251 nick: it strips the ".jpg" ending, converts the
 * rest from UTF-8 and keeps it only when isNick accepts it.
 */
#include "service/PhotoNames.h"

#include "service/TextRules.h"
#include "wire/Cp1251.h"

namespace MoxService {

namespace {

constexpr std::string_view Extension = ".jpg";

} // namespace

std::optional<std::string> nickOfPhotoName(std::string_view requestName)
{
    // The name must be longer than the extension, so ".jpg" alone yields nothing, while "ab.jpg"
    // goes on with "ab".
    if (requestName.size() <= Extension.size() || !requestName.ends_with(Extension))
        return std::nullopt;
    auto nick = MoxOnline::Utf8ToCp1251(requestName.substr(0, requestName.size() - Extension.size()));
    if (!nick || !isNick(*nick))
        return std::nullopt;
    return nick;
}

} // namespace MoxService
