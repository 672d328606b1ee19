// Quests and the tutorial as a player meets them: the story buttons of the quest column with their talks and
// windows, and a tutorial that resumes where it was saved and pays its chapter bonus.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "server/Database.h"
#include "support/GameServer.h"
#include "support/Player.h"

namespace {

using journey::GameServer;
using journey::Player;

class QuestJourney : public ::testing::Test {
protected:
    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    }
    // The furnished shop, changed before the first sign-in by `state` (a json_set argument list).
    void start(const std::string& state = {}) {
        auto transaction = server.database().begin();
        transaction.execute("UPDATE server_options SET value = 'established' WHERE name = 'account start'");
        transaction.commit();
        player = std::make_unique<Player>(
            server, journey::PlayerOptions{.shop = journey::Shop::Established, .allowMissingResources = true});
        if (state.empty()) return;
        // The shop is made at the first sign-in; the change takes from the next one.
        player->wait(3);
        auto change = server.database().begin();
        change.execute("UPDATE shops SET state = json_set(state, " + state + ")");
        change.commit();
        player->restartGame();
    }
    std::int64_t account(const std::string& field) {
        return server.queryInteger("SELECT json_extract(state, '$." + field + "') FROM shops").value_or(-1);
    }

    GameServer server;
    std::unique_ptr<Player> player;
};

TEST_F(QuestJourney, TheStoryLinesShowTheirButtonsWithTheirNewBubbles) {
    start();
    // The day's attendance card comes first; it is taken later.
    player->tap("Terima lain waktu");
    // One new quest a step: the second line follows the first within seconds.
    player->expect("icon_story1.png");
    player->expect("icon_story2.png");
    EXPECT_TRUE(player->sees("quest_bubble_newquest.png"));
    // Every new quest reached the server as unread.
    EXPECT_EQ(server.queryInteger("SELECT read FROM quest_slots WHERE slot = 1").value_or(-1), 0);
    player->finish();
}

TEST_F(QuestJourney, ATutorialSavedAtStepFourResumesAtOnceAndItsBonusRaisesTheLevel) {
    start("'$.level', 1, '$.before_level', 1, '$.exp', 700, '$.tutorial_step', 4");
    // Saved at step 4: the dialog comes after a second, not after the sewing's long wait.
    player->wait(2);
    player->expect("Konfirmasi");
    EXPECT_TRUE(
        player->sees("Belajar lisensi dan buat baju adalah dasar pengelolaan dari toko fashion! Mudah bukan? "
                     "Coba sentuh ikon bantuan pada menu jika kurang mengerti tentang pengelolaan toko "
                     "fashion~"));
    player->tap("Konfirmasi");
    player->expect("Tutorial bonus pembuatan baju");
    EXPECT_TRUE(player->sees("500"));
    EXPECT_EQ(account("tutorial_step"), 5);
    player->tap("Konfirmasi");
    player->wait(3);
    EXPECT_EQ(account("level"), 2);
    EXPECT_EQ(account("tutorial_step"), 0) << "no chapter is open until the level-up starts the next";
    player->finish();
}

}  // namespace
