// Clothing production as the player of a furnished shop meets it: learning a licence in the book, sewing pieces on
// a machine, and buying one of today's materials; each checked on screen and in the server's record of the shop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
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
    // Server options that change the furnished account this test starts with ("account city", "account level").
    virtual std::vector<std::pair<std::string, std::string>> accountOptions() const { return {}; }

    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
        {
            // The server's database is held until the transaction goes.
            auto transaction = server.database().begin();
            transaction.execute("UPDATE server_options SET value = 'established' WHERE name = 'account start'");
            for (const auto& [name, value] : accountOptions())
                transaction.execute(
                    "INSERT INTO server_options (name, value) VALUES (?1, ?2) "
                    "ON CONFLICT (name) DO UPDATE SET value = excluded.value",
                    name, value);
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
    bool ownsLicence(int licence) {
        return server
                   .queryInteger(
                       "SELECT count(*) FROM shops, json_each(json_extract(state, '$.licences')) "
                       "WHERE json_extract(value, '$[0]') = " +
                       std::to_string(licence))
                   .value_or(0) > 0;
    }
    std::int64_t levelOf(int licence) {
        return server
            .queryInteger(
                "SELECT json_extract(value, '$[1]') FROM shops, json_each(json_extract(state, '$.licences')) "
                "WHERE json_extract(value, '$[0]') = " +
                std::to_string(licence))
            .value_or(-1);
    }
    std::int64_t heldMaterial(int code) {
        return server
            .queryInteger(
                "SELECT json_extract(value, '$[1]') FROM shops, json_each(json_extract(state, '$.materials')) "
                "WHERE json_extract(value, '$[0]') = " +
                std::to_string(code))
            .value_or(0);
    }
    void setAccount(const std::string& field, std::int64_t value) {
        auto transaction = server.database().begin();
        transaction.execute("UPDATE shops SET state = json_set(state, '$." + field + "', " + std::to_string(value) +
                            ")");
        transaction.commit();
    }
    // The item of that name nearest to x (a card's own button among the buttons of the cards beside it).
    std::optional<ScreenItem> nearest(const std::string& name, float x) {
        std::optional<ScreenItem> best;
        for (const auto& item : named(name))
            if (!best || std::abs(item.centreX() - x) < std::abs(best->centreX() - x)) best = item;
        return best;
    }
    // Drags the licence book's list until the card of the licence is well on screen: towards the start first (or
    // the end), then back the other way. The card is known by its picture.
    std::optional<ScreenItem> findCard(int licence, bool endFirst = false) {
        char icon[16];
        std::snprintf(icon, sizeof icon, "lic_%03d", licence);
        for (int drag = 0; drag < 50; ++drag) {
            const auto card = player->find(icon);
            if (card && card->centreX() > 40 && card->centreX() < 440) return card;
            if (card)  // at an edge: a short drag brings it in
                card->centreX() <= 40 ? player->drag(200, 120, 350, 120) : player->drag(350, 120, 200, 120);
            else if ((drag < 25) != endFirst)
                player->drag(100, 120, 400, 120);
            else
                player->drag(400, 120, 100, 120);
            player->wait(1);
        }
        return std::nullopt;
    }
    // Taps "Konfirmasi" until the text shows (the level-up notices come one after the other).
    bool confirmUntil(const std::string& text) {
        for (int i = 0; i < 8; ++i) {
            if (player->sees(text)) return true;
            if (player->sees("Konfirmasi")) player->tap("Konfirmasi");
            player->wait(1.5);
        }
        return player->sees(text);
    }
    // Taps the machines until one whose clerk is ready opens the sewing panel.
    bool openSewing() {
        for (const auto& machine : named("Furniture100.png")) {
            if (machine.centreY() < 0 || machine.centreY() > 260) continue;
            player->tap(machine.centreX(), machine.centreY());
            player->wait(1);
            if (player->sees("sewing_title")) return true;
            if (player->sees("Konfirmasi")) player->tap("Konfirmasi");
        }
        return player->sees("sewing_title");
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
    // The learnt licence's card now shows its level gauge and the materials of its next level.
    const auto learnt = server.queryInteger(
        "SELECT json_extract(state, '$.licences[' || (json_array_length(json_extract(state, '$.licences')) - 1) || "
        "'][0]') FROM shops");
    ASSERT_TRUE(learnt);
    const auto card = findCard(int(*learnt));
    ASSERT_TRUE(card) << "the learnt licence " << *learnt << " is not in the book";
    for (const char* part : {"guage_back", "box_mtrl", "Upgrade"}) {
        const auto shown = nearest(part, card->centreX());
        EXPECT_TRUE(shown && std::abs(shown->centreX() - card->centreX()) < 70) << part;
    }
    // The book still answers: it closes.
    player->tap("btn_x");
    player->wait(1);
    EXPECT_FALSE(player->sees("license_title"));

    player->restartGame();
    player->expect("btn_menu");
    EXPECT_EQ(ownedLicences(), ownedBefore + 1);
    player->finish();
}

// Off until the furnished shop seats its sewing clerk at a machine: today every machine of it answers that it has
// no clerk (one-button notice 10), so the sewing panel is never reached from the map.
TEST_F(Production, DISABLED_SewingAtAMachineSpendsActionPointsAndFillsTheStock) {
    const auto apBefore = account("ap");
    ASSERT_TRUE(openSewing()) << "no machine opened the sewing panel";
    // The first card is the owned licence of the highest level, 29.
    const auto stockBefore = stockOf(29);
    player->tap("box_mishin");
    player->wait(0.5);
    player->expect("1 set");
    player->tap("1 set");
    player->wait(1);
    EXPECT_FALSE(player->sees("sewing_title")) << "the panel stays after a count was chosen";
    ASSERT_TRUE(server.waitForRequest("product", std::chrono::milliseconds(90'000)));
    EXPECT_LT(account("ap"), apBefore);
    player->wait(12);
    EXPECT_EQ(stockOf(29), stockBefore + 1);
    player->finish();
}

// A player with no action points left.
class OutOfActionPoints : public Production {
protected:
    std::vector<std::pair<std::string, std::string>> accountOptions() const override { return {{"account ap", "0"}}; }
};

// Off for the same reason as the sewing journey above.
TEST_F(OutOfActionPoints, DISABLED_SewingAsksToRefillTheActionPoints) {
    ASSERT_TRUE(openSewing());
    player->tap("box_mishin");
    player->wait(0.5);
    player->tap("1 set");
    player->expect("Kurang action point. Ingin isi ulang?");
    player->tap("Batal");
    player->wait(1);
    EXPECT_TRUE(server.requestsOf("product").empty());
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

TEST_F(Production, WithoutCashTodaysMaterialAsksToRefillAndTheShopStillCloses) {
    setAccount("cash", 0);
    openMenu("menu_1");
    player->expect("title_mtrl");
    player->tap("npc_box");
    player->expect("Beli");
    player->tap("Beli");
    player->expect("Kurang kancing. Ingin isi ulang?");
    EXPECT_EQ(account("cash"), 0);
    EXPECT_EQ(heldMaterial(1), 3) << "a refused purchase still gave the material";
    player->tap("Batal");
    player->wait(1);
    EXPECT_FALSE(player->sees("Kurang kancing. Ingin isi ulang?"));
    player->tap("btn_x");
    player->wait(1);
    EXPECT_FALSE(player->sees("title_mtrl"));
    player->finish();
}

TEST_F(Production, UpgradingToTheTopLevelGrantsTheItLicence) {
    // Licence 1 ("Celana santai biru", level 2 of 3) levels with materials 4, 13 and 21; the shop holds only 4.
    constexpr int kLicence = 1, kItLicence = 137;
    const auto heartsBefore = account("heart");
    const auto cashBefore = account("cash");
    openMenu("menu_3");
    player->expect("license_title");
    player->wait(1);
    const auto card = findCard(kLicence);
    ASSERT_TRUE(card) << "licence 1 is not in the book";
    auto upgrade = nearest("Upgrade", card->centreX());
    ASSERT_TRUE(upgrade);
    player->tap(upgrade->centreX(), upgrade->centreY());
    // The two missing materials are offered at five cash each.
    player->expect("Kurang bahan");
    player->wait(1);
    player->tap("Beli");
    ASSERT_TRUE(server.waitForRequest("mpurchase"));
    player->wait(2);
    EXPECT_EQ(account("cash"), cashBefore - 10);
    EXPECT_EQ(heldMaterial(13), 1);
    EXPECT_FALSE(player->sees("Kurang bahan"));

    const auto again = findCard(kLicence);
    ASSERT_TRUE(again);
    upgrade = nearest("Upgrade", again->centreX());
    ASSERT_TRUE(upgrade);
    player->tap(upgrade->centreX(), upgrade->centreY());
    player->expect("Selamat atas peraihan It Lisensi!");
    EXPECT_EQ(levelOf(kLicence), 3);
    EXPECT_TRUE(ownsLicence(kItLicence));
    EXPECT_EQ(account("heart"), heartsBefore - 1);
    EXPECT_EQ(heldMaterial(4), 2);
    EXPECT_EQ(heldMaterial(13), 0);
    player->wait(1);
    player->tap("Konfirmasi");
    player->wait(1);
    // At its top the card has no upgrade left.
    const auto top = findCard(kLicence);
    ASSERT_TRUE(top);
    const auto mark = nearest("max_lv", top->centreX());
    ASSERT_TRUE(mark);
    EXPECT_LT(std::abs(mark->centreX() - top->centreX()), 40);
    const auto button = nearest("Upgrade", top->centreX());
    EXPECT_TRUE(!button || std::abs(button->centreX() - top->centreX()) > 60);
    // The IT licence it granted is in the book now, on a card of its own.
    const auto granted = findCard(kItLicence, true);
    ASSERT_TRUE(granted) << "the granted IT licence is not in the book";
    const auto itCard = nearest("box_it", granted->centreX());
    EXPECT_TRUE(itCard && std::abs(itCard->centreX() - granted->centreX()) < 40);
    player->tap("btn_x");
    player->wait(1);
    EXPECT_FALSE(player->sees("license_title"));
    player->finish();
}

TEST_F(Production, AHiddenLicenceOfASetIsShownForOneCashAndThenLearntFromTheBook) {
    // The fifth set of the first city is licences 30 to 32, none of them owned by this shop.
    const auto cashBefore = account("cash");
    const auto goldBefore = account("gold");
    openMenu("menu_5");
    player->expect("collection_title");
    player->tap("thumb_0");
    player->expect("platform");
    player->wait(1);
    std::optional<ScreenItem> set;
    for (int drag = 0; drag < 4; ++drag) {
        set = player->find("Koleksi Klasik 1");
        if (set && set->centreX() > 20 && set->centreX() < 400) break;
        player->drag(400, 150, 200, 150);
        player->wait(1.5);
    }
    ASSERT_TRUE(set) << "the fifth set is not in the list";
    player->tap(set->centreX(), set->centreY());
    player->expect("Lihat dahulu");
    player->wait(1);
    const auto first = named("Lihat dahulu");
    ASSERT_EQ(first.size(), 3u) << "every licence of the set should be hidden";
    auto leftmost = first.front();
    for (const auto& item : first)
        if (item.centreX() < leftmost.centreX()) leftmost = item;
    player->tap(leftmost.centreX(), leftmost.centreY());
    player->expect("Ingin lihat dulu dengan kancing?");
    player->tap("Lihat dahulu");  // the question's own button lies on top
    ASSERT_TRUE(server.waitForRequest("addpreseelic"));
    ASSERT_TRUE(server.waitForRequest("getpreseelic"));
    player->wait(2);
    EXPECT_EQ(account("cash"), cashBefore - 1);
    ASSERT_TRUE(player->sees("Konfirmasi")) << "the preview was not announced";
    player->tap("Konfirmasi");
    player->wait(1);
    EXPECT_EQ(named("Lihat dahulu").size(), 2u);
    player->tap("Belajar");
    player->expect("license_title");
    player->wait(1);
    const auto card = findCard(30);
    ASSERT_TRUE(card) << "the book does not show licence 30";
    const auto learn = nearest("Belajar", card->centreX());
    ASSERT_TRUE(learn);
    player->tap(learn->centreX(), learn->centreY());
    player->expect("Tidak");
    player->tap("Ya");
    player->expect("Perolehan lisensi");
    ASSERT_TRUE(server.waitForRequest("addlicense"));
    EXPECT_TRUE(ownsLicence(30));
    EXPECT_EQ(account("gold"), goldBefore - 4780);
    player->wait(1);
    player->tap("Konfirmasi");
    player->wait(1);
    player->tap("btn_x");
    player->wait(1);
    EXPECT_FALSE(player->sees("license_title"));
    player->finish();
}

// A player of level 16 whose shop still stands in the first mall.
class FirstMall : public Production {
protected:
    std::vector<std::pair<std::string, std::string>> accountOptions() const override {
        return {{"account city", "0"}, {"account level", "16"}};
    }
};

TEST_F(FirstMall, ALicenceOfMallLuxuryIsLearntOnceTheShopHasMovedThere) {
    // Licence 33 ("Sweter kampus hitam") is of level 16: Mall Luxury's.
    constexpr int kLicence = 33;
    openMenu("menu_3");
    player->expect("license_title");
    player->wait(1);
    auto card = findCard(kLicence);
    ASSERT_TRUE(card);
    auto learn = nearest("Belajar", card->centreX());
    ASSERT_TRUE(learn);
    player->tap(learn->centreX(), learn->centreY());
    player->expect("Bisa dibeli jika pindah ke map Mall Luxury");
    EXPECT_TRUE(server.requestsOf("addlicense").empty());
    player->tap("Konfirmasi");
    player->wait(1);
    player->tap("btn_x");
    player->wait(1);
    ASSERT_FALSE(player->sees("license_title")) << "the book no longer closes after the mall notice";

    const auto goldBefore = account("gold");
    openMenu("menu_5");
    player->expect("collection_title");
    player->tap("thumb_1");
    player->expect("Ingin pindah ke Luxury Mall?");
    player->tap("Pindah");
    ASSERT_TRUE(server.waitForRequest("purchasecity"));
    player->wait(3);
    EXPECT_EQ(account("city"), 1);
    EXPECT_EQ(account("gold"), goldBefore - 10'000);
    // The shop is loaded again, now in Mall Luxury.
    player->expect("btn_menu");
    player->wait(3);
    if (player->sees(kDailyTitle)) {
        player->tap("Terima lain waktu");
        player->wait(1);
    }

    openMenu("menu_3");
    player->expect("license_title");
    player->wait(1);
    card = findCard(kLicence);
    ASSERT_TRUE(card);
    learn = nearest("Belajar", card->centreX());
    ASSERT_TRUE(learn);
    player->tap(learn->centreX(), learn->centreY());
    player->expect("Tidak");
    player->tap("Ya");
    player->expect("Perolehan lisensi");
    ASSERT_TRUE(server.waitForRequest("addlicense"));
    EXPECT_TRUE(ownsLicence(kLicence));
    player->wait(1);
    player->tap("Konfirmasi");
    player->wait(1);
    player->tap("btn_x");
    player->finish();
}

// A player a few points short of level 5 who owns licences 0 to 7.
class NearLevelFive : public Production {
protected:
    std::vector<std::pair<std::string, std::string>> accountOptions() const override {
        return {{"account level", "4"}, {"account exp", "3995"}, {"account licences", "8"}};
    }
};

TEST_F(NearLevelFive, TheBonusBookOffersOnlyTheNewLevelsFreeLicenceAndGivesItForNothing) {
    // Learning licence 8 (level 4, 12 experience) reaches level 5, whose one free licence is 10.
    openMenu("menu_3");
    player->expect("license_title");
    player->wait(1);
    player->tap("Belajar");
    player->expect("Tidak");
    player->tap("Ya");
    player->expect("Perolehan lisensi");
    ASSERT_TRUE(server.waitForRequest("addlicense"));
    EXPECT_EQ(account("level"), 5);
    player->wait(1);
    ASSERT_TRUE(confirmUntil("Bonus level up")) << "the level-up did not lead to the bonus book";
    player->wait(1);
    EXPECT_EQ(named("Belajar").size(), 1u) << "the bonus book offers more than level 5's free licence";
    const auto goldBefore = account("gold");
    const auto cashBefore = account("cash");
    player->tap("Belajar");
    player->expect("Tidak");
    player->tap("Ya");
    ASSERT_TRUE(server.waitForRequest("addlicense"));
    player->expect("Perolehan lisensi");
    EXPECT_TRUE(ownsLicence(10));
    EXPECT_EQ(account("gold"), goldBefore);
    EXPECT_EQ(account("cash"), cashBefore);
    player->wait(1);
    player->tap("Konfirmasi");
    player->wait(1.5);
    EXPECT_FALSE(player->sees("Bonus level up")) << "the bonus book stays after its licence was taken";
    EXPECT_FALSE(player->sees("license_title"));
    player->finish();
}

}  // namespace
