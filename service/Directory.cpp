#include "service/Directory.h"

#include "common/HiddenStrings.h"

namespace MoxService {
namespace {

std::string entry(std::string_view key, std::string_view value)
{
    return std::string(key) + "=" + std::string(value) + "#\n";
}

} // namespace

std::string directoryText(const DirectorySettings& s)
{
    std::string text;
    text += entry("WTGamesPatt", UGames::HideString(s.publicUrl + "/wt", UGames::PathKey));
    text += entry("StatPath", UGames::HideString(s.publicUrl + "/stat", UGames::PathKey));
    text += entry("AccPath", UGames::HideString(s.publicUrl + "/club", UGames::PasswordKey));
    if (s.tournamentPaused)
        text += "WTGamesPause#\n";
    if (!s.newsHeadline.empty())
        text += entry("NewsMoxaline1.4", "Y#" + s.newsHeadline + "#" + s.newsLine + "#" + s.newsLink + "#"
                                             + std::to_string(s.newsNumber));
    if (!s.downloadLink.empty())
        text += entry("DownLoad_Link_Moxaline", s.downloadLink);
    if (!s.storeLink.empty())
        text += entry("Google_Play_Link_Moxaline", s.storeLink);
    return text;
}

bool isDirectoryValue(std::string_view value)
{
    return value.find_first_of("#\r\n") == std::string_view::npos;
}

} // namespace MoxService
