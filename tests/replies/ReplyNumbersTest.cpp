// Numbers as they enter from a reply: the checked getters, and the money replies that store only what they can
// use. A total the reply leaves out, sends as -1, beyond 32 bits or as no number at all stays as the player had it.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>

#include "../shopscene/ShopSceneTestSupport.h"
#include "LoadReplyTestSupport.h"
#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "replies/HandlerSupport.h"

namespace {

using loadtest::List;
using loadtest::Map;
using loadtest::Reply;
using loadtest::Value;

TEST(CheckedNumbers, OnlyANumberInTheRangeIsGiven) {
    struct Case {
        const char* what;
        Value value;
        std::optional<long long> expected;
    };
    const Case cases[] = {
        {"an integer", 25, 25},
        {"the range's ends", INT_MAX, INT_MAX},
        {"zero", 0, 0},
        {"below it", -1, std::nullopt},
        {"beyond 32 bits", 1LL << 32, std::nullopt},
        {"decimal text", "42", 42},
        {"text with more than digits", "42x", std::nullopt},
        {"empty text", "", std::nullopt},
        {"a real, toward zero", 7.9, 7},
        {"a real beyond any integer", 1e300, std::nullopt},
        {"a list", List{1}, std::nullopt},
        {"nil", nullptr, std::nullopt},
    };
    PivCallBack& getters = loadtest::callBack();
    for (const Case& c : cases) {
        Reply reply(Map{{"n", c.value}, {"list", List{c.value}}});
        EXPECT_EQ(getters.getCheckedNumberFromMap(reply.get(), "n", ReplyRanges::kCount), c.expected) << c.what;
        const auto list = getters.getValueListFromMap(reply.get(), "list");
        EXPECT_EQ(getters.getCheckedNumberFromList(list.get(), 0, ReplyRanges::kCount), c.expected) << c.what;
    }
    Reply empty(Map{});
    EXPECT_EQ(getters.getCheckedNumberFromMap(empty.get(), "n", ReplyRanges::kCount), std::nullopt) << "absent";
    Reply huge(Map{{"n", LLONG_MIN}});
    EXPECT_EQ(getters.getCheckedNumberFromMap(huge.get(), "n", {LLONG_MIN, 0}), LLONG_MIN);
    engine::AutoreleasePool::shared().drain();
}

// Each money reply with one total in turn left out or impossible: the player's total stays; a sound one is taken.
class MoneyReplies : public shoptest::ShopSceneTest {
protected:
    struct Totals {
        long long gold;
        unsigned cash;
        int hearts;
    };
    static Totals held() {
        PivGameData* state = PivGameData::sharedData();
        return {state->getM_gold(), state->getM_cash(), state->getSocialHeart()};
    }
    static void hold(Totals totals) {
        PivGameData* state = PivGameData::sharedData();
        state->setGold(totals.gold);
        state->setCash(totals.cash);
        state->setSocialHeart(totals.hearts);
    }
};

TEST_F(MoneyReplies, AnAbsentOrImpossibleTotalLeavesTheOneHeld) {
    enterShop();
    PivCallBack& c = loadtest::callBack();
    struct Procedure {
        const char* mode;
        std::function<void(ReplyMap*)> handle;
        bool gold, cash, hearts;  // which totals its data carries
    };
    const Procedure procedures[] = {
        {"setusercash", [&](ReplyMap* r) { c.callBackEventReward(r); }, false, true, false},
        {"checkpromotion", [&](ReplyMap* r) { c.callBackPromotion(r); }, false, true, false},
        {"expandmap", [&](ReplyMap* r) { c.callBackShopExtend(r); }, true, true, true},
        {"batchshopdpset", [&](ReplyMap* r) { c.callBackBatchShopDPSetBuyingItem(r); }, true, true, true},
        {"purchasecity", [&](ReplyMap* r) { c.callBackPurchaseCity(r); }, true, false, false},
    };
    const Value impossible[] = {nullptr, -1, 1LL << 32, "x", -2147483648LL};
    const Totals before{5000, 40, 12};
    for (const Procedure& p : procedures) {
        for (const char* key : {"gold", "cash", "heart"}) {
            const bool carried = std::string(key) == "gold" ? p.gold : std::string(key) == "cash" ? p.cash : p.hearts;
            if (!carried) continue;
            for (const Value& value : impossible) {
                // Gold is held in 64 bits.
                if (std::string(key) == "gold" && value.v.index() == 1 && std::get<long long>(value.v) > 0) continue;
                SCOPED_TRACE(std::string(p.mode) + " " + key);
                hold(before);
                // The other totals are sound and are taken.
                Map data{{"info", List{}}};
                if (p.gold) data.emplace_back("gold", 4000);
                if (p.cash) data.emplace_back("cash", 30);
                if (p.hearts) data.emplace_back("heart", 9);
                for (auto& member : data)
                    if (member.first == key) member.second = value;
                if (value.v.index() == 0)  // absent rather than nil
                    std::erase_if(data, [&](const auto& member) { return member.first == key; });
                auto reply = loadtest::ok(p.mode, data);
                p.handle(reply.get());
                const Totals after = held();
                EXPECT_EQ(after.gold, std::string(key) == "gold" ? before.gold : p.gold ? 4000 : before.gold);
                EXPECT_EQ(after.cash, std::string(key) == "cash" ? before.cash : p.cash ? 30u : before.cash);
                EXPECT_EQ(after.hearts, std::string(key) == "heart" ? before.hearts : p.hearts ? 9 : before.hearts);
            }
        }
    }
}

// An analytics reward of gold, cash or hearts is a count: a negative amount, one beyond 32 bits or one that would
// carry the gold past what it holds gives nothing.
TEST_F(MoneyReplies, AnAnalyticsRewardOfMoneyIsACount) {
    enterShop();
    struct Case {
        const char* kind;
        const char* amount;
        Totals after;
    };
    const Totals before{5000, 40, 12};
    const Case cases[] = {
        {"1", "2000", {7000, 40, 12}}, {"2", "3", {5000, 43, 12}},
        {"5", "4", {5000, 40, 16}},    {"1", "-500", before},
        {"5", "-3", before},           {"2", "-5", before},
        {"1", "99999999999", before},  {"5", "4294967300", before},
        {"1", "20x", before},          {"5", "", before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.amount);
        hold(before);
        auto reply =
            Reply(Map{{"mode", "reward5rocks"}, {"retCode", "0"}, {"rdata", List{"7", c.kind, "0", c.amount}}});
        PivCallBackSocial::sharedCallBack()->callBackReward5rocks(reply.get());
        EXPECT_EQ(held().gold, c.after.gold);
        EXPECT_EQ(held().cash, c.after.cash);
        EXPECT_EQ(held().hearts, c.after.hearts);
    }
    hold({LLONG_MAX - 10, 40, 12});
    auto past = Reply(Map{{"mode", "reward5rocks"}, {"retCode", "0"}, {"rdata", List{"7", "1", "0", "11"}}});
    PivCallBackSocial::sharedCallBack()->callBackReward5rocks(past.get());
    EXPECT_EQ(held().gold, LLONG_MAX - 10) << "gold carried past what it holds";
}

TEST_F(MoneyReplies, ACityNumberThatNamesNoMallLeavesTheCity) {
    enterShop();
    PivGameData::sharedData()->setM_cityNo(CityType::Multiplex);
    for (const Value& city : {Value(7), Value(-1), Value("2x"), Value(1LL << 32)}) {
        auto reply = loadtest::ok("purchasecity", Map{{"cityno", city}, {"gold", 100}});
        loadtest::callBack().callBackPurchaseCity(reply.get());
        EXPECT_EQ(PivGameData::sharedData()->getM_cityNo(), CityType::Multiplex);
    }
    auto sound = loadtest::ok("purchasecity", Map{{"cityno", 1}, {"gold", 100}});
    loadtest::callBack().callBackPurchaseCity(sound.get());
    EXPECT_EQ(PivGameData::sharedData()->getM_cityNo(), 1);
}

// The hearts an order brings: only a count is added, and a sum beyond what the hearts can hold stops at the most.
TEST_F(MoneyReplies, AnOrdersHeartRewardIsACountAndTheSumStaysInRange) {
    enterShop();
    struct Case {
        const char* what;
        Value reward;
        int expected;
    };
    const Case cases[] = {
        {"a sound reward", 3, 15},
        {"below zero", -20, 12},
        {"beyond 32 bits", 1LL << 32, 12},
        {"no number", "x", 12},
        {"the most a count holds", INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        PivGameData::sharedData()->setSocialHeart(12);
        auto reply = loadtest::ok("saveorder", Map{{"reward", c.reward}});
        loadtest::callBack().callBackSaveOrder(reply.get());
        EXPECT_EQ(PivGameData::sharedData()->getSocialHeart(), c.expected) << c.what;
    }
}

// A level that the level tables do not hold raises nothing.
TEST_F(MoneyReplies, ALevelOutsideTheTablesIsNoLevelUp) {
    WZUserData* profile = WZUserData::sharedWZUserData();
    for (const int level : {-1, PivGameData::kMaxLevel + 1, INT_MAX}) {
        profile->setServerLevel(10);
        replies::levelUpCheck(level, true);
        EXPECT_EQ(profile->getServerLevel(), 10) << level;
    }
}

}  // namespace
