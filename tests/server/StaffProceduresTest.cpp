// The staff, clothes and mannequin procedures of the local game server, over an established shop (level 20, cash
// 200, gold 250000; the owner, the event's Vela "38" and Andrew "31" on the staff).
#include <gmock/gmock.h>

#include "ReplyReader.h"
#include "ServerTest.h"
#include "server/Database.h"

namespace {

// Sends the staff, clothes and mannequin procedures through call and then asks stafflist,
// myclotheslist or uinfo again, so a change is checked as a later request sees it and not just by
// the reply word. SetUp signs the owner in first. Where a test needs a state that no procedure
// here gives, execute writes it straight into the server's database.
class StaffProcedures : public ServerTest {
protected:
    void SetUp() override {
        startEstablished();
        ASSERT_EQ(call("uinfo", {{"site_id", std::string(kSocialNo)}}).text("return"), "OK");
    }

    // Element `field` of each staff member, as text.
    std::vector<std::string> staff(int field) {
        // Sends a fresh stafflist at each use, so the result shows the staff at that moment. The
        // tests read element 0 as the id, 2 as the job and 3 as the clothes; field must lie within
        // the row, since ptr checks no bounds.
        const auto reply = call("stafflist");
        std::vector<std::string> values;
        for (const auto& member : list(reply.at("data"))) {
            const auto& value = member.via.array.ptr[field];
            values.push_back(value.type == msgpack::type::STR ? value.as<std::string>()
                                                              : std::to_string(value.as<long long>()));
        }
        return values;
    }
    std::vector<std::string> staffIds() { return staff(0); }
    // Reads gold, cash or another number of the player from a new uinfo reply, and so sees what
    // earlier requests left behind.
    long long userValue(std::string_view key) {
        const auto reply = call("uinfo", {{"site_id", std::string(kSocialNo)}});
        return member(member(reply.at("data"), "user"), key).as<long long>();
    }
    // Turns the wardrobe into rows of plain numbers that can be compared whole. Two pieces of kind
    // 9, type 7 give {9, 7, 0, 2}, with the quantity last.
    std::vector<std::vector<int>> wardrobe() {
        const auto reply = call("myclotheslist");
        std::vector<std::vector<int>> items;
        for (const auto& item : list(reply.at("data"))) {
            std::vector<int> row;
            for (const auto& value : list(item)) row.push_back(value.as<int>());
            items.push_back(row);
        }
        return items;
    }
    // Changes the database directly and commits before it returns, so the next request meets the
    // new state.
    void execute(const std::string& sql) {
        auto transaction = server().database().begin();
        transaction.execute(sql);
        transaction.commit();
    }

    // Numbers the requests posted directly for a second player. Those sent through call do not use
    // it, as the base class cannot see this member.
    int m_seq = 0;
};

TEST_F(StaffProcedures, HiringChargesByKindOfStaffAndRefusesWhatCannotBe) {
    struct Case {
        const char* site;
        const char* expected;
    };
    // 200 cash: an NPC costs 20, a friend nothing; the event NPCs only while the event runs.
    const Case cases[] = {{"32", "OK"}, {"32", "ALREADY_HIRED"}, {"40", "INVALID_DATE"}, {"88001", "OK"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.site);
        // All cases send the same price of 20, the friend's too; what is really charged shows in
        // the balance at the end of the test.
        const auto reply = call("hirestaff", {{"site_id", c.site}, {"nickname", "N"}, {"gender", "1"}, {"cash", "20"}});
        EXPECT_EQ(reply.text("return"), c.expected);
    }
    // The two refusals add no row, and new staff go to the end of the list, which is why the entry
    // at index 3 below is NPC 32.
    EXPECT_THAT(staffIds(), testing::ElementsAre(std::string(kSocialNo), "38", "31", "32", "88001"));
    EXPECT_EQ(staff(3)[3], "50^50^^^^^61^^^50^51^^^") << "a hire wears the free clothes of his sex";
    // 200 - 20 for the NPC; the friend is free.
    const auto last = call("hirestaff", {{"site_id", "33"}, {"nickname", "V"}, {"gender", "1"}, {"cash", "20"}});
    // 200 - 20 for "32" - 20 for "33" = 160, so neither the repeated hire nor the one outside the
    // event cost anything.
    EXPECT_EQ(member(last.at("data"), "cash").as<int>(), 160);
}

TEST_F(StaffProcedures, WithoutCashAnNpcIsRefusedAndTheEventSwitchLetsEventNpcsBeHired) {
    // Switched on before the sign-in, whose reply tells the client that the event runs.
    execute("INSERT INTO server_options (name, value) VALUES ('staff event', '1')");
    const auto signIn = call("uinfo", {{"site_id", std::string(kSocialNo)}});
    EXPECT_EQ(member(signIn.at("data"), "staff_event").as<int>(), 1);
    // Vela is on the staff already.
    EXPECT_EQ(call("hirestaff", {{"site_id", "38"}, {"nickname", "Vela"}, {"gender", "0"}}).text("return"),
              "ALREADY_HIRED");
    // "40" is refused with INVALID_DATE while the switch is off; here it can be hired. The
    // requests name no cash, so the price does not depend on what the client sends.
    for (const char* site : {"39", "40", "41"})
        EXPECT_EQ(call("hirestaff", {{"site_id", site}, {"nickname", "E"}, {"gender", "0"}}).text("return"), "OK");
    // 200 - 3 x 30 = 110 left; five NPCs at 20 leave 10, and the next is refused.
    for (const char* site : {"32", "33", "34", "35", "36"})
        EXPECT_EQ(call("hirestaff", {{"site_id", site}, {"nickname", "N"}, {"gender", "1"}}).text("return"), "OK");
    // 10 cash is left against a price of 20. Site "37" has not been hired in this test, so the
    // refusal is about the cash and not about a repeat.
    EXPECT_EQ(call("hirestaff", {{"site_id", "37"}, {"nickname", "N"}, {"gender", "0"}}).text("return"),
              "NOT_ENOUGH_CASH");
}

TEST_F(StaffProcedures, AJobIsSavedAndADismissalNeverTakesTheOwner) {
    EXPECT_EQ(call("savestaff", {{"staff_id", "31"}, {"nickname", "Andrew"}, {"job", "1"}}).text("return"), "OK");
    // Andrew is third on the staff, after the owner and Vela, hence index 2.
    EXPECT_EQ(staff(2)[2], "1");
    // The owner does stand on the list, yet the dismissal is answered as if there were no such
    // member, and the list below still begins with him.
    EXPECT_EQ(call("kickstaff", {{"staff_id", std::string(kSocialNo)}}).text("return"), "NOT_EXIST_STAFF");
    EXPECT_EQ(call("kickstaff", {{"staff_id", "31"}}).text("return"), "OK");
    EXPECT_THAT(staffIds(), testing::ElementsAre(std::string(kSocialNo), "38"));
}

TEST_F(StaffProcedures, AClothesBatchChargesItsPurchasesMovesTheWardrobeAndDressesTheStaffMember) {
    // One request holds three steps: purchases, wardrobe moves and an outfit. In the purchases
    // money_type 1 is paid in gold and 2 in cash, so each currency is charged once.
    const std::string batch =
        R"([{"mode":"purchaseclothes","purchase_list":[{"item_kind":"9","item_type":"2","qty":"1","trade_type":"1",)"
        R"("money_type":"1"},{"item_kind":"9","item_type":"4","qty":"1","trade_type":"1","money_type":"2"}]},)"
        R"({"mode":"saveclothesinven","inven_info":[{"item_kind":"9","item_type":"7","act":"IN","qty":"2"}]},)"
        R"({"mode":"saveappearance","staff_id":"38","appearance":"^^^^^^^^^2^22^^^"}])";
    ASSERT_EQ(call("batchclothesset", {{"batchinfo", batch}}).text("return"), "OK");
    EXPECT_EQ(userValue("gold"), 250000 - 600);
    EXPECT_EQ(userValue("cash"), 200 - 14);
    EXPECT_EQ(staff(3)[1], "^^^^^^^^^2^22^^^");
    // The two pieces bought, types 2 and 4, are not listed: a purchase alone puts nothing into the
    // wardrobe, and the row comes from the IN entry of type 7.
    EXPECT_THAT(wardrobe(), testing::ElementsAre(testing::ElementsAre(9, 7, 0, 2)));

    // The way back: no purchase, and OUT takes both pieces of type 7 again, 2 - 2 = 0.
    const std::string out = R"([{"mode":"purchaseclothes","purchase_list":[]},)"
                            R"({"mode":"saveclothesinven","inven_info":[{"item_kind":"9","item_type":"7",)"
                            R"("act":"OUT","qty":"2"}]},{"mode":"saveappearance","staff_id":"38","appearance":""}])";
    ASSERT_EQ(call("batchclothesset", {{"batchinfo", out}}).text("return"), "OK");
    EXPECT_TRUE(wardrobe().empty()) << "an emptied entry is not listed";
}

TEST_F(StaffProcedures, ABatchThePlayerCannotPayChangesNothing) {
    const std::string batch =
        R"([{"mode":"purchaseclothes","purchase_list":[{"item_kind":"9","item_type":"7","qty":"1","trade_type":"1",)"
        R"("money_type":"1"}]},{"mode":"saveclothesinven","inven_info":[{"item_kind":"9","item_type":"2",)"
        R"("act":"IN","qty":"1"}]},{"mode":"saveappearance","staff_id":"38","appearance":"x"}])";
    // Top 7 costs 15000 gold: with the gold taken down to 100 it cannot be paid.
    execute("UPDATE shops SET state = json_set(state, '$.gold', 100)");
    // The purchase stands first in the batch, but its refusal must hold back the steps after it
    // too: the wardrobe stays empty and the outfit "x" is not stored.
    EXPECT_EQ(call("batchclothesset", {{"batchinfo", batch}}).text("return"), "NOT_ENOUGH_GOLD");
    EXPECT_TRUE(wardrobe().empty());
    EXPECT_NE(staff(3)[1], "x");
}

TEST_F(StaffProcedures, AMannequinsOutfitIsStoredAndComesBackWithTheShop) {
    const auto before = call("uinfo", {{"site_id", std::string(kSocialNo)}});
    const auto displays = list(member(before.at("data"), "dp"));
    // Asserted because the first mannequin is used below, and its id is taken from the reply
    // rather than assumed.
    ASSERT_FALSE(displays.empty());
    const std::string id = member(displays[0], "id").as<std::string>();
    EXPECT_EQ(
        call("savedp", {{"id", id}, {"uset", "1:3|2:|3:|4:|5:|6:"}, {"cset", "1:|2:|3:|4:|5:|6:"}}).text("return"),
        "OK");
    const auto after = call("uinfo", {{"site_id", std::string(kSocialNo)}});
    const auto again = list(member(after.at("data"), "dp"));
    // What was sent as uset comes back as user_dp, and cset as cur_dp. The check relies on the
    // saved mannequin still being the first of the list.
    EXPECT_EQ(member(again[0], "user_dp").as<std::string>(), "1:3|2:|3:|4:|5:|6:");
    EXPECT_EQ(member(again[0], "cur_dp").as<std::string>(), "1:|2:|3:|4:|5:|6:");
    EXPECT_EQ(call("savedp", {{"id", "9999"}, {"uset", ""}}).text("return"), "NOT_EXIST_DP");
}

// A visitor asks for the staff and the hangers of the shop on screen by its owner's user id: a friend's shop shows
// the friend's people and stock, the visitor's own ones stay at home.
TEST_F(StaffProcedures, TheStaffAndHangersAskedForAreThoseOfTheShopShown) {
    constexpr std::string_view kFriend = "7002";
    // The friend needs an account and a shop on this server before the user id can be looked up
    // and the shop asked for.
    ASSERT_EQ(GameReplyReader(postGame("makeloginkey", {{"site_id", std::string(kFriend)}}, ++m_seq, kFriend).body)
                  .text("return"),
              "OK");
    postGame("uinfo", {{"site_id", std::string(kFriend)}}, ++m_seq, kFriend);  // the friend's shop is made
    const std::string friendId =
        std::to_string(queryInteger("SELECT user_id FROM accounts WHERE social_id = '" + std::string(kFriend) + "'"));
    // The visitor sells two pieces of licence 0 at home; the friend's hangers keep all four.
    call("saveactivity", {{"gold", "0"}, {"cash", "0"}, {"exp", "0"}, {"sales", "0^2"}});
    // Takes the first entry of the first hanger row and reads its second element, the pieces left.
    // With two of four sold at home, the visitor's shop gives 2 and the friend's 4, so an answer
    // from the wrong shop cannot pass.
    const auto firstStock = [&](const server::Pairs& pairs) {
        const auto reply = call("hangerlist", pairs);
        return list(list(reply.at("data"))[0])[0].via.array.ptr[1].as<int>();
    };
    // The shop is asked for by user id, but the first staff member, the owner, is listed under the
    // social id.
    const auto owner = [&](const server::Pairs& pairs) {
        const auto reply = call("stafflist", pairs);
        return list(reply.at("data"))[0].via.array.ptr[0].as<std::string>();
    };
    EXPECT_EQ(owner({{"user_id", friendId}}), kFriend);
    EXPECT_EQ(firstStock({{"user_id", friendId}}), 4);
    const std::string ownId =
        std::to_string(queryInteger("SELECT user_id FROM accounts WHERE social_id = '" + std::string(kSocialNo) + "'"));
    EXPECT_EQ(owner({{"user_id", ownId}}), kSocialNo);
    EXPECT_EQ(firstStock({{"user_id", ownId}}), 2);
}

}  // namespace
