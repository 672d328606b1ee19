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
using journey::kLoadingScreen;
using journey::kPlayersShop;

using journey::GameServer;
using journey::Player;

// Seconds a quest window takes to slide in; its buttons are tapped where they come to rest.
constexpr double kSlideIn = 1.5;
constexpr const char* kServerLost = "Sambungan ke server game terputus. Masuk ke layar log in.";

class QuestJourney : public ::testing::Test {
protected:
    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    }
    // The furnished shop, at the level and with the purse the options give ("account level", "account cash"),
    // entered for the second time that day.
    void start(const std::vector<std::pair<std::string, std::string>>& options) {
        server.setOption("account start", "established");
        for (const auto& [name, value] : options) server.setOption(name, value);
        player = std::make_unique<Player>(
            server, journey::PlayerOptions{.shop = journey::Shop::Established, .allowMissingResources = true});
        // The day's card and the dust of a day away are met on a first visit; the second finds the shop clean.
        waitForShop();
        ASSERT_TRUE(server.waitForRequest("visitterm"));
        player->wait(2);
        player->restartGame();
        waitForShop(false);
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

    // The talk before a new quest: four speakers in turn (names alternate), each line shown whole by a tap and
    // left by the next; a tap on the fourth ends the talk, and the quest window follows.
    void listenToTheTalk(const std::vector<std::string>& speakers) {
        for (std::size_t i = 0; i < speakers.size(); ++i) {
            ASSERT_TRUE(waitToSee(speakers[i])) << speakers[i] << " does not speak; the screen shows" << shown();
            if (i + 1 == speakers.size()) break;
            for (int taps = 0; taps < 10 && !(player->sees(speakers[i + 1]) && !player->sees(speakers[i])); ++taps) {
                player->wait(1.2);
                player->tap(240, 160);
                player->wait(0.3);
            }
        }
        player->wait(0.5);
        player->tap(240, 160);
        ASSERT_TRUE(waitToSee("Terima Reward")) << "no quest window after the talk; the screen shows" << shown();
        player->wait(kSlideIn);
    }

    // Taps the picture place of the episode page's quest n (0 to 2), which stand left to right.
    void tapEpisodePicture(std::size_t n) {
        ASSERT_TRUE(waitToSee("questepisode_bg.png")) << "no episode page; the screen shows" << shown();
        player->wait(kSlideIn);
        std::vector<journey::ScreenItem> places;
        for (const auto& item : player->list())
            if (item.isNamed("questepisode_bg.png")) places.push_back(item);
        std::sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        ASSERT_GT(places.size(), n);
        player->tap(places[n].centreX(), places[n].centreY());
    }
    // Plays on until the column holds `slots` quests and has stopped moving: each new quest shifts the others.
    void waitForTheColumn(int slots) {
        for (int waited = 0; waited < 60; ++waited) {
            if (server.queryInteger("SELECT count(*) FROM quest_slots").value_or(0) >= slots) break;
            player->wait(0.5);
        }
        player->wait(4);
    }

    // Plays on until the named item shows, for at most `seconds` of game time.
    bool waitToSee(const std::string& name, double seconds = 20) {
        for (double waited = 0; waited < seconds; waited += 0.5) {
            if (player->sees(name)) return true;
            player->wait(0.5);
        }
        return player->sees(name);
    }
    // The labels and pictures on the screen, for a failure's message.
    std::string shown() {
        std::string text;
        for (const auto& item : player->list())
            if (item.text.find("Background/") == std::string::npos && item.text.find("Tile/") == std::string::npos)
                text += "\n  " + item.text + " at " + std::to_string(int(item.centreX())) + "," +
                        std::to_string(int(item.centreY()));
        return text;
    }

    // Whether the named item is shown on the screen rather than beside it.
    bool onScreen(const char* name) {
        const auto item = player->find(name);
        return item && item->x >= 0 && item->x < 480;
    }
    // Pages the column until the named quest button is on the screen.
    bool showButton(const char* name) {
        for (int page = 0; page < 3 && !onScreen(name); ++page) {
            player->tap("quest_icon_arrow_bottom.png");
            player->wait(1);
        }
        return onScreen(name);
    }
    // The quest buttons of the visible page.
    std::vector<std::string> questButtonsOnScreen() {
        std::vector<std::string> names;
        for (const char* name : {"icon_story1.png", "icon_story2.png", "icon_story3.png", "icon_npc_01.png"})
            if (onScreen(name)) names.push_back(name);
        return names;
    }
    std::size_t countOf(const std::string& name) {
        std::size_t n = 0;
        for (const auto& item : player->list()) n += item.text.find(name) != std::string::npos;
        return n;
    }

    // The game server goes away for a moment: its popup leads to the title, which signs in again once it is back.
    void returnToTheTitleAndBack() {
        server.stop();
        for (int waited = 0; waited < 120 && !player->sees(kServerLost); ++waited) player->wait(1);
        ASSERT_TRUE(player->sees(kServerLost)) << "the lost server was not noticed";
        player->tap("Konfirmasi");
        player->wait(3);
        server.start();
        for (int step = 0; step < 120 && !player->sees("btn_menu"); ++step) {
            player->wait(1);
            if (player->sees("Konfirmasi")) player->tap("Konfirmasi");
        }
        waitForShop(false);
    }

    GameServer server;
    std::unique_ptr<Player> player;
};

// Licences 0 to 7 owned, so that the next one is there to be learnt.
TEST_F(QuestJourney, TheStoryButtonsComeWithNewBubblesAndATalkLeadsToTheWindowAfterWhichTheQuestCounts) {
    start({{"account level", "4"}, {"account exp", "0"}, {"account licences", "8"}});
    // One new quest a step: the three story lines and the level's extra line, each as new and sent as unread.
    waitForTheColumn(4);
    // The first page holds three of them, each with its "new" bubble; the three story buttons are all there.
    EXPECT_EQ(questButtonsOnScreen().size(), 3u) << shown();
    EXPECT_GE(countOf("quest_bubble_newquest.png"), 3u) << shown();
    for (const char* story : {"icon_story1.png", "icon_story2.png", "icon_story3.png"})
        EXPECT_TRUE(showButton(story)) << story << shown();
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(quest(slot, "number"), 1) << "slot " << slot;
        EXPECT_EQ(quest(slot, "read"), 0) << "slot " << slot;
    }

    ASSERT_TRUE(showButton("icon_story1.png")) << shown();
    player->tap("icon_story1.png");
    listenToTheTalk({"Rani", "Bima", "Rani", "Bima"});
    EXPECT_TRUE(player->sees("Lisensi pertama"));
    player->tap("btn_close.png");
    player->wait(2);
    EXPECT_FALSE(player->sees("Terima Reward"));
    EXPECT_EQ(quest(1, "read"), 1);

    // Read, the quest opens its window at once, and counts: its shortcut leads to the licence book, and a licence
    // learnt there finishes it.
    ASSERT_TRUE(showButton("icon_story1.png")) << shown();
    player->tap("icon_story1.png");
    ASSERT_TRUE(waitToSee("Pindah")) << "no quest window; the screen shows" << shown();
    player->wait(kSlideIn);
    player->tap("btn_goto.png");
    ASSERT_TRUE(waitToSee("license_title")) << "the shortcut did not open the licence book" << shown();
    player->wait(1);
    player->tap("Belajar");
    player->expect("Tidak");
    player->tap("Ya");
    player->expect("Perolehan lisensi");
    ASSERT_TRUE(server.waitForRequest("addlicense"));
    for (int waited = 0; waited < 20 && quest(1, "count1") != 1; ++waited) player->wait(0.5);
    EXPECT_EQ(quest(1, "count1"), 1);
    player->finish();
}

TEST_F(QuestJourney, AConditionFinishedForCashIsPaidOnceAndTheCollectedRewardBringsTheNextQuestForGood) {
    start({{"account level", "4"}});
    waitForTheColumn(4);
    const auto cash = account("cash"), gold = account("gold");
    ASSERT_TRUE(showButton("icon_story2.png")) << shown();
    player->tap("icon_story2.png");
    tapEpisodePicture(0);
    listenToTheTalk({"Dimas", "Laras", "Dimas", "Laras"});

    // Three cash finish the condition: the stamp shows, the price is taken once, and the reward may be collected.
    player->tap("btn_comp.png");
    player->expect("stamp_done.png");
    player->wait(2);
    EXPECT_EQ(account("cash"), cash - 3);
    // The game's own purse agrees: the window's cash shows the price taken once.
    EXPECT_TRUE(player->sees(std::to_string(cash - 3))) << shown();
    EXPECT_FALSE(player->sees(std::to_string(cash - 6))) << "the price was taken twice" << shown();
    EXPECT_EQ(quest(2, "count1"), 1);
    EXPECT_TRUE(player->sees("btn_reward.png"));
    player->tap("btn_reward.png");
    player->expect("Quest selesai");
    player->tap("Konfirmasi");

    // The 300 gold are credited once, and the line's second quest takes the slot, new.
    for (int waited = 0; waited < 20 && quest(2, "number") != 2; ++waited) player->wait(0.5);
    EXPECT_EQ(quest(2, "number"), 2);
    EXPECT_EQ(quest(2, "read"), 0);
    EXPECT_EQ(account("gold"), gold + 300);
    EXPECT_EQ(account("cash"), cash - 3);
    EXPECT_TRUE(player->sees(std::to_string(account("gold")))) << "the HUD's gold is not the server's" << shown();

    // The episode page of the second quest: two pictures reached, the first quest stamped done.
    player->wait(4);
    ASSERT_TRUE(showButton("icon_story2.png")) << shown();
    player->tap("icon_story2.png");
    player->expect("questepisode_bg.png");
    player->wait(kSlideIn);
    EXPECT_EQ(countOf("story_image/"), 2u);
    EXPECT_EQ(countOf("stamp_done.png"), 1u);
    player->tap("btn_close.png");
    player->wait(1);

    // The second quest is read: its talk, then its window, closed.
    ASSERT_TRUE(showButton("icon_story2.png")) << shown();
    player->tap("icon_story2.png");
    tapEpisodePicture(0);
    listenToTheTalk({"Dimas", "Laras", "Dimas", "Laras"});
    player->tap("btn_close.png");
    for (int waited = 0; waited < 20 && quest(2, "read") != 1; ++waited) player->wait(0.5);
    ASSERT_EQ(quest(2, "read"), 1);

    // Back from the title in the same run, where the quest was started, and signed in again: still the second
    // quest, read, and paid only once.
    // A read quest keeps its place behind the new ones, which may be on the next page of the column.
    returnToTheTitleAndBack();
    player->wait(3);
    EXPECT_TRUE(showButton("icon_story2.png")) << shown();
    EXPECT_EQ(quest(2, "number"), 2);
    EXPECT_EQ(quest(2, "read"), 1) << "the quest came back as new";
    // The shop sells on meanwhile, for a few gold; a second reward would be 300 more.
    EXPECT_LT(account("gold"), gold + 600);
    player->restartGame();
    waitForShop(false);
    player->wait(3);
    EXPECT_TRUE(showButton("icon_story2.png")) << shown();
    EXPECT_EQ(quest(2, "number"), 2);
    EXPECT_EQ(quest(2, "read"), 1);
    EXPECT_LT(account("gold"), gold + 600);
    player->finish();
}

// A few points short of level 5, with the action points spent, and licences 0 to 7 owned.
TEST_F(QuestJourney, LevelFiveShowsItsUnlocksFillsTheActionPointsAndLeadsToTheFreeLicenceAndTheBox) {
    start({{"account level", "4"}, {"account exp", "3995"}, {"account licences", "8"}, {"account ap", "3"}});
    // The HUD shows the points as "3/limit".
    int limit = 0;
    for (const auto& item : player->list())
        if (item.kind == journey::kLabelKind && item.text.rfind("3/", 0) == 0) limit = std::atoi(item.text.c_str() + 2);
    ASSERT_GT(limit, 3) << "no action points on the HUD" << shown();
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

    // The level-up names what level 5 unlocks: staff, sewing machines and hangers; the action points are refilled
    // and saved.
    player->expect("Image_UI_popup/phone/levelup/back.png");
    player->wait(2);
    for (const char* unlocked : {"icon_employee.png", "icon_sewing.png", "icon_hanger.png"})
        EXPECT_TRUE(player->sees(unlocked)) << unlocked;
    EXPECT_FALSE(player->sees("icon_mannequin.png"));
    const auto saved = server.waitForRequest("saveap");
    ASSERT_TRUE(saved);
    std::string ap;
    for (const auto& pair : saved->pairs)
        if (pair.key == "ap") ap = pair.value;
    EXPECT_EQ(std::atoi(ap.c_str()), limit) << "the action points are not full";

    // Then the new items, with the box button come; then the book of level 5's free licence.
    player->tap("Konfirmasi");
    ASSERT_TRUE(waitToSee("Item baru")) << "no new-item window; the screen shows" << shown();
    const auto box = player->find("BoxIcon.png");
    ASSERT_TRUE(box) << shown();
    EXPECT_EQ(box->centreX(), 445) << "the box button is not on the side bar";
    player->wait(2);
    player->tap("Konfirmasi");
    ASSERT_TRUE(waitToSee("Bonus level up")) << shown();
    EXPECT_EQ(account("level"), 5);
    player->finish();
}

// At level 5 the extra line of the level joins the three story lines, and the second story line stands at its
// fourth quest, read: learn a licence. The purse holds two cash.
TEST_F(QuestJourney, FourQuestsPageTheColumnAndTheLicenceConditionsShortcutOpensTheLicenceBook) {
    {
        auto transaction = server.database().begin();
        transaction.execute(
            "CREATE TRIGGER quest_at_sign_up AFTER INSERT ON accounts WHEN (SELECT count(*) FROM accounts) = 1 BEGIN "
            "INSERT INTO quest_slots (user_id, slot, code, number, read, count1, count2, reward_type, reward_value, "
            "reward_state) VALUES (NEW.user_id, 2, 0, 4, 1, 0, 0, 1, 120, 0); END");
        transaction.commit();
    }
    start({{"account level", "5"}, {"account cash", "2"}});
    player->expect("icon_story3.png");
    waitForTheColumn(4);
    // Three buttons a page: the fourth quest is on the second page, shown by the lower arrow, and the upper one
    // goes back.
    const auto firstPage = questButtonsOnScreen();
    EXPECT_EQ(firstPage.size(), 3u);
    player->tap("quest_icon_arrow_bottom.png");
    player->wait(1);
    EXPECT_TRUE(player->sees("bm2.png"));
    const auto secondPage = questButtonsOnScreen();
    ASSERT_EQ(secondPage.size(), 1u) << shown();
    EXPECT_EQ(std::count(firstPage.begin(), firstPage.end(), secondPage.front()), 0);
    player->tap("quest_icon_arrow_top.png");
    player->wait(1);
    EXPECT_TRUE(player->sees("bm1.png"));
    EXPECT_EQ(questButtonsOnScreen(), firstPage);
    if (!onScreen("icon_story2.png")) {
        player->tap("quest_icon_arrow_bottom.png");
        player->wait(1);
    }

    // The fourth quest is the first of its episode; being read, its picture opens the quest window at once.
    player->tap("icon_story2.png");
    tapEpisodePicture(0);
    player->expect("Terima Reward");
    player->wait(kSlideIn);
    EXPECT_TRUE(player->sees("Ilmu baru"));

    // Five cash to finish it at once, and only two in the purse: the refill question, and nothing goes out.
    const auto sent = updatesSent();
    player->tap("btn_comp.png");
    ASSERT_TRUE(waitToSee("Kurang kancing. Ingin isi ulang?")) << shown();
    player->tap("Batal");
    player->wait(1);
    EXPECT_EQ(updatesSent(), sent);
    EXPECT_EQ(account("cash"), 2);
    EXPECT_EQ(quest(2, "count1"), 0);

    player->tap("btn_goto.png");
    ASSERT_TRUE(waitToSee("license_title")) << "the shortcut did not open the licence book" << shown();
    EXPECT_FALSE(player->sees("Terima Reward"));
    player->finish();
}

}  // namespace
