// Quests as a player meets them: the story buttons of the quest column with their bubbles.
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
    // The furnished shop.
    void start() {
        auto transaction = server.database().begin();
        transaction.execute("UPDATE server_options SET value = 'established' WHERE name = 'account start'");
        transaction.commit();
        player = std::make_unique<Player>(
            server, journey::PlayerOptions{.shop = journey::Shop::Established, .allowMissingResources = true});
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

}  // namespace
