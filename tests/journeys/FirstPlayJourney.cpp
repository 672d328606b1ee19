// The first play of a new player, as tests/journeys/first-play.script writes it down: the script is played line by
// line against the local server from an empty data folder, and the server holds what the player earned on the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "support/GameServer.h"
#include "support/Player.h"

namespace {

using journey::GameServer;
using journey::Player;

std::filesystem::path scriptFile() {
    const char* source = std::getenv("GLIMORA_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests/journeys/first-play.script";
}

// The text between the first and the last double quote of a command.
std::string quoted(const std::string& line) {
    const auto first = line.find('"');
    const auto last = line.rfind('"');
    return first == std::string::npos || last <= first ? std::string() : line.substr(first + 1, last - first - 1);
}

// Plays one command of the script language; false for a command this player does not know.
bool play(Player& player, const std::string& line) {
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    if (verb == "wait") {
        double seconds = 0;
        words >> seconds;
        player.wait(seconds);
    } else if (verb == "tap" && line.find('"') != std::string::npos) {
        player.tap(quoted(line));
    } else if (verb == "tap") {
        float x = 0, y = 0;
        words >> x >> y;
        player.tap(x, y);
    } else if (verb == "drag") {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        words >> x1 >> y1 >> x2 >> y2;
        player.drag(x1, y1, x2, y2);
    } else if (verb == "expect") {
        player.expect(quoted(line));
    } else if (verb == "type") {
        player.type(quoted(line));
    } else if (verb == "list") {
        player.list();
    } else {
        return false;
    }
    return true;
}

// The new player's shop is the first account; the others are the game's own members.
std::optional<std::string> shopValue(GameServer& server, const std::string& path) {
    return server.queryText("SELECT json_extract(state, '$." + path + "') FROM shops ORDER BY user_id LIMIT 1");
}

TEST(FirstPlayJourney, ANewPlayerTapsThroughTheWholeTutorial) {
    if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    GameServer server;
    Player player(server);
    std::ifstream script(scriptFile());
    ASSERT_TRUE(script) << scriptFile();
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        if (line.empty() || line.front() == '#') continue;
        SCOPED_TRACE("first-play.script:" + std::to_string(number) + ": " + line);
        ASSERT_TRUE(play(player, line)) << "a command the journey does not know";
    }
    player.finish();
    // Four chapters' bonuses end at level 4, and no chapter is open.
    EXPECT_EQ(shopValue(server, "level"), "4");
    EXPECT_EQ(shopValue(server, "tutorial_step"), "0");
    // Licence 0 was learned, and its clothes stand on the mannequin.
    EXPECT_EQ(shopValue(server, "licences"), "[[0,1]]");
    EXPECT_NE(shopValue(server, "displays[0].user_dp").value_or(""), "");
    EXPECT_NE(shopValue(server, "displays[0].user_dp").value_or(""), shopValue(server, "displays[0].cur_dp"));
    // The mirror of the decoration chapter stands in the shop.
    EXPECT_EQ(server.queryInteger("SELECT count(*) FROM shops, json_each(json_extract(shops.state, '$.furniture')) "
                                  "WHERE shops.user_id = (SELECT min(user_id) FROM shops) "
                                  "AND json_extract(json_each.value, '$[2]') = 3300"),
              1);
    // The tutorial's order was made and sent: the server closed it.
    EXPECT_EQ(shopValue(server, "orders[0].row[1]"), "4");
}

}  // namespace
