// The rewards of a furnished shop as its player meets them: the daily attendance card at the first sign-in of a
// day, and what taking its reward leaves on both ends.
#include <gtest/gtest.h>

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
constexpr std::int64_t kDay = 24 * 3600;

int countNamed(const std::vector<ScreenItem>& items, std::string_view name) {
    int count = 0;
    for (const auto& item : items)
        if (item.isNamed(name)) ++count;
    return count;
}

class Rewards : public ::testing::Test {
protected:
    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
        auto transaction = server.database().begin();
        transaction.execute("UPDATE server_options SET value = 'established' WHERE name = 'account start'");
        transaction.commit();
    }
    void start() {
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

TEST_F(Rewards, TheFirstSignInOfADayStampsTheDaysAndKonfirmasiCreditsTheRewardOnce) {
    start();
    player->expect(kDailyTitle);
    EXPECT_EQ(countNamed(player->list(), "daily_check"), 1);
    const auto goldBefore = account("gold");

    // "Batal" on the confirmation keeps the card; the second "Terima hari ini" shows the reward again.
    player->tap("Terima hari ini");
    player->expect("gold_b");
    player->expect("100");
    player->tap("Batal");
    player->wait(0.5);
    EXPECT_FALSE(player->sees("Bonus kehadiran"));
    player->tap("Terima hari ini");
    player->tap("Konfirmasi");
    ASSERT_TRUE(server.waitForRequest("rewarddaily"));
    player->wait(2);
    const auto items = player->list();
    EXPECT_EQ(countNamed(items, kDailyTitle), 0) << "the card stays";
    EXPECT_EQ(countNamed(items, "daily_check"), 0);
    EXPECT_EQ(account("gold"), goldBefore + 100);
    EXPECT_EQ(server.requestsOf("rewarddaily").size(), 1u);

    // Back in play: the HUD's menu answers a tap again.
    const auto menu = player->find("btn_menu");
    ASSERT_TRUE(menu);

    // A second sign-in on the same day asks for nothing and shows no card.
    const auto loadsBefore = server.requestsOf("getcare").size();
    player->restartGame();
    // The care list is asked for right after the daily check, once the shop has loaded.
    while (server.requestsOf("getcare").size() == loadsBefore) player->wait(0.5);
    player->wait(0.5);
    EXPECT_FALSE(player->sees(kDailyTitle));
    EXPECT_EQ(server.requestsOf("rewarddaily").size(), 1u);
    EXPECT_EQ(account("gold"), goldBefore + 100);
    player->finish();
}

TEST_F(Rewards, TheThirdDayInARowShowsThreeStampsAndPaysItsGold) {
    start();
    // "Terima lain waktu" takes nothing; each next day's first sign-in counts one day more.
    for (int day = 1; day <= 2; ++day) {
        SCOPED_TRACE(day);
        player->expect(kDailyTitle);
        EXPECT_EQ(countNamed(player->list(), "daily_check"), day);
        player->tap("Terima lain waktu");
        player->wait(1);
        EXPECT_FALSE(player->sees(kDailyTitle));
        server.advanceClock(kDay);
        player->restartGame();
    }
    EXPECT_TRUE(server.requestsOf("rewarddaily").empty());
    player->expect(kDailyTitle);
    EXPECT_EQ(countNamed(player->list(), "daily_check"), 3);
    const auto goldBefore = account("gold");
    player->tap("Terima hari ini");
    player->expect("1000");
    player->tap("Konfirmasi");
    ASSERT_TRUE(server.waitForRequest("rewarddaily"));
    player->wait(2);
    EXPECT_EQ(account("gold"), goldBefore + 1000);
    player->finish();
}

}  // namespace
