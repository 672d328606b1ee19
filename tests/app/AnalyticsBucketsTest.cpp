// The value ranges in which gold, cash and hearts are reported to the analytics.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/AnalyticsBuckets.h"

namespace {

using Bucket = std::optional<std::string>;
// Tables of cases pin the bucket texts for gold, cash and hearts, with kNone where no range is
// expected. Gold is judged by one amount, cash and hearts by the values before and after a change.
const Bucket kNone = std::nullopt;

TEST(AnalyticsBuckets, Gold) {
    struct Case {
        std::int64_t gold;
        Bucket expected;
    };
    // A range includes its upper end: 5000 is in the first, 5001 opens the second. Zero and -20
    // count as the first.
    const Case cases[] = {
        {0, "1~5000"},          {-20, "1~5000"},        {5000, "1~5000"},
        {5001, "5001~10000"},   {10001, "10001~15000"}, {1'999'999'999, "1999995001~2000000000"},
        {2'000'000'000, kNone},
    };
    for (const Case& c : cases) EXPECT_EQ(analytics::goldBucket(c.gold), c.expected) << c.gold;
}

TEST(AnalyticsBuckets, CashNamesTheRangeJustEntered) {
    struct Case {
        unsigned before, after;
        Bucket expected;
    };
    // Here 10 already enters 11~20. A jump need not name the range it ends in: 15 to 45 expects
    // 21~30.
    const Case cases[] = {
        {0, 1, "1~10"},    {5, 6, kNone},        {0, 15, "11~20"},     {9, 10, "11~20"},  {10, 19, kNone},
        {15, 45, "21~30"}, {95, 100, "101~150"}, {95, 150, "101~150"}, {100, 149, kNone}, {120, 260, "151~200"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(analytics::cashBucket(c.before, c.after), c.expected) << c.before << "->" << c.after;
}

TEST(AnalyticsBuckets, Hearts) {
    struct Case {
        int before, after;
        Bucket set, add;
    };
    // Set and add part ways on the fall from 12 to 7, where only set names a range, and on the
    // negative start from -4 to 2, where only add does.
    const Case cases[] = {
        {0, 3, "1~5", "1~5"},   {2, 3, kNone, kNone},  {4, 5, "6~10", "6~10"}, {3, 12, "6~10", "6~10"},
        {12, 7, "6~10", kNone}, {12, 3, kNone, kNone}, {-4, 2, kNone, "1~5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(analytics::heartBucketSet(c.before, c.after), c.set) << c.before << "->" << c.after;
        EXPECT_EQ(analytics::heartBucketAdd(c.before, c.after), c.add) << c.before << "->" << c.after;
    }
}

}  // namespace
