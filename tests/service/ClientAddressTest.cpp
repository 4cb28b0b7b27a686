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
