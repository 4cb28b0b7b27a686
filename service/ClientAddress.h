#pragma once
// Who is calling, for the per-address login limits. Behind a reverse proxy every connection
// comes from the proxy; when the proxy is trusted (--trusted-proxy), the client is the
// address it names last in X-Forwarded-For (the one the proxy saw itself: entries before it
// come from the client and prove nothing).
#include <string>
#include <string_view>

namespace MoxService {

// True for an IPv4 or IPv6 address in text.
bool isIpAddress(std::string_view text);

// The peer, or the last X-Forwarded-For entry when the peer is the trusted proxy and that
// entry is an IP address. An empty trustedProxy trusts nobody.
std::string callerAddress(std::string_view peer, std::string_view forwardedFor, std::string_view trustedProxy);

// The client an address stands for in the per-address limits: an IPv4 address itself, and the
// /64 network of an IPv6 address (one subscriber's, who may use any of its addresses), written
// as its first address ("2001:db8:1:2::"). Anything else as it stands.
std::string limitedClient(std::string_view address);

} // namespace MoxService
