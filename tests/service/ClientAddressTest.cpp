// The caller's address for the login limits: a trusted proxy's X-Forwarded-For names the
// client, nobody else's does, and only its last entry counts.
#include "service/ClientAddress.h"

#include <gtest/gtest.h>

TEST(ClientAddress, TrustedProxyNamesTheClientAndNobodyElseDoes)
{
    const struct {
        const char* peer;
        const char* forwardedFor;
        const char* trustedProxy;
        const char* caller;
    } cases[] = {
        {"198.51.100.7", "", "", "198.51.100.7"},
        {"198.51.100.7", "203.0.113.5", "", "198.51.100.7"},            // no proxy trusted
        {"198.51.100.7", "203.0.113.5", "127.0.0.1", "198.51.100.7"},   // not from the proxy
        {"127.0.0.1", "203.0.113.5", "127.0.0.1", "203.0.113.5"},
        {"127.0.0.1", "10.0.0.1, 203.0.113.5", "127.0.0.1", "203.0.113.5"}, // the client's own entry is not taken
        {"127.0.0.1", " 2001:db8::5 ", "127.0.0.1", "2001:db8::5"},
        {"127.0.0.1", "", "127.0.0.1", "127.0.0.1"},                    // the proxy itself calls
        {"127.0.0.1", "203.0.113.5, unknown", "127.0.0.1", "127.0.0.1"}, // not an address
        {"::1", "203.0.113.5", "::1", "203.0.113.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoxService::callerAddress(c.peer, c.forwardedFor, c.trustedProxy), c.caller)
            << c.peer << " / " << c.forwardedFor << " / " << c.trustedProxy;
    // An address followed by a NUL and more is no address (each variant would count apart).
    EXPECT_EQ(MoxService::callerAddress("127.0.0.1", std::string_view("203.0.113.5\0x", 13), "127.0.0.1"), "127.0.0.1");
}

TEST(ClientAddress, AnIpv6ClientIsItsSlash64)
{
    // One subscriber holds a /64: every address in it is the same client for the bounds.
    const struct {
        const char* address;
        const char* client;
    } cases[] = {
        {"203.0.113.5", "203.0.113.5"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::"},
        {"2001:db8:1:2::1", "2001:db8:1:2::"},
        {"2001:db8:1:3::1", "2001:db8:1:3::"},
        {"::ffff:203.0.113.5", "203.0.113.5"}, // an IPv4 client on an IPv6 socket
        {"::1", "::"},
        {"", ""},
        {"not an address", "not an address"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoxService::limitedClient(c.address), c.client) << c.address;
}
