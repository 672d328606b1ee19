// The reward procedures of the local game server: the attendance streak and its once-a-day reward, the items
// bought for cash, the gold keys and the mystery boxes, the coordination grades, the store-rating reward and the
// letters.
#include <gmock/gmock.h>

#include "ReplyReader.h"
#include "ServerTest.h"
#include "server/Database.h"
#include "server/ServerClock.h"

namespace {

// Signs in to an established shop at noon of day 0, so each test starts with a shop, a login key
// and a clock that moves only when the test moves it. Replies are checked through the helpers
// here, and balances are read straight from the database, so a wrong reply and a wrong stored
// value show up separately.
class RewardProcedures : public ServerTest {
protected:
    // The clock is fixed before uinfo, so the sign-in already falls on the day that onDay(0)
    // returns to.
    void SetUp() override {
        startEstablished();
        server().clock().setTime(kNoon);
        ASSERT_EQ(call("uinfo", {{"site_id", std::string(kSocialNo)}}).text("return"), "OK");
    }
    // Gives an empty vector when "data" is no array, so a refused call fails the element match
    // instead of being read as numbers. An entry that is not a number makes as<long long> throw.
    static std::vector<long long> numbers(const GameReplyReader& reply) {
        std::vector<long long> out;
        const auto data = reply.at("data");
        if (data.type != msgpack::type::ARRAY) return out;
        for (std::uint32_t i = 0; i < data.via.array.size; ++i) out.push_back(data.via.array.ptr[i].as<long long>());
        return out;
    }
    void onDay(int day) { server().clock().setTime(kNoon + day * kDay); }
    // Reads the stored state without naming a user, which works because the test has a single
    // shop. With no shop row, queryInteger would give -1.
    long long gold() { return queryInteger("SELECT json_extract(state, '$.gold') FROM shops"); }
    long long cash() { return queryInteger("SELECT json_extract(state, '$.cash') FROM shops"); }

    // Gives a nil object when the key is missing or the value is no map, so lookups can be nested;
    // as<> on that nil then throws and fails the test. The result is a shallow view, so callers
    // keep the reply in a variable while they use its arrays or texts.
    static msgpack::object member(const msgpack::object& map, std::string_view key) {
        if (map.type == msgpack::type::MAP)
            for (std::uint32_t i = 0; i < map.via.map.size; ++i)
                if (map.via.map.ptr[i].key.as<std::string>() == key) return map.via.map.ptr[i].val;
        return {};
    }
    // Some replies carry a number as text and others as a number: "21" and 21 both give 21 here.
    static long long integerOf(const msgpack::object& value) {
        return value.type == msgpack::type::STR ? std::stoll(value.as<std::string>()) : value.as<long long>();
    }
    // saveactivity adds to the balance, so the difference is sent: with 1 cash in the shop,
    // setCash(100) sends 99. A target below the balance sends a negative amount.
    void setCash(int cash) {
        call("saveactivity", {{"gold", "0"}, {"cash", std::to_string(cash - cash_())}, {"exp", "0"}});
    }
    // Inside setCash the parameter hides the method cash(), so the balance is reached under this
    // second name.
    long long cash_() { return cash(); }
};

TEST_F(RewardProcedures, TheStreakCountsDaysInARowWrapsAfterSevenAndStartsAgainAfterAMissedDay) {
    struct Case {
        int day;
        long long combo;
    };
    // Day 0 is the first sign-in; two sign-ins on day 1 count once; day 9 is missed.
    const Case cases[] = {{0, 1}, {1, 2}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 1}, {8, 2}, {10, 1}};
    // The rows share one shop and build on the streak left by the row before, so their order
    // matters. Day 6 reaches 7, day 7 falls back to 1, day 8 gives 2, and day 10 is 1 again
    // because day 9 had no call.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        onDay(c.day);
        const auto reply = call("dailycnt");
        ASSERT_EQ(reply.text("return"), "OK");
        // The second number tells whether the day's reward is paid. It stays 0 here because
        // rewarddaily is not called.
        EXPECT_THAT(numbers(reply), testing::ElementsAre(c.combo, 0));
    }
}

TEST_F(RewardProcedures, TheRewardIsPaidOnceADayInGoldOrOnDaysSixAndSevenInCash) {
    const long long goldBefore = gold(), cashBefore = cash();
    ASSERT_EQ(call("dailycnt").text("return"), "OK");
    const auto first = call("rewarddaily");
    ASSERT_EQ(first.text("return"), "OK");
    // The streak day and the amount paid: day 1 of the streak gives 100 gold.
    EXPECT_THAT(numbers(first), testing::ElementsAre(1, 100));
    EXPECT_EQ(gold(), goldBefore + 100);
    EXPECT_EQ(call("rewarddaily").text("return"), "ALREADY_REWARDED");
    EXPECT_EQ(gold(), goldBefore + 100);
    // Asking again on the same day keeps the streak at 1, and the paid mark has turned to 1.
    EXPECT_THAT(numbers(call("dailycnt")), testing::ElementsAre(1, 1));

    // No dailycnt is called in this loop, so rewarddaily has to move the streak on by itself.
    for (int day = 1; day <= 6; ++day) {
        onDay(day);
        ASSERT_EQ(call("rewarddaily").text("return"), "OK");
    }
    // Streak days one to five pay gold, 5100 in all, and days six and seven pay the 4 cash checked
    // next.
    EXPECT_EQ(gold(), goldBefore + 100 + 500 + 1000 + 1500 + 2000);
    EXPECT_EQ(cash(), cashBefore + 1 + 3);
}

// A clock moved a day on and back again finds each day paid. A data folder kept from before the paid days were
// listed knew only the last one, which it carries over.
TEST_F(RewardProcedures, ADayPaidStaysPaidWhenTheClockGoesForwardADayAndBack) {
    const long long goldBefore = gold();
    ASSERT_EQ(call("rewarddaily").text("return"), "OK");
    {
        // As the file stood before: no list of paid days, only the day last paid.
        server::Database file(databaseFile());
        // The file is changed through a second connection while the server keeps running. Both the
        // table and its entry in schema_steps go, so that the step counts as not yet done when the
        // file is opened again.
        auto older = file.begin();
        older.execute("DROP TABLE IF EXISTS daily_bonus_paid");
        older.execute("DELETE FROM schema_steps WHERE name = 'rewards paid days'");
        older.commit();
    }
    { server::Database reopened(databaseFile()); }
    // Still day 0: the day paid above must have come back from the older record of the last paid
    // day when the file was reopened.
    EXPECT_EQ(call("rewarddaily").text("return"), "ALREADY_REWARDED") << "the day paid was lost on the way";

    onDay(1);
    ASSERT_EQ(call("rewarddaily").text("return"), "OK");
    // Day 1 was paid last, so going back to day 0 fails if only the last paid day is compared. The
    // second visit to day 0 shows that asking on day 1 in between changes nothing.
    for (const int day : {0, 1, 0}) {
        SCOPED_TRACE(day);
        onDay(day);
        EXPECT_EQ(call("rewarddaily").text("return"), "ALREADY_REWARDED");
        EXPECT_EQ(numbers(call("dailycnt")).at(1), 1) << "the day's card offers its reward again";
    }
    // Seven calls of rewarddaily in all, of which two paid: 100 for the first day and 500 for the
    // second.
    EXPECT_EQ(gold(), goldBefore + 100 + 500);
}

TEST_F(RewardProcedures, FunctionalItemsTakeTheirCashAndWingsRunOnFromTheirEnd) {
    // Item 2 is one of the refills that are refused at the action point limit, so the points are
    // first put below it.
    ASSERT_EQ(call("saveap", {{"ap", "50"}}).text("return"), "OK");
    setCash(30);
    const auto goldBefore = gold();
    struct Case {
        const char* code;
        long long cashAfter;
        long long goldGained;
    };
    // The items are bought one after the other from the same 30 cash: item 2 takes 9 and leaves
    // 21, item 7 takes 20 and leaves 1.
    const Case cases[] = {{"2", 21, 0}, {"7", 1, 59'000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto reply = call("purchasefitem", {{"fitem_cd", c.code}});
        ASSERT_EQ(reply.text("return"), "OK");
        EXPECT_EQ(member(reply.at("data"), "fitem_cd").as<std::string>(), c.code);
        EXPECT_EQ(integerOf(member(reply.at("data"), "cash")), c.cashAfter);
    }
    EXPECT_EQ(gold(), goldBefore + 59'000);
    // With 1 cash left the purchase is refused, and the balance must not move.
    EXPECT_EQ(call("purchasefitem", {{"fitem_cd", "6"}}).text("return"), "NOT_ENOUGH_CASH");
    EXPECT_EQ(cash(), 1);

    setCash(100);
    ASSERT_EQ(call("purchasefitem", {{"fitem_cd", "41"}}).text("return"), "OK");
    ASSERT_EQ(call("purchasefitem", {{"fitem_cd", "44"}}).text("return"), "OK");
    // The clock still stands at kNoon, so the two items must add up, an hour and seven days. Had
    // the second started from now, the first one's time would be lost.
    EXPECT_EQ(queryInteger("SELECT wing_end FROM reward_state"), kNoon + 3'600 + 604'800);
}

// Points at their limit gain nothing from a refill: it is refused and costs nothing. The limit is 100 and 10 for
// each of the established floor's wooden machines, twice while wings run.
TEST_F(RewardProcedures, ARefillAtTheActionPointLimitIsRefusedBeforeItsCashIsTaken) {
    // Counted from the stored machines so that the test follows the shop's furnishing: two
    // machines would give 120, and 240 with wings.
    const long long limit = 100 + 10 * queryInteger("SELECT json_array_length(state, '$.machines') FROM shops");
    setCash(100);
    struct Case {
        long long ap;
        bool wings;
        const char* answer;
    };
    // The rows without wings come first, since wings once bought go on running. One point short of
    // the limit is enough for a refill, and the plain limit is only half of the limit with wings.
    const Case cases[] = {{limit + 300, false, "FULL_AP"},
                          {limit, false, "FULL_AP"},
                          {limit - 1, false, "OK"},
                          {limit, true, "OK"},
                          {2 * limit, true, "FULL_AP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ap);
        if (c.wings) {
            ASSERT_EQ(call("purchasefitem", {{"fitem_cd", "41"}}).text("return"), "OK");
        }
        ASSERT_EQ(call("saveap", {{"ap", std::to_string(c.ap)}}).text("return"), "OK");
        // Read after the wings are bought, so that their price stays out of the comparison below.
        const long long before = cash();
        for (const char* code : {"1", "2", "3"}) {
            EXPECT_EQ(call("purchasefitem", {{"fitem_cd", code}}).text("return"), c.answer) << code;
            // A refused row tries all three refills, while an accepted one stops after code 1,
            // whose price is the 6 cash expected below. The string_view makes this compare the
            // text and not the pointers.
            if (std::string_view(c.answer) == "OK") break;
        }
        EXPECT_EQ(cash(), std::string_view(c.answer) == "OK" ? before - 6 : before);
    }
}

TEST_F(RewardProcedures, TheGiftBoxGivesKeysOnceADayAndABoxTakesThemForItsPrize) {
    const auto first = call("savegoldkey");
    ASSERT_EQ(first.text("return"), "OK");
    EXPECT_EQ(integerOf(member(first.at("data"), "now_key")), 3);
    EXPECT_EQ(call("savegoldkey").text("return"), "ALREADY_COLLECTED");

    // Box 101 costs 3 keys; the prize is one of the box's rows for this level's band.
    const auto opened = call("addmagicbox", {{"box_idx", "101"}, {"money_type", "1"}});
    ASSERT_EQ(opened.text("return"), "OK");
    const auto prize = member(opened.at("data"), "box_info");
    ASSERT_EQ(prize.type, msgpack::type::ARRAY);
    ASSERT_EQ(prize.via.array.size, 3u);
    EXPECT_EQ(prize.via.array.ptr[0].as<std::string>(), "4");
    // The 3 keys of the gift box less the 3 that the box costs, which is why the same call is
    // refused next.
    EXPECT_EQ(integerOf(member(member(opened.at("data"), "goldkey_info"), "now_key")), 0);
    EXPECT_EQ(call("addmagicbox", {{"box_idx", "101"}, {"money_type", "1"}}).text("return"), "NOT_ENOUGH_KEY");
    EXPECT_EQ(call("addmagicbox", {{"box_idx", "9999"}, {"money_type", "3"}}).text("return"), "INVALID_BOXIDX");
    EXPECT_EQ(call("addmagicbox", {{"box_idx", "101"}, {"money_type", "7"}}).text("return"), "INVALID_MONEYTYPE");
    // Money type 2 pays in cash, so the balance is emptied first to reach this refusal.
    setCash(0);
    EXPECT_EQ(call("addmagicbox", {{"box_idx", "101"}, {"money_type", "2"}}).text("return"), "NOT_ENOUGH_CASH");
}

TEST_F(RewardProcedures, CoordinationGradesFillTheLevelsUpToTen) {
    struct Case {
        const char* grade;
        long long level, exp;
    };
    // Level 1 fills at 3, level 2 at 14.
    const Case cases[] = {{"2", 1, 2}, {"3", 2, 2}, {"3", 2, 5}};
    for (const auto& c : cases) {
        const auto reply = call("addexpdp", {{"exp", c.grade}});
        ASSERT_EQ(reply.text("return"), "OK");
        EXPECT_EQ(integerOf(member(reply.at("data"), "dp_level")), c.level);
        EXPECT_EQ(integerOf(member(reply.at("data"), "dp_exp")), c.exp);
    }
    // 1200 more points, sent without reading the replies; the call after them shows that the level
    // stops at 10.
    for (int i = 0; i < 400; ++i) call("addexpdp", {{"exp", "3"}});
    EXPECT_EQ(integerOf(member(call("addexpdp", {{"exp", "1"}}).at("data"), "dp_level")), 10);
    EXPECT_EQ(call("addexpdp", {{"exp", "4"}}).text("return"), "INVALID_EXP");
}

TEST_F(RewardProcedures, TheRatingRewardIsFiveCashOnceAndTheSignInStopsOfferingIt) {
    const auto cashBefore = cash();
    const auto reply = call("setusercash", {{"site_id", std::string(kSocialNo)}});
    ASSERT_EQ(reply.text("return"), "OK");
    EXPECT_EQ(integerOf(member(reply.at("data"), "cash")), cashBefore + 5);
    EXPECT_EQ(call("setusercash", {{"site_id", std::string(kSocialNo)}}).text("return"), "ALREADY_GIVEN");
    EXPECT_EQ(cash(), cashBefore + 5);
    const auto signIn = call("uinfo", {{"site_id", std::string(kSocialNo)}});
    // The sign-in is asked for again because the flag comes with its reply.
    EXPECT_EQ(member(signIn.at("data"), "eventreview").as<long long>(), 1);
}

TEST_F(RewardProcedures, ALetterIsListedUntilItsRewardIsTaken) {
    const auto user = queryInteger("SELECT user_id FROM shops");
    {
        auto transaction = server().database().begin();
        // The letter is written straight into the table for the shop's own user, and the
        // transaction ends before the server is asked for the list.
        transaction.execute("INSERT INTO letters (user_id, wid, nickname, msg) VALUES (?, 7002, 'Rina', 'gold,30')",
                            user);
        transaction.commit();
    }
    const auto list = call("gblist");
    const auto listed = member(list.at("data"), "li");
    ASSERT_EQ(listed.type, msgpack::type::ARRAY);
    ASSERT_EQ(listed.via.array.size, 1u);
    const auto letter = listed.via.array.ptr[0];
    EXPECT_EQ(member(letter, "msg").as<std::string>(), "gold,30");
    EXPECT_EQ(member(letter, "wid").as<long long>(), 7002);
    // The letter's idx comes as a number but goes back as text, like the other request values.
    ASSERT_EQ(
        call("gbbatch", {{"ridx", ""}, {"didx", std::to_string(member(letter, "idx").as<long long>())}}).text("return"),
        "OK");
    EXPECT_EQ(member(call("gblist").at("data"), "li").via.array.size, 0u);
}

}  // namespace
