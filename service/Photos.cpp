#include "service/Photos.h"

#include "online/Cp1251.h"
#include "service/TextRules.h"

namespace MoxService {
namespace {

constexpr std::string_view Extension = ".jpg";

} // namespace

std::optional<std::string> nickOfPhotoName(std::string_view requestName)
{
    if (requestName.size() <= Extension.size() || !requestName.ends_with(Extension))
        return std::nullopt;
    const std::string_view bytes = requestName.substr(0, requestName.size() - Extension.size());
    std::string nick = MoxOnline::Utf8ToCp1251(bytes).value_or(std::string(bytes));
    if (!isNick(nick))
        return std::nullopt;
    return nick;
}

std::string photoFileName(std::string_view nick)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string name;
    for (const char ch : nick) {
        const auto c = static_cast<unsigned char>(ch);
        name += Hex[c >> 4];
        name += Hex[c & 15];
    }
    return name + std::string(Extension);
}

std::optional<std::filesystem::path> findPhoto(const std::filesystem::path& folder, std::string_view requestName)
{
    const auto nick = nickOfPhotoName(requestName);
    if (!nick)
        return std::nullopt;
    for (const std::string& name : {photoFileName(*nick), MoxOnline::Cp1251ToUtf8(*nick) + std::string(Extension)}) {
        const auto path = folder / name;
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error))
            return path;
    }
    return std::nullopt;
}

} // namespace MoxService
