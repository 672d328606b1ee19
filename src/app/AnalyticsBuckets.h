// The value ranges ("buckets") in which the player state reports gold, cash and hearts to the analytics: a
// report names the range that a value has just entered, as "lower~upper".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace analytics {

// The gold range of a new gold value: ranges of 5000 ("1~5000", "5001~10000", ...); none from 2,000,000,000 on.
std::optional<std::string> goldBucket(std::int64_t gold);
// The cash range entered when the cash rises from `before` to `after`: "1~10" for a first cash below 10, then
// ranges of 10 up to 100 and of 50 above; none when no range boundary was crossed.
std::optional<std::string> cashBucket(unsigned before, unsigned after);
// The heart range after setting the hearts from `before` to `after`: rises name the range of five entered,
// falls to 5 or more the range left.
std::optional<std::string> heartBucketSet(int before, int after);
// The heart range after adding hearts (falls are not reported).
std::optional<std::string> heartBucketAdd(int before, int after);

}  // namespace analytics
