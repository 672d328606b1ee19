// Decoration mode on the local game server: the layout batch with its purchases, sales and inventory moves, the
// item inventory, the functional slots and the shop extension. The server's copy is what a new sign-in shows, so
// nothing bought may get lost or be paid twice.
#include <gmock/gmock.h>

#include <string>

#include "ReplyReader.h"
#include "ServerTest.h"
#include "server/Database.h"

namespace {

constexpr const char* kPlant = "3304";      // "Pot tanaman rustik", 150 gold
constexpr const char* kCashTable = "3312";  // "Meja pajang tropis", 7 cash
constexpr const char* kMachine = "100";     // "Mesin jahit kayu", 300 gold
constexpr const char* kMannequin = "2000";  // "Manekin wanita", 500 gold

class DecorationProcedures : public ServerTest {
protected:
    void SetUp() override {
        startEstablished();
        ASSERT_EQ(call("uinfo", {{"site_id", std::string(kSocialNo)}}).text("return"), "OK");
    }

    GameReplyReader batch(const std::string& records) {
        return call("batchshopdpset", {{"user_id", "1"}, {"batchinfo", "[" + records + "]"}});
    }
    long long account(const std::string& field) {
        return queryInteger("SELECT json_extract(state, '$." + field + "') FROM shops");
    }
    long long count(const std::string& list) {
        return queryInteger("SELECT json_array_length(json_extract(state, '$." + list + "')) FROM shops");
    }
    // The inventory as "myitemlist" answers it: item -> count.
    std::map<std::string, std::string> inventory() {
        std::map<std::string, std::string> held;
        const auto reply = call("myitemlist", {{"user_id", "1"}});
        const msgpack::object data = reply.at("data");
        for (std::uint32_t i = 0; i < data.via.array.size; ++i) {
            const auto& entry = data.via.array.ptr[i];
            held[entry.via.array.ptr[0].as<std::string>()] = entry.via.array.ptr[2].as<std::string>();
        }
        return held;
    }

    int m_seq = 0;
};

TEST_F(DecorationProcedures, APurchaseIsChargedOnceAndTheLayoutIsWhatTheNextSignInShows) {
    const long long gold = account("gold");
    const long long cash = account("cash");
    const auto reply = batch(std::string(R"({"mode":"purchaseitem","purchase_list":[)") + R"({"item_cd":)" + kPlant +
                             R"(,"trade_type":1,"money_type":1,"qty":2},)" + R"({"item_cd":")" + kCashTable +
                             R"(","trade_type":"1","money_type":"2","qty":"1"}]},)" +
                             R"({"mode":"savemap","mapinfo":[["9","30","3304","1","1","0","0"]]},)" +
                             R"({"mode":"savetile","tileinfo":[["9","30","21200"]]})");
    ASSERT_EQ(reply.text("return"), "OK");
    EXPECT_EQ(account("gold"), gold - 300) << "two plants at 150, priced by the server";
    EXPECT_EQ(account("cash"), cash - 7);
    EXPECT_EQ(member(reply.at("data"), "gold").as<double>(), double(gold - 300));
    EXPECT_EQ(count("furniture"), 1);
    EXPECT_EQ(queryInteger("SELECT json_extract(state, '$.furniture[0][2]') FROM shops"), 3304)
        << "stored as numbers, as the shop's load answers them";
}

TEST_F(DecorationProcedures, SalesPayATenthOrTheExchangeAndTakeOnlyTheirOwnKindFromTheInventory) {
    const long long gold = account("gold");
    // An ordinary item's sale comes with its own inventory change; a machine's sale takes it itself.
    batch(R"({"mode":"saveinven","inven_info":[{"item_cd":"3304","qty":"2","act":"IN"},)"
          R"({"item_cd":"100","qty":"2","act":"IN"}]})");
    batch(R"({"mode":"saveinven","inven_info":[{"item_cd":"3304","qty":"1","act":"OUT"}]},)"
          R"({"mode":"purchaseitem","purchase_list":[{"item_cd":3304,"trade_type":2,"money_type":1,"qty":1},)"
          R"({"item_cd":100,"trade_type":2,"money_type":1,"qty":1},)"
          R"({"item_cd":3312,"trade_type":2,"money_type":2,"qty":1}]})");
    EXPECT_EQ(account("gold"), gold + 15 + 30 + 7 * 2819 / 10);
    EXPECT_THAT(inventory(), testing::ElementsAre(testing::Pair(kMachine, "1"), testing::Pair(kPlant, "1")));
}

TEST_F(DecorationProcedures, InventoryMovesOfMachinesAndMannequinsAreIdempotent) {
    const long long machines = count("machines");
    batch(R"({"mode":"saveinven","inven_info":[{"item_cd":"100","qty":"1","act":"IN"}]})");
    // Every save repeats an OUT until the client has the record's id.
    const std::string out = R"({"mode":"saveinven2","act":"OUT","type":"1","item_cd":"100","x":"12","y":"31"})";
    batch(out);
    const auto second = batch(out);
    EXPECT_EQ(count("machines"), machines + 1);
    EXPECT_TRUE(inventory().empty());
    std::string id;
    const msgpack::object info = member(second.at("data"), "info");
    for (std::uint32_t i = 0; i < info.via.array.size; ++i)
        if (member(info.via.array.ptr[i], "x").as<std::string>() == "12")
            id = member(info.via.array.ptr[i], "id").as<std::string>();
    ASSERT_FALSE(id.empty()) << "the answer names every placed machine and mannequin with its id";

    // Back into the inventory, twice: one piece.
    const std::string in = R"({"mode":"saveinven2","act":"IN","type":"1","item_cd":"100","id":")" + id + R"("})";
    batch(in);
    batch(in);
    EXPECT_EQ(count("machines"), machines);
    EXPECT_THAT(inventory(), testing::ElementsAre(testing::Pair(kMachine, "1")));
}

TEST_F(DecorationProcedures, NewMachinesAndMannequinsArePaidAndGetRecords) {
    const long long gold = account("gold");
    const long long displays = count("displays");
    const auto reply = batch(std::string(R"({"mode":"addmachine","item_cd":")") + kMachine +
                             R"(","x":"13","y":"33","money_type":"1"},{"mode":"addmnq","item_cd":")" + kMannequin +
                             R"(","x":"14","y":"34","money_type":"1"},{"mode":"exp","exp":"12"})");
    ASSERT_EQ(reply.text("return"), "OK");
    EXPECT_EQ(account("gold"), gold - 300 - 500);
    EXPECT_EQ(count("displays"), displays + 1);
    EXPECT_EQ(queryInteger("SELECT count(*) FROM shops, json_each(json_extract(state, '$.machines')) "
                           "WHERE json_extract(value, '$.x') = '13' AND json_extract(value, '$.y') = '33'"),
              1);
}

// A layout may hold a piece only as often as the player owns it: on the stored floor, in the inventory, bought or
// taken out of the inventory by the same batch. One more (its purchase was refused, the client kept it) refuses the
// whole batch, and nothing of it is stored.
TEST_F(DecorationProcedures, ALayoutWithAPieceThePlayerDoesNotOwnIsRefused) {
    const long long plants = queryInteger(
        "SELECT count(*) FROM shops, json_each(json_extract(state, '$.furniture')) WHERE json_extract(value, '$[2]') = "
        "3304");
    const long long gold = account("gold");
    // The stored floor's pieces, with one more plant at (9, 30).
    const std::string furniture = queryText("SELECT json_extract(state, '$.furniture') FROM shops");
    const std::string withPlant =
        furniture.substr(0, furniture.size() - 1) + (furniture.size() > 2 ? "," : "") + "[9,30,3304,1,1,0,0]]";
    const std::string save = R"({"mode":"savemap","mapinfo":)" + withPlant + "}";
    struct Case {
        const char* what;
        std::string before;  // records of the batch before the layout
        const char* answer;
    };
    const Case cases[] = {
        {"never paid for", "", "NOT_OWNED_ITEM"},
        {"bought in the same batch",
         R"({"mode":"purchaseitem","purchase_list":[{"item_cd":"3304","trade_type":"1","money_type":"1","qty":"1"}]},)",
         "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(batch(c.before + save).text("return"), c.answer);
    }
    EXPECT_EQ(queryInteger("SELECT count(*) FROM shops, json_each(json_extract(state, '$.furniture')) "
                           "WHERE json_extract(value, '$[2]') = 3304"),
              plants + 1);
    EXPECT_EQ(account("gold"), gold - 150) << "paid once, for the one bought";
    // Back into the inventory, and out of it again: owned all along.
    EXPECT_EQ(batch(R"({"mode":"saveinven","inven_info":[{"item_cd":"3304","qty":"1","act":"IN"}]},)"
                    R"({"mode":"savemap","mapinfo":)" +
                    furniture + "}")
                  .text("return"),
              "OK");
    EXPECT_EQ(batch(save).text("return"), "OK");
}

// A piece listed as taken out of the inventory is placed only when the inventory holds it, and once.
TEST_F(DecorationProcedures, TakingAPieceOutOfTheInventoryPlacesOnlyWhatTheInventoryHolds) {
    const std::string furniture = queryText("SELECT json_extract(state, '$.furniture') FROM shops");
    const auto withPlants = [&](int plants) {
        std::string layout = furniture.substr(0, furniture.size() - 1);
        for (int i = 0; i < plants; ++i)
            layout += (layout.size() > 1 ? "," : "") + std::string("[9,") + std::to_string(30 + i) + ",3304,1,1,0,0]";
        return R"({"mode":"savemap","mapinfo":)" + layout + "]}";
    };
    const std::string out = R"({"mode":"saveinven","inven_info":[{"item_cd":"3304","qty":"1","act":"OUT"}]},)";
    ASSERT_EQ(inventory().count(kPlant), 0u);
    EXPECT_EQ(batch(out + withPlants(1)).text("return"), "NOT_OWNED_ITEM") << "out of an inventory that holds none";

    ASSERT_EQ(batch(R"({"mode":"saveinven","inven_info":[{"item_cd":"3304","qty":"1","act":"IN"}]})").text("return"),
              "OK");
    EXPECT_EQ(batch(out + withPlants(2)).text("return"), "NOT_OWNED_ITEM") << "one taken out, two placed";
    EXPECT_EQ(batch(out + withPlants(1)).text("return"), "OK");
    EXPECT_EQ(inventory().count(kPlant), 0u);
}

// Every kind of piece a layout carries is owned the same way: each case adds one piece to the stored layout, which
// is refused unpaid and taken when the same batch buys it.
TEST_F(DecorationProcedures, EveryKindOfPieceInALayoutMustBeOwned) {
    struct Case {
        const char* what;
        std::string piece;   // the map entry added, or for a tile its code
        std::string bought;  // the record that pays for it
    };
    const auto purchase = [](const char* code, int money) {
        return std::string(R"({"mode":"purchaseitem","purchase_list":[{"item_cd":")") + code +
               R"(","trade_type":"1","money_type":")" + std::to_string(money) + R"(","qty":"1"}]},)";
    };
    const Case cases[] = {
        {"a two-tile floor decoration", "[12,33,3312,1,2,0,0]", purchase("3312", 2)},
        {"a wall decoration", "[6,29,404,4,1,1,0]", purchase("404", 1)},
        {"a wall", "[6,29,20104,2,1,0,0]", purchase("20104", 1)},
        {"a hanger", "[12,35,5004,15,2,0,0]", purchase("5004", 1)},
        {"a fitting room", "[13,36,6004,14,1,0,0]", purchase("6004", 1)},
        {"a show window", "[6,31,4004,7,2,0,0]", purchase("4004", 1)},
        {"a sewing machine", "[13,37,100,11,1,0,0]",
         R"({"mode":"addmachine","item_cd":"100","x":"13","y":"37","money_type":"1"},)"},
        {"a mannequin", "[6,31,2001,9,1,0,0]",
         R"({"mode":"addmnq","item_cd":"2001","x":"6","y":"31","money_type":"1"},)"},
        {"a floor tile", "21204", purchase("21204", 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string layout;
        if (c.piece.front() == '[') {
            const std::string furniture = queryText("SELECT json_extract(state, '$.furniture') FROM shops");
            layout =
                R"({"mode":"savemap","mapinfo":)" + furniture.substr(0, furniture.size() - 1) + "," + c.piece + "]}";
        } else {
            // The first tile laid anew.
            const std::string tiles = queryText("SELECT json_extract(state, '$.tiles') FROM shops");
            const auto first = tiles.find(']');
            ASSERT_NE(first, std::string::npos);
            const auto code = tiles.rfind(',', first);
            layout =
                R"({"mode":"savetile","tileinfo":)" + tiles.substr(0, code + 1) + c.piece + tiles.substr(first) + "}";
        }
        const std::string before = queryText("SELECT state FROM shops");
        EXPECT_EQ(batch(layout).text("return"), "NOT_OWNED_ITEM");
        EXPECT_TRUE(queryText("SELECT state FROM shops") == before) << "something of a refused batch was stored";
        EXPECT_EQ(batch(c.bought + layout).text("return"), "OK");
    }
    // The ground kinds of the shop's edge cells are no catalogue pieces: nobody owns them, and they refuse nothing.
    const std::string tiles = queryText("SELECT json_extract(state, '$.tiles') FROM shops");
    EXPECT_EQ(
        batch(R"({"mode":"savetile","tileinfo":)" + tiles.substr(0, tiles.size() - 1) + ",[4,35,29]]}").text("return"),
        "OK");
    // A machine record out of an inventory that holds none.
    EXPECT_EQ(batch(R"({"mode":"saveinven2","act":"OUT","type":"1","item_cd":"104","x":"13","y":"38"})").text("return"),
              "NOT_OWNED_ITEM");
}

TEST_F(DecorationProcedures, SlotsFollowTheLevelAndABoughtSlotCostsCashUpToTheCap) {
    const auto slots = call("getfslot", {{"user_id", "1"}});
    ASSERT_EQ(slots.text("return"), "OK");
    const int sewing = std::stoi(member(slots.at("data"), "sewing").as<std::string>());
    EXPECT_GE(sewing, 1);
    const long long cash = account("cash");
    const auto bought = call("savefslot", {{"user_id", "1"}, {"fcode", "1"}});
    if (sewing < 7) {
        ASSERT_EQ(bought.text("return"), "OK");
        EXPECT_EQ(std::stoi(member(bought.at("data"), "sewing").as<std::string>()), sewing + 1);
        EXPECT_EQ(account("cash"), cash - 21);
    }
    for (int i = 0; i < 8; ++i) call("savefslot", {{"user_id", "1"}, {"fcode", "1"}, {"isfree", "1"}});
    EXPECT_EQ(call("savefslot", {{"user_id", "1"}, {"fcode", "1"}, {"isfree", "1"}}).text("return"), "MAX_FSLOT");
}

TEST_F(DecorationProcedures, AnExtensionGrowsTheShopByOneAndChargesItsRow) {
    {
        auto transaction = server().database().begin();
        transaction.execute("UPDATE shops SET state = json_set(state, '$.cash', 1000, '$.heart', 1000)");
        transaction.commit();
    }
    const long long size = account("size");
    const long long cash = account("cash");
    const long long heart = account("heart");
    const auto reply = call("expandmap", {{"user_id", "1"},
                                          {"furniture_map", R"([["9","30","3304","1","1","0","0"]])"},
                                          {"tile_map", R"([["9","30","21200"]])"},
                                          {"typeflag", "2"}});
    ASSERT_EQ(reply.text("return"), "OK");
    EXPECT_EQ(account("size"), size + 1);
    EXPECT_EQ(member(reply.at("data"), "hsize").as<std::string>(),
              std::to_string(size + 1) + "^" + std::to_string(size + 1));
    EXPECT_TRUE(account("cash") < cash || account("heart") < heart) << "the row's price is charged";
    EXPECT_EQ(count("furniture"), 1);
}

}  // namespace
