/*
 * Checks how a server base becomes the receive folder and news page addresses, and which texts
 * count as a base. A base must use http or https, in any letter case, and have a non-empty host,
 * with no spaces, query or fragment. Extra trailing slashes are collapsed before the fixed
 * kanavo/receive path is added.
 */
#include "download/ServerAddress.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kanavo;

namespace {

TEST(ServerAddress, TheFixedFolderAndPageGoAfterTheBase) {
    EXPECT_EQ(receiveUrl("http://127.0.0.1:8000"), "http://127.0.0.1:8000/kanavo/receive/");
    EXPECT_EQ(receiveUrl("http://example.org/mirror//"), "http://example.org/mirror/kanavo/receive/");
    EXPECT_EQ(newsPageUrl("https://example.org/"), "https://example.org/kanavo/receive/news.htm");
    EXPECT_TRUE(isServerAddress(kDefaultServer));
    EXPECT_TRUE(neverResolves("kanavo.invalid"));
}

TEST(ServerAddress, OnlyAWebAddressWithAHostIsABase) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"http://127.0.0.1:8000", true},
        {"HTTPS://Example.org/mirror/", true},
        {"http://[::1]:8080", true},
        {"ftp://example.org", false},
        {"file:///etc", false},
        {"example.org", false},
        {"http://", false},
        {"http:///kanavo", false},
        {"http://:80", false},
        {"http://example.org/a b", false},
        {"http://example.org/?x=1", false},
        {"http://example.org/#top", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isServerAddress(c.text), c.valid);
    }
}

// Only the reserved invalid top-level domain counts, in any letter case and with or without a
// trailing dot. A name that merely contains the word does not count.
TEST(ServerAddress, OnlyTheReservedDomainNeverResolves) {
    for (const char* host : {"invalid", "kanavo.invalid", "A.B.INVALID", "kanavo.invalid."}) {
        EXPECT_TRUE(neverResolves(host)) << host;
    }
    for (const char* host : {"127.0.0.1", "invalid.example.org", "kanavoinvalid", "localhost", ""}) {
        EXPECT_FALSE(neverResolves(host)) << host;
    }
}

} // namespace
