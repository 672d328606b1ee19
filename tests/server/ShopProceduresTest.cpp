// The shop load and the money procedures of the local game server, for the three kinds of account start.
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <utility>

#include "ReplyReader.h"
#include "ServerTest.h"
#include "server/ServerClock.h"

namespace {

using testing::AnyOf;
using testing::Pair;

class ShopProcedures : public ServerTest {
protected:
    // Left empty to keep the base fixture from starting a server: each test picks its own account
    // start through startWith.
    void SetUp() override {}

    // The object is a shallow view of the reply, so the tests keep each reply in a variable while
    // they read lists out of it.
    static msgpack::object data(const GameReplyReader& reply) { return reply.at("data"); }
    // Takes real numbers only: a number sent as text makes as<long long> throw, so this also
    // checks how a value is sent.
    static long long integer(const msgpack::object& value) { return value.as<long long>(); }

    int m_seq = 0;
};

TEST_F(ShopProcedures, NewPlayerMakesACharacterAndGetsTheDefaultShop) {
    startWith("new");
    // The login key exists but the character does not, so the sign-in is refused until addaccount
    // has run. The floor tiles can be asked for before that.
    EXPECT_EQ(call("uinfo", {{"site_id", std::string(kSocialNo)}}).text("return"), "USER_NOT_EXIST");
    const auto tiles = call("dtileinfo");
    EXPECT_EQ(list(data(tiles)).size(), 25u);
    EXPECT_EQ(call("addaccount", {{"nickname", "Sari"}, {"gender", "1"}}).text("return"), "OK");

    const auto reply = call("uinfo", {{"site_id", std::string(kSocialNo)}});
    ASSERT_EQ(reply.text("return"), "OK");
    const auto user = member(data(reply), "user");
    EXPECT_EQ(integer(member(user, "level")), 1);
    EXPECT_EQ(member(user, "hsize").as<std::string>(), "5^5");
    EXPECT_EQ(member(user, "pop_point").type, msgpack::type::FLOAT64);
    // The amount has to fit a signed 32-bit number.
    EXPECT_LT(integer(member(user, "gold")), 1LL << 31);

    // A set of cells, so that 25 entries prove 25 different cells, the full 5 by 5 floor, and not
    // one tile sent twice.
    std::set<std::pair<int, int>> floor;
    for (const auto& tile : list(member(user, "tile_map"))) {
        EXPECT_EQ(integer(tile.via.array.ptr[2]), 21200);
        floor.emplace(integer(tile.via.array.ptr[0]), integer(tile.via.array.ptr[1]));
    }
    EXPECT_EQ(floor.size(), 25u);
    const auto furniture = list(member(user, "furniture_map"));
    EXPECT_GE(furniture.size(), 10u);
    std::multiset<int> kinds;
    // Filled while the pieces are read in the order they were sent, so a mannequin that comes
    // before its show window finds nothing here.
    std::map<std::pair<int, int>, int> showWindows;  // cell -> direction
    for (const auto& piece : furniture) {
        // A piece holds its cell at 0 and 1, its item code at 2, its kind at 3 and its direction
        // at 6.
        const int x = integer(piece.via.array.ptr[0]), y = integer(piece.via.array.ptr[1]);
        EXPECT_TRUE(x >= 0 && x < 21 && y >= 0 && y < 68);
        const int kind = integer(piece.via.array.ptr[3]);
        kinds.insert(kind);
        // The map puts a mannequin only into a show window placed before it, and turns it as its record says
        // last: facing away from the show window, customers could not reach its front.
        const int direction = integer(piece.via.array.ptr[6]);
        if (kind == 7) showWindows[{x, y}] = direction;
        if (kind == 9) {
            const auto window = showWindows.find({x, y});
            // Fatal on purpose, as the next line reads through the iterator.
            ASSERT_NE(window, showWindows.end()) << "a mannequin without a show window at " << x << "," << y;
            EXPECT_EQ(direction, window->second) << "the mannequin at " << x << "," << y;
        }
        if (kind == 5) {
            EXPECT_THAT(std::make_pair(x, y), AnyOf(Pair(9, 27), Pair(9, 28), Pair(8, 29), Pair(8, 30)));
        }
        // Pieces of kinds 2 and 4 may stand off the tiles; the rest need a tile under their cell.
        if (kind != 2 && kind != 4) {
            EXPECT_TRUE(floor.count({x, y})) << "kind " << kind << " off the floor";
        }
    }
    EXPECT_EQ(integer(furniture.back().via.array.ptr[3]), 4);  // windows come last
    for (const int kind : {5, 7, 9, 11, 14, 15}) EXPECT_EQ(kinds.count(kind), 1u) << "kind " << kind;
    EXPECT_EQ(kinds.count(2), 10u);

    // Every display and machine record names a piece on its cell.
    for (const char* key : {"dp", "machine"}) {
        for (const auto& record : list(member(data(reply), key))) {
            // These records carry their cell and code as text, whereas the furniture has them as
            // numbers, so they are converted before comparing.
            const int x = std::stoi(member(record, "x").as<std::string>());
            const int y = std::stoi(member(record, "y").as<std::string>());
            const int code = std::stoi(member(record, "item_cd").as<std::string>());
            bool found = false;
            for (const auto& piece : furniture) {
                // Cell and code must match on the same piece; another item on that cell is not
                // enough.
                found |= integer(piece.via.array.ptr[0]) == x && integer(piece.via.array.ptr[1]) == y &&
                         integer(piece.via.array.ptr[2]) == code;
            }
            EXPECT_TRUE(found) << key << " at " << x << "," << y;
        }
    }

    const auto staffReply = call("stafflist", {{"CallType", "Clerk_load_Complete2"}});
    const auto staff = list(data(staffReply));
    ASSERT_GE(staff.size(), 2u);
    // The owner comes first in the list, under the account's id and the nickname given to
    // addaccount.
    EXPECT_EQ(staff[0].via.array.ptr[0].as<std::string>(), std::string(kSocialNo));
    EXPECT_EQ(staff[0].via.array.ptr[1].as<std::string>(), "Sari");
    EXPECT_EQ(integer(staff[1].via.array.ptr[2]), 1);  // a tailor beside the owner
    // She comes dressed in the free clothes a new character is offered: hair, face, shoes, top and bottom.
    EXPECT_EQ(staff[1].via.array.ptr[3].as<std::string>(), "1^1^^^^^36^^^1^22^^^");
}

TEST_F(ShopProcedures, EstablishedShopIsFurnishedStockedAndStaffed) {
    startWith("established");
    const auto reply = call("uinfo", {{"site_id", std::string(kSocialNo)}});
    ASSERT_EQ(reply.text("return"), "OK");
    const auto user = member(data(reply), "user");
    EXPECT_EQ(integer(member(user, "level")), 20);
    EXPECT_GE(integer(member(member(data(reply), "mtrldroptable"), "interaction")), 120);
    EXPECT_GT(list(member(data(reply), "machine")).size(), 1u);

    const auto hangerReply = call("hangerlist");
    const auto hangers = list(data(hangerReply));
    // The first entry is the list of stock rows, the second a plain number.
    ASSERT_EQ(hangers.size(), 2u);
    EXPECT_FALSE(list(hangers[0]).empty());
    EXPECT_GT(integer(hangers[1]), 0);
    const auto licences = call("licenselist");
    EXPECT_FALSE(list(data(licences)).empty());
    const auto materialReply = call("mmylist");
    const auto materials = data(materialReply);
    EXPECT_EQ(list(member(materials, "mtoday")).size(), 3u);
}

TEST_F(ShopProcedures, SalesArePricedFromTheLicenceTableAndSewingCountsAnOrderOnce) {
    startWith("established");
    // A save of nothing but zeros changes no balance and so serves to read the values before the
    // sale.
    const auto beforeReply = call("saveactivity", {{"gold", "0"}, {"cash", "0"}, {"exp", "0"}});
    const auto before = list(data(beforeReply));
    ASSERT_EQ(before.size(), 5u);
    // Licence 0 sells for 18 gold and 10 experience a piece.
    const auto afterReply = call("saveactivity", {{"gold", "10"}, {"cash", "0"}, {"exp", "0"}, {"sales", "0^2"}});
    const auto after = list(data(afterReply));
    // The 10 gold sent plus 36 for the two pieces makes 46. Entry 0 is the gold and entry 2 the
    // experience, which grows by 20.
    EXPECT_EQ(integer(after[0]), integer(before[0]) + 10 + 2 * 18);
    EXPECT_EQ(integer(after[2]), integer(before[2]) + 2 * 10);
    const auto stockReply = call("hangerlist");
    const auto stock = list(list(data(stockReply))[0]);
    EXPECT_EQ(integer(stock[0].via.array.ptr[1]), 2);  // 4 in stock, 2 sold

    // An order number of -1 sews 3 pieces of licence 1 without an order; the calls below name
    // order 77 and give -1 as the licence.
    const auto madeReply = call("product", {{"ap", "500"}, {"orders", R"([["-1","1","3"]])"}});
    const auto made = list(data(madeReply));
    ASSERT_EQ(made.size(), 4u);
    const auto againReply = call("product", {{"ap", "500"}, {"orders", R"([["77","-1","3"]])"}});
    const auto twiceReply = call("product", {{"ap", "500"}, {"orders", R"([["77","-1","3"]])"}});
    const auto again = list(data(againReply));
    const auto twice = list(data(twiceReply));
    // Sending the same order a second time must leave this value where the first call put it.
    EXPECT_EQ(integer(again[2]), integer(twice[2]));
    const auto sewnReply = call("hangerlist");
    EXPECT_EQ(integer(list(list(data(sewnReply))[0])[1].via.array.ptr[1]), 7);

    const auto paid = call("updatesimul", {{"qty", "2"}, {"CallType", "41"}});
    // The request's "CallType" comes back spelled "Calltype".
    EXPECT_EQ(paid.text("Calltype"), "41");
    const auto values = list(data(paid));
    ASSERT_EQ(values.size(), 7u);
    EXPECT_GT(integer(values[0]), 0);
    // The pieces sold while away left the hangers then: collecting their takings leaves the stock as it is.
    const auto collectedReply = call("hangerlist");
    // The same two stock rows as before updatesimul, 2 and 7.
    EXPECT_EQ(integer(list(list(data(collectedReply))[0])[0].via.array.ptr[1]), 2);
    EXPECT_EQ(integer(list(list(data(collectedReply))[0])[1].via.array.ptr[1]), 7);
}

TEST_F(ShopProcedures, ExperiencePastTheLevelsNeedRaisesTheLevel) {
    startWith("new");
    call("addaccount", {{"nickname", "Budi"}, {"gender", "0"}});
    // Past the tutorial, where only its bonuses raise the level.
    call("updatetstep", {{"step", "0"}});
    // 900 experience at level 1: the step to level 2 uses up 800, and the 100 left over count
    // towards the next level.
    const auto resultReply = call("saveactivity", {{"gold", "0"}, {"cash", "0"}, {"exp", "900"}});
    const auto result = list(data(resultReply));
    EXPECT_EQ(integer(result[3]), 2);
    EXPECT_EQ(integer(result[2]), 100);
    const auto userReply = call("uinfo", {{"site_id", std::string(kSocialNo)}});
    const auto user = member(data(userReply), "user");
    // The level is already 2, but before_level stays at the old one until confirmlevelup, so a new
    // sign-in can still tell that a level was gained.
    EXPECT_EQ(integer(member(user, "before_level")), 1);
    call("confirmlevelup");
    const auto confirmedReply = call("uinfo", {{"site_id", std::string(kSocialNo)}});
    const auto confirmed = member(data(confirmedReply), "user");
    EXPECT_EQ(integer(member(confirmed, "before_level")), 2);
}

TEST_F(ShopProcedures, OrdersComeAsRowsOfTextsAndASewnOrderIsMadeOnce) {
    startWith("established");
    const auto placedReply = call("orderlist", {{"CallType", "order"}});
    EXPECT_EQ(placedReply.text("Calltype"), "order");
    EXPECT_TRUE(list(data(placedReply)).empty());
    const auto receivedReply = call("orderlist", {{"CallType", "receive"}});
    EXPECT_EQ(receivedReply.text("servertime").size(), 12u);
    const auto rows = list(data(receivedReply));
    ASSERT_FALSE(rows.empty());
    const auto first = list(rows[0]);
    ASSERT_EQ(first.size(), 18u);
    // The order's id is a number, while the columns listed below must be texts even where they
    // hold digits.
    EXPECT_EQ(first[0].type, msgpack::type::POSITIVE_INTEGER);
    for (const int i : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) EXPECT_EQ(first[i].type, msgpack::type::STR) << i;
    // The order's state: "1" before it is sewn, "3" afterwards.
    EXPECT_EQ(first[1].as<std::string>(), "1");
    EXPECT_EQ(first[2].as<std::string>(), "11");

    // Puts the id into the client's form: an id of 5 gives [["5","-1","2"]].
    const std::string order = R"([[")" + std::to_string(integer(first[0])) + R"(","-1","2"]])";
    call("product", {{"ap", "100"}, {"orders", order}});
    // The repeat must neither fail the order nor move its state past "3".
    call("product", {{"ap", "100"}, {"orders", order}});
    const auto afterReply = call("orderlist", {{"CallType", "receive"}});
    EXPECT_EQ(list(list(data(afterReply))[0])[1].as<std::string>(), "3");
}

TEST_F(ShopProcedures, ReturningTellsTheLastVisitAndALongAbsenceLeavesTheShopDirty) {
    startWith("established");
    // The shop was made in startWith under the server's own clock, so the fixed time starts from
    // the present. kNoon would put the first visit at an unrelated moment.
    const std::int64_t start = server::ServerClock::systemTime();
    server().clock().setTime(start);
    // The established shop starts as left a day ago, so its first load finds it dirty.
    const auto first = call("visitterm");
    EXPECT_EQ(integer(member(data(first), "visit_term")), 100);
    EXPECT_EQ(member(data(first), "dt").as<std::string>().size(), 12u);
    server().clock().setTime(start + 60);
    // The first call counted as a visit, so only the 60 seconds since then matter and the shop is
    // still clean.
    EXPECT_EQ(integer(member(data(call("visitterm")), "visit_term")), 0);
    // Seven hours after the second visit, which is long enough to bring the term back to 100.
    server().clock().setTime(start + 60 + 7 * 3600);
    const auto later = call("visitterm");
    EXPECT_EQ(integer(member(data(later), "visit_term")), 100);
    const auto back = call("reinit");
    EXPECT_EQ(back.text("last_vdt").size(), 12u);
    // The gold comes as text in this reply, unlike the numbers that saveactivity answers with.
    EXPECT_EQ(member(data(back), "gold").as<std::string>(), "0");
}

TEST_F(ShopProcedures, LargestShopKeepsEveryPieceOnTheGrid) {
    startWith("largest");
    const auto userReply = call("uinfo", {{"site_id", std::string(kSocialNo)}});
    const auto user = member(data(userReply), "user");
    EXPECT_EQ(integer(member(user, "level")), 60);
    EXPECT_EQ(member(user, "hsize").as<std::string>(), "18^18");
    for (const char* key : {"tile_map", "furniture_map"}) {
        for (const auto& entry : list(member(user, key))) {
            const int x = integer(entry.via.array.ptr[0]), y = integer(entry.via.array.ptr[1]);
            // The same grid of 21 by 68 cells as for the new shop, here with the 18 by 18 floor,
            // where a piece would first run over the edge.
            EXPECT_TRUE(x >= 0 && x < 21 && y >= 0 && y < 68) << key << " " << x << "," << y;
        }
    }
}

}  // namespace
