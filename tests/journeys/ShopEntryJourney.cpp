// Entering the shop as a player meets it: the loading screen's gauge, the HUD that slides in with the account's
// values, and what a broken reply during the load leaves on screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "server/ReplyFaults.h"
#include "support/GameServer.h"
#include "support/Player.h"

namespace {
using journey::kLoadingScreen;

using journey::GameServer;
using journey::Player;
using journey::ScreenItem;

constexpr const char* kServiceUnstable = "Keadaan service saat ini tidak stabil. Mohon coba beberapa saat lagi.";

// The number the loading gauge shows over its bubble, if the loading screen is up.
std::optional<int> gaugeValue(const std::vector<ScreenItem>& items) {
    const ScreenItem* bubble = nullptr;
    bool loading = false;
    for (const auto& item : items) {
        if (item.isNamed(kLoadingScreen)) loading = true;
        if (loading && item.isNamed("progress_bubble")) bubble = &item;
    }
    if (!bubble) return std::nullopt;
    for (const auto& item : items) {
        if (item.kind != journey::kLabelKind || item.text.empty()) continue;
        if (item.text.find_first_not_of("0123456789") != std::string::npos) continue;
        if (item.centreX() >= bubble->x && item.centreX() <= bubble->x + bubble->width && item.y >= bubble->y)
            return std::stoi(item.text);
    }
    return std::nullopt;
}

bool loadingShown(const std::vector<ScreenItem>& items) {
    for (const auto& item : items)
        if (item.isNamed(kLoadingScreen)) return true;
    return false;
}

std::optional<ScreenItem> labelWithText(const std::vector<ScreenItem>& items, const std::string& text) {
    for (const auto& item : items)
        if (item.kind == journey::kLabelKind && item.text == text) return item;
    return std::nullopt;
}

class ShopEntry : public ::testing::Test {
protected:
    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    }
    void start() {
        // A new account on these servers starts as the furnished shop.
        server.setOption("account start", "established");
        // The malls' backdrop sheets are not in the package yet; the shop itself draws without them.
        player = std::make_unique<Player>(
            server, journey::PlayerOptions{.shop = journey::Shop::Established, .allowMissingResources = true});
    }
    std::int64_t account(const std::string& field) {
        return server.queryInteger("SELECT json_extract(state, '$." + field + "') FROM shops").value_or(-1);
    }

    GameServer server;
    std::unique_ptr<Player> player;
};

TEST_F(ShopEntry, TheGaugeRunsToItsEndAndTheHudSlidesInWithTheServersValues) {
    start();
    player->expect(kLoadingScreen);
    std::vector<int> shown;
    for (int step = 0; step < 300; ++step) {
        const auto items = player->list();
        if (!loadingShown(items)) break;
        if (const auto value = gaugeValue(items); value && (shown.empty() || shown.back() != *value))
            shown.push_back(*value);
        player->wait(0.05);
    }
    ASSERT_FALSE(loadingShown(player->list())) << "the loading screen stays\n" << player->errorOutput();
    ASSERT_FALSE(shown.empty()) << "the gauge showed no number";
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i - 1], shown[i]) << "the gauge ran back";
    // The last reply sets the gauge full and closes the screen in one step, so 100 itself is never drawn.
    EXPECT_GE(shown.size(), 2u) << "the gauge never moved";

    player->wait(2);
    const auto items = player->list();
    for (const auto* field : {"gold", "cash", "heart"}) {
        const auto value = std::to_string(account(field));
        EXPECT_TRUE(labelWithText(items, value)) << field << " " << value << " is not shown";
    }
    EXPECT_TRUE(labelWithText(items, "Lv." + std::to_string(account("level"))));
    const auto menu = player->find("btn_menu");
    ASSERT_TRUE(menu);
    EXPECT_GE(menu->y, 0) << "the menu button has not slid in";
    const auto friends = player->find("btn_friend");
    ASSERT_TRUE(friends);
    EXPECT_EQ(friends->y, menu->y);
    player->finish();
}

TEST_F(ShopEntry, AnEmptyReplyDuringTheLoadShowsThePopupInsteadOfALoadingScreenThatStays) {
    for (const char* mode : {"uinfo", "stafflist", "hangerlist"}) {
        SCOPED_TRACE(mode);
        server.faults().breakReply(server::Service::Game, mode, server::ReplyFault::emptyBody());
        start();
        player->expect(kLoadingScreen);
        player->expect(kServiceUnstable);
        player->finish();
        server.faults().clear();
    }
}

TEST_F(ShopEntry, AnErrorWordDuringTheLoadShowsThePopupInsteadOfALoadingScreenThatStays) {
    for (const char* mode : {"makeloginkey", "uinfo", "stafflist", "hangerlist"}) {
        SCOPED_TRACE(mode);
        server.faults().breakReply(server::Service::Game, mode, server::ReplyFault::errorWord());
        start();
        player->expect(kLoadingScreen);
        player->expect(kServiceUnstable);
        player->finish();
        server.faults().clear();
    }
}

}  // namespace
