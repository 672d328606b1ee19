// The first play of a new player as tests/journeys/first-play.script writes it down, played line by line by a
// Player: the journeys of the tutorial share it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/Player.h"

namespace firstplay {

using journey::Player;

inline std::filesystem::path scriptFile() {
    const char* source = std::getenv("GLIMORA_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests/journeys/first-play.script";
}

// The text between the first and the last double quote of a command.
inline std::string quoted(const std::string& line) {
    const auto first = line.find('"');
    const auto last = line.rfind('"');
    return first == std::string::npos || last <= first ? std::string() : line.substr(first + 1, last - first - 1);
}

inline constexpr const char* kSewingTitle = "Image_UI_sewing/phone/sewing_title.png";
// The mannequin panel's button.
inline constexpr const char* kMannequinDone = "Koordinasi selesai";
// Where the last tap by coordinates went.
inline std::optional<std::pair<float, float>> gLastPointTap;

// Plays one command of the script language; false for a command this player does not know.
inline bool play(Player& player, const std::string& line) {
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
        gLastPointTap = std::pair{x, y};
    } else if (verb == "drag") {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        words >> x1 >> y1 >> x2 >> y2;
        player.drag(x1, y1, x2, y2);
    } else if (verb == "expect") {
        const std::string text = quoted(line);
        // Someone standing on the sewing machine or the mannequin, a customer calling for help or a clerk at a
        // gag, takes the first tap for himself; the next one reaches the piece.
        const bool floorPanel = text == kSewingTitle || text == kMannequinDone;
        for (int retry = 0; retry < 3 && floorPanel && gLastPointTap && !player.sees(text); ++retry) {
            player.wait(1);
            if (!player.sees(text)) player.tap(gLastPointTap->first, gLastPointTap->second);
        }
        player.expect(text);
    } else if (verb == "type") {
        player.type(quoted(line));
    } else if (verb == "list") {
        player.list();
    } else {
        return false;
    }
    return true;
}

// The script's lines, numbered from 1.
struct ScriptLine {
    int number;
    std::string text;
};
inline std::vector<ScriptLine> scriptLines() {
    std::ifstream script(scriptFile());
    std::vector<ScriptLine> lines;
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) lines.push_back({number, line});
    return lines;
}

inline bool isCommand(const std::string& line) {
    return !line.empty() && line.front() != '#';
}

// A person on the floor may stand behind another who takes the tap (a customer calling for help): as a player
// does, the tap is given again until what the script expects next shows.
inline void tapPerson(Player& player, const std::string& person, const std::string& shown) {
    constexpr int kTaps = 3;
    constexpr double kLookSeconds = 2, kStep = 0.25;
    for (int tap = 0; tap < kTaps; ++tap) {
        player.tap(person);
        for (double waited = 0; waited < kLookSeconds; waited += kStep) {
            if (player.sees(shown)) return;
            player.wait(kStep);
        }
    }
}

// Called before the first tap of each step of the script (a comment line "# Step N..." opens one), with the
// step's comment line and that tap's command.
using BeforeStepTap = std::function<void(const std::string& step, const std::string& tap)>;

// Plays the script's commands, leaving out comments and empty lines.
inline void playLines(Player& player, const std::vector<ScriptLine>& lines, const BeforeStepTap& beforeTap = {}) {
    std::string step;  // the step whose first tap is still to come
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& [number, line] = lines[i];
        if (line.rfind("# Step ", 0) == 0) step = line;
        if (!isCommand(line)) continue;
        SCOPED_TRACE("first-play.script:" + std::to_string(number) + ": " + line);
        if (beforeTap && !step.empty() && line.rfind("tap ", 0) == 0) {
            ASSERT_NO_FATAL_FAILURE(beforeTap(step, line));
            step.clear();
        }
        std::string next;  // the next command
        for (std::size_t j = i + 1; j < lines.size() && next.empty(); ++j)
            if (isCommand(lines[j].text)) next = lines[j].text;
        if (line.rfind("tap \"person ", 0) == 0 && next.rfind("expect ", 0) == 0) {
            tapPerson(player, firstplay::quoted(line), firstplay::quoted(next));
            continue;
        }
        ASSERT_TRUE(play(player, line)) << "a command the journey does not know";
    }
}

// Plays the commands from the comment line that starts with `from` up to the one that starts with `to` (the end
// of the script when `to` is empty).
inline void playBetween(Player& player, const std::string& from, const std::string& to) {
    const auto lines = scriptLines();
    ASSERT_FALSE(lines.empty()) << scriptFile();
    const auto start =
        std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text.rfind(from, 0) == 0; });
    ASSERT_NE(start, lines.end()) << "the script has no line " << from;
    const auto end = to.empty()
                         ? lines.end()
                         : std::find_if(start, lines.end(), [&](const auto& l) { return l.text.rfind(to, 0) == 0; });
    ASSERT_TRUE(to.empty() || end != lines.end()) << "the script has no line " << to;
    ASSERT_NO_FATAL_FAILURE(playLines(player, std::vector<ScriptLine>(start + 1, end)));
}

// The first text the script expects after the comment line that starts with `marker`.
inline std::string firstExpectAfter(const std::string& marker) {
    bool found = false;
    for (const auto& [number, line] : scriptLines()) {
        if (!found) {
            found = line.rfind(marker, 0) == 0;
        } else if (line.rfind("expect ", 0) == 0) {
            return quoted(line);
        }
    }
    return {};
}

}  // namespace firstplay
