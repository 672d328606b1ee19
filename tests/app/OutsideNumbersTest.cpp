// Numbers read from outside: a text is the decimal number it is or none, never another one that a narrower type
// wrapped it to; versions are compared whatever their length.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "app/OutsideNumbers.h"
#include "app/patch/PatchManager.h"

namespace {

TEST(OutsideNumbers, ATextIsTheWholeDecimalNumberInItsRangeOrNone) {
    using std::nullopt;
    struct Case {
        const char* text;
        long long low, high;
        std::optional<long long> whole, leading;
    };
    constexpr long long kU32 = 4294967295;
    const Case cases[] = {
        {"3304", 0, kU32, 3304, 3304},
        {"4294970600", 0, kU32, nullopt, nullopt},  // 2^32 + 3304 is no 32-bit item number
        {"4294967295", 0, kU32, kU32, kU32},
        {"-1", 0, kU32, nullopt, nullopt},
        {"-2147483648", INT_MIN, INT_MAX, INT_MIN, INT_MIN},
        {"2147483648", INT_MIN, INT_MAX, nullopt, nullopt},
        {"99999999999999999999", LLONG_MIN, LLONG_MAX, nullopt, nullopt},
        {"", LLONG_MIN, LLONG_MAX, nullopt, nullopt},
        {"12abc", LLONG_MIN, LLONG_MAX, nullopt, 12},
        {"  +7 pieces", LLONG_MIN, LLONG_MAX, nullopt, 7},
        {" 7", LLONG_MIN, LLONG_MAX, nullopt, 7},
        {"0x1A", LLONG_MIN, LLONG_MAX, nullopt, 0},
        {"abc", LLONG_MIN, LLONG_MAX, nullopt, nullopt},
        {"-", LLONG_MIN, LLONG_MAX, nullopt, nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(outside::decimalNumber(c.text, c.low, c.high), c.whole);
        EXPECT_EQ(outside::leadingNumber(c.text, c.low, c.high), c.leading);
    }
}

// The minimum client version of the client information against the platform's version, as the title checks them.
TEST(OutsideNumbers, AVersionIsTheNumberItIsWhateverItsLength) {
    struct Case {
        const char* client;
        const char* minimum;
        bool needsNewClient;
    };
    const Case cases[] = {
        {"1.2.3", "123", false},
        {"1.2.2", "123", true},
        {"1.2.3", "99999999999999999999", true},  // no int holds it: above every version
        {"1.2.3", "2147483648", true},
        {"1.2.3", "4294967397", true},           // not 101
        {"99999999999999999999", "123", false},  // a newer client than any int is never locked out
        {"4.2.9.4.9.6.7.4.0.1", "200", false},
        {"1.0.0", "0100", false},  // leading zeros add nothing
        {"1.0.0", "00101", true},
        {"1.0.0", "", false},  // no minimum: no version is required
        {"1.0.0", "abc", false},
        {"", "0", false},  // a client without a version is version 0
        {"", "1", true},
        {"1.0.0-beta", "100", false},  // what follows the digits is no part of the version
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.client) + " against " + c.minimum);
        EXPECT_EQ(cPatchManager::needsNewClient(c.client, c.minimum), c.needsNewClient);
    }
    EXPECT_EQ(outside::Version::of("0120"), outside::Version::of("120"));
    EXPECT_LT(*outside::Version::of("999"), *outside::Version::of("1000"));
    EXPECT_FALSE(outside::Version::of("v1"));
}

}  // namespace
