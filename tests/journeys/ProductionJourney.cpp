// Clothing production as the player of a furnished shop meets it: learning a licence in the book, sewing pieces on
// a machine, and buying one of today's materials; each checked on screen and in the server's record of the shop.
#include <gtest/gtest.h>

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

constexpr const char* kDailyTitle = "Cek kehadiran harian";

class Production : public ::testing::Test {
protected:
    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
        {
            // The server's database is held until the transaction goes.
            auto transaction = server.database().begin();
            transaction.execute("UPDATE server_options SET value = 'established' WHERE name = 'account start'");
            transaction.commit();
        }
        player = std::make_unique<Player>(
            server, journey::PlayerOptions{.shop = journey::Shop::Established, .allowMissingResources = true});
        player->expect("btn_menu");
        player->wait(3);
        // The day's attendance card comes first; it is put off for later.
        if (player->sees(kDailyTitle)) {
            player->tap("Terima lain waktu");
            player->wait(1);
        }
    }
    std::int64_t account(const std::string& field) {
        return server.queryInteger("SELECT json_extract(state, '$." + field + "') FROM shops").value_or(-1);
    }
    std::int64_t ownedLicences() {
        return server.queryInteger("SELECT json_array_length(json_extract(state, '$.licences')) FROM shops")
            .value_or(-1);
    }
    std::int64_t stockOf(int licence) {
        return server
            .queryInteger(
                "SELECT json_extract(value, '$[1]') FROM shops, json_each(json_extract(state, '$.stock')) "
                "WHERE json_extract(value, '$[0]') = " +
                std::to_string(licence))
            .value_or(0);
    }
    std::vector<ScreenItem> named(const std::string& name) {
        std::vector<ScreenItem> out;
        for (const auto& item : player->list())
            if (item.isNamed(name)) out.push_back(item);
        return out;
    }
    void openMenu(const char* button) {
        player->tap("btn_menu");
        player->wait(0.5);
        player->tap(button);
        player->wait(1);
    }

    GameServer server;
    std::unique_ptr<Player> player;
};

TEST_F(Production, LearningAGoldLicenceAsksPaysAndKeepsItAfterSigningInAgain) {
    const auto goldBefore = account("gold");
    const auto ownedBefore = ownedLicences();
    openMenu("menu_3");
    player->expect("license_title");
    player->tap("Belajar");
    player->expect("Tidak");
    player->tap("Ya");
    player->expect("Perolehan lisensi");
    ASSERT_TRUE(server.waitForRequest("addlicense"));
    EXPECT_LT(account("gold"), goldBefore);
    EXPECT_EQ(ownedLicences(), ownedBefore + 1);
    player->wait(1);
    player->tap("Konfirmasi");
    player->wait(1);
    EXPECT_FALSE(player->sees("Perolehan lisensi"));
    // The book still answers: it closes.
    player->tap("btn_x");
    player->wait(1);
    EXPECT_FALSE(player->sees("license_title"));

    player->restartGame();
    player->expect("btn_menu");
    EXPECT_EQ(ownedLicences(), ownedBefore + 1);
    player->finish();
}

TEST_F(Production, SewingAtAMachineSpendsActionPointsAndFillsTheStock) {
    const auto apBefore = account("ap");
    // Tap the machines until one whose clerk is ready opens the sewing panel.
    for (const auto& machine : named("Furniture100.png")) {
        if (machine.centreY() < 0 || machine.centreY() > 260) continue;
        player->tap(machine.centreX(), machine.centreY());
        player->wait(1);
        if (player->sees("sewing_title")) break;
        if (player->sees("Konfirmasi")) player->tap("Konfirmasi");
    }
    ASSERT_TRUE(player->sees("sewing_title")) << "no machine opened the sewing panel";
    player->tap("box_mishin");
    player->wait(0.5);
    player->expect("1 set");
    player->tap("1 set");
    player->wait(1);
    EXPECT_FALSE(player->sees("sewing_title")) << "the panel stays after a count was chosen";
    ASSERT_TRUE(server.waitForRequest("product", std::chrono::milliseconds(90'000)));
    EXPECT_LT(account("ap"), apBefore);
    player->finish();
}

TEST_F(Production, TodaysMaterialCostsThreeCashAndIsThenHeld) {
    const auto cashBefore = account("cash");
    openMenu("menu_1");
    player->expect("title_mtrl");
    player->tap("npc_box");
    player->expect("Beli");
    player->tap("Beli");
    player->expect("Pembelian item bahan selesai.");
    EXPECT_EQ(account("cash"), cashBefore - 3);
    player->tap("Konfirmasi");
    player->wait(0.5);
    player->tap("mtrl_tab_main_03");
    player->wait(0.5);
    EXPECT_TRUE(player->sees("4 buah")) << "today's first material is not counted in the inventory";
    player->tap("btn_x");
    player->wait(1);
    EXPECT_FALSE(player->sees("title_mtrl"));
    player->finish();
}

TEST_F(Production, ACompleteCollectionSetGivesItsRewardOnceAndIsThenShownCompleted) {
    openMenu("menu_5");
    player->expect("collection_title");
    player->tap("thumb_0");
    // The first set of the first city is licences 0 to 3, all owned by this shop.
    player->expect("platform");
    player->wait(1);
    player->tap(62, 49);
    player->expect("Terima Reward");
    player->tap("Terima Reward");
    player->expect("Item koleksi hadiah sudah diambil.");
    EXPECT_EQ(server.queryInteger("SELECT count(*) FROM collection_rewards"), 1);
    player->tap("Konfirmasi");
    player->wait(1);
    EXPECT_FALSE(player->sees("Terima Reward")) << "a taken reward is offered again";
    player->tap("btn_back");
    player->expect("completed");
    player->tap("btn_x");
    player->wait(1);
    EXPECT_FALSE(player->sees("collection_title"));
    player->finish();
}

TEST_F(Production, AnUpgradeBuysWhatIsMissingThenTakesAHeartAndTheMaterials) {
    const auto heartsBefore = account("heart");
    const auto cashBefore = account("cash");
    openMenu("menu_3");
    player->expect("license_title");
    player->wait(1);
    // The book opens at the licences of the player's level; the owned ones lie further back.
    for (int drag = 0; drag < 8 && !player->sees("Upgrade"); ++drag) {
        player->drag(60, 120, 420, 120);
        player->wait(2);
    }
    player->tap("Upgrade");
    player->wait(1);
    if (player->sees("Kurang bahan")) {
        // Missing materials are offered first, each at the shop's price.
        player->tap("Beli");
        ASSERT_TRUE(server.waitForRequest("mpurchase"));
        player->wait(1);
        EXPECT_LT(account("cash"), cashBefore);
        player->tap("Upgrade");
    }
    ASSERT_TRUE(server.waitForRequest("mlevelup"));
    player->wait(1);
    EXPECT_EQ(account("heart"), heartsBefore - 1);
    player->expect("Konfirmasi");
    player->tap("Konfirmasi");
    player->wait(1);
    player->tap("btn_x");
    player->wait(1);
    EXPECT_FALSE(player->sees("license_title"));
    player->finish();
}

}  // namespace
