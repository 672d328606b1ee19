// Random play: seeded taps, drags, pinches, waits and trips to the background, from each kind of account, for
// five game minutes. Nothing may crash or trip the sanitizers, no picture or sound may be missing, and wherever the
// play ends the shop can be reached again. As in every journey only every 30th frame is drawn, so that the minutes
// pass at the speed of the game logic; the draws that happen still go through every drawing path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "RandomTouches.h"
#include "support/GameServer.h"
#include "support/Player.h"

namespace {
using journey::kLoadingScreen;

using journey::GameServer;
using journey::Player;

constexpr double kPlaySeconds = 300;

struct RandomPlayCase {
    journey::Shop shop;
    const char* start;
    std::uint64_t seed;
};

bool loading(Player& player) {
    for (const auto& item : player.list())
        if (item.isNamed(kLoadingScreen)) return true;
    return false;
}

class RandomPlay : public ::testing::TestWithParam<RandomPlayCase> {
protected:
    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    }
};

TEST_P(RandomPlay, FiveMinutesOfRandomTouchesBreakNothing) {
    const RandomPlayCase& play = GetParam();
    GameServer server;
    server.setOption("account start", play.start);
    Player player(server, {.shop = play.shop, .seed = play.seed});
    std::mt19937_64 random(play.seed);

    player.wait(10);  // into the shop
    const std::string steps = journey::playRandomly(player, random, kPlaySeconds);
    ASSERT_TRUE(player.isRunning()) << "the game ended after:\n" << steps << player.errorOutput();

    // Wherever the play ended, a new start reaches the shop again.
    player.restartGame();
    player.expect(kLoadingScreen);
    for (int i = 0; i < 120 && loading(player); ++i) player.wait(0.5);
    EXPECT_FALSE(loading(player)) << "the shop did not load again\n" << player.errorOutput();
    player.finish();
}

// One seed an account; GLIMORA_RANDOM_PLAY_SEEDS asks for more, for a long run by hand.
std::vector<RandomPlayCase> cases() {
    const char* asked = std::getenv("GLIMORA_RANDOM_PLAY_SEEDS");
    const int seeds = asked ? std::max(1, std::atoi(asked)) : 1;
    std::vector<RandomPlayCase> all;
    for (int seed = 1; seed <= seeds; ++seed) {
        all.push_back({journey::Shop::New, "new", std::uint64_t(10 + seed)});
        all.push_back({journey::Shop::Established, "established", std::uint64_t(1000 + seed)});
        all.push_back({journey::Shop::Largest, "largest", std::uint64_t(2000 + seed)});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(EachAccount, RandomPlay, ::testing::ValuesIn(cases()), [](const auto& info) {
    return std::string(info.param.start) + "_" + std::to_string(info.param.seed);
});

}  // namespace
