#include "service/Directory.h"

#include "common/HiddenStrings.h"

namespace MoxService {
namespace {

std::string Entry(std::string_view key, std::string_view value)
{
    return std::string(key) + "=" + std::string(value) + "#\n";
}

} // namespace

std::string DirectoryText(const DirectorySettings& s)
{
    std::string text;
    text += Entry("WTGamesPatt", UGames::HideString(s.publicUrl + "/wt", UGames::PathKey));
    text += Entry("StatPath", UGames::HideString(s.publicUrl + "/stat", UGames::PathKey));
    text += Entry("AccPath", UGames::HideString(s.publicUrl + "/club", UGames::PasswordKey));
    if (s.tournamentPaused)
        text += "WTGamesPause#\n";
    if (!s.newsHeadline.empty())
        text += Entry("NewsMoxaline1.4", "Y#" + s.newsHeadline + "#" + s.newsLine + "#" + s.newsLink + "#"
                                             + std::to_string(s.newsNumber));
    if (!s.downloadLink.empty())
        text += Entry("DownLoad_Link_Moxaline", s.downloadLink);
    if (!s.storeLink.empty())
        text += Entry("Google_Play_Link_Moxaline", s.storeLink);
    return text;
}

bool IsDirectoryValue(std::string_view value)
{
    return value.find_first_of("#\r\n") == std::string_view::npos;
}

} // namespace MoxService
