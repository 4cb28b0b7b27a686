// The user file "ZorUser.zor" (the club login beside the club's games): any lines give a login
// or nothing, and a login read writes back to lines that read as the same login.
#include "club/UserFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> lines;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    const auto login = readUserFileLines(lines);
    if (!login)
        return 0;
    const auto again = readUserFileLines(userFileLines(*login));
    if (!again || again->nick != login->nick || again->pwC != login->pwC)
        std::abort();
    return 0;
}
