// The game program, started against the local servers, shows its first screen, draws it, and starts again on the
// data it left behind.
#include "support/GameServer.h"
#include "support/Picture.h"
#include "support/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using journey::GameServer;
using journey::Player;
using journey::ScreenItem;

class FirstScreens : public ::testing::Test {
protected:
    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
        // The first launch of a fresh install, every frame drawn: its picture is looked at.
        player = std::make_unique<Player>(
            server, journey::PlayerOptions{.dataStart = journey::DataStart::Empty, .drawEvery = journey::kEveryFrame});
    }

    GameServer server;
    std::unique_ptr<Player> player;
};

// The first thing shown with a name: whatever the first scene is, the program can wait for it by that name.
std::string firstShown(const std::vector<ScreenItem>& items) {
    const auto found = std::find_if(items.begin(), items.end(), [](const ScreenItem& item) {
        return !item.text.empty() && item.width > 0 && item.height > 0;
    });
    return found == items.end() ? std::string() : found->text;
}

TEST_F(FirstScreens, FirstScreenIsShownAndDrawn) {
    player->wait(1);
    const auto items = player->list();
    const std::string shown = firstShown(items);
    ASSERT_FALSE(shown.empty()) << "nothing visible; the program wrote:\n" << player->errorOutput();
    player->expect(shown);

    const auto file = player->dataFolder().parent_path() / "first-screen.png";
    player->screenshot(file);
    const auto picture = journey::Picture::read(file);
    EXPECT_EQ(picture.width(), 960);
    EXPECT_EQ(picture.height(), 640);
    EXPECT_GT(picture.colourCount(), 16u) << "the screenshot is (nearly) one colour";
    player->finish();
}

TEST_F(FirstScreens, GameStartsAgainOnItsOwnDataFolder) {
    player->wait(1);
    const std::string shown = firstShown(player->list());
    ASSERT_FALSE(shown.empty()) << player->errorOutput();
    player->restartGame();
    EXPECT_FALSE(std::filesystem::is_empty(player->dataFolder())) << "the first run left nothing behind";
    player->expect(shown);
    EXPECT_EQ(player->launches(), 2);
    player->finish();
}

}  // namespace
