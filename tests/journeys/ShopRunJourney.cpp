// The running shop as its player meets it: people already inside when it opens, the map under the finger, the
// dirt of a long absence, the takings of the time away, a restart, and a server that goes away during play.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ShopJourneySupport.h"

namespace shopjourney {
namespace {

constexpr const char* kFloorTile = "Furniture21200.png";
constexpr const char* kServerLost = "Sambungan ke server game terputus. Masuk ke layar log in.";
constexpr const char* kTitleStart = "login_mg_06";
constexpr float kTileWidth = 44;  // points at zoom 1

// The first floor tile of the listing: its position tells where the map lies and its width the zoom.
std::optional<ScreenItem> floorTile(const std::vector<ScreenItem>& items) {
    for (const auto& item : items)
        if (item.isNamed(kFloorTile)) return item;
    return std::nullopt;
}

std::vector<ScreenItem> dirtOn(const std::vector<ScreenItem>& items) {
    std::vector<ScreenItem> dirt;
    for (const auto& item : items)
        for (const char* kind : {"Image_UI_clean/dust_", "Image_UI_clean/stain_", "Image_UI_clean/water_"})
            if (item.text.find(kind) != std::string::npos) dirt.push_back(item);
    return dirt;
}

using ShopRun = EstablishedShop;

TEST_F(ShopRun, CustomersAreAlreadyInsideWhenTheShopOpens) {
    enter();
    // From level 3 on, level / 15 + 2 customers stand in the shop from the start: 3 at level 20.
    const auto people = peopleOn(player->list());
    EXPECT_GE(countRole(people, "customer"), 20 / 15 + 2) << "customers inside at once";
    EXPECT_GE(countRole(people, "clerk"), 1);
    EXPECT_GE(countRole(people, "sewer"), 1);
    player->finish();
}

TEST_F(ShopRun, DraggingScrollsTheMapAndPinchingStopsAtItsLimits) {
    enter();
    const auto before = floorTile(player->list());
    ASSERT_TRUE(before);
    EXPECT_NEAR(before->width, kTileWidth * 1.1f, 0.5f) << "the shop opens at zoom 1.1";

    // A drag is a brisk finger: more than 5 points from one move to the next.
    player->drag(300, 150, 200, 100);
    const auto dragged = floorTile(player->list());
    ASSERT_TRUE(dragged);
    EXPECT_NEAR(dragged->x - before->x, -100, 1);
    EXPECT_NEAR(dragged->y - before->y, -50, 1);

    player->pinch(10);
    EXPECT_NEAR(floorTile(player->list())->width, kTileWidth * 1.7f, 0.5f) << "zoom stops at 1.7";
    player->pinch(0.01);
    EXPECT_NEAR(floorTile(player->list())->width, kTileWidth * 0.7f, 0.5f) << "zoom stops at 0.7";
    player->pinch(1.1 / 0.7);

    // A drag that starts on a sewing machine moves the map and opens nothing: the menu still answers.
    const auto machine = player->find("Furniture100.png");
    ASSERT_TRUE(machine);
    player->drag(machine->centreX(), machine->centreY(), machine->centreX() - 100, machine->centreY());
    player->tap("btn_menu");
    player->expect("menu_4");
    player->finish();
}

TEST_F(ShopRun, CleaningEveryDirtPaysTenGoldEachAndAHundredWithTenExpAtTheEnd) {
    // The account was left a day ago: the shop is fully dirty and counts its dirt down from five.
    enter();
    player->expect("Image_UI_clean/clean_count.png");
    auto dirt = dirtOn(player->list());
    ASSERT_EQ(dirt.size(), 5u);

    for (int round = 0; round < 10 && !dirt.empty(); ++round) {
        const ScreenItem& next = dirt.front();
        // Dirt under the HUD or off the window is brought into the middle first.
        if (next.centreY() < 70 || next.centreY() > 250 || next.centreX() < 30 || next.centreX() > 400) {
            // A brisk drag from the middle of the window pulls the map by the dirt's distance from it.
            player->drag(240, 160, 240 + (240 - next.centreX()), 160 + (160 - next.centreY()));
        } else {
            player->tap(next.centreX(), next.centreY());
            player->wait(1.5);  // the tool plays before the next tap counts
        }
        dirt = dirtOn(player->list());
    }
    for (const auto& left : dirt) ADD_FAILURE() << left.text << " left at " << left.centreX() << ", " << left.centreY();
    player->wait(2);

    int tens = 0, allClean = 0;
    for (const auto& request : server.requestsOf("saveactivity")) {
        const auto gold = pairOf(request, "gold"), exp = pairOf(request, "exp");
        if (gold == "10" && exp == "0") ++tens;
        if (gold == "100" && exp == "10") ++allClean;
    }
    EXPECT_EQ(tens, 5) << "each dirt pays 10 gold";
    EXPECT_EQ(allClean, 1) << "the clean shop pays 100 gold and 10 EXP once";
    EXPECT_TRUE(settlesWithServer(30)) << "the HUD's gold and stock differ from the server's";
    player->finish();
}

TEST_F(ShopRun, TheTakingsOfTheTimeAwayAreCollectedOnceFromTheHanger) {
    enter();
    const auto soldAway = account("sold_away");
    ASSERT_GT(soldAway, 0);
    player->expect("UI_Resources/collecting_back.png");
    const auto icon = player->find("UI_Resources/collecting_back.png");
    ASSERT_TRUE(icon);
    player->tap(icon->centreX(), icon->centreY());
    player->wait(4);  // the ring fills for 2 s, then the drops fly
    const auto collected = server.requestsOf("updatesimul");
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(pairOf(collected.front(), "qty"), std::to_string(soldAway));
    EXPECT_FALSE(player->sees("UI_Resources/collecting_back.png"));
    EXPECT_EQ(account("sold_away"), 0);
    EXPECT_TRUE(settlesWithServer(30));
    player->finish();
}

TEST_F(ShopRun, ARestartShowsTheShopAsItWasLeft) {
    enter();
    player->wait(30);  // a few sales
    ASSERT_TRUE(settlesWithServer(30));
    player->restartGame();
    waitForShop();
    const auto items = player->list();
    EXPECT_TRUE(labelShows(items, std::to_string(account("gold"))));
    EXPECT_TRUE(labelShows(items, "Lv." + std::to_string(account("level"))));
    const auto gauge = hangerGauge(items);
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->amount, serverStock());
    EXPECT_GE(countRole(peopleOn(items), "clerk") + countRole(peopleOn(items), "sewer"), 3) << "the staff are back";
    player->finish();
}

TEST_F(ShopRun, AServerLostDuringPlayShowsItsPopupOnceAndLeadsToTheTitle) {
    enter();
    // Every report of a sale is lost on the way from now on.
    server.faults().breakReply(server::Service::Game, "saveactivity", server::ReplyFault::droppedConnection());
    int shown = 0;
    for (int step = 0; step < 300 && shown == 0; ++step) {
        player->wait(1);
        for (const auto& item : player->list()) shown += item.text == kServerLost;
    }
    ASSERT_EQ(shown, 1) << "popup 55 once";
    player->wait(5);
    int still = 0;
    for (const auto& item : player->list()) still += item.text == kServerLost;
    EXPECT_EQ(still, 1) << "a second popup over the first";

    server.faults().clear();
    player->tap("Konfirmasi");
    player->expect(kTitleStart);
    player->finish();
}

}  // namespace
}  // namespace shopjourney
