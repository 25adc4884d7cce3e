// Which addresses a request may reach, by mode.
#include "engine/platform/NetworkAccess.h"

#include <gtest/gtest.h>

namespace {
using engine::NetworkAccess;
using engine::NetworkAccessMode;

// Checks how addresses are classified and how the network mode turns that into a yes or no. The
// first test runs a table through two independent questions, whether an address is well formed and
// whether its host is loopback. The second steps through the three modes, which are shared by the
// whole process.
struct AddressCase {
    const char* url;
    bool wellFormed;
    bool loopback;
};

TEST(NetworkAccessTest, AddressRules) {
    const AddressCase cases[] = {
        {"https://geo.example.org/v1/country", true, false},
        {"HTTPS://GEO.EXAMPLE.ORG/", true, false},
        {"http://geo.example.org/", false, false},          // plain http off loopback
        {"http://127.0.0.1:8080/geo", true, true},
        {"http://127.12.0.9/geo", true, true},
        {"http://localhost:9/geo", true, true},
        {"http://[::1]:9/geo", true, true},
        {"http://127.0.0.1.evil.example/", false, false},   // looks like loopback, is not
        {"http://127.0.0.1@evil.example/", false, false},   // a user name hides the host
        {"https://user@geo.example.org/", false, false},
        {"ftp://127.0.0.1/geo", false, true},                // a loopback host, not a scheme we request
        {"file:///etc/passwd", false, false},
        {"https://", false, false},
        {"https://geo.example.org/a b", false, false},
        {"", false, false},
    };
    for (const AddressCase& c : cases) {
        EXPECT_EQ(NetworkAccess::IsWellFormed(c.url), c.wellFormed) << c.url;
        EXPECT_EQ(NetworkAccess::IsLoopback(c.url), c.loopback) << c.url;
    }
}

TEST(NetworkAccessTest, ModesDecideWhatIsReached) {
    NetworkAccess::Set(NetworkAccessMode::Online);
    EXPECT_TRUE(NetworkAccess::IsReachable());
    EXPECT_TRUE(NetworkAccess::Allows("https://geo.example.org/"));
    EXPECT_TRUE(NetworkAccess::Allows("http://127.0.0.1:1/"));

    NetworkAccess::Set(NetworkAccessMode::LoopbackOnly);
    std::string why;
    EXPECT_FALSE(NetworkAccess::Allows("https://geo.example.org/", &why));
    EXPECT_NE(why.find("loopback"), std::string::npos);
    EXPECT_TRUE(NetworkAccess::Allows("http://127.0.0.1:1/"));

    NetworkAccess::Set(NetworkAccessMode::Offline);
    EXPECT_FALSE(NetworkAccess::IsReachable());
    EXPECT_FALSE(NetworkAccess::Allows("http://127.0.0.1:1/", &why));
    // The same string held the loopback reason before, so equality shows that the reason is
    // replaced, not appended.
    EXPECT_EQ(why, "offline");
    // Restores the restrictive mode for later tests; the checks above are EXPECTs, so a failed one
    // still reaches this line.
    NetworkAccess::Set(NetworkAccessMode::LoopbackOnly);
}

} // namespace
