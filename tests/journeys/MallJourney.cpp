// Each of the four malls with a furnished shop in it, at the smallest and the largest shop size, as the running
// game draws it. The screenshots are left in the test's folder ("malls/") to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameServer.h"
#include "support/Picture.h"
#include "support/Player.h"

namespace {

using journey::GameServer;
using journey::Player;

// Runs one journey per case: the case's city and side become account options of a server started
// for that test, a player enters the shop, and a screenshot is taken. The picture is then read
// back and its colours counted, and the city is checked in the server's database. The options are
// set before the player is created on that server.
struct MallCase {
    int city;
    int side;
    // Names both the screenshot file and the test, so a duplicate would overwrite a picture.
    const char* name;
};

class Malls : public ::testing::TestWithParam<MallCase> {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so no server is started.
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    }
};

TEST_P(Malls, TheShopIsDrawnInItsMall) {
    const MallCase& mall = GetParam();
    GameServer server;
    server.setOption("account start", "established");
    server.setOption("account city", std::to_string(mall.city));
    server.setOption("account size", std::to_string(mall.side));
    Player player(server, {.shop = journey::Shop::Established, .drawEvery = journey::kEveryFrame});
    player.expect("btn_menu");
    player.wait(2);
    player.takeTheGreetings();
    player.wait(2);

    const auto folder = std::filesystem::current_path() / "malls";
    std::filesystem::create_directories(folder);
    const auto file = folder / (std::string(mall.name) + ".png");
    player.screenshot(file);
    const auto picture = journey::Picture::read(file);
    // An EXPECT, like the next check, so that a failure still reaches finish().
    EXPECT_GT(picture.colourCount(), 64u) << "the shop and its mall are (nearly) blank";
    // With no shop row the result is empty, which equals no city and fails too.
    EXPECT_EQ(server.queryInteger("SELECT json_extract(state, '$.city') FROM shops"), mall.city);
    player.finish();
}

INSTANTIATE_TEST_SUITE_P(EveryMallAtBothEnds, Malls,
                         ::testing::Values(MallCase{0, 5, "multiplex-smallest"}, MallCase{0, 18, "multiplex-largest"},
                                           MallCase{1, 5, "luxurymall-smallest"}, MallCase{1, 18, "luxurymall-largest"},
                                           MallCase{2, 5, "milano-smallest"}, MallCase{2, 18, "milano-largest"},
                                           MallCase{3, 5, "newyork-smallest"}, MallCase{3, 18, "newyork-largest"}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest allows no hyphen in a parameter name: "milano-largest"
                             // becomes "milano_largest", while the file keeps its hyphen.
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
