// Friend orders on the local game server: two accounts trade an order through all its steps, each step seen in
// both shops; the refusals; and the scripted friend who sends at once.
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ReplyReader.h"
#include "ServerTest.h"
#include "server/Database.h"
#include "server/ServerClock.h"

namespace {

// "YYMMDDhhmmss" of an epoch time, in UTC.
std::string dateTime(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    // Twelve digits and the closing NUL fit into the 16 bytes.
    char text[16];
    std::strftime(text, sizeof text, "%y%m%d%H%M%S", &parts);
    return text;
}

constexpr std::string_view kOrderer = "7101", kMaker = "7102", kThird = "7103";

// Three players with open shops on a server whose clock stands still, so that a test decides when
// an order's time has passed. Requests go through call(); rowOf() then reads an order back as one
// of its two players sees it.
class OrderProcedures : public ServerTest {
protected:
    void SetUp() override {
        // Set before the server is made and before the first sign-in opens an account.
        m_accountStart = "established";
        createServer();
        start();
        m_start = server::ServerClock::systemTime();
        // The clock is held at m_start, so expected arrival times can be worked out to the second.
        server().clock().setTime(m_start);
        for (std::string_view player : {kOrderer, kMaker, kThird}) {
            ASSERT_EQ(call(player, "makeloginkey", {{"site_id", std::string(player)}}).text("return"), "OK");
            call(player, "orderlist", {{"CallType", "order"}});  // the shop is made on first use
        }
    }
    GameReplyReader call(std::string_view player, std::string_view mode, const server::Pairs& pairs = {}) {
        // Senders are counted apart, so each player has a counter, which the map starts at 0 and
        // the first call raises to 1. A fresh number makes a repeated call reach the procedure
        // again; with the old number it would get the stored answer of the first copy.
        return GameReplyReader(postGame(mode, pairs, ++m_seq[std::string(player)], player).body);
    }
    // The server's own id of a player, which orders use for the other side; it is not the member
    // number the player signs in with.
    std::string idOf(std::string_view player) {
        return std::to_string(
            queryInteger("SELECT user_id FROM accounts WHERE social_id = '" + std::string(player) + "'"));
    }
    // The row of an order in a player's list ("order" placed, "receive" received); empty when it is not there.
    // Its elements after the id, as texts; element 0 is the id itself.
    std::vector<std::string> rowOf(std::string_view player, const char* listType, long long id) {
        const auto reply = call(player, "orderlist", {{"CallType", listType}});
        for (const auto& row : list(reply.at("data"))) {
            if (row.via.array.ptr[0].as<long long>() != id) continue;
            std::vector<std::string> texts{std::to_string(id)};
            // Elements that are not texts are skipped, which would shift the ones behind them. The
            // tests therefore check for 18 elements before they rely on a position.
            for (const auto& element : list(row))
                if (element.type == msgpack::type::STR) texts.push_back(element.as<std::string>());
            return texts;
        }
        return {};
    }
    // Asks for 4 pieces and returns just the answer word, so that refusals can be compared
    // directly. The default type "1" is the one that takes 4 hours.
    std::string placeOrder(std::string_view from, std::string_view to, int licence, const char* type = "1") {
        return call(from, "saveorder",
                    {{"ruser_id", idOf(to)},
                     {"license_cd", std::to_string(licence)},
                     {"order_num", "4"},
                     {"order_type", type}})
            .text("return");
    }
    // Takes the last row of the placed orders, so it relies on the list ending with the newest
    // order. Gives -1 when the player has placed none.
    long long lastOrderOf(std::string_view player) {
        const auto reply = call(player, "orderlist", {{"CallType", "order"}});
        const auto rows = list(reply.at("data"));
        return rows.empty() ? -1 : rows.back().via.array.ptr[0].as<long long>();
    }
    static const std::string& text(const std::string& element) { return element; }

    std::int64_t m_start = 0;
    std::map<std::string, int> m_seq;
};

// Element 1 of a row is the order's state: "1" placed, "2" accepted, "3" made for the maker and
// sent for the orderer, "4" received. The two shops are checked after different steps, as the
// maker's row reaches "3" before the order is sent.
TEST_F(OrderProcedures, AnOrderBetweenTwoPlayersGoesThroughEveryStepInBothShops) {
    ASSERT_EQ(placeOrder(kOrderer, kMaker, 7), "OK");
    const long long id = lastOrderOf(kOrderer);
    auto placed = rowOf(kOrderer, "order", id);
    auto received = rowOf(kMaker, "receive", id);
    ASSERT_EQ(placed.size(), 18u);
    ASSERT_EQ(received.size(), 18u);
    EXPECT_EQ(text(placed[1]), "1");
    EXPECT_EQ(text(received[2]), idOf(kOrderer));
    EXPECT_EQ(text(received[17]), std::string(kOrderer));  // the orderer's member number, for the photo
    EXPECT_EQ(text(placed[17]), std::string(kMaker));
    // One orderer may have one open order with a maker, whatever the licence; another player is
    // turned away just for the licence already in use, here 7.
    EXPECT_EQ(placeOrder(kOrderer, kMaker, 4), "PERSON_ACCEPT_LIMIT");
    EXPECT_EQ(placeOrder(kThird, kMaker, 7), "ALREADY_USED");

    // The licence is held by the orderer's order, under the orderer's member number.
    bool held = false;
    const auto orderable = call(kThird, "orderablelicenses", {{"ruser_id", idOf(kMaker)}});
    // An entry starts with the licence and the member number of whoever holds it.
    for (const auto& entry : list(orderable.at("data")))
        if (entry.via.array.ptr[0].as<int>() == 7)
            held = entry.via.array.ptr[1].as<long long>() == std::stoll(std::string(kOrderer));
    EXPECT_TRUE(held);

    ASSERT_EQ(call(kMaker, "receiveorder", {{"order_id", std::to_string(id)}}).text("return"), "OK");
    EXPECT_EQ(text(rowOf(kOrderer, "order", id)[1]), "2");
    // For order 12 this gives [["12","-1","4"]]; the last number equals the 4 pieces ordered.
    const std::string run = "[[\"" + std::to_string(id) + "\",\"-1\",\"4\"]]";
    call(kMaker, "product", {{"ap", "50"}, {"orders", run}});
    EXPECT_EQ(text(rowOf(kMaker, "receive", id)[1]), "3");

    // Sending it pays the maker the reward it names, once.
    const std::string ids = R"([{"id":")" + std::to_string(id) + R"(","msg":"none"}])";
    const auto makersGold = [&] {
        // Gold is read from the stored shop state, so the test sees what was really paid and not
        // just what the reply names.
        return queryInteger("SELECT json_extract(state, '$.gold') FROM shops WHERE user_id = " + idOf(kMaker));
    };
    const auto goldBefore = makersGold();
    const auto sent = call(kMaker, "confirmcomplete", {{"type", "receive"}, {"order_ids", ids}});
    ASSERT_EQ(sent.text("return"), "OK");
    const auto reward = member(sent.at("data"), "gold").as<long long>();
    EXPECT_GT(reward, 0);
    EXPECT_EQ(makersGold(), goldBefore + reward);
    // call() gives this copy a new number, so the refusal comes from the procedure itself and not
    // from a stored answer; the unchanged gold shows that nothing was paid twice.
    EXPECT_EQ(call(kMaker, "confirmcomplete", {{"type", "receive"}, {"order_ids", ids}}).text("return"),
              "ALREADY_CONFIRMED");
    EXPECT_EQ(makersGold(), goldBefore + reward);
    placed = rowOf(kOrderer, "order", id);
    EXPECT_EQ(text(placed[1]), "3");
    EXPECT_EQ(text(placed[9]), "1");
    // The arrival time has the twelve digits of dateTime().
    EXPECT_EQ(text(placed[14]).size(), 12u);

    // Not before its time: 4 hours for the first order type.
    EXPECT_EQ(call(kOrderer, "confirmcomplete", {{"type", "order"}, {"order_ids", ids}}).text("return"),
              "INVALID_ORDER_STATUS");
    // 4 * 3600 is 14400 seconds; one second more puts the clock past the arrival time. Until here
    // it has not moved since the order was placed.
    server().clock().setTime(m_start + 4 * 3600 + 1);
    const auto hangersBefore = call(kOrderer, "hangerlist", {{"user_id", idOf(kOrderer)}});
    // The first element of the reply's data is the stock, a list of entries that start with
    // licence and pieces. The replies are kept in named variables because msgpack objects point to
    // memory they do not own.
    const auto stockBefore = list(list(hangersBefore.at("data"))[0]);
    ASSERT_EQ(call(kOrderer, "confirmcomplete", {{"type", "order"}, {"order_ids", ids}}).text("return"), "OK");
    const auto hangers = call(kOrderer, "hangerlist", {{"user_id", idOf(kOrderer)}});
    const auto stock = list(list(hangers.at("data"))[0]);
    // A licence that is not in stock counts as 0 pieces, so the comparison also holds when the
    // orderer had none before.
    auto piecesOf = [](const std::vector<msgpack::object>& entries, int licence) {
        for (const auto& entry : entries)
            if (entry.via.array.ptr[0].as<int>() == licence) return entry.via.array.ptr[1].as<int>();
        return 0;
    };
    EXPECT_EQ(piecesOf(stock, 7), piecesOf(stockBefore, 7) + 4);
    EXPECT_EQ(text(rowOf(kOrderer, "order", id)[1]), "4");
    EXPECT_EQ(text(rowOf(kMaker, "receive", id)[1]), "4");
}

TEST_F(OrderProcedures, ARefusedOrderLeavesBothShops) {
    ASSERT_EQ(placeOrder(kOrderer, kMaker, 2), "OK");
    const long long id = lastOrderOf(kOrderer);
    ASSERT_EQ(call(kMaker, "refuseorder", {{"order_id", std::to_string(id)}}).text("return"), "OK");
    // A refused order leaves no row with an end state behind: it is gone from both lists, and its
    // id is no longer valid for the maker.
    EXPECT_TRUE(rowOf(kOrderer, "order", id).empty());
    EXPECT_TRUE(rowOf(kMaker, "receive", id).empty());
    EXPECT_EQ(call(kMaker, "receiveorder", {{"order_id", std::to_string(id)}}).text("return"), "INVALID_ORDER_ID");
    EXPECT_EQ(placeOrder(kOrderer, kMaker, 2), "OK");  // the friend may be asked again
}

TEST_F(OrderProcedures, APlayerWhoNeverSignsInIsScriptedToo) {
    call(kMaker, "makeloginkey", {{"site_id", std::string(kMaker)}});
    {
        // SetUp() signed this player in, so the key is emptied directly in the database. The
        // account itself stays, as idOf() needs its row, and the block ends the transaction before
        // the next request.
        auto transaction = server().database().begin();
        transaction.execute("UPDATE accounts SET login_key = '' WHERE social_id = ?1", std::string(kMaker));
        transaction.commit();
    }
    ASSERT_EQ(placeOrder(kOrderer, kMaker, 7, "2"), "OK");
    const auto placed = rowOf(kOrderer, "order", lastOrderOf(kOrderer));
    ASSERT_EQ(placed.size(), 18u);
    // The order is already sent in the first listing, although the maker neither accepted nor made
    // it. Type "2" takes 8 hours, and the row still carries this player's own member number.
    EXPECT_EQ(text(placed[1]), "3");
    EXPECT_EQ(text(placed[14]), dateTime(m_start + 8 * 3600));
    EXPECT_EQ(text(placed[17]), std::string(kMaker));
}

TEST_F(OrderProcedures, TheScriptedFriendSendsAtOnceForTheTimeOfTheOrderType) {
    // No account was opened here for 424242, yet the order is taken. Type "3" takes 12 hours,
    // which continues the 4 and 8 of the first two types.
    const auto answer = call(kOrderer, "saveorder",
                             {{"ruser_id", "424242"}, {"license_cd", "1"}, {"order_num", "12"}, {"order_type", "3"}});
    ASSERT_EQ(answer.text("return"), "OK");
    EXPECT_EQ(member(answer.at("data"), "reward").as<int>(), 1);
    const auto placed = rowOf(kOrderer, "order", lastOrderOf(kOrderer));
    ASSERT_EQ(placed.size(), 18u);
    EXPECT_EQ(text(placed[1]), "3");
    EXPECT_EQ(text(placed[9]), "1");
    EXPECT_EQ(text(placed[14]), dateTime(m_start + 12 * 3600));
    const auto orderable = call(kOrderer, "orderablelicenses", {{"ruser_id", "424242"}});
    EXPECT_FALSE(list(orderable.at("data")).empty());
}

}  // namespace

// Elements 7 and 8 of a row are the order's gold and experience, each pieces times table value
// times factor. Licence 7 gives 4 * 36 * 3 = 432 and 4 * 10 * 3 = 120; licence 136 gives 4 * 192 *
// 5 = 3840 and 4 * 36 * 5 = 720.
TEST_F(OrderProcedures, AnOrderPaysThreeTimesItsPriceAndExperienceAndAnItLicenceFiveTimes) {
    struct Case {
        int licence, price, exp, factor;  // the licence table's price and experience
    };
    // Licence 7 is plain; licence 136 is an IT licence.
    const Case cases[] = {{7, 36, 10, 3}, {136, 192, 36, 5}};
    std::string_view maker = kMaker;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.licence);
        ASSERT_EQ(placeOrder(kOrderer, maker, c.licence), "OK");
        const long long id = lastOrderOf(kOrderer);
        const auto placed = rowOf(kOrderer, "order", id);
        const auto received = rowOf(maker, "receive", id);
        ASSERT_EQ(placed.size(), 18u);
        ASSERT_EQ(received.size(), 18u);
        // Both sides must be shown the same reward.
        for (const auto* row : {&placed, &received}) {
            EXPECT_EQ((*row)[7], std::to_string(4 * c.price * c.factor));
            EXPECT_EQ((*row)[8], std::to_string(4 * c.exp * c.factor));
        }
        maker = kThird;  // one open order per maker
    }
}

// A new player who has sent the tutorial's order: the game's customers order from a shop whose book is empty,
// one at a time and at most one every ten minutes.
class CustomerOrders : public ServerTest {
protected:
    void SetUp() override {
        createServer();
        start();
        {
            auto transaction = server().database().begin();
            // Stored before the first sign-in, because that is what opens the account; replacing
            // covers the case that the option already has a value.
            transaction.execute(
                "INSERT OR REPLACE INTO server_options (name, value) VALUES ('account tutorial step', '22')");
            transaction.commit();
        }
        // Set before the sign-in, so that the ten minutes between customers are counted from a
        // known time.
        server().clock().setTime(kNoon);
        ASSERT_EQ(call("makeloginkey", {{"site_id", std::string(kSocialNo)}}).text("return"), "OK");
    }
    // The open received orders: [id, state, orderer, licence, nickname, member].
    std::vector<std::vector<std::string>> openOrders() {
        std::vector<std::vector<std::string>> open;
        const auto reply = call("orderlist", {{"CallType", "receive"}});
        for (const auto& row : list(reply.at("data"))) {
            const auto& e = row.via.array.ptr;
            const std::string state = e[1].as<std::string>();
            // State "4" is a finished order, which stays in the list but no longer fills the book.
            if (state == "4") continue;
            open.push_back({std::to_string(e[0].as<long long>()), state, e[2].as<std::string>(), e[4].as<std::string>(),
                            e[16].as<std::string>(), e[17].as<std::string>()});
        }
        return open;
    }
};

TEST_F(CustomerOrders, AShopWithAnEmptyOrderBookGetsACustomersOrderForALearntLicence) {
    auto open = openOrders();
    ASSERT_EQ(open.size(), 1u) << "no order came after the tutorial's";
    const std::string first = open[0][0];
    EXPECT_EQ(open[0][1], "1");
    // The customers order under the ids 2 to 5, and which of them comes is left open.
    EXPECT_TRUE(open[0][2] == "2" || open[0][2] == "3" || open[0][2] == "4" || open[0][2] == "5") << open[0][2];
    EXPECT_EQ(open[0][3], "0") << "the licence learnt in the tutorial";
    EXPECT_FALSE(open[0][4].empty());
    EXPECT_EQ(open[0][5], "1004") << "the customers' picture";
    // Listing the orders again at the same time must not bring a second one.
    EXPECT_EQ(openOrders().size(), 1u) << "one at a time";

    // Answered (here refused), the book is empty again; the next customer comes ten minutes later.
    ASSERT_EQ(call("refuseorder", {{"order_id", first}}).text("return"), "OK");
    // Nine minutes are too few and exactly ten are enough, so both sides of the limit are checked.
    server().clock().setTime(kNoon + 9 * 60);
    EXPECT_TRUE(openOrders().empty());
    server().clock().setTime(kNoon + 10 * 60);
    open = openOrders();
    ASSERT_EQ(open.size(), 1u);
    // A different id shows that this is a new order and not the refused one come back.
    EXPECT_NE(open[0][0], first);
}
