// Port addresses: what is taken, and the words for what is not.
#include "RemoteAddress.h"

#include <gtest/gtest.h>

namespace {
// One address the parser must take, with the kind, host and port it must yield.
struct TGood {
    const char *text;
    TRemoteKind kind;
    const char *host;
    int port;
};

// The scheme is matched without regard to case, the brackets around an IPv6 host are dropped, and
// a zone after % is kept. Since %25 is the URL escape for %, Host holds fe80::1%lo.
const TGood Good[] = {
    {"rfc2217://127.0.0.1:2000", TRemoteKind::Rfc2217, "127.0.0.1", 2000},
    {"socket://pi.local:1", TRemoteKind::Socket, "pi.local", 1},
    {"RFC2217://robot-7:65535", TRemoteKind::Rfc2217, "robot-7", 65535},
    {"rfc2217://[::1]:4000", TRemoteKind::Rfc2217, "::1", 4000},
    {"socket://[fe80::1:2%eth0]:23", TRemoteKind::Socket, "fe80::1:2%eth0", 23},
    {"rfc2217://[fe80::1%25lo]:2000", TRemoteKind::Rfc2217, "fe80::1%lo", 2000}, // as in a URL
    {"rfc2217://[FE80::2%3]:7", TRemoteKind::Rfc2217, "FE80::2%3", 7},           // by its index
};

// An address the parser must refuse, paired with a fragment that its error text must contain.
struct TBad {
    const char *text;
    const char *error; // a part of the words
};

// A port must be all digits from 1 to 65535, and 0000002000 is refused with the range words
// although its value is 2000. A zone is refused on any address but fe80::, and when it is empty,
// holds a slash or is over-long.
const TBad Bad[] = {
    {"telnet://host:23", "rfc2217:// or socket://"},
    {"rfc2217://host", "no :PORT"},
    {"rfc2217://:2000", "no host"},
    {"rfc2217://host:0", "1 to 65535"},
    {"rfc2217://host:65536", "1 to 65535"},
    {"rfc2217://host:20a0", "1 to 65535"},
    {"rfc2217://host:", "1 to 65535"},
    {"rfc2217://host:0000002000", "1 to 65535"},
    {"rfc2217://::1:2000", "IPv6 address goes in brackets"},
    {"rfc2217://[::1:2000", "no closing ]"},
    {"rfc2217://[::g]:2000", "not an IPv6 address"},
    {"rfc2217://[::1]2000", "no :PORT"},
    {"rfc2217://ho st:2000", "not a host name"},
    {"rfc2217://[fe80::2]:2000", "link-local address needs its network interface"},
    {"rfc2217://[fe80::2%]:2000", "\"\" after the % is not a network interface"},
    {"rfc2217://[fe80::2%e/0]:2000", "\"e/0\" after the % is not a network interface"},
    {"rfc2217://[fe80::2%a234567890123456]:1", "after the % is not a network interface"},
    {"rfc2217://[::1%lo]:2000", "only a link-local address (fe80::...) takes a network interface"},
    {"rfc2217://[fe80::g%lo]:2000", "\"fe80::g\" is not an IPv6 address"},
};
} // namespace

TEST(RemoteAddress, TakesSchemesHostsAndPorts) {
    for (const TGood &good : Good) {
        SCOPED_TRACE(good.text);
        std::string error;
        const auto address = ParseRemoteAddress(good.text, error);
        // ASSERT leaves the whole test at the first row that fails to parse, so later rows are not
        // checked in that run.
        ASSERT_TRUE(address) << error;
        EXPECT_EQ(address->Kind, good.kind);
        EXPECT_EQ(address->Host, good.host);
        EXPECT_EQ(address->Port, good.port);
        // Every address the parser takes must also be recognised as an address.
        EXPECT_TRUE(IsRemoteAddress(good.text));
    }
}

TEST(RemoteAddress, NamesWhatIsWrong) {
    for (const TBad &bad : Bad) {
        SCOPED_TRACE(bad.text);
        std::string error;
        EXPECT_FALSE(ParseRemoteAddress(bad.text, error));
        // Only a fragment is compared, so the error may carry more words around it.
        EXPECT_NE(error.find(bad.error), std::string::npos) << error;
        EXPECT_TRUE(IsRemoteAddress(bad.text)); // an address, never a file's path
    }
}

// Finding :// somewhere is not enough: an empty scheme or a :// inside a path still makes a path,
// and so does a name that only spells a scheme.
TEST(RemoteAddress, DevicePathsAreNoAddresses) {
    for (const char *path : {"/dev/ttyUSB0", "COM3", "./rfc2217", "/tmp/a://b", "://x"})
        EXPECT_FALSE(IsRemoteAddress(path)) << path;
}
