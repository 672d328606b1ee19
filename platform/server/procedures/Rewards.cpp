// The rewards of the shop: the daily attendance bonus, the functional items bought for cash (action-point
// refills, gold packs, wings), the gold keys and the mystery boxes, the coordination game's grade, the push
// switches, the store-rating reward and the event promotion.
#include <algorithm>
#include <array>
#include <string>

#include "ShopState.h"
#include "server/Database.h"
#include "server/Schema.h"

namespace {

using server::GameReply;
using server::GameRequest;
using server::ProcedureContext;
using server::ValueList;
using server::ValueMap;

constexpr std::int64_t kSecondsADay = 24 * 3600;

const server::SchemaRegistration kRewardTables{server::kFeatureStage, "rewards", R"sql(
    -- The attendance streak: the day (days since the epoch) of the last sign-in counted, the streak's day 1 to 7,
    -- and the day its reward was last taken.
    CREATE TABLE daily_bonus (
        user_id INTEGER PRIMARY KEY REFERENCES accounts(user_id),
        last_day INTEGER NOT NULL,
        combo INTEGER NOT NULL,
        taken_day INTEGER NOT NULL DEFAULT -1
    );
)sql"};

// --- daily attendance bonus ---

constexpr int kRewardGold = 1;
constexpr int kRewardCash = 4;
constexpr int kStreakDays = 7;

struct DayReward {
    int kind;
    int amount;
};
// Days 1 to 5 pay gold, days 6 and 7 cash.
constexpr std::array<DayReward, kStreakDays> kDailyRewards = {{
    {kRewardGold, 100},
    {kRewardGold, 500},
    {kRewardGold, 1000},
    {kRewardGold, 1500},
    {kRewardGold, 2000},
    {kRewardCash, 1},
    {kRewardCash, 3},
}};

struct Streak {
    int combo = 1;
    bool taken = false;
};

// Counts today into the streak: the next day of a run that went on yesterday (after day 7 comes day 1 again), the
// same day again on a later sign-in of today, and day 1 after a missed day.
Streak countToday(ProcedureContext& context, std::int64_t userId) {
    const std::int64_t today = context.now / kSecondsADay;
    auto row = context.database.prepare("SELECT last_day, combo, taken_day FROM daily_bonus WHERE user_id = ?");
    row.bindAll(userId);
    Streak streak;
    if (row.step()) {
        const std::int64_t last = row.integer(0);
        const int combo = int(row.integer(1));
        if (last == today)
            streak.combo = combo;
        else if (last == today - 1)
            streak.combo = combo % kStreakDays + 1;
        streak.taken = row.integer(2) == today;
    }
    context.database.execute(
        "INSERT INTO daily_bonus (user_id, last_day, combo) VALUES (?, ?, ?) "
        "ON CONFLICT (user_id) DO UPDATE SET last_day = excluded.last_day, combo = excluded.combo",
        userId, today, streak.combo);
    return streak;
}

GameReply joinDays(const GameRequest& request, ProcedureContext& context) {
    const shop::Shop s = shop::require(request, context);
    const Streak streak = countToday(context, s.userId);
    return GameReply::ok(ValueList{streak.combo, streak.taken ? 1 : 0});
}

GameReply rewardDaily(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const Streak streak = countToday(context, s.userId);
    if (streak.taken) throw server::ProcedureError("ALREADY_REWARDED");
    const DayReward reward = kDailyRewards[std::size_t(std::clamp(streak.combo, 1, kStreakDays) - 1)];
    if (reward.kind == kRewardGold)
        s.gold += reward.amount;
    else
        s.cash += reward.amount;
    shop::save(context, s);
    context.database.execute("UPDATE daily_bonus SET taken_day = ? WHERE user_id = ?", context.now / kSecondsADay,
                             s.userId);
    return GameReply::ok(ValueList{reward.kind, reward.amount});
}

const server::GameProcedureRegistration kRegistrations[] = {
    {"dailycnt", {.handler = joinDays}},
    {"rewarddaily", {.handler = rewardDaily}},
};

}  // namespace
