// The two order lists as the load brings them: records by element position, the server date, and the texts that
// a number or a missing value becomes.
#include <gtest/gtest.h>

#include "LoadReplyTestSupport.h"
#include "app/PivGameData.h"
#include "app/WZUserData.h"

namespace {

using loadtest::List;
using loadtest::Map;
using loadtest::Reply;
using loadtest::Value;

// A row of 18 elements: id, state, orderer, maker, licence, count, -, gold, exp, confirm, two AP, -, -,
// finishing time, make type, nickname, site id.
List row(Value state, Value maker, Value confirm, Value finish, Value nickname) {
    return List{41,      state, "11", maker, "3", "2",    "",  "60",     "9",
                confirm, "1",   "1",  "",    "",  finish, "1", nickname, "1004"};
}

Reply orderList(const char* callType, const char* serverTime, List rows) {
    return Reply(Map{
        {"mode", "orderlist"}, {"return", "OK"}, {"Calltype", callType}, {"servertime", serverTime}, {"data", rows}});
}

class OrderListReplies : public ::testing::Test {
protected:
    void SetUp() override {
        PivGameData::removesharedData();
        WZUserData::sharedWZUserData()->setServerID(7);
    }
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }
    PivGameData& state() { return *PivGameData::sharedData(); }
    const engine::Dictionary* placed(std::size_t i) { return state().getM_orderListO()->at<engine::Dictionary>(i); }
    const engine::Dictionary* received(std::size_t i) { return state().getM_orderListR()->at<engine::Dictionary>(i); }
};

TEST_F(OrderListReplies, PlacedOrdersReadTextsOnlyAndKeepTheDateWhenNoneIsSent) {
    auto first = orderList("order", "261228100000", {row("3", "8", "1", "261228090000", "Rina")});
    loadtest::callBack().callBackOrderListO(first.get());
    ASSERT_EQ(state().getM_orderListO()->count(), 1u);
    EXPECT_EQ(placed(0)->count(), 15u);
    EXPECT_EQ(placed(0)->valueForKey("OrderID"), "41");
    EXPECT_EQ(placed(0)->valueForKey("OrderState"), "3");
    EXPECT_EQ(placed(0)->valueForKey("ReceiveUser"), "8");
    EXPECT_EQ(placed(0)->valueForKey("MakeStartTime"), "261228090000");
    EXPECT_EQ(state().getTodayDate()->text(), "261228100000");

    // A state sent as a number is no text; an empty server date cannot be read back, so the held one stays.
    auto second = orderList("order", "", {row(3, "8", "1", "261228090000", nullptr)});
    loadtest::callBack().callBackOrderListO(second.get());
    ASSERT_EQ(state().getM_orderListO()->count(), 1u);
    EXPECT_EQ(placed(0)->valueForKey("OrderState"), "");
    EXPECT_EQ(placed(0)->valueForKey("MakeStartTime"), "261228090000");
    EXPECT_EQ(placed(0)->valueForKey("NickName"), "");
    EXPECT_EQ(state().getTodayDate()->text(), "261228100000");
}

TEST_F(OrderListReplies, ReceivedOrdersTakeNumbersAsTextsAndNameAMissingNickname) {
    auto reply = orderList("receive", "261228100000",
                           {row(1, "7", "0", "", nullptr), row("3", "7", "0", "261228110000", "Budi")});
    loadtest::callBack().callBackOrderListR(reply.get());
    ASSERT_EQ(state().getM_orderListR()->count(), 2u);
    EXPECT_EQ(received(0)->count(), 14u);
    EXPECT_EQ(received(0)->valueForKey("OrderState"), "1");
    EXPECT_EQ(received(0)->valueForKey("NickName"), "NULL");
    EXPECT_EQ(received(0)->objectForKey("ReceiveUser"), nullptr);
    EXPECT_EQ(received(1)->valueForKey("NickName"), "Budi");

    auto empty = orderList("receive", "", {});
    loadtest::callBack().callBackOrderListR(empty.get());
    EXPECT_EQ(state().getM_orderListR()->count(), 0u);
    EXPECT_EQ(state().getTodayDate()->text(), "261228100000");
}

}  // namespace
