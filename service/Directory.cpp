/*
 * Builds the directory text from the settings, one "key=value#" line per entry. The tournament and
 * statistics addresses are hidden with PathKey and the club address with PasswordKey. The pause
 * flag, the news and the two links are added only when they are set. welcomeText gives the short
 * page served at "/", and isDirectoryValue checks that a value cannot break the entry format.
 */
#include "service/Directory.h"

#include "wire/HiddenStrings.h"

namespace MoxService {
namespace {

std::string entry(std::string_view key, std::string_view value)
{
    // For example, entry("StatPath", "v") gives "StatPath=v#\n".
    return std::string(key) + "=" + std::string(value) + "#\n";
}

} // namespace

std::string directoryText(const DirectorySettings& s)
{
    std::string text;
    text += entry("WTGamesPatt", Hidden::HideString(s.publicUrl + "/wt", Hidden::PathKey));
    text += entry("StatPath", Hidden::HideString(s.publicUrl + "/stat", Hidden::PathKey));
    text += entry("AccPath", Hidden::HideString(s.publicUrl + "/club", Hidden::PasswordKey));
    // The pause entry is a bare key, with no "=" and no value.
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

std::string welcomeText(const DirectorySettings& s)
{
    return std::string("moxaline-service ") + MOXALINE_VERSION
        + "\nThe Moxaline web service: the Darad Aru Vad tournament, the statistics and the club.\n"
          "Directory: " + s.publicUrl + "/directory.txt\n";
}

bool isDirectoryValue(std::string_view value)
{
    // Entries end at "#" and at line ends, so a value holding any of these characters would split
    // its entry.
    return value.find_first_of("#\r\n") == std::string_view::npos;
}

} // namespace MoxService
