// The request body as the servers expect it: AES-128 in ECB under the request key, Base64 in lines of 72, and the
// servers' own percent form.
#include <gtest/gtest.h>

#include <algorithm>

#include "net/RequestEncoding.h"
#include "net/ServerSettings.h"

namespace {

ServerSettings::RequestKey keyOf(const char* text) {
    ServerSettings::setRequestKey(text);
    return ServerSettings::requestKey();
}

std::string withoutLineFeeds(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return text;
}

TEST(RequestEncoding, ServerTimeRequestMatchesTheOpensslCommandByteForByte) {
    // printf 'mode=chktime&os_gubun=2&seq=7&dummy=1004&dummy=1004\0' |
    //     openssl enc -aes-128-ecb -K 476c696d6f72615265714b6579313500 -base64 -A
    constexpr const char* kOpenssl =
        "koMem5W2yd2z1xVjVfboAjK7VZ7kL/Wb1zNwYDxzcwuJz461FwiCBHzETsnAkHC5WyL4nzzaHQ+YYUn4T8ucAw==";
    const std::string encrypted =
        encryptString("mode=chktime&os_gubun=2&seq=7&dummy=1004&dummy=1004", keyOf("GlimoraReqKey15"));
    EXPECT_EQ(withoutLineFeeds(encrypted), kOpenssl);
    // 52 bytes with the zero byte, padded to 64: 88 characters as one line of 72, then 16, each ended by a line feed.
    EXPECT_EQ(encrypted, std::string(kOpenssl).substr(0, 72) + "\n" + std::string(kOpenssl).substr(72) + "\n");
}

TEST(RequestEncoding, FullBlockGainsAWholePaddingBlock) {
    // 15 characters and the zero byte fill one block; the padding adds a second: 32 bytes, 44 characters.
    const std::string encrypted = encryptString("mode=chktime&ab", keyOf("UnitTestKey0015"));
    EXPECT_EQ(encrypted.size(), 44u + 1u);
    EXPECT_EQ(encrypted.back(), '\n');
}

TEST(RequestEncoding, Base64LinesBreakAfterSeventyTwoCharacters) {
    struct Case {
        std::size_t bytes;
        std::size_t lineFeeds;
        std::size_t characters;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{48, 1, 64}, Case{54, 1, 72}, Case{64, 2, 88}, Case{108, 2, 144}}) {
        const std::string lines = base64Lines(std::string(c.bytes, 'x'));
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), static_cast<long>(c.lineFeeds)) << c.bytes;
        EXPECT_EQ(withoutLineFeeds(lines).size(), c.characters) << c.bytes;
        if (c.lineFeeds == 2) {
            EXPECT_EQ(lines[72], '\n');
        }
    }
}

TEST(RequestEncoding, PercentFormDoublesThePercentSignAndKeepsLineFeeds) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"x+y/z=", "x%%2By%%2Fz%%3D"},
        {"ab\ncd", "ab%%\ncd"},
        {"!'()*~09AZaz", "!'()*~09AZaz"},
        {std::string("\xE9\x01 ", 3), "%%E9%%01%%20"},
        {"a&b", "a%%26b"},
    };
    for (const Case& c : cases) EXPECT_EQ(urlencode(c.text), c.expected) << c.text;
    EXPECT_EQ(char2hex('\n'), "\n");
    EXPECT_EQ(char2hex(static_cast<char>(0xAB)), "AB");
}

}  // namespace
