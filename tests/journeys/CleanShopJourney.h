// The fixture of the journeys that work on the shop floor: the furnished shop, entered a second time so that it is
// clean (the first entry leaves it dusty after a day away, and dust takes the taps).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/GameServer.h"
#include "support/Player.h"

namespace journey {

class CleanShopJourney : public ::testing::Test {
protected:
    void SetUp() override {
        if (!playProgram()) GTEST_SKIP() << "this build has no game program";
    }

    // `beforeTheSecondEntry` changes the server's copy between the two entries.
    void enterCleanShop(const std::function<void()>& beforeTheSecondEntry = {}) {
        server.setOption("account start", "established");
        player =
            std::make_unique<Player>(server, PlayerOptions{.shop = Shop::Established, .allowMissingResources = true});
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

    GameServer server;
    std::unique_ptr<Player> player;
};

}  // namespace journey
