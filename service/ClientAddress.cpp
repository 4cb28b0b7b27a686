/*
 * Works out the address a call is counted under. callerAddress picks the peer, or behind the
 * trusted proxy the last X-Forwarded-For entry when isIpAddress accepts it. limitedClient then
 * turns an address into the key of the per-address limits, through inet_pton and inet_ntop.
 */
#include "service/ClientAddress.h"

#include <arpa/inet.h>

#include <algorithm>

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

std::string limitedClient(std::string_view address)
{
    // Text this long cannot be an IPv6 address, so inet_pton is not asked. IPv4 text also fails
    // the AF_INET6 parse below and comes back unchanged.
    if (address.empty() || address.size() >= INET6_ADDRSTRLEN)
        return std::string(address);
    in6_addr bytes{};
    if (inet_pton(AF_INET6, std::string(address).c_str(), &bytes) != 1)
        return std::string(address);
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) { // ::ffff:a.b.c.d is the IPv4 client a.b.c.d
        char text[INET_ADDRSTRLEN];
        return inet_ntop(AF_INET, bytes.s6_addr + 12, text, sizeof text) ? text : std::string(address);
    }
    // Zeroing the last eight bytes keeps the /64 prefix: 2001:db8:1:2:a:b:c:d becomes
    // 2001:db8:1:2::.
    std::fill(bytes.s6_addr + 8, bytes.s6_addr + 16, 0);
    char text[INET6_ADDRSTRLEN];
    return inet_ntop(AF_INET6, &bytes, text, sizeof text) ? text : std::string(address);
}

std::string callerAddress(std::string_view peer, std::string_view forwardedFor, std::string_view trustedProxy)
{
    if (trustedProxy.empty() || peer != trustedProxy)
        return std::string(peer);
    // Only the entry after the last comma counts; a header without commas is taken whole, and an
    // empty one fails isIpAddress and gives the peer.
    const auto comma = forwardedFor.rfind(',');
    std::string_view last = comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1);
    while (!last.empty() && (last.front() == ' ' || last.front() == '\t'))
        last.remove_prefix(1);
    while (!last.empty() && (last.back() == ' ' || last.back() == '\t'))
        last.remove_suffix(1);
    return isIpAddress(last) ? std::string(last) : std::string(peer);
}

} // namespace MoxService
