// Clothing production as the player of a furnished shop meets it: learning a licence in the book, sewing pieces on
// a machine, and buying one of today's materials; each checked on screen and in the server's record of the shop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "ShopJourneySupport.h"
#include "server/Database.h"
#include "support/GameServer.h"
#include "support/Player.h"

namespace {

using journey::GameServer;
using journey::kDailyTitle;
using journey::Player;
using journey::ScreenItem;

class Production : public ::testing::Test {
protected:
    // Server options that change the furnished account this test starts with ("account city", "account level").
    virtual std::vector<std::pair<std::string, std::string>> accountOptions() const { return {}; }

    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
        server.setOption("account start", "established");
        for (const auto& [name, value] : accountOptions()) server.setOption(name, value);
        player = std::make_unique<Player>(
            server, journey::PlayerOptions{.shop = journey::Shop::Established, .allowMissingResources = true});
        player->expect("btn_menu");
        // The day's attendance card comes first, once the server has answered the day's count (which takes the
        // server's time, not the game's).
        player->expect(kDailyTitle);
        putOffTheDailyCard();
    }
    // The attendance card, put off for later.
    void putOffTheDailyCard() {
        player->tap("Terima lain waktu");
        player->wait(1);
    }
    // Signs in again: the day's count is asked once the shop plays, and its card comes again; it is put off.
    void signInAgain() {
        const auto countsBefore = server.requestsOf("dailycnt").size();
        player->restartGame();
        player->expect("btn_menu");
        shopjourney::playUntil(*player, [&] { return server.requestsOf("dailycnt").size() > countsBefore; });
        putOffTheDailyCardIfItComes();
    }
    // After the shop loads again the card may come again.
    void putOffTheDailyCardIfItComes() {
        player->wait(3);
        if (player->sees(kDailyTitle)) putOffTheDailyCard();
    }
    std::int64_t account(const std::string& field) {
        return server.queryInteger("SELECT json_extract(state, '$." + field + "') FROM shops").value_or(-1);
    }
    std::int64_t ownedLicences() {
        return server.queryInteger("SELECT json_array_length(json_extract(state, '$.licences')) FROM shops")
            .value_or(-1);
    }
    // What `select` answers of the entries of a list of the shop's state ([code, count or level, ...]) whose
    // first field is `code`.
    std::optional<std::int64_t> ofEntries(const std::string& select, const char* list, int code) {
        return server.queryInteger("SELECT " + select + " FROM shops, json_each(json_extract(state, '$." + list +
                                   "')) WHERE json_extract(value, '$[0]') = " + std::to_string(code));
    }
    static constexpr const char* kSecondField = "json_extract(value, '$[1]')";
    std::int64_t totalStock() {
        return server
            .queryInteger(
                "SELECT sum(json_extract(value, '$[1]')) FROM shops, json_each(json_extract(state, "
                "'$.stock')) WHERE " +
                std::string(journey::kPlayersShop))
            .value_or(0);
    }
    // The pieces customers bought since the recorder was cleared: "licence^count" pairs of the reported sales.
    int piecesSold() {
        static const std::regex kSale{R"((\d+)\^(\d+))"};
        int pieces = 0;
        for (const auto& request : server.requestsOf("saveactivity")) {
            const std::string text = shopjourney::pairOf(request, "sales").value_or("");
            for (auto m = std::sregex_iterator(text.begin(), text.end(), kSale); m != std::sregex_iterator(); ++m)
                pieces += std::stoi((*m)[2]);
        }
        return pieces;
    }
    std::vector<ScreenItem> named(const std::string& name) {
        std::vector<ScreenItem> out;
        for (const auto& item : player->list())
            if (item.isNamed(name)) out.push_back(item);
        return out;
    }
    bool ownsLicence(int licence) { return ofEntries("count(*)", "licences", licence).value_or(0) > 0; }
    std::int64_t levelOf(int licence) { return ofEntries(kSecondField, "licences", licence).value_or(-1); }
    std::int64_t heldMaterial(int code) { return ofEntries(kSecondField, "materials", code).value_or(0); }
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
    void openMenu(const char* button) {
        player->tap("btn_menu");
        player->wait(0.5);
        player->tap(button);
        player->wait(1);
    }
    void openLicenceBook() {
        openMenu("menu_3");
        player->expect("license_title");
        player->wait(1);
    }
    // The collection book at the sets of the first city.
    void openFirstCitysSets() {
        openMenu("menu_5");
        player->expect("collection_title");
        player->tap("thumb_0");
        player->expect("platform");
        player->wait(1);
    }
    // In the material shop: today's material, bought for cash.
    void buyTodaysMaterial() {
        openMenu("menu_1");
        player->expect("title_mtrl");
        player->tap("npc_box");
        player->expect("Beli");
        player->tap("Beli");
    }
    // Taps the button of that name on the card (the licence book's "Belajar" and "Upgrade").
    ::testing::AssertionResult tapOnCard(const std::string& button, const ScreenItem& card) {
        const auto shown = nearest(button, card.centreX());
        if (!shown) return ::testing::AssertionFailure() << "no " << button << " on the card";
        player->tap(shown->centreX(), shown->centreY());
        return ::testing::AssertionSuccess();
    }
    // After a tap on "Belajar": yes to the question, and the licence is learnt on the server.
    ::testing::AssertionResult learnsOnYes() {
        player->expect("Tidak");
        player->tap("Ya");
        player->expect("Perolehan lisensi");
        if (!server.waitForRequest("addlicense")) return ::testing::AssertionFailure() << "no addlicense was sent";
        return ::testing::AssertionSuccess();
    }
    // A notice confirmed once it has come in.
    void confirm(double settle = 1) {
        player->wait(1);
        player->tap("Konfirmasi");
        player->wait(settle);
    }
    // The open window closed by its "btn_x": whether its title has gone.
    bool closes(const char* title) {
        player->tap("btn_x");
        player->wait(1);
        return !player->sees(title);
    }

    GameServer server;
    std::unique_ptr<Player> player;
};

TEST_F(Production, LearningAGoldLicenceAsksPaysAndKeepsItAfterSigningInAgain) {
    const auto goldBefore = account("gold");
    const auto ownedBefore = ownedLicences();
    openLicenceBook();
    player->tap("Belajar");
    ASSERT_TRUE(learnsOnYes());
    EXPECT_LT(account("gold"), goldBefore);
    EXPECT_EQ(ownedLicences(), ownedBefore + 1);
    confirm();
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
    EXPECT_TRUE(closes("license_title"));

    signInAgain();
    EXPECT_EQ(ownedLicences(), ownedBefore + 1);
    // After the new sign-in it can be sewn: the highest licence owned, it is the sewing panel's first card.
    ASSERT_TRUE(shopjourney::openSewing(*player)) << "no machine opened the sewing panel";
    char icon[16];
    std::snprintf(icon, sizeof icon, "lic_%03d", int(*learnt));
    EXPECT_TRUE(player->sees(icon)) << "the learnt licence is not in the sewing panel";
    EXPECT_TRUE(closes("sewing_title"));
    player->finish();
}

TEST_F(Production, SewingAtAMachineSpendsActionPointsAndFillsTheStock) {
    const auto apBefore = account("ap");
    ASSERT_TRUE(shopjourney::openSewing(*player)) << "no machine opened the sewing panel";
    server.recorder().clear();
    const auto stockBefore = totalStock();
    player->tap("box_mishin");
    player->expect("1 set");
    player->wait(1);
    player->tap("1 set");
    player->wait(1);
    EXPECT_FALSE(player->sees("sewing_title")) << "the panel stays after a count was chosen";
    // The game's clock runs while it plays its script, so the wait is played too.
    for (int i = 0; i < 60 && server.requestsOf("product").empty(); ++i) player->wait(0.5);
    const auto reports = server.requestsOf("product");
    ASSERT_FALSE(reports.empty()) << "the piece was never reported";
    const std::string made = shopjourney::pairOf(reports.front(), "orders").value_or("");
    EXPECT_TRUE(std::regex_search(made, std::regex(R"re(\[\s*"-1"\s*,\s*"\d+"\s*,\s*"1"\s*\])re"))) << made;
    EXPECT_LT(account("ap"), apBefore);
    // The piece joins the stock, less what customers bought meanwhile.
    bool stocked = false;
    for (int i = 0; i < 40 && !stocked; ++i) {
        stocked = totalStock() == stockBefore + 1 - piecesSold();
        if (!stocked) player->wait(0.5);
    }
    EXPECT_TRUE(stocked) << "the piece never reached the stock";
    player->finish();
}

TEST_F(Production, TodaysMaterialCostsThreeCashAndIsThenHeld) {
    const auto cashBefore = account("cash");
    buyTodaysMaterial();
    player->expect("Pembelian item bahan selesai.");
    EXPECT_EQ(account("cash"), cashBefore - 3);
    player->tap("Konfirmasi");
    player->wait(0.5);
    player->tap("mtrl_tab_main_03");
    player->wait(0.5);
    EXPECT_TRUE(player->sees("4 buah")) << "today's first material is not counted in the inventory";
    EXPECT_TRUE(closes("title_mtrl"));
    player->finish();
}

TEST_F(Production, ACompleteCollectionSetGivesItsRewardOnceAndIsThenShownCompleted) {
    // The first set of the first city is licences 0 to 3, all owned by this shop.
    openFirstCitysSets();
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
    EXPECT_TRUE(closes("collection_title"));
    player->finish();
}

TEST_F(Production, AnUpgradeBuysWhatIsMissingThenTakesAHeartAndTheMaterials) {
    const auto heartsBefore = account("heart");
    const auto cashBefore = account("cash");
    openLicenceBook();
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
    EXPECT_TRUE(closes("license_title"));
    player->finish();
}

TEST_F(Production, WithoutCashTodaysMaterialAsksToRefillAndTheShopStillCloses) {
    setAccount("cash", 0);
    buyTodaysMaterial();
    player->expect("Kurang kancing. Ingin isi ulang?");
    EXPECT_EQ(account("cash"), 0);
    EXPECT_EQ(heldMaterial(1), 3) << "a refused purchase still gave the material";
    player->tap("Batal");
    player->wait(1);
    EXPECT_FALSE(player->sees("Kurang kancing. Ingin isi ulang?"));
    EXPECT_TRUE(closes("title_mtrl"));
    player->finish();
}

TEST_F(Production, UpgradingToTheTopLevelGrantsTheItLicence) {
    // Licence 1 ("Celana santai biru", level 2 of 3) levels with materials 4, 13 and 21; the shop holds only 4.
    constexpr int kLicence = 1, kItLicence = 137;
    const auto heartsBefore = account("heart");
    const auto cashBefore = account("cash");
    openLicenceBook();
    const auto card = findCard(kLicence);
    ASSERT_TRUE(card) << "licence 1 is not in the book";
    ASSERT_TRUE(tapOnCard("Upgrade", *card));
    // The two missing materials are offered at five cash each.
    player->expect("Kurang bahan");
    player->wait(1);
    const auto inPopup = [&](const std::string& text) {
        int count = 0;
        for (const auto& item : named(text))
            count += item.kind == journey::kLabelKind && item.centreX() > 105 && item.centreX() < 375;
        return count;
    };
    EXPECT_EQ(inPopup("5"), 2) << "each missing material is offered at five cash";
    EXPECT_EQ(inPopup("10"), 1) << "the total is not shown";
    player->tap("Beli");
    ASSERT_TRUE(server.waitForRequest("mpurchase"));
    player->wait(2);
    EXPECT_EQ(account("cash"), cashBefore - 10);
    EXPECT_EQ(heldMaterial(13), 1);
    EXPECT_FALSE(player->sees("Kurang bahan"));

    const auto again = findCard(kLicence);
    ASSERT_TRUE(again);
    ASSERT_TRUE(tapOnCard("Upgrade", *again));
    player->expect("Selamat atas peraihan It Lisensi!");
    EXPECT_EQ(levelOf(kLicence), 3);
    EXPECT_TRUE(ownsLicence(kItLicence));
    EXPECT_EQ(account("heart"), heartsBefore - 1);
    EXPECT_EQ(heldMaterial(4), 2);
    EXPECT_EQ(heldMaterial(13), 0);
    confirm();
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
    ASSERT_TRUE(closes("license_title"));
    // ... and it can be sewn: the sewing panel lists it under the IT tab.
    ASSERT_TRUE(shopjourney::openSewing(*player)) << "no machine opened the sewing panel";
    player->tap("mannequin_tab06");
    player->wait(1);
    EXPECT_TRUE(player->sees("lic_137")) << "the IT licence is not under the sewing panel's IT tab";
    EXPECT_TRUE(closes("sewing_title"));
    player->finish();
}

TEST_F(Production, AHiddenLicenceOfASetIsShownForOneCashAndThenLearntFromTheBook) {
    // The fifth set of the first city is licences 30 to 32, none of them owned by this shop.
    const auto cashBefore = account("cash");
    const auto goldBefore = account("gold");
    openFirstCitysSets();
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
    ASSERT_TRUE(tapOnCard("Belajar", *card));
    ASSERT_TRUE(learnsOnYes());
    EXPECT_TRUE(ownsLicence(30));
    EXPECT_EQ(account("gold"), goldBefore - 4780);
    confirm();
    EXPECT_TRUE(closes("license_title"));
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
    openLicenceBook();
    auto card = findCard(kLicence);
    ASSERT_TRUE(card);
    ASSERT_TRUE(tapOnCard("Belajar", *card));
    player->expect("Bisa dibeli jika pindah ke map Mall Luxury");
    EXPECT_TRUE(server.requestsOf("addlicense").empty());
    player->tap("Konfirmasi");
    player->wait(1);
    ASSERT_TRUE(closes("license_title")) << "the book no longer closes after the mall notice";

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
    putOffTheDailyCardIfItComes();

    openLicenceBook();
    card = findCard(kLicence);
    ASSERT_TRUE(card);
    ASSERT_TRUE(tapOnCard("Belajar", *card));
    ASSERT_TRUE(learnsOnYes());
    EXPECT_TRUE(ownsLicence(kLicence));
    confirm();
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
    openLicenceBook();
    player->tap("Belajar");
    ASSERT_TRUE(learnsOnYes());
    EXPECT_EQ(account("level"), 5);
    player->wait(1);
    ASSERT_TRUE(confirmUntil("Bonus level up")) << "the level-up did not lead to the bonus book";
    player->wait(1);
    EXPECT_EQ(named("Belajar").size(), 1u) << "the bonus book offers more than level 5's free licence";
    const auto goldBefore = account("gold");
    const auto cashBefore = account("cash");
    player->tap("Belajar");
    ASSERT_TRUE(learnsOnYes());
    EXPECT_TRUE(ownsLicence(10));
    EXPECT_EQ(account("gold"), goldBefore);
    EXPECT_EQ(account("cash"), cashBefore);
    confirm(1.5);
    EXPECT_FALSE(player->sees("Bonus level up")) << "the bonus book stays after its licence was taken";
    EXPECT_FALSE(player->sees("license_title"));
    player->finish();
}

}  // namespace
