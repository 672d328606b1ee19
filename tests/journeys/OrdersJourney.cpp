// Orders and sales as the player meets them in an established shop: the hanger's stock sold at once, and the
// received orders answered from the HUD's order button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CleanShopJourney.h"
#include "ResourcePaths.h"
#include "ShopJourneySupport.h"
#include "server/Database.h"
#include "support/GameServer.h"
#include "support/Player.h"
#include "support/ScreenLayout.h"

namespace {

using journey::GameServer;
using journey::kOrderButton;
using journey::OrderSize;
using journey::Player;
using journey::ScreenItem;

constexpr const char* kHanger = "Furniture5000A.png";  // a hanger with clothes on it
constexpr const char* kSaleDone = "Penjualan sudah selesai.";

class OrdersJourney : public journey::CleanShopJourney {
protected:
    std::int64_t account(const std::string& field) {
        return server
            .queryInteger("SELECT json_extract(state, '$." + field + "') FROM shops WHERE " +
                          std::string(journey::kPlayersShop))
            .value_or(-1);
    }
    std::int64_t openReceivedOrders() {
        return server
            .queryInteger(
                "SELECT count(*) FROM shops, json_each(shops.state, '$.orders') AS o "
                "WHERE json_extract(o.value, '$.placed') = 0 AND json_extract(o.value, '$.row[1]') < '4'")
            .value_or(-1);
    }
    // The licences on the shop's hangers with at least one piece.
    std::int64_t stockedLicences() {
        return server
            .queryInteger(
                "SELECT count(*) FROM shops, json_each(shops.state, '$.stock') AS s "
                "WHERE json_extract(s.value, '$[1]') > 0")
            .value_or(-1);
    }
    // The licence name written on the first card of the hanger screen, one text for all its lines.
    std::string firstCardName() {
        std::string name;
        for (const ScreenItem& item : player->list())
            if (item.kind == journey::kLabelKind && item.centreX() < 158 && item.y > 200 && item.y < 250)
                name += item.text + "|";
        return name;
    }
    int countOf(const std::string& text) {
        int count = 0;
        for (const ScreenItem& item : player->list())
            if (item.kind == journey::kLabelKind && item.text == text) ++count;
        return count;
    }
    void runOnServer(const std::string& sql) {
        auto transaction = server.database().begin();
        transaction.execute(sql);
        transaction.commit();
    }
    // Only the first received order is left, so that no other one waits for an answer on the HUD afterwards.
    void keepOnlyTheFirstReceivedOrder() {
        runOnServer("UPDATE shops SET state = json_remove(state, '$.orders[1]') WHERE " +
                    std::string(journey::kPlayersShop));
    }
    // Sari, a friend of the player's from the friend list.
    void visitSari() {
        player->tap("Image_UI_main/phone/btn_friend.png");
        player->wait(2);
        player->tap("Sari");
        player->expect("Image_UI_friend/btn_home.png");
        player->wait(3);
    }
};

TEST_F(OrdersJourney, SellingAHangersWholeStockPaysAtOnceAndTheCardGoes) {
    enterCleanShop([this] {
        // Below the shop's limit, where the sale's action points can still be added.
        runOnServer("UPDATE shops SET state = json_set(state, '$.ap', 40) WHERE " + std::string(journey::kPlayersShop));
    });
    const std::int64_t cash = account("cash"), gold = account("gold"), exp = account("exp");
    const std::int64_t stocked = stockedLicences();
    player->tap(kHanger);
    player->expect("Jual sekarang");
    player->wait(1);
    const std::string sold = firstCardName();
    ASSERT_FALSE(sold.empty());
    // The action points the game holds before the sale: its last report of them, or those it signed in with.
    std::int64_t apBefore = account("ap");
    if (const auto reports = server.requestsOf("saveap"); !reports.empty())
        apBefore = std::stoll(shopjourney::pairOf(reports.back(), "ap").value_or("0"));
    const std::size_t apReports = server.requestsOf("saveap").size();
    player->tap("Jual sekarang");
    player->expect("Ingin jual baju sekarang?");
    player->expect("Jual semua");  // the whole stock is chosen
    player->tap(188, 64);          // the popup's sell button
    const auto sale = server.waitForRequest("inslicsale");
    ASSERT_TRUE(sale);
    std::string sales;
    for (const auto& [key, value] : sale->pairs)
        if (key == "sales") sales = value;
    EXPECT_NE(sales.find('^'), std::string::npos) << sales;

    player->expect(kSaleDone);
    // The sale's action points are credited once it is paid, and reported at once.
    const auto apReported = server.requestsOf("saveap");
    ASSERT_GT(apReported.size(), apReports);
    EXPECT_GT(std::stoll(shopjourney::pairOf(apReported[apReports], "ap").value_or("0")), apBefore);
    EXPECT_LT(account("cash"), cash);
    EXPECT_GT(account("gold"), gold);
    EXPECT_GT(account("exp"), exp);
    // The first card's licence is sold out: it leaves the server's stock and the screen's cards.
    EXPECT_EQ(stockedLicences(), stocked - 1);
    EXPECT_NE(firstCardName(), sold);
}

TEST_F(OrdersJourney, RefusingAnOrderRemovesItsCardAndAcceptingOneAsksForSewing) {
    enterCleanShop();
    const std::int64_t open = openReceivedOrders();
    ASSERT_GT(open, 1);
    player->openOrderPanel("Tolak");
    const int cards = countOf("Tolak");
    player->tap("Tolak");
    ASSERT_TRUE(server.waitForRequest("refuseorder"));
    player->wait(2);
    EXPECT_EQ(countOf("Tolak"), cards - 1);
    EXPECT_EQ(openReceivedOrders(), open - 1);

    player->tap("Terima");
    ASSERT_TRUE(server.waitForRequest("receiveorder"));
    player->expect("Mohon produksi dengan meja jahit!");
    EXPECT_EQ(countOf("Terima"), cards - 2);
    EXPECT_EQ(server
                  .queryInteger("SELECT count(*) FROM shops, json_each(shops.state, '$.orders') AS o "
                                "WHERE json_extract(o.value, '$.row[1]') = '2'")
                  .value_or(-1),
              1);
    player->closeOrderPanel();
}

TEST_F(OrdersJourney, AnOrderOfALicenceNotLearnedOpensTheLicenceBookAtThatLicence) {
    enterCleanShop([this] {
        // The first received order is of licence 12, which the shop then no longer has.
        runOnServer(
            "UPDATE shops SET state = json_set(json_remove(state, '$.licences[12]'), '$.orders[0].row[4]', '12')");
    });
    player->openOrderPanel("Perlu belajar lisensi!");
    player->tap("Pindah lisensi yang bersangkutan");
    player->expect("Image_UI_license/phone/license_title.png");
    player->wait(2);  // the book slides in and builds its list
    // The first card in view is that licence's, not one of the player's level.
    std::string firstCard;
    for (const ScreenItem& item : player->list())
        if (item.kind == journey::kLabelKind && item.centreX() > 0 && item.centreX() < 158 && item.y > 150 &&
            item.y < 250)
            firstCard += item.text + "|";
    EXPECT_NE(firstCard.find("Rok lipit pantai|"), std::string::npos) << firstCard;
}

TEST_F(OrdersJourney, AnOrderPlacedWhileVisitingAFriendIsSentAndCountsDownInTheOverview) {
    enterCleanShop();
    visitSari();
    player->openOrderPanel("Pesan");
    player->orderTheFirstLicence(OrderSize::Third);
    const auto order = server.waitForRequest("saveorder");
    ASSERT_TRUE(order);
    std::string type;
    for (const auto& [key, value] : order->pairs)
        if (key == "order_type") type = value;
    EXPECT_EQ(type, "3");

    // The friend sends it at once; its twelve hours count down in the overview.
    player->closeOrderNotice();
    player->openOrderPanel("Pesan");
    player->tap("Image_UI_order/order_sub_06.png");
    player->wait(2);
    bool counting = false;
    for (const ScreenItem& item : player->list())
        if (item.kind == journey::kLabelKind && item.text.rfind("Sisa 11jam 5", 0) == 0) counting = true;
    EXPECT_TRUE(counting);
}

}  // namespace

// --- the order panel after each refusal of an order ---

namespace {

constexpr const char* kSariMember = "310001";  // the friend visited
constexpr int kOrderLimit = 30;                // open orders a player may place, and a maker may hold

// Open orders of a shop's list, as the server keeps them: placed ones (with the maker) or received ones.
std::string openOrders(bool placed, int count, int firstLicence, const std::string& maker) {
    std::string list = "[";
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(90'000 + firstLicence + i);
        if (i) list += ",";
        list += R"({"placed":)" + std::string(placed ? "true" : "false") + R"(,"hours":4,"row":[)" + id +
                R"(,"1","999999",")" + maker + R"(",")" + std::to_string(firstLicence + i) +
                R"(","4","","0","0","0","1","1","","","","1","Nina","999999"]})";
    }
    return list + "]";
}

enum class Moment { BeforeTheVisit, AtTheFriend, WithTheListShown };

struct Refusal {
    const char* word;
    const char* message;
};

class OrderRefusals : public OrdersJourney, public ::testing::WithParamInterface<Refusal> {
protected:
    std::string sariShop() {
        return " WHERE user_id = (SELECT user_id FROM accounts WHERE social_id = '" + std::string(kSariMember) + "')";
    }
    // Sari signs in herself from now on, so her own limits and orders count.
    void sariPlaysHerself() {
        runOnServer("UPDATE accounts SET login_key = 'her own' WHERE social_id = '" + std::string(kSariMember) + "'");
    }
    void arrange(Moment moment) {
        const std::string word = GetParam().word;
        if (moment == Moment::BeforeTheVisit && word == "ACTION_LIMIT")
            runOnServer("UPDATE shops SET state = json_set(state, '$.orders', json('" +
                        openOrders(true, kOrderLimit, 100, "999999") + "')) WHERE " +
                        std::string(journey::kPlayersShop));
        if (moment == Moment::AtTheFriend && word == "ACCEPT_LIMIT") {
            sariPlaysHerself();
            // Orders of licences she does not offer, so that every licence of the list is still free.
            runOnServer("UPDATE shops SET state = json_set(state, '$.orders', json('" +
                        openOrders(false, kOrderLimit, 200, "0") + "'))" + sariShop());
        }
        if (moment == Moment::WithTheListShown && word == "ALREADY_USED") {
            // While the list is up, another friend orders every licence there is.
            sariPlaysHerself();
            runOnServer("UPDATE shops SET state = json_set(state, '$.orders', json('" + openOrders(false, 150, 0, "0") +
                        "'))" + sariShop());
        }
    }
};

TEST_P(OrderRefusals, ShowTheirMessageAndLeaveTheOrderPanelWorking) {
    const Refusal refusal = GetParam();
    enterCleanShop([this] { arrange(Moment::BeforeTheVisit); });
    visitSari();
    arrange(Moment::AtTheFriend);
    if (std::string_view(refusal.word) == "PERSON_ACCEPT_LIMIT") {
        // A first order goes through; the second one to the same friend is refused.
        player->openOrderPanel("Pesan");
        player->orderTheFirstLicence();
        player->closeOrderNotice();
    }
    player->openOrderPanel("Pesan");
    arrange(Moment::WithTheListShown);
    const std::size_t sent = server.requestsOf("saveorder").size();
    player->orderTheFirstLicence();
    for (int i = 0; i < 100 && server.requestsOf("saveorder").size() == sent; ++i) player->wait(0.1);
    player->expect(refusal.message);
    player->wait(1);
    player->tap("Konfirmasi");
    player->wait(1);
    EXPECT_FALSE(player->sees(refusal.message));
    EXPECT_FALSE(player->sees("Pesan")) << "the order panel goes with the message";

    // The panel opens again, and its close button leaves the friend's shop as it was.
    player->openOrderPanel("Pesan");
    player->closeOrderPanel();
    player->wait(1);
    EXPECT_FALSE(player->sees("Pesan"));
    EXPECT_TRUE(player->sees("Image_UI_friend/btn_home.png"));
}

INSTANTIATE_TEST_SUITE_P(
    EveryWordOfSaveOrder, OrderRefusals,
    ::testing::Values(Refusal{"PERSON_ACCEPT_LIMIT", "Sari sudah melakukan pemesanan sebelumnya."},
                      Refusal{"ACTION_LIMIT", "Jumlah pesanan baju melebihi batas maksimum."},
                      Refusal{"ACCEPT_LIMIT", "Jumlah pesanan baju teman melebihi batas maksimum."},
                      Refusal{"ALREADY_USED", "Pesanan sudah pernah didaftarkan ke lisensi oleh teman lain."}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
        std::string name;
        for (const char* c = info.param.word; *c; ++c)
            if (*c != '_') name += *c;
        return name;
    });

}  // namespace

// --- a placed order comes home ---

namespace {

using shopjourney::courierIn;
using shopjourney::waitForCourier;

// On each card of the courier's window the earnings read apart: the word stands clear of the card's rim, and the
// gold figure ends before the experience icon (a gold figure of four digits ran under it).
void expectCardEarningsApart(const std::vector<ScreenItem>& items) {
    constexpr float kRim = 2;  // the card's outer line
    constexpr float kGap = 2;  // between a figure and the next icon, whose outlines would otherwise touch
    int cards = 0;
    for (std::size_t i = 0; i + 5 < items.size(); ++i) {
        if (!items[i].isNamed("box_order")) continue;
        ++cards;
        const ScreenItem& card = items[i];
        const auto after = std::find_if(items.begin() + std::ptrdiff_t(i), items.end(),
                                        [](const ScreenItem& item) { return item.isNamed("earns"); });
        ASSERT_LE(after + 5, items.end());
        const ScreenItem &earns = after[0], &goldFigure = after[2], &xp = after[3];
        ASSERT_TRUE(after[1].isNamed("gold_s") && xp.isNamed("xp_s") && goldFigure.kind == journey::kLabelKind);
        EXPECT_GE(earns.x, card.x + kRim) << "the word of the earnings reaches over the card's rim";
        const float figureEnd =
            goldFigure.letters ? goldFigure.letters->x + goldFigure.letters->width : goldFigure.x + goldFigure.width;
        EXPECT_LE(figureEnd + kGap, xp.x)
            << "the gold figure \"" << goldFigure.text << "\" runs under the experience icon";
    }
    EXPECT_GT(cards, 0) << "the courier's window shows no card";
}

// A packaged picture's height in points, from its PNG's header (two pixels a point).
float pictureHeight(const std::string& file) {
    std::ifstream png(std::filesystem::path(resource_paths::kPackageResources) / file, std::ios::binary);
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    const unsigned pixels =
        unsigned(header[20]) << 24 | unsigned(header[21]) << 16 | unsigned(header[22]) << 8 | header[23];
    return float(pixels) / 2;
}

// Each card of the courier's window shows whole (the list's window cut the top of the delivered cards), and the
// line that counts a delivery keeps 2 points clear of the card's stitched seam (4 points in) at both sides.
void expectCardsWhole(const std::vector<ScreenItem>& items) {
    constexpr float kRoom = 6;
    const float height = pictureHeight("Image_UI/phone/box_order.png");
    const ScreenItem* card = nullptr;
    for (const ScreenItem& item : items) {
        if (item.isNamed("box_order")) {
            card = &item;
            EXPECT_NEAR(item.height, height, journey::kLayoutTolerance) << "the list cuts a card";
        } else if (card && item.kind == journey::kLabelKind && item.text.starts_with("Pesanan baju") && item.letters) {
            EXPECT_GE(item.letters->x, card->x + kRoom) << "\"" << item.text << "\" runs to the card's left seam";
            EXPECT_LE(item.letters->x + item.letters->width, card->x + card->width - kRoom)
                << "\"" << item.text << "\" runs to the card's right seam";
        }
    }
}

// The page indicator under the courier window's cards stands 3 points clear of the window's stitched seam (4 points
// in) and of the cards above it.
void expectIndicatorClear(const std::vector<ScreenItem>& items) {
    constexpr float kSeam = 4, kClear = 3;
    const auto indicator =
        std::ranges::find_if(items, [](const ScreenItem& item) { return item.isNamed("scroll_back_s"); });
    if (indicator == items.end()) return;  // a single page shows none
    EXPECT_GE(indicator->y, kSeam + kClear) << "the page indicator sits on the window's seam";
    for (const ScreenItem& card : items) {
        if (!card.isNamed("box_order")) continue;
        EXPECT_GE(card.y, indicator->y + indicator->height) << "a card stands on the page indicator";
    }
}

// The line under the courier window's tab is drawn before the tab, which it would otherwise cross.
void expectLineUnderTheTab(const std::vector<ScreenItem>& items) {
    const auto at = [&](std::string_view name) {
        return std::ranges::find_if(items, [&](const ScreenItem& item) { return item.isNamed(name); });
    };
    const auto line = at("main_line"), tab = at("furniture_tab_main_btn");
    ASSERT_TRUE(line != items.end() && tab != items.end());
    EXPECT_LT(line, tab) << "the line is drawn over the tab";
}

// Taps the courier, then the button of its window; the "confirmcomplete" that the button sends.
std::optional<server::RecordedRequest> answerCourier(Player& player, journey::GameServer& server,
                                                     const ScreenItem& courier, const char* button) {
    player.tap(courier);
    player.expect(button);
    player.wait(1);
    // The courier's window, slid in: its cards stand inside it. It is shot beside the frames journey's screens.
    const auto items = player.list();
    // The caption of the earnings keeps the room of a name from its card's sides.
    const auto faults = journey::layoutFaults(items, {.frame = "Image_UI/phone/main_back.png",
                                                      .onCards = {{.picture = "earns", .card = "box_order", .room = 8}},
                                                      .lists = {{"box_order"}}});
    EXPECT_TRUE(faults.empty()) << button << journey::describeFaults(faults);
    expectCardEarningsApart(items);
    expectCardsWhole(items);
    expectIndicatorClear(items);
    expectLineUnderTheTab(items);
    const char* build = std::getenv("GLIMORA_BUILD_DIR");
    const auto folder = std::filesystem::path(build ? build : ".") / "frame-screenshots";
    std::filesystem::create_directories(folder);
    std::string name = std::string("courier-") + button;
    std::ranges::replace(name, ' ', '-');  // a script's file name has no blank
    player.screenshot(folder / (name + ".png"));
    player.tap(button);
    return server.waitForRequest("confirmcomplete");
}

TEST_F(OrdersJourney, AnOrderSentByTheFriendIsBroughtByACourierAndTakingItFillsTheHangers) {
    enterCleanShop();
    visitSari();
    player->openOrderPanel("Pesan");
    player->orderTheFirstLicence(OrderSize::Third);  // twelve hours
    const auto order = server.waitForRequest("saveorder");
    ASSERT_TRUE(order);
    int sets = 0;
    std::string licence;
    for (const auto& [key, value] : order->pairs) {
        if (key == "order_num") sets = std::stoi(value);
        if (key == "license_cd") licence = value;
    }
    ASSERT_GT(sets, 0);
    // The pieces of that licence on the player's hangers, as the server counts them.
    const auto piecesOnTheHangers = [&] {
        return server
            .queryInteger(
                "SELECT coalesce(sum(json_extract(s.value, '$[1]')), 0) FROM shops, "
                "json_each(shops.state, '$.stock') AS s WHERE " +
                std::string(journey::kPlayersShop) + " AND json_extract(s.value, '$[0]') = " + licence)
            .value_or(-1);
    };
    const std::int64_t before = piecesOnTheHangers();
    player->closeOrderNotice();

    // Half a day later the friend's clothes are done; back home a courier brings them.
    server.advanceClock(12 * 3600 + 60);
    player->tap("Image_UI_friend/btn_home.png");
    waitForTheShop();
    const auto courier = waitForCourier(*player, 110, 60);
    ASSERT_TRUE(courier) << "no courier waits in the shop";
    const auto taken = answerCourier(*player, server, *courier, "Terima semua");
    ASSERT_TRUE(taken);
    player->expect(kOrderButton);
    for (int i = 0; i < 50 && piecesOnTheHangers() != before + sets; ++i) player->wait(0.2);
    EXPECT_EQ(piecesOnTheHangers(), before + sets);
}

}  // namespace

// --- a received order sewn and sent ---

namespace {

TEST_F(OrdersJourney, AnAcceptedOrderIsSewnFromTheOrderTabAndSendingItDropsGoldAndExperience) {
    enterCleanShop([this] { keepOnlyTheFirstReceivedOrder(); });
    player->acceptTheFirstOrder();
    ASSERT_TRUE(server.waitForRequest("receiveorder"));
    player->closeOrderPanel();
    player->wait(1);

    ASSERT_TRUE(shopjourney::sewTheAcceptedOrders(*player));
    const auto made = server.waitForRequest("product");
    ASSERT_TRUE(made);
    EXPECT_NE(shopjourney::pairOf(*made, "orders").value_or("").find('['), std::string::npos);

    // Once it is made the pick-up courier waits in the shop.
    const auto courier = shopjourney::callThePickUpCourier(*player);
    ASSERT_TRUE(courier) << "no pick-up courier waits in the shop";
    const std::int64_t gold = account("gold");
    const std::int64_t reward =
        server
            .queryInteger(
                "SELECT sum(CAST(json_extract(o.value, '$.row[7]') AS INTEGER)) FROM shops, "
                "json_each(shops.state, '$.orders') AS o WHERE json_extract(o.value, '$.placed') = 0 AND "
                "json_extract(o.value, '$.row[1]') = '3' AND json_extract(o.value, '$.row[9]') = '0' AND " +
                std::string(journey::kPlayersShop))
            .value_or(0);
    ASSERT_GT(reward, 0);
    const auto sent = answerCourier(*player, server, *courier, "Kirim semua");
    ASSERT_TRUE(sent);
    EXPECT_EQ(shopjourney::pairOf(*sent, "type").value_or(""), "receive");
    // The pay drops where the courier stood, for the player to pick up, and the account has it.
    player->expect("Image_UI/phone/puls_gold.png");
    player->expect("Image_UI/phone/puls_xp.png");
    EXPECT_GE(account("gold"), gold + reward);
}

// The pick-up courier is called as soon as an order's sewing starts, so he can stand in the shop while the clothes
// are still being sewn: until they are made he is handed nothing, and once they are, he takes them as ever.
TEST_F(OrdersJourney, ThePickUpCourierIsHandedNothingWhileAnOrderIsSewnAndTakesItOnceItIsMade) {
    enterCleanShop([this] {
        // The first received order is left to accept, and a copy of it stands made already, so that its pick-up
        // courier waits in the shop before the sewing starts.
        keepOnlyTheFirstReceivedOrder();
        runOnServer(
            "UPDATE shops SET state = json_insert(state, '$.orders[#]', json_set(json_extract(state, '$.orders[0]'), "
            "'$.row[0]', 990, '$.row[1]', '3', '$.row[9]', '0')) "
            "WHERE " +
            std::string(journey::kPlayersShop));
    });
    // The received orders made and not yet sent off, as the server holds them.
    const auto unsent = [this] {
        return server
            .queryInteger(
                "SELECT count(*) FROM shops, json_each(shops.state, '$.orders') AS o WHERE "
                "json_extract(o.value, '$.placed') = 0 AND json_extract(o.value, '$.row[1]') = '3' AND "
                "json_extract(o.value, '$.row[9]') = '0' AND " +
                std::string(journey::kPlayersShop))
            .value_or(-1);
    };
    player->acceptTheFirstOrder();
    ASSERT_TRUE(server.waitForRequest("receiveorder"));
    player->closeOrderPanel();
    ASSERT_TRUE(waitForCourier(*player, 65, 40)) << "no pick-up courier comes for the order made before";

    ASSERT_TRUE(shopjourney::sewTheAcceptedOrders(*player));
    ASSERT_TRUE(server.waitForRequest("product"));
    EXPECT_EQ(unsent(), 2);

    // The clerk answers (125), sews (25) and shows the finished clothes (120) before sitting idle again.
    const auto sewing = [this] {
        for (const auto& person : shopjourney::peopleOn(player->list()))
            if (const int a = std::abs(person.animation); person.role == "sewer" && (a == 25 || a == 125 || a == 120))
                return true;
        return false;
    };
    player->wait(0.5);
    int taps = 0;
    for (; taps < 3 && sewing(); ++taps) {
        const auto courier = courierIn(player->list(), 65);
        ASSERT_TRUE(courier) << "the pick-up courier left while the order was sewn";
        player->tap(*courier);  // where no customer takes the tap in his place
        player->wait(1);
        EXPECT_FALSE(player->sees("Kirim semua")) << "the courier was handed the order before it was sewn";
    }
    ASSERT_GT(taps, 0) << "no clerk sews the order";
    EXPECT_TRUE(server.requestsOf("confirmcomplete").empty());
    EXPECT_EQ(unsent(), 2) << "the server paid for an order still being sewn";

    for (int i = 0; i < 40 && sewing(); ++i) player->wait(0.5);
    ASSERT_FALSE(sewing()) << "the order is never made";
    player->wait(1);
    const auto courier = courierIn(player->list(), 65);
    ASSERT_TRUE(courier) << "the pick-up courier left without the order";
    const std::int64_t gold = account("gold");
    const auto sent = shopjourney::answerCourier(*player, server, *courier, "Kirim semua");
    ASSERT_TRUE(sent);
    EXPECT_EQ(shopjourney::pairOf(*sent, "type").value_or(""), "receive");
    // Both orders go with him, and the server pays for them.
    EXPECT_EQ(unsent(), 0) << shopjourney::pairOf(*sent, "order_ids").value_or("");
    EXPECT_GT(account("gold"), gold);
}

}  // namespace
