// The reference service's checks of every field a call brings: the text rules, the numbers,
// a photo's request name and the caller's address behind a proxy. A text the checks pass
// carries none of the answers' separators.
#include "service/ClientAddress.h"
#include "service/PhotoNames.h"
#include "service/TextRules.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool hasSeparator(std::string_view text)
{
    return text.find_first_of("$*~# ") != std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace MoxService;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if ((isNick(text) || isTown(text) || isCountryCode(text) || isSexLetter(text) || isTokenText(text, 40)) &&
        hasSeparator(text))
        std::abort();
    isPassword(text);
    isEmail(text);
    isReservedText(text);
    if (isProfileText(text, 200) && text.find_first_of("$~") != std::string_view::npos)
        std::abort();
    if (const auto n = parseInteger(text, -MaxScore, MaxScore); n && (*n < -MaxScore || *n > MaxScore))
        std::abort();
    if (const auto r = parseRating(text); r && !(*r >= 0 && *r <= 1e9))
        std::abort();
    if (const auto nick = nickOfPhotoName(text); nick && !isNick(*nick))
        std::abort();
    // The text as an X-Forwarded-For header from the trusted proxy: the caller is the proxy or
    // an address the header names.
    const std::string caller = callerAddress("10.0.0.1", text, "10.0.0.1");
    if (caller != "10.0.0.1" && (!isIpAddress(caller) || caller.find('\0') != std::string::npos ||
                                 text.find(caller) == std::string_view::npos))
        std::abort();
    return 0;
}
