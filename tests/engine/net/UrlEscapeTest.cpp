/*
 * Escaping works byte by byte: a two-byte UTF-8 letter becomes two uppercase groups, and a space
 * becomes %20, not +.
 */
#include "engine/net/UrlEscape.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlEscapeTest, OnlyUnreservedCharactersStayAsTheyAre) {
    EXPECT_EQ(engine::UrlEscape("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(engine::UrlEscape("a b&c=d#e/f?%"), "a%20b%26c%3Dd%23e%2Ff%3F%25");
    EXPECT_EQ(engine::UrlEscape("\xC3\xA9"), "%C3%A9");
    EXPECT_EQ(engine::UrlEscape(""), "");
}

}  // namespace
