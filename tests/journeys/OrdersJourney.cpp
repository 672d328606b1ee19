// Orders and sales as the player meets them in an established shop: the hanger's stock sold at once, and the
// received orders answered from the HUD's order button.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/Database.h"
#include "support/GameServer.h"
#include "support/Player.h"

namespace {

using journey::GameServer;
using journey::Player;
using journey::ScreenItem;

constexpr const char* kLoadingScreen = "Image_UI/phone/loading.png";
constexpr const char* kOrderButton = "Image_UI_main/phone/order.png";
constexpr const char* kHanger = "Furniture5000A.png";  // a hanger with clothes on it
constexpr const char* kSaleDone = "Penjualan sudah selesai.";

class OrdersJourney : public ::testing::Test {
protected:
    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    }
    // The furnished shop, entered a second time so that it is clean: the first entry leaves it dusty after a day
    // away.
    void enterCleanShop(const std::function<void()>& beforeTheSecondEntry = {}) {
        {
            // The server has one connection: the transaction must be gone before the game asks anything.
            auto transaction = server.database().begin();
            transaction.execute("UPDATE server_options SET value = 'established' WHERE name = 'account start'");
            transaction.commit();
        }
        player = std::make_unique<Player>(
            server, journey::PlayerOptions{.shop = journey::Shop::Established, .allowMissingResources = true});
        waitForTheShop();
        ASSERT_TRUE(server.waitForRequest("visitterm"));
        if (beforeTheSecondEntry) beforeTheSecondEntry();
        player->restartGame();
        waitForTheShop();
    }
    // Until the loading screen has gone and the HUD has slid in.
    void waitForTheShop() {
        player->expect(kLoadingScreen);
        for (int step = 0; step < 600 && player->sees(kLoadingScreen); ++step) player->wait(0.1);
        player->wait(3);
    }
    std::int64_t account(const std::string& field) {
        return server.queryInteger("SELECT json_extract(state, '$." + field + "') FROM shops").value_or(-1);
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

    GameServer server;
    std::unique_ptr<Player> player;
};

TEST_F(OrdersJourney, SellingAHangersWholeStockPaysAtOnceAndTheCardGoes) {
    enterCleanShop();
    const std::int64_t cash = account("cash"), gold = account("gold"), exp = account("exp");
    const std::int64_t stocked = stockedLicences();
    player->tap(kHanger);
    player->expect("Jual sekarang");
    player->wait(1);
    const std::string sold = firstCardName();
    ASSERT_FALSE(sold.empty());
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
    player->tap(kOrderButton);
    player->expect("Tolak");
    player->wait(1);  // the panel slides in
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
    player->tap(462, 302);  // the close button
    player->expect(kOrderButton);
}

TEST_F(OrdersJourney, AnOrderOfALicenceNotLearnedLeadsToTheLicenceBook) {
    enterCleanShop([this] {
        // The first received order is of licence 0, which the shop then no longer has.
        auto transaction = server.database().begin();
        transaction.execute("UPDATE shops SET state = json_remove(state, '$.licences[0]')");
        transaction.commit();
    });
    player->tap(kOrderButton);
    player->expect("Perlu belajar lisensi!");
    player->wait(1);  // the panel slides in
    player->tap("Pindah lisensi yang bersangkutan");
    player->expect("Image_UI_license/phone/license_title.png");
}

TEST_F(OrdersJourney, AnOrderPlacedWhileVisitingAFriendIsSentAndCountsDownInTheOverview) {
    enterCleanShop();
    player->tap("Image_UI_main/phone/btn_friend.png");
    player->wait(2);
    player->tap("Sari");
    player->expect("Image_UI_friend/btn_home.png");
    player->wait(3);
    player->tap(kOrderButton);
    player->expect("Pesan");
    player->wait(1);       // the panel slides in
    player->tap(110, 90);  // the third size of the first licence
    player->wait(1);
    player->tap(83, 30);  // and its "Pesan"
    player->expect("Konfirmasi");
    player->wait(1);
    player->tap("Konfirmasi");
    const auto order = server.waitForRequest("saveorder");
    ASSERT_TRUE(order);
    std::string type;
    for (const auto& [key, value] : order->pairs)
        if (key == "order_type") type = value;
    EXPECT_EQ(type, "3");
    player->expect("Pendaftaran pemesanan sudah berhasil!");

    // The friend sends it at once; its twelve hours count down in the overview.
    player->wait(2);
    player->tap("Image_UI/phone/btn_pink.png");  // the popup's button, drawn over everything
    player->wait(1);
    player->tap(kOrderButton);
    player->expect("Pesan");
    player->wait(1);
    player->tap("Image_UI_order/order_sub_06.png");
    player->wait(2);
    bool counting = false;
    for (const ScreenItem& item : player->list())
        if (item.kind == journey::kLabelKind && item.text.rfind("Sisa 11jam 5", 0) == 0) counting = true;
    EXPECT_TRUE(counting);
}

}  // namespace
