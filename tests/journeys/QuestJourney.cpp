// Quests as a player meets them at level 4 and after: the story buttons of the quest column with their bubbles,
// the talk before a new quest and its window, finishing a condition for cash, collecting the reward and the next
// quest of the line, the episode page, the column's pages and a shortcut; and what the server keeps of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/Database.h"
#include "support/GameServer.h"
#include "support/Player.h"

namespace {

using journey::GameServer;
using journey::Player;

constexpr const char* kLoadingScreen = "Image_UI/phone/loading.png";
constexpr const char* kServerLost = "Sambungan ke server game terputus. Masuk ke layar log in.";
constexpr const char* kPlayersShop = "user_id = (SELECT min(user_id) FROM accounts)";

class QuestJourney : public ::testing::Test {
protected:
    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    }
    // The furnished shop, at the level and with the purse the options give ("account level", "account cash").
    void start(const std::vector<std::pair<std::string, std::string>>& options) {
        {
            auto transaction = server.database().begin();
            transaction.execute("UPDATE server_options SET value = 'established' WHERE name = 'account start'");
            for (const auto& [name, value] : options)
                transaction.execute("INSERT OR REPLACE INTO server_options (name, value) VALUES (?1, ?2)", name, value);
            transaction.commit();
        }
        player = std::make_unique<Player>(
            server, journey::PlayerOptions{.shop = journey::Shop::Established, .allowMissingResources = true});
        waitForShop();
    }
    // Until the loading screen has gone. The day's first sign-in brings the attendance card, which is put off.
    void waitForShop(bool firstOfTheDay = true) {
        player->expect("btn_menu");
        for (int step = 0; step < 600 && player->sees(kLoadingScreen); ++step) player->wait(0.1);
        if (firstOfTheDay) player->tap("Terima lain waktu");
        player->wait(2);
    }

    // A column of the slot's record on the server; -1 without one.
    std::int64_t quest(int slot, const std::string& column) {
        return server.queryInteger("SELECT " + column + " FROM quest_slots WHERE slot = " + std::to_string(slot))
            .value_or(-1);
    }
    std::int64_t account(const std::string& field) {
        return server.queryInteger("SELECT json_extract(state, '$." + field + "') FROM shops WHERE " + kPlayersShop)
            .value_or(-1);
    }
    std::size_t updatesSent() { return server.requestsOf("qupdate").size() + server.requestsOf("qupdatem").size(); }

    // The talk before a new quest: each of the four speakers in turn, a line shown whole by one tap and left by the
    // next; the quest window follows.
    void listenToTheTalk(const std::vector<std::string>& speakers) {
        for (const auto& speaker : speakers) {
            player->expect(speaker);
            player->wait(3);
            player->tap(240, 160);
        }
        player->expect("Terima Reward");
    }

    // Taps the picture place of the episode page's quest n (0 to 2), which stand left to right.
    void tapEpisodePicture(std::size_t n) {
        player->expect("questepisode_bg.png");
        player->wait(1);
        std::vector<journey::ScreenItem> places;
        for (const auto& item : player->list())
            if (item.isNamed("questepisode_bg.png")) places.push_back(item);
        std::sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        ASSERT_GT(places.size(), n);
        player->tap(places[n].centreX(), places[n].centreY());
    }
    // Whether the named item is shown on the screen rather than beside it.
    bool onScreen(const char* name) {
        const auto item = player->find(name);
        return item && item->x >= 0 && item->x < 480;
    }
    std::size_t countOf(const std::string& name) {
        std::size_t n = 0;
        for (const auto& item : player->list()) n += item.text.find(name) != std::string::npos;
        return n;
    }

    // Taps each piece of dirt until none is left; a tap taken while a request is out is tried again.
    void sweepTheDust() {
        auto dirt = [&] {
            std::vector<journey::ScreenItem> found;
            for (const auto& item : player->list())
                for (const char* kind : {"Image_UI_clean/dust_", "Image_UI_clean/stain_", "Image_UI_clean/water_"})
                    if (item.text.find(kind) != std::string::npos) found.push_back(item);
            return found;
        };
        auto left = dirt();
        ASSERT_FALSE(left.empty()) << "the shop was left a day ago, and should be dusty";
        for (int round = 0; round < 30 && !left.empty(); ++round) {
            player->tap(left.front().centreX(), left.front().centreY());
            player->wait(2);
            left = dirt();
        }
        ASSERT_TRUE(left.empty()) << left.size() << " pieces of dirt are left";
    }

    // The game server goes away for a moment: its popup leads to the title, which signs in again once it is back.
    void returnToTheTitleAndBack() {
        server.local().stop();
        for (int waited = 0; waited < 120 && !player->sees(kServerLost); ++waited) player->wait(1);
        ASSERT_TRUE(player->sees(kServerLost)) << "the lost server was not noticed";
        player->tap("Konfirmasi");
        player->wait(3);
        server.local().start();
        for (int step = 0; step < 120 && !player->sees("btn_menu"); ++step) {
            player->wait(1);
            if (player->sees("Konfirmasi")) player->tap("Konfirmasi");
        }
        waitForShop(false);
    }

    GameServer server;
    std::unique_ptr<Player> player;
};

TEST_F(QuestJourney, TheStoryButtonsComeWithNewBubblesAndATalkLeadsToTheWindowAfterWhichTheQuestCounts) {
    start({{"account level", "4"}, {"account cash", "2"}});
    // One new quest a step: the three story lines within seconds, each as new, and each sent as unread.
    player->expect("icon_story1.png");
    player->expect("icon_story2.png");
    player->expect("icon_story3.png");
    EXPECT_TRUE(player->sees("quest_bubble_newquest.png"));
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(quest(slot, "number"), 1) << "slot " << slot;
        EXPECT_EQ(quest(slot, "read"), 0) << "slot " << slot;
    }

    // The second line opens on its episode page; the reached quest's picture opens its talk.
    player->tap("icon_story2.png");
    tapEpisodePicture(0);
    listenToTheTalk({"Dimas", "Laras", "Dimas", "Laras"});
    EXPECT_TRUE(player->sees("Toko yang bersih"));

    // Three cash to finish it at once, and only two in the purse: the refill question, and nothing goes out.
    const auto sent = updatesSent();
    player->tap("Selesai");
    player->expect("Kurang kancing. Ingin isi ulang?");
    player->tap("Batal");
    player->wait(1);
    EXPECT_EQ(updatesSent(), sent);
    EXPECT_EQ(account("cash"), 2);
    EXPECT_EQ(quest(2, "count1"), 0);

    // Closed, the quest is read; from then on it counts: the day's dust swept away cleans the shop.
    player->tap("btn_close.png");
    player->wait(2);
    EXPECT_FALSE(player->sees("Terima Reward"));
    EXPECT_EQ(quest(2, "read"), 1);
    sweepTheDust();
    for (int waited = 0; waited < 20 && quest(2, "count1") != 1; ++waited) player->wait(0.5);
    EXPECT_EQ(quest(2, "count1"), 1);
    player->finish();
}

TEST_F(QuestJourney, AConditionFinishedForCashIsPaidOnceAndTheCollectedRewardBringsTheNextQuestForGood) {
    start({{"account level", "4"}});
    player->expect("icon_story2.png");
    const auto cash = account("cash"), gold = account("gold");
    player->tap("icon_story2.png");
    tapEpisodePicture(0);
    listenToTheTalk({"Dimas", "Laras", "Dimas", "Laras"});

    // Three cash finish the condition: the stamp shows, the price is taken once, and the reward may be collected.
    player->tap("Selesai");
    player->expect("stamp_done.png");
    player->wait(2);
    EXPECT_EQ(account("cash"), cash - 3);
    EXPECT_EQ(quest(2, "count1"), 1);
    EXPECT_TRUE(player->sees("btn_reward.png"));
    player->tap("Terima Reward");
    player->expect("Quest selesai");
    player->tap("Konfirmasi");

    // The 300 gold are credited once, and the line's second quest takes the slot, new.
    for (int waited = 0; waited < 20 && quest(2, "number") != 2; ++waited) player->wait(0.5);
    EXPECT_EQ(quest(2, "number"), 2);
    EXPECT_EQ(quest(2, "read"), 0);
    EXPECT_EQ(account("gold"), gold + 300);
    EXPECT_EQ(account("cash"), cash - 3);
    player->expect("icon_story2.png");

    // The episode page of the second quest: two pictures reached, the first quest stamped done.
    player->wait(2);
    player->tap("icon_story2.png");
    player->expect("questepisode_bg.png");
    player->wait(1);
    EXPECT_EQ(countOf("story_image/"), 2u);
    EXPECT_EQ(countOf("stamp_done.png"), 1u);
    player->tap("btn_close.png");
    player->wait(1);

    // Signed in again, and back from the title: still the second quest, unread and untouched, and paid only once.
    player->restartGame();
    waitForShop(false);
    player->expect("icon_story2.png");
    player->wait(3);
    EXPECT_EQ(quest(2, "number"), 2);
    EXPECT_EQ(account("gold"), gold + 300);
    returnToTheTitleAndBack();
    player->expect("icon_story2.png");
    player->wait(3);
    EXPECT_EQ(quest(2, "number"), 2);
    EXPECT_EQ(quest(2, "read"), 0);
    EXPECT_EQ(account("gold"), gold + 300);
    player->finish();
}

// A few points short of level 5, with the action points spent, and licences 0 to 7 owned.
TEST_F(QuestJourney, LevelFiveShowsItsUnlocksFillsTheActionPointsAndLeadsToTheFreeLicenceAndTheBox) {
    start({{"account level", "4"}, {"account exp", "3995"}, {"account licences", "8"}, {"account ap", "3"}});
    EXPECT_FALSE(onScreen("BoxIcon.png"));
    // Learning licence 8 brings the points missing.
    player->tap("btn_menu");
    player->wait(0.5);
    player->tap("menu_3");
    player->expect("license_title");
    player->wait(1);
    player->tap("Belajar");
    player->expect("Tidak");
    player->tap("Ya");
    player->expect("Perolehan lisensi");
    player->wait(1);
    player->tap("Konfirmasi");

    // The level-up names what level 5 unlocks: staff, sewing machines and hangers; the action points are full.
    player->expect("Image_UI_popup/phone/levelup/back.png");
    for (const char* unlocked : {"icon_employee.png", "icon_sewing.png", "icon_hanger.png"})
        EXPECT_TRUE(player->sees(unlocked)) << unlocked;
    EXPECT_FALSE(player->sees("icon_mannequin.png"));
    const auto saved = server.waitForRequest("saveap");
    ASSERT_TRUE(saved);
    std::string ap;
    for (const auto& pair : saved->pairs)
        if (pair.key == "ap") ap = pair.value;
    EXPECT_GT(std::atoi(ap.c_str()), 3);
    EXPECT_TRUE(player->sees(ap + "/" + ap)) << "the HUD shows other action points than the " << ap << " saved";

    // Then the new items, and the book of level 5's free licence; the box button has come.
    player->tap("Konfirmasi");
    player->expect("Item baru");
    player->wait(2);
    player->tap("Konfirmasi");
    player->expect("Bonus level up");
    EXPECT_EQ(account("level"), 5);
    player->tap("btn_x");
    player->expect("btn_menu");
    player->wait(1);
    EXPECT_TRUE(onScreen("BoxIcon.png"));
    player->finish();
}

// At level 5 the extra line of the level joins the three story lines, and the second story line stands at its
// fourth quest, read: learn a licence.
TEST_F(QuestJourney, FourQuestsPageTheColumnAndTheLicenceConditionsShortcutOpensTheLicenceBook) {
    {
        auto transaction = server.database().begin();
        transaction.execute(
            "CREATE TRIGGER quest_at_sign_up AFTER INSERT ON accounts WHEN (SELECT count(*) FROM accounts) = 1 BEGIN "
            "INSERT INTO quest_slots (user_id, slot, code, number, read, count1, count2, reward_type, reward_value, "
            "reward_state) VALUES (NEW.user_id, 2, 0, 4, 1, 0, 0, 1, 120, 0); END");
        transaction.commit();
    }
    start({{"account level", "5"}});
    player->expect("icon_npc_01.png");
    player->expect("icon_story3.png");
    player->wait(2);
    // Three buttons a page: the fourth quest is on the second page, shown by the lower arrow.
    EXPECT_TRUE(onScreen("icon_story1.png"));
    EXPECT_FALSE(onScreen("icon_npc_01.png"));
    player->tap("quest_icon_arrow_bottom.png");
    player->wait(1);
    EXPECT_TRUE(player->sees("bm2.png"));
    EXPECT_TRUE(onScreen("icon_npc_01.png"));
    EXPECT_FALSE(onScreen("icon_story1.png"));
    player->tap("quest_icon_arrow_top.png");
    player->wait(1);
    EXPECT_TRUE(player->sees("bm1.png"));
    EXPECT_TRUE(onScreen("icon_story2.png"));

    // The fourth quest is the first of its episode; being read, its picture opens the quest window at once.
    player->tap("icon_story2.png");
    tapEpisodePicture(0);
    player->expect("Terima Reward");
    EXPECT_TRUE(player->sees("Ilmu baru"));
    player->tap("Pindah");
    player->expect("license_title");
    EXPECT_FALSE(player->sees("Terima Reward"));
    player->finish();
}

}  // namespace
