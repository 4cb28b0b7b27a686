#include "service/ClientAddress.h"

#include <arpa/inet.h>

namespace MoxService {

bool isIpAddress(std::string_view text)
{
    // inet_pton reads up to a NUL: "1.2.3.4" followed by a NUL and anything would pass.
    if (text.empty() || text.size() >= INET6_ADDRSTRLEN || text.find('\0') != std::string_view::npos)
        return false;
    const std::string address(text);
    unsigned char bytes[sizeof(in6_addr)];
    return inet_pton(AF_INET, address.c_str(), bytes) == 1 || inet_pton(AF_INET6, address.c_str(), bytes) == 1;
}

std::string callerAddress(std::string_view peer, std::string_view forwardedFor, std::string_view trustedProxy)
{
    if (trustedProxy.empty() || peer != trustedProxy)
        return std::string(peer);
    const auto comma = forwardedFor.rfind(',');
    std::string_view last = comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1);
    while (!last.empty() && (last.front() == ' ' || last.front() == '\t'))
        last.remove_prefix(1);
    while (!last.empty() && (last.back() == ' ' || last.back() == '\t'))
        last.remove_suffix(1);
    return isIpAddress(last) ? std::string(last) : std::string(peer);
}

} // namespace MoxService
