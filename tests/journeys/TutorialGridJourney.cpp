// A new player who taps about while the guide leads: the tutorial is played by what shows, and at each step,
// before the step's own tap, every point of a coarse grid over the whole screen (the HUD, the floor, the mall
// around it) and every edge tile of the shop is tapped in turn. Whatever such a tap opens must give way again to
// a button of its own, so that the guide's next target can still be reached; then the step is played on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FirstPlayScript.h"

#include "support/GameServer.h"
#include "support/Player.h"

namespace {

using journey::GameServer;
using journey::kScreenHeight;
using journey::kScreenWidth;
using journey::Player;
using journey::ScreenItem;

constexpr int kColumns = 8, kRows = 5;
// A picture this large that a tap brought is a panel or a popup, not a bubble or a mark (square points).
constexpr float kPanelArea = 100 * 80;
// What a tap is given to open what it opens, and the longest the shop may then wait for the server.
constexpr double kSettleSeconds = 0.3, kServerWaitSeconds = 10;
// The buttons that close a panel or a popup, tried in this order, each on top.
constexpr const char* kClosers[] = {"Image_UI/phone/btn_x.png", "Tidak", "Batal", "Konfirmasi"};
constexpr int kCloseTries = 4;
// The mark of a shop that waits for the server.
constexpr const char* kServerWaitMark = "resource_load_mark";
// The tiles round the shop, by which the shop grows, and the one in front of its door.
constexpr const char* kButtonKind = "Button";
// The caption of the guide's button.
constexpr const char* kGuidesButton = "Konfirmasi";
// The half-dark cover of the guide's dialogs and instructions.
constexpr const char* kDimmer = "Image_UI/phone/opacity50.png";
constexpr const char* kEdgeTiles[] = {"BackGroundBuilding/expand", "BackGroundBuilding/shopedgecenter"};

bool contains(const ScreenItem& item, float x, float y) {
    return x >= item.x && x <= item.x + item.width && y >= item.y && y <= item.y + item.height;
}

bool isPanel(const ScreenItem& item) {
    return item.kind != journey::kLabelKind && !item.isPerson() && item.width * item.height >= kPanelArea;
}

// The panels shown now that were not shown before the tap, in drawing order.
std::vector<ScreenItem> openedSince(const std::vector<ScreenItem>& before, const std::vector<ScreenItem>& now) {
    std::vector<ScreenItem> opened;
    for (const ScreenItem& item : now) {
        if (!isPanel(item)) continue;
        bool known = false;
        for (const ScreenItem& old : before) known = known || (old.text == item.text && isPanel(old));
        if (!known) opened.push_back(item);
    }
    return opened;
}

std::string names(const std::vector<ScreenItem>& items) {
    std::string text;
    for (const ScreenItem& item : items)
        if (text.find("\"" + item.text + "\"") == std::string::npos)
            text += (text.empty() ? "\"" : ", \"") + item.text + "\"";
    return text;
}

// The grid's points, and the centres of the edge tiles and the buttons that show.
// Under the guide's dimmer, which takes every tap but those on its own target, a coarser grid.
std::vector<std::pair<float, float>> pointsToTap(const std::vector<ScreenItem>& shown) {
    const bool dimmed = std::ranges::any_of(shown, [](const ScreenItem& item) { return item.isNamed(kDimmer); });
    const int columns = dimmed ? kColumns / 2 : kColumns, rows = dimmed ? kRows - 2 : kRows;
    std::vector<std::pair<float, float>> points;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            points.emplace_back((float(column) + 0.5f) * kScreenWidth / float(columns),
                                (float(row) + 0.5f) * kScreenHeight / float(rows));
    for (const ScreenItem& item : shown) {
        bool edge = item.kind == kButtonKind;  // the HUD's small buttons fall between the grid's points
        for (const char* tile : kEdgeTiles) edge = edge || item.text.rfind(tile, 0) == 0;
        if (edge) points.emplace_back(item.centreX(), item.centreY());
    }
    return points;
}

// The smaller pictures under a point: a button under its caption, a machine and its desk, a cell of a list.
std::vector<ScreenItem> piecesUnder(const std::vector<ScreenItem>& shown, float x, float y) {
    std::vector<ScreenItem> under;
    for (const ScreenItem& item : shown)
        if (item.kind != journey::kLabelKind && contains(item, x, y) &&
            item.width * item.height < kScreenWidth * kScreenHeight / 4)
            under.push_back(item);
    return under;
}

// Where the step's own tap goes: the item it names or its point, with what lies under it. A grid point there
// would play the step instead of trying what else the screen offers.
std::vector<ScreenItem> stepTarget(Player& player, const std::vector<ScreenItem>& shown, const std::string& tap) {
    constexpr float kAround = 20;  // points round a tap by coordinates
    const std::string text = firstplay::quoted(tap);
    float x = 0, y = 0;
    std::vector<ScreenItem> target;
    if (!text.empty()) {
        const auto item = player.find(text);
        if (!item) return {};
        target.push_back(*item);
        x = item->centreX(), y = item->centreY();
    } else {
        std::istringstream words(tap.substr(tap.find(' ')));
        words >> x >> y;
        target.push_back(ScreenItem{"", "", x - kAround, y - kAround, 2 * kAround, 2 * kAround});
    }
    for (const ScreenItem& item : piecesUnder(shown, x, y)) target.push_back(item);
    // The guide's own button is the step's, whichever tap the script gives next (the step may have come already).
    for (const ScreenItem& item : shown)
        if (item.kind == journey::kLabelKind && item.text == kGuidesButton)
            for (const ScreenItem& under : piecesUnder(shown, item.centreX(), item.centreY())) target.push_back(under);
    return target;
}

// The step's screen once it has stopped coming in pieces: the same panels in two looks in a row.
std::vector<ScreenItem> stepScreen(Player& player) {
    constexpr int kLooks = 10;
    auto shown = player.list();
    for (int look = 0; look < kLooks; ++look) {
        player.wait(kSettleSeconds);
        auto again = player.list();
        const bool same = openedSince(shown, again).empty() && openedSince(again, shown).empty();
        shown = std::move(again);
        if (same) break;
    }
    return shown;
}

// The screen once what the last tap opened has come: the shop may first wait for the server.
std::vector<ScreenItem> settled(Player& player) {
    player.wait(kSettleSeconds);
    auto shown = player.list();
    const auto waits = [&] {
        return std::ranges::any_of(shown, [](const ScreenItem& item) { return item.isNamed(kServerWaitMark); });
    };
    for (double waited = 0; waited < kServerWaitSeconds && waits(); waited += kSettleSeconds) {
        player.wait(kSettleSeconds);
        shown = player.list();
    }
    return shown;
}

bool sameItem(const ScreenItem& a, const ScreenItem& b) {
    constexpr float kNear = 2;  // points
    return a.text == b.text && std::abs(a.x - b.x) < kNear && std::abs(a.y - b.y) < kNear;
}

// The first closing button drawn over what opened that the step's screen did not show (the guide's own button
// plays the step), if any shows.
std::optional<ScreenItem> closerOver(const std::vector<ScreenItem>& step, const std::vector<ScreenItem>& shown,
                                     const ScreenItem& opened) {
    for (const char* closer : kClosers)
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            if (it->text == opened.text) break;
            const bool before = std::ranges::any_of(step, [&](const ScreenItem& old) { return sameItem(old, *it); });
            if (it->isNamed(closer) && !before) return *it;
        }
    return std::nullopt;
}

// Where the grid is: the step, the point and what was tapped since, for a failure that ends the program.
std::string gAt;
// What the step's taps opened and closed again.
std::string gOpened;

// Taps each point from the step's screen and closes what the tap opened.
void tapAbout(Player& player, const std::string& step, const std::string& tap) {
    const auto shown = stepScreen(player);
    const auto target = stepTarget(player, shown, tap);
    for (const auto& [x, y] : pointsToTap(shown)) {
        bool onTarget = false;
        for (const ScreenItem& item : target) onTarget = onTarget || contains(item, x, y);
        if (onTarget) continue;
        gAt = step + "\n  a tap at " + std::to_string(int(x)) + "," + std::to_string(int(y));
        player.tap(x, y);
        auto now = settled(player);
        if (const auto opened = openedSince(shown, now); !opened.empty()) gAt += ": " + names(opened) + " opened";
        for (int attempt = 0; attempt < kCloseTries; ++attempt) {
            const auto opened = openedSince(shown, now);
            if (opened.empty()) break;
            const auto closer = closerOver(shown, now, opened.front());
            if (!closer) break;
            gAt += ", then on \"" + closer->text + "\"";
            player.tap(*closer);
            now = settled(player);
        }
        const auto left = openedSince(shown, now);
        ASSERT_TRUE(left.empty()) << gAt << "; " << names(left) << " stayed, and nothing on it closes it";
        if (gAt.find(" opened") != std::string::npos) gOpened += "\n  " + gAt.substr(step.size() + 3);
    }
    gAt = step + "\n  after the grid" + gOpened;
    gOpened.clear();
}

class TutorialGrid : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(TutorialGrid, NoTapAboutTheScreenStrandsANewPlayer) {
    if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    GameServer server;
    Player player(server, {.seed = GetParam()});
    const auto lines = firstplay::scriptLines();
    ASSERT_FALSE(lines.empty()) << firstplay::scriptFile();
    try {
        ASSERT_NO_FATAL_FAILURE(firstplay::playLines(
            player, lines, [&](const std::string& step, const std::string& tap) { tapAbout(player, step, tap); }));
    } catch (const journey::PlayerError& error) {
        // The program's error output ends with the line it failed at.
        constexpr std::size_t kTail = 400;
        const std::string what = error.what();
        FAIL() << gAt << ", then:\n..." << what.substr(what.size() > kTail ? what.size() - kTail : 0);
    }
    player.finish();
    EXPECT_EQ(server.queryText("SELECT json_extract(state, '$.tutorial_step') FROM shops ORDER BY user_id LIMIT 1"),
              "0");
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialGrid, ::testing::Values(2024, 3131, 4242),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
