// The first play of a new player, as tests/journeys/first-play.script writes it down: the script is played line by
// line against the local server from an empty data folder, and the server holds what the player earned on the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

int shopField(GameServer& server, const std::string& field) {
    return int(server.queryInteger("SELECT json_extract(state, '$." + field + "') FROM shops").value_or(-1));
}

TEST(FirstPlayJourney, TheScriptedFirstPlayLeadsANewPlayerIntoTheThirdChapter) {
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
    // Two chapters' bonuses brought level 3, and its level-up opened the third chapter.
    EXPECT_EQ(shopField(server, "level"), 3);
    EXPECT_EQ(shopField(server, "tutorial_step"), 10);
    // The first licence was learned, and its clothes stand on the mannequin.
    EXPECT_EQ(server.queryInteger("SELECT json_array_length(json_extract(state, '$.licences')) FROM shops"), 1);
    EXPECT_NE(server.queryText("SELECT json_extract(state, '$.displays[0].user_dp') FROM shops").value_or(""), "");
}

}  // namespace
