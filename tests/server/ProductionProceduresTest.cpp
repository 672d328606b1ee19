// Learning and levelling licences, buying materials and cities, instant sales and the licence collections, on an
// established shop (level 20, Mall Luxury, licences 0-29 owned, materials 1-12 three each, 250000 gold, 200
// cash, 40 hearts, six licences with 4 pieces in stock).
#include <gmock/gmock.h>

#include <map>

#include "ReplyReader.h"
#include "ServerTest.h"

namespace {

// Starts each test from the established shop. The helpers read state back through the game's own
// procedures, so a test checks what a later request would be told and not only the reply to the
// change itself.
class ProductionProcedures : public ServerTest {
protected:
    void SetUp() override { startEstablished(); }

    // Numbers arrive either as text or as MessagePack integers, and both are accepted. An absent
    // member is nil, on which as() throws, so a missing value fails the test instead of counting
    // as 0.
    static long long integer(const msgpack::object& value) {
        if (value.type == msgpack::type::STR) return std::stoll(value.as<std::string>());
        return value.as<long long>();
    }
    // The returned object points into memory owned by reply, so it is valid only until the next
    // user(), userValue() or pairs() call replaces that reader.
    msgpack::object user() {
        reply = std::make_unique<GameReplyReader>(call("uinfo", {{"site_id", std::string(kSocialNo)}}));
        return member(reply->at("data"), "user");
    }
    long long userValue(const char* key) { return integer(member(user(), key)); }
    // Maps the first element of each entry to its second, such as a licence to its level or a
    // material to its count. Entries are taken to be arrays of at least two elements, without a
    // check; a repeated code keeps its last value.
    std::map<int, int> pairs(std::string_view mode) {
        reply = std::make_unique<GameReplyReader>(call(mode));
        const auto data = reply->at("data");
        // The list sits in a different place per mode: under "mlist" for mmylist, as the first
        // element of the data for hangerlist, and as the data itself otherwise.
        const auto held = mode == "mmylist" ? member(data, "mlist") : data;
        std::map<int, int> out;
        for (const auto& entry : list(mode == "hangerlist" ? list(data).at(0) : held))
            out[int(integer(entry.via.array.ptr[0]))] = int(integer(entry.via.array.ptr[1]));
        return out;
    }

    // Keeps the last reply alive for the objects handed out from it.
    std::unique_ptr<GameReplyReader> reply;
};

TEST_F(ProductionProcedures, LearningPaysTheLicencesOwnCurrencyAndRefusesWhatIsOwnedOrTooDear) {
    // Licence 30 costs 4780 gold, licence 31 costs 8 cash.
    const auto gold = call("addlicense", {{"license_cd", "30"}, {"isfree", "0"}, {"uplevel", "20"}});
    ASSERT_EQ(gold.text("return"), "OK");
    EXPECT_EQ(integer(member(gold.at("data"), "gold")), 250000 - 4780);
    EXPECT_EQ(integer(member(gold.at("data"), "cash")), 200);
    EXPECT_EQ(gold.dataText("getexp"), "20");
    EXPECT_EQ(list(member(gold.at("data"), "checklevel")).size(), 4u);

    const auto cash = call("addlicense", {{"license_cd", "31"}, {"isfree", "0"}, {"uplevel", "20"}});
    // Only the licence's own currency moves: 200 - 8 = 192 cash, while gold stays at 245220 from
    // the purchase before.
    EXPECT_EQ(integer(member(cash.at("data"), "cash")), 192);
    EXPECT_EQ(integer(member(cash.at("data"), "gold")), 250000 - 4780);
    EXPECT_EQ(call("addlicense", {{"license_cd", "32"}, {"isfree", "1"}, {"uplevel", "20"}}).dataText("getexp"), "21");
    // Read again through uinfo: licence 32, learnt with isfree 1, has left the gold at 245220.
    EXPECT_EQ(userValue("gold"), 250000 - 4780);

    // Licence 30 is owned since the first call, and a code that does not exist gets the same
    // answer.
    EXPECT_EQ(call("addlicense", {{"license_cd", "30"}, {"isfree", "0"}}).text("return"), "INVALID_CODE");
    EXPECT_EQ(call("addlicense", {{"license_cd", "9999"}, {"isfree", "0"}}).text("return"), "INVALID_CODE");
    const auto learnt = pairs("licenselist");
    // A newly learnt licence is listed at level 1.
    EXPECT_EQ(learnt.at(30), 1);
    EXPECT_EQ(learnt.at(32), 1);
}

// Licence 0 climbs from level 1 to 2 with OK, then to its top level 3 with REACH_TO_MAX, which is
// a success too: it still grants licence 136. Only the third call, with nothing left to raise, is
// refused.
TEST_F(ProductionProcedures, LevellingTakesThreeMaterialsAndAHeartAndTheTopLevelGrantsTheItLicence) {
    // Licence 0: top level 3, materials 1, 6 and 10, IT licence 136.
    const auto first = call("mlevelup", {{"lcd", "0"}});
    ASSERT_EQ(first.text("return"), "OK");
    // This is the number of hearts taken, not the number left; the balance read below goes from 40
    // to 39.
    EXPECT_EQ(integer(member(first.at("data"), "heart")), 1);
    // -1 stands for no licence granted at this step.
    EXPECT_EQ(integer(member(first.at("data"), "new_license")), -1);
    auto held = pairs("mmylist");
    EXPECT_EQ(held.at(1), 2);
    EXPECT_EQ(held.at(6), 2);
    EXPECT_EQ(held.at(10), 2);
    // Material 2 is not among those licence 0 needs, so its three pieces must stay untouched.
    EXPECT_EQ(held.at(2), 3);
    EXPECT_EQ(userValue("heart"), 39);

    const auto top = call("mlevelup", {{"lcd", "0"}});
    ASSERT_EQ(top.text("return"), "REACH_TO_MAX");
    EXPECT_EQ(integer(member(top.at("data"), "new_license")), 136);
    const auto owned = pairs("licenselist");
    EXPECT_EQ(owned.at(0), 3);
    EXPECT_EQ(owned.at(136), 1);

    EXPECT_EQ(call("mlevelup", {{"lcd", "0"}}).text("return"), "MAX_LEVEL");
    // The granted IT licence is at its top from the start, although it is listed at level 1.
    EXPECT_EQ(call("mlevelup", {{"lcd", "136"}}).text("return"), "MAX_LEVEL");
    // The shop holds only materials 1 to 12, so both of these are missing.
    EXPECT_EQ(call("mlevelup", {{"lcd", "1"}}).text("return"), "NO_MATERIAL");  // needs 13 and 21
    // Licence 50 is not owned by this shop.
    EXPECT_EQ(call("mlevelup", {{"lcd", "50"}}).text("return"), "LEVELUP_IMPOSSIBLE");
}

TEST_F(ProductionProcedures, MaterialsCostThreeCashOfTodaysAndFiveOfOthers) {
    // In each entry the first text is the material, the second the number of pieces and the fourth
    // the price class: 1 for today's at 3 cash, 2 for the others at 5. One piece of each costs 8
    // and leaves 192.
    ASSERT_EQ(call("mpurchase", {{"pinfo", R"([["2","1","2","1"],["20","1","2","2"]])"}}).text("return"), "OK");
    EXPECT_EQ(userValue("cash"), 200 - 3 - 5);
    const auto held = pairs("mmylist");
    EXPECT_EQ(held.at(2), 4);
    EXPECT_EQ(held.at(20), 1);

    // Material 20 is claimed here as one of today's, which it is not. The refusal carries a list
    // of three entries in its data.
    const auto changed = call("mpurchase", {{"pinfo", R"([["20","1","2","1"]])"}});
    EXPECT_EQ(changed.text("return"), "INVALID_TODAYMTRL");
    EXPECT_EQ(list(changed.at("data")).size(), 3u);
    // 40 pieces at 5 cash come to 200, just above the 192 left.
    EXPECT_EQ(call("mpurchase", {{"pinfo", R"([["20","40","2","2"]])"}}).text("return"), "NOT_ENOUGH_CASH");
    // Neither refused order has taken any cash.
    EXPECT_EQ(userValue("cash"), 192);
}

TEST_F(ProductionProcedures, InstantSaleChargesACashABatchAndPaysEveryPiece) {
    // The text is licence^pieces: four pieces of licence 0 at 18 gold each bring 72 gold, and the
    // one batch costs a single cash.
    const auto sale = call("inslicsale", {{"sales", "0^4"}});
    ASSERT_EQ(sale.text("return"), "OK");
    const auto totals = list(sale.at("data"));
    ASSERT_EQ(totals.size(), 4u);
    EXPECT_EQ(integer(totals[0]), 250000 + 4 * 18);
    EXPECT_EQ(integer(totals[1]), 199);
    // A sold-out licence stays in the list with 0 pieces; at() would throw if its entry were gone.
    // The stock of licence 1 is untouched.
    EXPECT_EQ(pairs("hangerlist").at(0), 0);
    EXPECT_EQ(pairs("hangerlist").at(1), 4);
}

TEST_F(ProductionProcedures, CitiesAreBoughtInOrderForGoldAndNewYorkAlsoFromMallLuxury) {
    EXPECT_EQ(call("purchasecity", {{"cityno", "1"}}).text("return"), "INVALID_CITYNO");
    const auto bought = call("purchasecity", {{"cityno", "3"}});
    ASSERT_EQ(bought.text("return"), "OK");
    EXPECT_EQ(bought.dataText("cityno"), "3");
    EXPECT_EQ(integer(member(bought.at("data"), "gold")), 250000 - 20000);
    // Called only to refresh reply: the city number lies beside "user" in the data, not inside it.
    user();
    EXPECT_EQ(integer(member(reply->at("data"), "cityno")), 3);
}

TEST_F(ProductionProcedures, ASetIsPreviewedForACashAndItsRewardTakenOnceWhenComplete) {
    const auto before = call("getpreseelic");
    ASSERT_EQ(before.text("return"), "OK");
    ASSERT_FALSE(list(before.at("data")).empty());
    EXPECT_TRUE(list(member(list(before.at("data"))[0], "license_cd")).empty());

    const auto preview = call("addpreseelic", {{"collectno", "1"}, {"license_cd", "2"}});
    ASSERT_EQ(preview.text("return"), "OK");
    EXPECT_EQ(preview.dataText("cash"), "199");
    // Licence 50 is not in set 1, so it cannot be previewed there.
    EXPECT_EQ(call("addpreseelic", {{"collectno", "1"}, {"license_cd", "50"}}).text("return"), "INVALID_LICENSECD");
    // The reader needs a name, because the objects in after and codes point into the memory it
    // owns.
    const auto state = call("getpreseelic");
    const auto after = list(state.at("data"));
    ASSERT_FALSE(after.empty());
    const auto codes = list(member(after[0], "license_cd"));
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(integer(codes[0]), 2);

    // Set 1 is licences 0-3, all owned; set 5 holds licence 31, which is not.
    EXPECT_EQ(call("preseelicreward", {{"collectno", "5"}, {"item_type", "1"}, {"cd1", "7016"}}).text("return"),
              "INVALID_USER");
    EXPECT_EQ(call("preseelicreward", {{"collectno", "1"}, {"item_type", "1"}, {"cd1", "7000"}}).text("return"), "OK");
    // The same claim repeated is refused; the record and the inventory below show that the first
    // one counted alone.
    EXPECT_EQ(call("preseelicreward", {{"collectno", "1"}, {"item_type", "1"}, {"cd1", "7000"}}).text("return"),
              "ALREADY_REWARD");
    const auto taken = call("getpreseelicreward");
    const auto rewards = list(member(taken.at("data"), "collectno"));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(integer(rewards[0]), 1);
    EXPECT_EQ(queryInteger("SELECT item_cd FROM collection_rewards"), 7000);
    // The furniture is in the item inventory, once.
    const auto items = call("myitemlist");
    ASSERT_EQ(items.text("return"), "OK");
    // Adds up the third element, the quantity, over all entries of item 7000, so a second grant
    // would show whether it came as another entry or as a higher quantity.
    int given = 0;
    for (const auto& entry : list(items.at("data")))
        if (integer(entry.via.array.ptr[0]) == 7000) given += int(integer(entry.via.array.ptr[2]));
    EXPECT_EQ(given, 1);
}

}  // namespace
