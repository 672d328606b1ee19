// The first play of a new player, as tests/journeys/first-play.script writes it down: the script is played line by
// line against the local server by a new player, and the server holds what the player earned on the way.
// A player who left the tutorial at a saved step comes back to it there, and plays the script on from that step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "FirstPlayScript.h"
#include "ShopJourneySupport.h"
#include "server/Database.h"
#include "server/RequestRecorder.h"

#include "support/GameServer.h"
#include "support/Player.h"

namespace {

using firstplay::firstExpectAfter;
using firstplay::playBetween;
using firstplay::playLines;
using firstplay::scriptFile;
using firstplay::scriptLines;
using journey::GameServer;
using journey::Player;
constexpr const char* kSewingTitle = firstplay::kSewingTitle;

// The new player's shop is the first account; the others are the game's own members.
std::optional<std::string> shopValue(GameServer& server, const std::string& path) {
    return server.queryText("SELECT json_extract(state, '$." + path + "') FROM shops ORDER BY user_id LIMIT 1");
}

// The attendance card was asked for once, and only after the tutorial's last step had been saved.
::testing::AssertionResult dailyCardCameAfterTheTutorial(GameServer& server) {
    int asked = 0;
    bool tutorialOver = false;
    for (const auto& request : server.recorder().requests(server::Service::Game)) {
        if (request.mode == "updatetstep")
            tutorialOver = tutorialOver || std::any_of(request.pairs.begin(), request.pairs.end(), [](const auto& p) {
                               return p.key == "step" && p.value == "23";
                           });
        if (request.mode != "dailycnt") continue;
        ++asked;
        if (!tutorialOver) return ::testing::AssertionFailure() << "the attendance card was asked for in the tutorial";
    }
    if (asked != 1) return ::testing::AssertionFailure() << asked << " attendance requests";
    return ::testing::AssertionSuccess();
}

// A restart before the courier has taken the tutorial's order comes back to him: no step after his is saved
// before the order has been sent.
::testing::AssertionResult noStepSavedBeforeTheDelivery(GameServer& server) {
    bool sent = false;
    for (const auto& request : server.recorder().requests(server::Service::Game)) {
        sent = sent || request.mode == "confirmcomplete";
        if (request.mode != "updatetstep" || sent) continue;
        for (const auto& pair : request.pairs)
            if (pair.key == "step" && std::atoi(pair.value.c_str()) > 20)
                return ::testing::AssertionFailure() << "step " << pair.value << " was saved before the delivery";
    }
    return ::testing::AssertionSuccess();
}

// The shop's people walk where the seed sends them: the script finds them on the screen, as a player does.
class FirstPlay : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(FirstPlay, ANewPlayerTapsThroughTheWholeTutorial) {
    if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    GameServer server;
    Player player(server, {.seed = GetParam()});
    const auto lines = scriptLines();
    ASSERT_FALSE(lines.empty()) << scriptFile();
    ASSERT_NO_FATAL_FAILURE(playLines(player, lines));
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
    // The daily bonus waits until the tutorial is over, and then comes.
    EXPECT_TRUE(dailyCardCameAfterTheTutorial(server));
    EXPECT_TRUE(noStepSavedBeforeTheDelivery(server));
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstPlay, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

// The labels and pictures on the screen, for a failure's message.
std::string shownAt(Player& player) {
    std::string shown;
    for (const auto& item : player.list())
        shown += "\n  " + item.text + " at " + std::to_string(int(item.x)) + "," + std::to_string(int(item.y)) + " " +
                 std::to_string(int(item.width)) + "x" + std::to_string(int(item.height));
    return shown;
}

// Plays on until one of the texts shows, for at most 10 s of game time.
bool waitForText(Player& player, std::initializer_list<const char*> texts) {
    for (double waited = 0; waited <= 10; waited += 0.25) {
        for (const char* text : texts)
            if (player.sees(text)) return true;
        player.wait(0.25);
    }
    return false;
}

// A player who closed the game at a saved step, holding what the tutorial had given by then.
struct Resumption {
    int savedStep;
    const char* from;  // the script's comment line of the step
    const char* to;    // the comment line of the next chapter's first step; empty: the end of the tutorial
    int level;         // the level once the chapter is over
    int savedAtEnd;    // the step saved then
};

const Resumption kResumptions[] = {
    {3, "# Step 3:", "# Step 6:", 2, 6}, {4, "# Step 4 ", "# Step 6:", 2, 6}, {10, "# Step 10:", "# Step 17:", 4, 17},
    {17, "# Step 17:", "", 4, 0},        {20, "# Step 20:", "", 4, 0},        {22, "# Step 22", "", 4, 0},
};

void PrintTo(const Resumption& r, std::ostream* out) {
    *out << "saved step " << r.savedStep;
}

class ResumedTutorial : public ::testing::TestWithParam<Resumption> {};

TEST_P(ResumedTutorial, GoesOnAtTheSavedStepAndCanBeFinished) {
    if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    const Resumption& r = GetParam();
    GameServer server;
    server.setOption("account tutorial step", std::to_string(r.savedStep));
    Player player(server);
    const std::string first = firstExpectAfter(r.from);
    ASSERT_FALSE(first.empty());
    // The guide comes back before anything else: no attendance card, and step 4 without its long wait.
    player.expect("btn_menu");
    double waited = 0;
    while (!player.sees(first) && waited < 30) {
        ASSERT_FALSE(player.sees("Terima hari ini") || player.sees("Terima lain waktu")) << "the daily card came first";
        player.wait(0.5);
        waited += 0.5;
    }
    ASSERT_TRUE(player.sees(first)) << "step " << r.savedStep << " did not come back";
    if (r.savedStep == 4) {
        EXPECT_LT(waited, 8) << "step 4 waited as long as in a first play";
    }
    ASSERT_NO_FATAL_FAILURE(playBetween(player, r.from, r.to));
    if (*r.to) player.expect(firstExpectAfter(r.to));
    player.finish();
    EXPECT_EQ(shopValue(server, "level"), std::to_string(r.level));
    EXPECT_EQ(shopValue(server, "tutorial_step"), std::to_string(r.savedAtEnd));
    if (*r.to) {
        EXPECT_TRUE(server.requestsOf("dailycnt").empty()) << "the daily bonus was asked for during the tutorial";
    } else {
        EXPECT_TRUE(dailyCardCameAfterTheTutorial(server));
    }
    if (r.savedStep <= 20) {
        EXPECT_TRUE(noStepSavedBeforeTheDelivery(server));
    }
}

INSTANTIATE_TEST_SUITE_P(SavedSteps, ResumedTutorial, ::testing::ValuesIn(kResumptions),
                         [](const auto& info) { return "Step" + std::to_string(info.param.savedStep); });

// The sewing clerk's animation, if the clerk is on the floor.
std::optional<int> sewerAnimation(Player& player) {
    for (const auto& person : shopjourney::peopleOn(player.list()))
        if (person.role == "sewer") return person.animation;
    return std::nullopt;
}

bool dozing(std::optional<int> animation) {
    constexpr int kReactions[] = {280, 270, 265, 275, 255};
    return animation && std::find(std::begin(kReactions), std::end(kReactions), *animation) != std::end(kReactions);
}

bool waitingAtTheMachine(std::optional<int> animation) {
    return animation == 105 || animation == 285;
}

// Plays on (at most `seconds` of game time) until the clerk's animation passes the test.
bool waitForClerk(Player& player, bool (*test)(std::optional<int>), double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.25) {
        if (test(sewerAnimation(player))) return true;
        player.wait(0.25);
    }
    return test(sewerAnimation(player));
}

// A point of the sewing machine that no one stands over.
// A clerk who dozes off refuses the machine; once awake again the same tap opens the sewing panel, and the step
// goes on.
TEST(FirstPlayJourney, TheMachineRefusedWhileItsClerkDozesOpensLater) {
    if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    GameServer server;
    server.setOption("account tutorial step", "3");
    server.setOption("clerk interaction", "4");
    Player player(server);
    player.expect(firstExpectAfter("# Step 3:"));
    ASSERT_TRUE(waitForClerk(player, dozing, 90)) << "the clerk never dozed off";
    // A tap on the dozing clerk would only wake it: the machine is tapped beside it.
    const auto machine = player.find("Furniture100.png");
    ASSERT_TRUE(machine) << "no machine on the floor" << shownAt(player);
    player.tap(*machine);
    const bool refused = waitForText(
        player,
        {"Sedang proses produksi~", "Mesin jahit tidak bisa beroperasi jika tidak ada karyawan untuk mesin jahit."});
    ASSERT_TRUE(refused) << "the machine did not refuse; the screen shows" << shownAt(player);
    EXPECT_FALSE(player.sees(kSewingTitle));
    player.tap("Konfirmasi");
    ASSERT_TRUE(waitForClerk(player, waitingAtTheMachine, 40)) << "the clerk did not come back to the machine";
    player.tap(*machine);
    player.expect(kSewingTitle);
    player.wait(1);
    player.tap(79, 50);
    player.tap("1 set");
    player.expect(firstExpectAfter("# Step 4 "));
    player.finish();
}

// The courier's panel slides in with the frame and the arrow of the guide on its send button: at no moment do they
// stand apart from it.
TEST(FirstPlayJourney, TheFrameOfTheCourierStepComesInWithTheButtonItFrames) {
    if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    GameServer server;
    server.setOption("account tutorial step", "20");
    Player player(server);
    player.expect(firstExpectAfter("# Step 20:"));
    player.expect("Mohon berikan paket yang ingin dikirim!");
    // Someone standing over the courier may take a tap: then it is given again.
    int compared = 0;
    for (int tap = 0; tap < 3 && compared == 0; ++tap) {
        player.tap("person courier");
        for (double waited = 0; waited < 1; waited += 0.05) {
            std::optional<journey::ScreenItem> frame, button;
            for (const auto& item : player.list()) {
                if (item.text == "Image_UI/phone/Tutorial/box5.png") frame = item;
                if (item.text == "Kirim semua") button = item;
            }
            if (frame && button) {
                ++compared;
                const float x = button->centreX(), y = button->centreY();
                EXPECT_TRUE(x >= frame->x && x <= frame->x + frame->width && y >= frame->y &&
                            y <= frame->y + frame->height)
                    << "the frame at " << frame->x << "," << frame->y << ", its button at " << x << "," << y;
            }
            player.wait(0.05);
        }
    }
    EXPECT_GT(compared, 0) << "the frame and the button never showed together" << shownAt(player);
    player.finish();
}

// The order sent, the game is ended before the guide has thanked the player: it comes back after the courier's
// step, not to a guide who waits for a courier that will not come again.
TEST(FirstPlayJourney, AGameEndedJustAfterTheCourierTookTheOrderGoesOnAfterHim) {
    if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    GameServer server;
    server.setOption("account tutorial step", "20");
    Player player(server);
    player.expect(firstExpectAfter("# Step 20:"));
    player.expect("Mohon berikan paket yang ingin dikirim!");
    // Someone standing over the courier may take a tap: then it is given again.
    for (int tap = 0; tap < 3 && !player.sees("Kirim semua"); ++tap) {
        player.tap("person courier");
        player.wait(1);
    }
    ASSERT_TRUE(player.sees("Kirim semua")) << "the courier's panel did not open" << shownAt(player);
    player.tap("Kirim semua");
    ASSERT_TRUE(server.waitForRequest("confirmcomplete"));
    player.wait(1);  // the guide's thanks come some seconds later
    ASSERT_FALSE(player.sees(firstExpectAfter("# Step 21:")));
    player.killAndRestartGame();
    player.expect(firstExpectAfter("# Step 22"));
    player.finish();
}

// A friend's order listed before the guide's: in the tutorial only the guide's order is shown, in the first card,
// the one the arrow points at and the only one that answers then.
TEST(FirstPlayJourney, TheGuidesOrderStandsInTheFirstCardBehindAFriendsOrder) {
    if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    GameServer server;
    server.setOption("account tutorial step", "17");
    Player player(server);
    player.expect(firstExpectAfter("# Step 17:"));
    {
        // The guide's order moves behind, as order 3; a friend (orderer 2) has placed the first.
        auto transaction = server.database().begin();
        transaction.execute(
            "UPDATE shops SET state = json_set(json_set(state, '$.orders[1]', "
            "json(json_set(json_extract(state, '$.orders[0]'), '$.row[0]', 3))), '$.orders[0].row[2]', '2') "
            "WHERE user_id = (SELECT min(user_id) FROM shops)");
        transaction.commit();
    }
    ASSERT_EQ(shopValue(server, "orders[0].row[2]"), "2");
    ASSERT_EQ(shopValue(server, "orders[1].row[2]"), "11");
    playBetween(player, "# Step 17:", "# Step 19:");
    ASSERT_TRUE(server.waitForRequest("receiveorder"))
        << "the first card did not answer; the screen shows" << shownAt(player);
    player.expect(firstExpectAfter("# Step 19:"));
    player.finish();
    EXPECT_EQ(shopValue(server, "orders[1].row[1]"), "2") << "the guide's order was not accepted";
    EXPECT_EQ(shopValue(server, "orders[0].row[1]"), "1") << "the friend's order was answered";
}

}  // namespace
