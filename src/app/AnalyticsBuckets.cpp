/*
 * Turns a change of a balance into the text of a range, or into nothing when there is no range to
 * report. Gold is judged by its new value alone. Cash and hearts compare the old value with the
 * new one: nextThreshold finds the first boundary above the lower of the two, and the boundary
 * counts as crossed when the higher one reaches it. No state is kept, so the caller has to pass
 * both values.
 */
#include "app/AnalyticsBuckets.h"

#include <algorithm>

namespace analytics {
namespace {

constexpr std::int64_t kReportCeiling = 2'000'000'000;  // values from here on are not reported
constexpr std::int64_t kGoldStep = 5000;
constexpr std::int64_t kCashSmallStep = 10;
constexpr std::int64_t kCashLargeFrom = 100;
constexpr std::int64_t kCashLargeStep = 50;
constexpr int kHeartStep = 5;

std::string range(std::int64_t lower, std::int64_t upper) {
    return std::to_string(lower) + "~" + std::to_string(upper);
}

// The smallest multiple of `step` that is above `value` and at least `floor`.
std::int64_t nextThreshold(std::int64_t value, std::int64_t step, std::int64_t floor) {
    // A value that lies on a multiple moves on to the next one: 10 with step 10 gives 20. A
    // negative value gives 0, which the floor then raises.
    const std::int64_t above = value < 0 ? 0 : (value / step + 1) * step;
    return std::max(above, floor);
}

}  // namespace

std::optional<std::string> goldBucket(std::int64_t gold) {
    if (gold >= kReportCeiling) return std::nullopt;
    // Rounds up to a multiple of 5000: 5001 becomes 10000 and gives "5001~10000", while 5000 stays
    // in "1~5000". Zero and negative gold also fall in the first range.
    const std::int64_t upper = gold <= kGoldStep ? kGoldStep : (gold + kGoldStep - 1) / kGoldStep * kGoldStep;
    return range(upper - (kGoldStep - 1), upper);
}

std::optional<std::string> cashBucket(unsigned before, unsigned after) {
    const std::int64_t was = before, now = after;
    if (now < kCashSmallStep) {
        if (was == 0) return "1~10";
        return std::nullopt;
    }
    if (now < kCashLargeFrom) {
        // From 12 to 25 the threshold is 20, which gives "21~30". After a fall the threshold lies
        // above the new value, so nothing is reported.
        const std::int64_t threshold = nextThreshold(was, kCashSmallStep, kCashSmallStep);
        if (threshold <= now) return range(threshold + 1, threshold + kCashSmallStep);
        return std::nullopt;
    }
    if (now >= kReportCeiling) return std::nullopt;
    // The floor of 100 keeps the small steps out: from 30 to 120 the next multiple of 50 would be
    // 50, but the threshold becomes 100 and gives "101~150".
    const std::int64_t threshold = nextThreshold(was, kCashLargeStep, kCashLargeFrom);
    if (threshold <= now) return range(threshold + 1, threshold + kCashLargeStep);
    return std::nullopt;
}

std::optional<std::string> heartBucketSet(int before, int after) {
    if (after > before) {
        if (after < kHeartStep) return before == 0 ? std::optional<std::string>("1~5") : std::nullopt;
        const std::int64_t threshold = nextThreshold(before, kHeartStep, kHeartStep);
        if (threshold <= after) return range(threshold + 1, threshold + kHeartStep);
        return std::nullopt;
    }
    if (after < before && after >= kHeartStep) {
        // For a fall the threshold is sought from the new value: from 12 to 7 it is 10, which
        // gives "6~10".
        const std::int64_t threshold = nextThreshold(after, kHeartStep, kHeartStep);
        if (threshold <= before) return range(threshold - (kHeartStep - 1), threshold);
    }
    return std::nullopt;
}

std::optional<std::string> heartBucketAdd(int before, int after) {
    if (after >= kHeartStep) {
        const std::int64_t threshold = nextThreshold(std::max(before, 0), kHeartStep, kHeartStep);
        if (threshold <= after) return range(threshold + 1, threshold + kHeartStep);
        return std::nullopt;
    }
    if (before < 1) return "1~5";
    return std::nullopt;
}

}  // namespace analytics
