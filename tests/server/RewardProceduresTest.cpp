// The reward procedures of the local game server: the attendance streak and its once-a-day reward.
#include <gmock/gmock.h>

#include "ReplyReader.h"
#include "ServerTest.h"
#include "server/ServerClock.h"

namespace {

constexpr std::int64_t kDay = 24 * 3600;
// Noon of some day, so that an hour either way stays on the same day.
constexpr std::int64_t kNoon = 20'000 * kDay + 12 * 3600;

class RewardProcedures : public ServerTest {
protected:
    void SetUp() override {
        m_accountStart = "established";
        createServer();
        start();
        server().clock().setTime(kNoon);
        ASSERT_EQ(call("makeloginkey", {{"site_id", std::string(kSocialNo)}}).text("return"), "OK");
        ASSERT_EQ(call("uinfo", {{"site_id", std::string(kSocialNo)}}).text("return"), "OK");
    }
    GameReplyReader call(std::string_view mode, const server::Pairs& pairs = {}) {
        return GameReplyReader(postGame(mode, pairs, ++m_seq).body);
    }
    static std::vector<long long> numbers(const GameReplyReader& reply) {
        std::vector<long long> out;
        const auto data = reply.at("data");
        if (data.type != msgpack::type::ARRAY) return out;
        for (std::uint32_t i = 0; i < data.via.array.size; ++i) out.push_back(data.via.array.ptr[i].as<long long>());
        return out;
    }
    void onDay(int day) { server().clock().setTime(kNoon + day * kDay); }
    long long gold() { return queryInteger("SELECT json_extract(state, '$.gold') FROM shops"); }
    long long cash() { return queryInteger("SELECT json_extract(state, '$.cash') FROM shops"); }

    int m_seq = 0;
};

TEST_F(RewardProcedures, TheStreakCountsDaysInARowWrapsAfterSevenAndStartsAgainAfterAMissedDay) {
    struct Case {
        int day;
        long long combo;
    };
    // Day 0 is the first sign-in; two sign-ins on day 1 count once; day 9 is missed.
    const Case cases[] = {{0, 1}, {1, 2}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 1}, {8, 2}, {10, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        onDay(c.day);
        const auto reply = call("dailycnt");
        ASSERT_EQ(reply.text("return"), "OK");
        EXPECT_THAT(numbers(reply), testing::ElementsAre(c.combo, 0));
    }
}

TEST_F(RewardProcedures, TheRewardIsPaidOnceADayInGoldOrOnDaysSixAndSevenInCash) {
    const long long goldBefore = gold(), cashBefore = cash();
    ASSERT_EQ(call("dailycnt").text("return"), "OK");
    const auto first = call("rewarddaily");
    ASSERT_EQ(first.text("return"), "OK");
    EXPECT_THAT(numbers(first), testing::ElementsAre(1, 100));
    EXPECT_EQ(gold(), goldBefore + 100);
    EXPECT_EQ(call("rewarddaily").text("return"), "ALREADY_REWARDED");
    EXPECT_EQ(gold(), goldBefore + 100);
    EXPECT_THAT(numbers(call("dailycnt")), testing::ElementsAre(1, 1));

    for (int day = 1; day <= 6; ++day) {
        onDay(day);
        ASSERT_EQ(call("rewarddaily").text("return"), "OK");
    }
    EXPECT_EQ(gold(), goldBefore + 100 + 500 + 1000 + 1500 + 2000);
    EXPECT_EQ(cash(), cashBefore + 1 + 3);
}

}  // namespace
