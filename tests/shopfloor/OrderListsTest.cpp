// The order records and the two order lists: what each answer row becomes, wholesale replacement, and which
// answers call a courier.
#include <string>
#include <vector>

#include "../support/TableFixture.h"
#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "shopfloor/orders/OrderLists.h"

namespace {

using Row = OrderLists::Row;

// An answer row: id, state, orderer, maker, licence, sets, _, gold, exp, confirm, AP, AP, _, _, time, type, nick,
// site.
Row row(const std::string& id, const std::string& state, const std::string& orderer, const std::string& maker,
        const std::string& confirm, const std::string& time, const std::string& nick = "Sari") {
    // Columns count from 0: the confirmation is at 9, the time at 14, the nick at 16. The x, y and
    // z fill the columns that have no name above, so adding or moving a value here shifts what the
    // lists read.
    return {id,      state, orderer, maker, "12", "4",  "x", "300", "25",
            confirm, "3",   "5",     "y",   "z",  time, "1", nick,  "9876543210123"};
}

// The player is number 50 in these tests. Whether an order was made by the player or by a friend
// depends on comparing the maker column with that number.
class Orders : public tabletest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        WZUserData::sharedWZUserData()->setServerID(50);
    }
    // A missing key becomes "<absent>", which keeps it apart from an empty text and avoids
    // building a std::string from null.
    static std::string field(const engine::Dictionary* order, const char* key) {
        const char* value = PivUtility::valueForKey(key, order);
        return value ? value : "<absent>";
    }
};

// Times are twelve-digit texts, here noon and one hour to either side of it.
constexpr const char* kNow = "260301120000";
constexpr const char* kPast = "260301110000";
constexpr const char* kLater = "260301130000";

TEST_F(Orders, RowsBecomeRecordsAndEachAnswerReplacesItsList) {
    // The first order comes from orderer 2 with an empty nick, the second from 61 with the default
    // nick. Only the first counts as an NPC order, and its empty nick is stored as "NULL".
    OrderLists::refillReceived({row("1", "1", "2", "50", "0", kLater, ""), row("2", "2", "61", "50", "0", kLater)},
                               kNow);
    engine::Array* received = state().getM_orderListR();
    ASSERT_EQ(received->count(), 2u);
    const auto* npc = received->at<engine::Dictionary>(0);
    EXPECT_EQ(field(npc, "NickName"), "NULL");
    EXPECT_EQ(field(npc, "ReceiveUser"), "<absent>");
    EXPECT_EQ(field(npc, "Gold"), "300");
    EXPECT_EQ(field(npc, "MakeStartTime"), kLater);
    EXPECT_EQ(field(npc, "site_id"), "9876543210123");
    EXPECT_TRUE(OrderLists::isNpcOrder(npc));
    EXPECT_FALSE(OrderLists::isNpcOrder(received->at<engine::Dictionary>(1)));
    EXPECT_EQ(state().getTodayDate()->text(), kNow);

    // Holding a reference keeps the old record alive, so the new one cannot take its address and
    // be mistaken for it below.
    engine::RefPtr<engine::Object> stale = received->objectAt(0);
    OrderLists::refillReceived({row("3", "3", "61", "50", "0", kPast)}, "");
    ASSERT_EQ(received->count(), 1u);
    EXPECT_FALSE(received->containsObject(stale.get()));
    EXPECT_EQ(state().getTodayDate()->text(), kNow);  // an empty time is not stored for this list

    // The placed list keeps the maker as ReceiveUser, which a received record lacks, and leaves an
    // empty nick empty.
    OrderLists::refillPlaced({row("4", "1", "50", "61", "0", kLater, "")}, kNow);
    const auto* placed = state().getM_orderListO()->at<engine::Dictionary>(0);
    EXPECT_EQ(field(placed, "ReceiveUser"), "61");
    EXPECT_EQ(field(placed, "NickName"), "");
    // An answer without rows empties the list instead of leaving the old orders in it.
    OrderLists::refillPlaced({}, "");
    EXPECT_EQ(state().getM_orderListO()->count(), 0u);
    EXPECT_EQ(state().getTodayDate()->text(), kNow);  // nor for this one
}

TEST_F(Orders, CourierIsCalledForFinishedOrders) {
    struct Case {
        bool placedList;
        Row order;
        bool due;
        const char* why;
    };
    // A placed order calls the courier when its state is 3, someone else makes it, it is confirmed
    // and its full time has passed. A received one needs state 3, the player as maker and no
    // confirmation; its time does not matter, as kLater shows. The ten-digit time would sort
    // before now as text, yet it must not count as past.
    const Case cases[] = {
        {true, row("1", "3", "50", "61", "1", kPast), true, "sewn by the friend, confirmed, out of time"},
        {true, row("1", "3", "50", "61", "1", kLater), false, "still being sewn"},
        {true, row("1", "3", "50", "61", "1", ""), false, "no finishing time sent"},
        {true, row("1", "3", "50", "61", "1", "2603011100"), false, "a finishing time cut short"},
        {true, row("1", "3", "50", "61", "0", kPast), false, "not confirmed by the maker"},
        {true, row("1", "3", "50", "50", "1", kPast), false, "made by the player"},
        {true, row("1", "2", "50", "61", "1", kPast), false, "accepted, not yet sewn"},
        {false, row("1", "3", "61", "50", "0", kLater), true, "made by the player, waiting for confirmation"},
        {false, row("1", "3", "61", "50", "1", kPast), false, "confirmed already"},
        {false, row("1", "3", "61", "62", "0", kPast), false, "made by someone else"},
    };
    // Each refill replaces the list with a single order, so the returned value speaks for that
    // case alone.
    for (const Case& c : cases) {
        const bool due =
            c.placedList ? OrderLists::refillPlaced({c.order}, kNow) : OrderLists::refillReceived({c.order}, kNow);
        EXPECT_EQ(due, c.due) << c.why;
    }
    struct StateCase {
        const char* value;
        bool open;
    };
    // States 1 and 3 are open, 0 and 4 are not. The first element names its type so that the
    // loop's list can be deduced.
    for (const StateCase& c : {StateCase{"1", true}, {"3", true}, {"4", false}, {"0", false}}) {
        OrderLists::refillReceived({row("9", c.value, "61", "50", "0", kLater)}, kNow);
        EXPECT_EQ(OrderLists::isOpen(state().getM_orderListR()->at<engine::Dictionary>(0)), c.open) << c.value;
    }
}

}  // namespace
