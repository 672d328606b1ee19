// The running shop as its player meets it: people already inside when it opens, the map under the finger, the
// dirt of a long absence, the takings of the time away, a restart, and a server that goes away during play.
#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ShopJourneySupport.h"

namespace shopjourney {
namespace {

constexpr const char* kFloorTile = "Furniture21200.png";

constexpr const char* kFromLevelFour = "Bisa digunakan mulai dari level 4";
constexpr const char* kServerLost = "Sambungan ke server game terputus. Masuk ke layar log in.";
constexpr const char* kTitleMessage = "Intro/phone/login_mg_";  // the title scene's status line
constexpr float kTileWidth = 44;                                // points at zoom 1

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

struct Spot {
    float x, y;
};

// A point that taps the dirt and no HUD element: the picture itself, or just beside it where the HUD covers it.
std::optional<Spot> tapPointFor(const ScreenItem& dirt, const std::vector<ScreenItem>& items) {
    auto covered = [&](float x, float y) {
        if (x < 1 || x > 479 || y < 1 || y > 319) return true;
        for (const auto& item : items) {
            const bool hud = item.kind == "Button" || item.text.find("top_info") != std::string::npos ||
                             item.text.find("Image_UI_clean/clean_") != std::string::npos;
            if (hud && x >= item.x && x <= item.x + item.width && y >= item.y && y <= item.y + item.height) return true;
        }
        return false;
    };
    const float reach = 4;
    for (float dy : {0.0f, 1.0f, -1.0f})
        for (float dx : {0.0f, 1.0f, -1.0f}) {
            const float x = dirt.centreX() + dx * (dirt.width / 2 + reach);
            const float y = dirt.centreY() + dy * (dirt.height / 2 + reach);
            if (!covered(x, y)) return Spot{x, y};
        }
    return std::nullopt;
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

TEST_F(ShopRun, BelowLevelFourFriendsShowTheirPopupWhileThePeopleStandStill) {
    enter();
    for (const auto* field : {"level", "before_level"}) setAccount(field, "3");
    setAccount("exp", "0");
    player->restartGame();
    waitForShop();
    ASSERT_TRUE(labelShows(player->list(), "Lv.3"));

    player->tap("btn_friend");
    player->expect(kFromLevelFour);
    // While the popup has the screen nobody takes a step.
    auto positions = [this] {
        std::vector<std::pair<float, float>> at;
        for (const auto& person : peopleOn(player->list())) at.emplace_back(person.item.x, person.item.y);
        return at;
    };
    const auto frozen = positions();
    ASSERT_FALSE(frozen.empty());
    player->wait(3);
    EXPECT_EQ(positions(), frozen) << "people moved behind the popup";

    player->tap("Konfirmasi");
    bool moving = false;
    for (int step = 0; step < 20 && !moving; ++step) {
        player->wait(0.5);
        moving = positions() != frozen;
    }
    EXPECT_TRUE(moving) << "nobody moves once the popup is closed";
    EXPECT_FALSE(player->sees(kFromLevelFour));
    // The orders answer the same.
    player->tap("order");
    player->expect(kFromLevelFour);
    player->tap("Konfirmasi");
    player->wait(1);
    EXPECT_FALSE(player->sees(kFromLevelFour));
    // The menu answers again.
    player->tap("btn_menu");
    player->expect("menu_4");
    player->finish();
}

TEST_F(ShopRun, EachMenuEntryTakesTheScreenWhileThePeopleStandStillAndClosingGivesThePlayBack) {
    struct Entry {
        const char* button;
        const char* title;
    };
    const Entry entries[] = {
        {"menu_0", "title_goldcash"},    {"menu_1", "title_mtrl"},       {"menu_3", "license_title"},
        {"menu_4", "title_employee_01"}, {"menu_5", "collection_title"}, {"menu_6", "title_option"},
    };
    enter();
    auto positions = [this] {
        std::vector<std::pair<float, float>> at;
        for (const auto& person : peopleOn(player->list())) at.emplace_back(person.item.x, person.item.y);
        return at;
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.button);
        player->tap("btn_menu");
        player->expect(entry.button);
        player->wait(0.5);
        player->tap(entry.button);
        player->expect(entry.title);
        player->wait(1);
        const auto frozen = positions();
        player->wait(2);
        EXPECT_EQ(positions(), frozen) << "people moved behind the panel";

        player->tap("btn_x");
        player->wait(1);
        EXPECT_FALSE(player->sees(entry.title)) << "the panel stays";
        const auto resting = positions();
        bool moving = false;
        for (int step = 0; step < 20 && !moving; ++step) {
            player->wait(0.5);
            moving = positions() != resting;
        }
        EXPECT_TRUE(moving) << "nobody moves once the panel is closed";
    }
    // The menu still answers after the last panel.
    player->tap("btn_menu");
    player->expect("menu_4");
    player->finish();
}

// Plays on until the loading screen of a shop has gone.
void waitLoaded(Player& player) {
    for (int step = 0; step < 150 && shows(player.list(), kLoadingScreen); ++step) player.wait(0.2);
    ASSERT_FALSE(shows(player.list(), kLoadingScreen)) << "the loading screen stays";
}

// Visits the friend Sari from the friend window and comes home again.
void visitAFriendAndComeHome(Player& player) {
    player.tap("btn_friend");
    player.expect("card_normal");
    player.wait(1);
    const auto card = player.find("Sari");
    ASSERT_TRUE(card) << "the friend has no card";
    player.tap(card->centreX(), card->centreY() + 30);
    player.expect("shop_info");
    waitLoaded(player);
    player.tap("btn_home");
    player.expect("btn_friend");
    waitLoaded(player);
}

// The count on the order notice beside the orders icon.
std::optional<int> ordersNoticed(const std::vector<ScreenItem>& items) {
    for (const auto& item : items)
        if (item.kind == journey::kLabelKind && !item.text.empty() &&
            item.text.find_first_not_of("0123456789") == std::string::npos && std::abs(item.x - 452) < 12 &&
            std::abs(item.y - 246) < 12)
            return std::stoi(item.text);
    return std::nullopt;
}

TEST_F(ShopRun, TenVisitsToAFriendAndBackLeaveNothingBehind) {
    enter();
    for (int visit = 1; visit <= 10; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        visitAFriendAndComeHome(*player);
        if (HasFatalFailure()) return;
        player->wait(1);
    }
    EXPECT_TRUE(labelShows(player->list(), "Lv.20")) << "the own shop is not back";
    EXPECT_GE(countRole(peopleOn(player->list()), "clerk"), 1) << "the staff are not back";
    // The sanitised program checks for leaks as it ends: a clean end is the proof that nothing was left behind.
    player->finish();
}

TEST_F(ShopRun, AtLevelFiveANewOrderShowsItsCardForFiveSecondsAndTheAnswerSetsTheNotice) {
    enter();
    for (const auto* field : {"level", "before_level"}) setAccount(field, "5");
    setAccount("exp", "0");
    player->restartGame();
    waitForShop();
    ASSERT_TRUE(labelShows(player->list(), "Lv.5"));
    ASSERT_EQ(ordersNoticed(player->list()), 2) << "two new orders wait";

    // Coming home asks for the orders again: the first new one shows its card, which goes by itself.
    visitAFriendAndComeHome(*player);
    player->expect("order_alarm");
    player->wait(3);
    EXPECT_TRUE(player->sees("order_alarm")) << "the card went too soon";
    player->wait(3);
    EXPECT_FALSE(player->sees("order_alarm")) << "the card stays after 5 s";

    // Taken, the order still counts; refused, it is gone from the count.
    visitAFriendAndComeHome(*player);
    player->expect("order_alarm");
    player->tap("Terima");
    ASSERT_TRUE(server.waitForRequest("receiveorder"));
    player->wait(2);
    EXPECT_FALSE(player->sees("order_alarm"));
    EXPECT_EQ(ordersNoticed(player->list()), 2);

    visitAFriendAndComeHome(*player);
    player->expect("order_alarm");
    player->tap("Tolak");
    ASSERT_TRUE(server.waitForRequest("refuseorder"));
    player->wait(2);
    EXPECT_FALSE(player->sees("order_alarm"));
    EXPECT_EQ(ordersNoticed(player->list()), 1);
    player->finish();
}

TEST_F(ShopRun, CleaningEveryDirtPaysTenGoldEachAndAHundredWithTenExpAtTheEnd) {
    // The account was left a day ago: the shop is fully dirty and counts its dirt down from five.
    enter();
    player->expect("Image_UI_clean/clean_count.png");
    player->wait(3);  // play has begun: the load's last requests are answered
    auto dirt = dirtOn(player->list());
    ASSERT_EQ(dirt.size(), 5u);

    // A tap while a request is out or a tool still plays is used up; the next round taps again.
    for (int round = 0; round < 30 && !dirt.empty(); ++round) {
        const auto point = tapPointFor(dirt.front(), player->list());
        ASSERT_TRUE(point) << dirt.front().text << " at " << dirt.front().centreX() << ", " << dirt.front().centreY()
                           << " cannot be reached past the HUD";
        player->tap(point->x, point->y);
        player->wait(2);
        dirt = dirtOn(player->list());
    }
    for (const auto& left : dirt) ADD_FAILURE() << left.text << " left at " << left.centreX() << ", " << left.centreY();
    if (!dirt.empty()) {
        std::string taps;
        std::istringstream log(player->errorOutput());
        for (std::string line; std::getline(log, line);)
            if (line.find("onTouches") != std::string::npos || line.find("Cleaning") != std::string::npos ||
                line.find("PopupState") != std::string::npos || line.find("Lock") != std::string::npos)
                taps += line + "\n";
        ADD_FAILURE() << "what the game logged of the taps:\n" << taps;
    }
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
    player->expect("UI_Resources/collecting_money_ani.png");
    const auto icon = bringOntoTheScreen(*player, "UI_Resources/collecting_money_ani.png");
    ASSERT_TRUE(icon) << "the takings cannot be brought onto the screen";
    player->tap(icon->centreX(), icon->centreY());
    player->wait(4);  // the ring fills for 2 s, then the drops fly
    const auto collected = server.requestsOf("updatesimul");
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(pairOf(collected.front(), "qty"), std::to_string(soldAway));
    EXPECT_FALSE(player->sees("UI_Resources/collecting_money_ani.png"));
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

TEST_F(ShopRun, ComingBackFromTheBackgroundAsksForTheShopAgain) {
    enter();
    server.recorder().clear();
    player->background();
    player->wait(5);
    player->foreground();
    player->wait(3);  // the game plays on while the replies come
    ASSERT_TRUE(server.waitForRequest("reinit")) << "no reinit after the return";
    EXPECT_TRUE(server.waitForRequest("hangerlist")) << "the hanger stock is not asked for again";
    EXPECT_TRUE(settlesWithServer(30));
    player->finish();
}

TEST_F(ShopRun, AServerLostDuringPlayShowsItsPopupOnceAndLeadsToTheTitle) {
    enter();
    server.stop();  // the next report of a sale finds nobody listening
    auto popups = [this] {
        int shown = 0;
        for (const auto& item : player->list()) shown += item.text == kServerLost;
        return shown;
    };
    int shown = 0;
    for (int waited = 0; waited < 300 && shown == 0; waited += 2) {
        player->wait(2);
        shown = popups();
    }
    ASSERT_EQ(shown, 1) << "popup 55 once\n" << player->errorOutput();
    player->wait(10);
    EXPECT_EQ(popups(), 1) << "a second popup over the first";

    player->tap("Konfirmasi");
    bool title = false;
    for (int step = 0; step < 60 && !title; ++step) {
        player->wait(0.5);
        const auto items = player->list();
        title = !shows(items, "btn_menu") && std::any_of(items.begin(), items.end(), [](const ScreenItem& item) {
            return item.text.find(kTitleMessage) != std::string::npos;
        });
    }
    EXPECT_TRUE(title) << "the shop stays after popup 55";

    // The server comes back where it was: the title signs in again and the shop loads once more.
    server.start();
    for (int step = 0; step < 120 && !player->sees("btn_menu"); ++step) {
        player->wait(1);
        if (player->sees("Konfirmasi")) player->tap("Konfirmasi");
    }
    std::string screen;
    for (const auto& item : player->list()) screen += " \"" + item.text + "\"";
    ASSERT_TRUE(player->sees("btn_menu")) << "the shop does not load again; the screen shows" << screen;
    waitForShop();
    EXPECT_TRUE(settlesWithServer(30));
    player->finish();
}

}  // namespace
}  // namespace shopjourney
