// The journey driver against a stand-in program (fakes/fake-play) that speaks the game's script language, so that
// the driver's own faults (lost output, hanging waits, stray processes, missing error text) show without the game.
#include "server/Database.h"
#include "support/GameServer.h"
#include "support/Picture.h"
#include "support/Player.h"
#include "support/ScreenLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Checks a listing and expects just the faults whose lines hold the given texts, in their order.
void expectFaults(const std::vector<journey::ScreenItem>& items, const journey::LayoutCheck& check,
                  const std::vector<std::string>& expected) {
    const auto faults = journey::layoutFaults(items, check);
    ASSERT_EQ(faults.size(), expected.size()) << journey::describeFaults(faults);
    std::size_t index = 0;
    for (const std::string& text : expected) {
        EXPECT_NE(faults[index].find(text), std::string::npos) << faults[index];
        ++index;
    }
}

using journey::GameServer;
using journey::Player;
using journey::PlayerError;
using journey::PlayerOptions;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

std::filesystem::path fakeProgram() {
    const char* source = std::getenv("GLIMORA_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests/journeys/fakes/fake-play";
}

// The stand-in unpacks nothing: it starts on an empty data folder.
PlayerOptions fakeOptions(PlayerOptions options = {}) {
    options.program = fakeProgram();
    options.dataStart = journey::DataStart::Empty;
    return options;
}

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The message of the PlayerError that the call throws, or a failure when it throws none.
template <typename Call>
std::string failureOf(Call call) {
    try {
        call();
    } catch (const PlayerError& error) {
        return error.what();
    }
    ADD_FAILURE() << "no PlayerError";
    return {};
}

int portOf(const std::string& baseUrl) {
    return std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1));
}

// What a new socket meets at the loopback port: whether a connection is taken, and whether the port is free to bind.
struct PortState {
    bool answers = false, free = false;
};
PortState portState(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    const auto* at = reinterpret_cast<const sockaddr*>(&address);
    PortState state;
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    state.answers = ::connect(client, at, sizeof address) == 0;
    ::close(client);
    const int other = ::socket(AF_INET, SOCK_STREAM, 0);
    state.free = ::bind(other, at, sizeof address) == 0;
    ::close(other);
    return state;
}

class Driver : public ::testing::Test {
protected:
    GameServer server;
};

TEST_F(Driver, ServerStateIsReadAndItsClockMovesOnCommand) {
    EXPECT_GT(server.queryInteger("SELECT count(*) FROM sqlite_master WHERE type = 'table'").value_or(0), 0);
    EXPECT_EQ(server.queryText("SELECT 'x' WHERE 0"), std::nullopt);
    EXPECT_THROW(server.queryInteger("SELECT FROM"), server::DatabaseError);

    const auto before = server.clock().now();
    server.advanceClock(86'400);
    const auto after = server.clock().now();
    EXPECT_GE(after, before + 86'400);
    EXPECT_LE(after, before + 86'401);
    std::this_thread::sleep_for(std::chrono::milliseconds{1100});
    EXPECT_EQ(server.clock().now(), after) << "the clock goes on by itself";

    EXPECT_EQ(server.waitForRequest("makeloginkey", std::chrono::milliseconds{50}), std::nullopt);
}

TEST_F(Driver, StoppedServersRefuseConnectionsKeepTheirPortsAndComeBackOnThem) {
    const std::vector<std::string> urls = {server.local().gameBaseUrl(), server.local().platformBaseUrl(),
                                           server.local().contentBaseUrl()};
    server.stop();
    for (const auto& url : urls) {
        const PortState stopped = portState(portOf(url));
        EXPECT_FALSE(stopped.answers) << url << " answers while stopped";
        EXPECT_FALSE(stopped.free) << url << " is free for another server while stopped";
    }
    server.start();
    EXPECT_EQ(server.local().gameBaseUrl(), urls[0]);
    for (const auto& url : urls) EXPECT_TRUE(portState(portOf(url)).answers) << url << " does not answer again";
}

TEST_F(Driver, VerbsReachTheProgramAsScriptLinesWithTheServersSettings) {
    auto options = fakeOptions();
    options.shop = journey::Shop::Established;
    options.seed = 7;
    Player player(server, options);
    player.tap(240, 160);
    player.tap("Masuk sekarang");
    player.expect("Image_UI/title/back.png");
    player.drag(10, 20.5, 300, -4);
    player.press(10, 20);
    player.move(30.5, 40);
    player.release();
    player.pinch(1.25);
    player.type(R"(Toko "Ani" \o/)");
    player.wait(2.5);
    player.foreground();
    player.finish();

    EXPECT_THAT(linesOf(player.dataFolder() / "commands"),
                ElementsAre("tap 240 160", "tap \"Masuk sekarang\"", "expect \"Image_UI/title/back.png\"",
                            "drag 10 20.5 300 -4", "press 10 20", "move 30.5 40", "release", "pinch 1.25",
                            R"(type "Toko \"Ani\" \\o/")", "wait 2.5", "foreground"));
    const auto launches = linesOf(player.dataFolder() / "launches");
    ASSERT_EQ(launches.size(), 1u);
    const std::string& launch = launches[0];
    EXPECT_THAT(launch, HasSubstr("--headless"));
    EXPECT_THAT(launch, HasSubstr("--data-dir " + player.dataFolder().string()));
    EXPECT_THAT(launch, HasSubstr("--shop established"));
    EXPECT_THAT(launch, HasSubstr("--seed 7"));
    EXPECT_THAT(launch, HasSubstr("--draw-every 30 --thin-frames"))
        << "a journey draws one frame in 30, and those thin, unless it asks for all";
    EXPECT_THAT(launch, HasSubstr("--script -"));
    EXPECT_THAT(launch, HasSubstr("game=" + server.local().gameBaseUrl() + " "));
    EXPECT_THAT(launch, HasSubstr("platform=" + server.local().platformBaseUrl() + " "));
    EXPECT_THAT(launch, HasSubstr("content=" + server.local().contentBaseUrl() + " "));
    EXPECT_THAT(launch, HasSubstr("key=" + server.requestKey() + " "));
    EXPECT_THAT(launch, EndsWith(" source=")) << "the test's own settings leak into the program";
}

TEST_F(Driver, ASettingOfThePlayerReplacesTheServersOfTheSameName) {
    Player player(server, fakeOptions({.settings = {{"GLIMORA_CONTENT_URL", "http://127.0.0.1:9"}}}));
    player.finish();
    const auto launches = linesOf(player.dataFolder() / "launches");
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_THAT(launches[0], HasSubstr("content=http://127.0.0.1:9 "));
    EXPECT_THAT(launches[0], HasSubstr("game=" + server.local().gameBaseUrl() + " "));
}

TEST_F(Driver, ListingAndScreenshotShowWhatTheProgramShows) {
    Player player(server, fakeOptions());
    const auto items = player.list();
    ASSERT_EQ(items.size(), 2u) << "log lines and short lines are no items";
    EXPECT_EQ(items[1].kind, "Label");
    EXPECT_EQ(items[1].text, "Masuk sekarang");
    EXPECT_FLOAT_EQ(items[1].centreX(), 240);
    EXPECT_FLOAT_EQ(items[1].centreY(), 112);
    EXPECT_TRUE(player.sees("Masuk sekarang"));
    EXPECT_FALSE(player.sees("Masuk")) << "a label is named by its whole text";
    for (const char* name : {"Image_UI/title/back.png", "back.png", "back"}) {
        const auto found = player.find(name);
        ASSERT_TRUE(found) << name;
        EXPECT_EQ(found->width, 480) << name;
    }
    EXPECT_FALSE(player.sees("title/back"));

    const auto file = player.dataFolder() / "screen.png";
    player.screenshot(file);
    const auto picture = journey::Picture::read(file);
    EXPECT_EQ(picture.width(), 4);
    EXPECT_EQ(picture.colourCount(), 2u);
    EXPECT_EQ(picture.pixel(1, 0), (journey::Colour{0xff, 0xe8, 0xd0, 0xff}));
}

// The layout check reads a listing: what is drawn after the frame stands over it and must stay inside, a label's
// letters inside its box, and no two buttons over one another; a named exception is left out.
TEST(ScreenLayout, EachRuleFindsItsFaultAndANamedExceptionIsLeftOut) {
    const auto items = journey::parseListing(
        "Sprite\tImage_UI/phone/map.png\t0\t0\t480\t320\n"                    // below the frame: not the panel's
        "Sprite\tImage_UI/phone/back.png\t100\t60\t280\t200\n"                // the frame
        "Label\tJudul\t120\t230\t60\t20\t130\t232\t40\t16\n"                  // letters inside their box
        "Sprite\tImage_UI/phone/icon_far.png\t40\t100\t56\t56\n"              // left of the frame
        "Label\tTerlalu panjang\t120\t80\t60\t20\t120\t70\t60\t40\n"          // lines below the box
        "Label\tSentuh ikon bantuan\t120\t180\t100\t30\t120\t187\t101\t16\n"  // a point wider than its box
        "Label\tBantuan\t240\t180\t60\t30\t240\t187\t60.2\t16\n"              // as wide, to the listing's tenth
        "Button\tImage_UI/phone/btn_ok.png\t150\t70\t90\t30\n"
        "Button\tImage_UI/phone/btn_no.png\t220\t70\t90\t30\n"    // over the OK
        "Button\tImage_UI/phone/btn_x.png\t360\t240\t30\t30\n");  // on the corner
    const auto faults = journey::layoutFaults(items, {.frame = "back"});
    const auto named = [&](const std::string& what) {
        return std::ranges::count_if(faults, [&](const std::string& f) { return f.find(what) != std::string::npos; });
    };
    EXPECT_EQ(faults.size(), 5u) << journey::describeFaults(faults);
    EXPECT_EQ(named("icon_far.png\" at (40.0, 100.0) 56.0 x 56.0 leaves"), 1);
    EXPECT_EQ(named("\"Terlalu panjang\" at (120.0, 80.0) 60.0 x 20.0 cuts its text"), 1);
    EXPECT_EQ(named("\"Sentuh ikon bantuan\" at (120.0, 180.0) 100.0 x 30.0 cuts its text"), 1);
    EXPECT_EQ(named("btn_ok.png\" at (150.0, 70.0) 90.0 x 30.0 and"), 1);
    EXPECT_EQ(named("btn_x.png\" at (360.0, 240.0) 30.0 x 30.0 leaves"), 1);
    EXPECT_EQ(named("map.png"), 0) << "what lies under the frame is not the panel's";
    EXPECT_EQ(named("Judul"), 0);

    const auto excused = journey::layoutFaults(
        items, {.frame = "back", .exceptions = {{"btn_x", "on the corner"}, {"icon_far", "beside the window"}}});
    EXPECT_EQ(excused.size(), 3u) << journey::describeFaults(excused);
    EXPECT_EQ(journey::layoutFaults(items, {.frame = "btn_missing"}).size(), 1u) << "a frame not shown is a fault";
    EXPECT_EQ(journey::layoutFaults(items, {}).size(), 3u) << "the whole window: the far icon and the corner are in it";
}

// Tabs, category buttons and the other pictures that a panel hit-tests itself are compared as its buttons are: a
// caption on its own plate is one widget, a caption reaching over the next tab is not.
TEST(ScreenLayout, PicturesTestedByHandMayNotOverlapOtherTappableWidgets) {
    const auto items = journey::parseListing(
        "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
        "Sprite\tImage_UI_ShopDeco/phone/furniture_tab_main_00.png\t19\t259\t50\t18\n"
        "Sprite\tImage_UI_ShopDeco/phone/furniture_tab_main_01.png\t60\t259\t50\t18\n"  // over the first caption
        "Sprite\tImage_UI_ShopDeco/phone/btn_menu_on.png\t6\t224\t46\t26\n"
        "Sprite\tImage_UI_ShopDeco/phone/btn_menu_5.png\t15\t226\t28\t22\n"    // its icon
        "Sprite\tImage_UI_ShopDeco/phone/btn_menu_off.png\t40\t224\t46\t26\n"  // over the first category
        "Sprite\tImage_UI/phone/main_line.png\t0\t240\t470\t20\n"              // drawn only: under both
        "Sprite\tImage_UI_license/phone/label_hire.png\t180\t90\t60\t60\n"     // a badge, unlike the staff slot's
        "Button\tImage_UI/phone/btn_pink.png\t200\t100\t90\t30\n"
        "Button\tImage_UI/phone/btn_ok.png\t210\t105\t40\t20\n"  // a button inside a button
        "Button\tImage_UI/phone/btn_level_up.png\t330\t20\t90\t28\n"
        "Sprite\tMtrl/mtrl_38.png\t316.6\t38.6\t28.8\t28.8\n");  // a licence's material reaching over it
    const auto faults = journey::layoutFaults(items, {.frame = "main_back"});
    const auto named = [&](const std::string& first, const std::string& second) {
        return std::ranges::count_if(faults, [&](const std::string& f) {
            return f.find(first) != std::string::npos && f.find(second) != std::string::npos;
        });
    };
    EXPECT_EQ(faults.size(), 5u) << journey::describeFaults(faults);
    EXPECT_EQ(named("furniture_tab_main_00.png", "furniture_tab_main_01.png"), 1);
    EXPECT_EQ(named("btn_menu_on.png", "btn_menu_off.png"), 1);
    EXPECT_EQ(named("btn_menu_5.png", "btn_menu_off.png"), 1) << "the first icon reaches the second plate";
    EXPECT_EQ(named("btn_pink.png", "btn_ok.png"), 1);
    EXPECT_EQ(named("btn_level_up.png", "mtrl_38.png"), 1) << "a material's icon takes the tap that shows its name";
    EXPECT_EQ(named("main_line.png", ""), 0) << "a picture that takes no tap is not compared";
    EXPECT_EQ(named("label_hire.png", ""), 0) << "nor one named as a tapped one of another folder";

    const auto excused = journey::layoutFaults(
        items, {.frame = "main_back", .exceptions = {{"furniture_tab_main_01", "a tab reaching over the first"}}});
    EXPECT_EQ(excused.size(), 4u) << journey::describeFaults(excused);
}

// A bubble named as an overlay stands over the panel a while: it may cover no tab or button, though it may lie over
// pictures that take no tap.
TEST(ScreenLayout, AnOverlayMayCoverNoTappableWidget) {
    const auto items = journey::parseListing(
        "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
        "Button\tImage_UI_charac/phone/menu_6.png\t296\t252\t46\t26\n"
        "Button\tImage_UI_charac/phone/arrow_name_left.png\t355\t225\t20\t24\n"
        "Sprite\tImage_UI_charac/phone/menu_back.png\t0\t250\t345\t30\n"
        "Sprite\tImage_UI_charac/phone/bubble.png\t299\t238\t100\t30\n");
    const auto faults = journey::layoutFaults(items, {.frame = "main_back", .overlays = {"bubble"}});
    EXPECT_EQ(faults.size(), 2u) << journey::describeFaults(faults);
    for (const char* covered : {"menu_6.png", "arrow_name_left.png"})
        EXPECT_EQ(
            std::ranges::count_if(faults, [&](const std::string& f) { return f.find(covered) != std::string::npos; }),
            1)
            << covered;
    EXPECT_TRUE(journey::layoutFaults(items, {.frame = "main_back"}).empty()) << "a picture not named may stand there";

    const auto clear = journey::parseListing(
        "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
        "Button\tImage_UI_charac/phone/menu_6.png\t296\t252\t46\t26\n"
        "Button\tImage_UI_charac/phone/arrow_name_left.png\t355\t225\t20\t24\n"
        "Sprite\tImage_UI_charac/phone/bubble.png\t286\t227\t68\t26\n");
    const auto cleared = journey::layoutFaults(clear, {.frame = "main_back", .overlays = {"bubble"}});
    EXPECT_TRUE(cleared.empty()) << journey::describeFaults(cleared);
}

// A picture that belongs on a card lies inside one of them; one that overhangs its card is a fault.
TEST(ScreenLayout, APictureOnACardStaysInsideIt) {
    const auto items = journey::parseListing(
        "Sprite\tImage_UI_Quest/quest_board.png\t0\t0\t480\t320\n"
        "Button\tImage_UI_Quest/questepisode_bg.png\t121\t9\t108\t120\n"
        "Button\tImage_UI_Quest/questepisode_bg.png\t238\t9\t108\t120\n"
        "Sprite\t/data/story_image/thumb2_1.png\t131\t24\t103.7\t85.5\n"  // over the first card's right edge
        "Sprite\t/data/story_image/thumb2_2.png\t249\t24\t88.6\t85.5\n");
    expectFaults(items, {.frame = "quest_board", .onCards = {{"story_image", "questepisode_bg"}}},
                 {"thumb2_1.png\" at (131.0, 24.0) 103.7 x 85.5 stands on no"});
}

// A level badge is judged by the plate its picture draws, a little way inside the picture: laid at its card's corner
// the plate stands inside the seam, though the picture's own box reaches over it; laid half a point out of its card,
// the plate lies on the seam.
TEST(ScreenLayout, ABadgeInsideItsCardsSeamIsJudgedByWhatItsPictureDraws) {
    const auto items = journey::parseListing(
        "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
        "Sprite\tImage_UI/phone/box_mishin.png\t8\t9\t156\t234\n"
        "Sprite\tImage_UI/phone/lv_back.png\t10\t218.5\t20\t20\n"
        "Sprite\tImage_UI/phone/box_mishin.png\t166\t9\t156\t234\n"
        "Sprite\tImage_UI/phone/lv_back.png\t165.5\t218.5\t20\t20\n");  // its plate on the seam
    expectFaults(
        items, {.frame = "main_back", .onCards = {{.picture = "lv_back", .card = "box_mishin", .inTheSeam = true}}},
        {"\"Image_UI/phone/lv_back.png\" at (168.0, 223.5) 16.0 x 14.5 lies across the rim or seam of the card "
         "\"Image_UI/phone/box_mishin.png\" at (166.0, 9.0)"});
    // A box with rounded corners is judged by its rounded edge: at the set's lower left corner, 3 points in from the
    // window's side and 8 over its foot, its corner rounds off inside the background's rounded seam; 2 points further
    // left its side lies on the seam, by either rule.
    const auto boxes = journey::parseListing(
        "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
        "Sprite\tImage_UI_license/phone/collection_bg.png\t0\t2\t480\t280\n"
        "Sprite\tImage_UI_license/phone/box_default.png\t3\t8\t110\t120\n"
        "Sprite\tImage_UI_license/phone/box_default.png\t1\t130\t110\t120\n");
    expectFaults(
        boxes,
        {.frame = "collection_bg", .onCards = {{.picture = "box_default", .card = "collection_bg", .inTheSeam = true}}},
        {"\"Image_UI_license/phone/box_default.png\" at (1.0, 130.0) 110.0 x 120.0 stands on no",
         "\"Image_UI_license/phone/box_default.png\" at (3.0, 130.0) 108.0 x 120.0 lies across the rim or seam"});
}

// A caption kept from its card's sides by a room stands that far in at least: a name 7 points from the side seems
// to touch it, one 12 points in does not; the panel's frame is a card too, for an arrow along the window's side. A
// caption drawn in a picture keeps the room too, and a text kept from the card's foot leaves that room under it.
TEST(ScreenLayout, ACaptionKeptFromItsCardsSidesLeavesItsRoom) {
    const auto items = journey::parseListing(
        "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
        "Label\t<\t4\t252\t8\t16\t4\t252\t8\t16\n"
        "Label\t>\t461\t252\t8\t16\t461\t252\t8\t16\n"
        "Sprite\tImage_UI_mbox/box_mystery_l.png\t9\t49\t116\t150\n"
        "Label\tKotak lisensi bintang\t23\t180.2\t88\t13.5\t23\t180.2\t88\t13.5\n"  // 8 in from the drawn card
        "Sprite\tImage_UI_mbox/box_mystery_f.png\t127\t49\t116\t150\n"
        "Label\tKotak perabot mewah\t143.5\t56.2\t88.5\t13.5\t143.5\t56.2\t88.5\t13.5\n"  // 5 from the right
        "Sprite\tImage_UI/phone/box_normal2.png\t250\t10\t156\t234\n"
        "Sprite\tImage_UI/phone/category/earns.png\t256\t43\t34\t14\n"  // 6 from the left
        "Sprite\tImage_UI/phone/category/earns.png\t364\t70\t34\t14\n"
        "Label\tMohon produksi dengan meja jahit!\t272\t17.5\t115\t29\t272\t17.5\t115\t29\n"  // 7.5 up
        "Label\tMohon produksi dengan meja jahit!\t272\t100\t115\t29\t272\t100\t115\t29\n");
    const journey::LayoutCheck check{
        .frame = "main_back",
        .onCards = {{.picture = "<", .card = "main_back", .room = 8},
                    {.picture = ">", .card = "main_back", .room = 8},
                    {.picture = "Kotak lisensi bintang", .card = "box_mystery_l", .room = 8},
                    {.picture = "Kotak perabot mewah", .card = "box_mystery_f", .room = 8},
                    {.picture = "earns", .card = "box_normal2", .room = 8},
                    {.picture = "Mohon produksi dengan meja jahit!", .card = "box_normal2", .room = 8, .foot = 9}}};
    expectFaults(items, check,
                 {"\"<\" at (4.0, 252.0) 8.0 x 16.0 stands on no \"main_back\"",
                  "\"Kotak perabot mewah\" at (143.5, 56.2) 88.5 x 13.5 stands on no \"box_mystery_f\"",
                  "\"Image_UI/phone/category/earns.png\" at (256.0, 43.0) 34.0 x 14.0 stands on no \"box_normal2\"",
                  "\"Mohon produksi dengan meja jahit!\" at (272.0, 17.5) 115.0 x 29.0 stands on no \"box_normal2\""});
}

// A card laid over a backdrop covers only its ground and its seam: cards along the foot of today's materials stand
// under the guide's portrait, and one raised onto the portrait cuts it.
TEST(ScreenLayout, ACardOverABackdropCutsNoFigureOfIt) {
    const std::string backdrop =
        "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
        "Sprite\tImage_UI_MTRL/back_today.png\t20\t4\t440\t202\n"
        "Sprite\tImage_UI/phone/npc_box.png\t67\t5\t110\t110\n"
        "Sprite\tImage_UI/phone/npc_box.png\t186\t5\t110\t110\n";
    const journey::LayoutCheck check{.frame = "main_back", .backdrops = {{"back_today", "npc_box"}}};
    expectFaults(journey::parseListing(backdrop), check, {});
    expectFaults(journey::parseListing(backdrop + "Sprite\tImage_UI/phone/npc_box.png\t67\t30\t110\t110\n"), check,
                 {"\"Image_UI/phone/npc_box.png\" at (67.0, 30.0) 110.0 x 110.0 cuts a figure of the backdrop"});
}

// Every picture laid inside a card with a stitched seam crosses neither its rim nor its seam, on every screen: a heart
// across the seam's foot, a coin reaching down onto the rim and an icon over its slot's rim are faults, the same
// marks a few points in are not, and a coin drawn off the cards is not the card's. Not marks on a card: a box laid
// over the whole card, the tabs along the top of a panel that fills half the window, and an icon on a slot laid on
// the card (judged by the slot's lines). The rule for pictures named on a card judges their seam only where the card
// has none (a clothes cell's thin rim), and without it the card's box alone: a coin off every card stands on none.
// A mark is judged by what it draws: a heart whose box's corner reaches over the round of the seam's corner, its
// pointed foot clear of it, does not cross the seam; the same heart two points further out lies on its side.
TEST(ScreenLayout, AMarkInsideAStitchedCardCrossesNeitherItsRimNorItsSeam) {
    struct Case {
        const char* what;
        const char* listing;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"hearts on the collection's platforms",
         "Sprite\tImage_UI_license/phone/platform.png\t16\t25\t100\t44\n"
         "Sprite\tImage_UI_license/phone/platform_grade.png\t33\t26\t14\t14\n"  // across the seam's foot
         "Sprite\tImage_UI_license/phone/platform.png\t131\t22\t100\t44\n"
         "Sprite\tImage_UI_license/phone/platform_grade.png\t148\t28\t14\t14\n",
         {"\"Image_UI_license/phone/platform_grade.png\" at (33.5, 27.0) 13.0 x 12.5 lies across the rim or seam of "
          "the "
          "card \"Image_UI_license/phone/platform.png\" at (16.0, 25.0)"}},
        {"coins on the wing boxes",
         "Sprite\tImage_UI_gold_cash/box.png\t14\t116\t150\t102\n"
         "Sprite\tImage_UI/phone/cash.png\t52\t117\t24\t24\n"  // on the rim
         "Sprite\tImage_UI_gold_cash/box.png\t167\t116\t150\t102\n"
         "Sprite\tImage_UI/phone/cash.png\t205\t122\t24\t24\n"
         "Sprite\tImage_UI/phone/cash.png\t374\t281\t24\t24\n",  // the header's, on no card
         {"\"Image_UI/phone/cash.png\" at (53.0, 117.5) 22.0 x 23.0 lies across the rim or seam of the card "
          "\"Image_UI_gold_cash/box.png\" at (14.0, 116.0)"}},
        {"a material icon over its slot's rim, one inside it, both on a licence card",
         "Sprite\tImage_UI/phone/box_normal2.png\t4\t9\t156\t234\n"
         "Sprite\tImage_UI/phone/box_mtrl.png\t15\t56\t40\t40\n"
         "Sprite\tMtrl/mtrl_01.png\t15\t56\t30\t30\n"  // from the slot's corner
         "Sprite\tImage_UI/phone/box_mtrl.png\t60\t56\t40\t40\n"
         "Sprite\tMtrl/mtrl_06.png\t65.6\t61.6\t28.8\t28.8\n",
         {"\"Mtrl/mtrl_01.png\"", "lies across the rim or seam of the card \"Image_UI/phone/box_mtrl.png\" at (15.0"}},
        {"hearts in the money panel's rounded corner and on its seam",
         "Sprite\tImage_UI_main/phone/top_info_gold.png\t373\t265\t107\t55\n"
         "Sprite\tImage_UI_main/phone/icon_heart.png\t379\t269\t14\t14\n"
         "Sprite\tImage_UI_main/phone/top_info_gold.png\t373\t200\t107\t55\n"
         "Sprite\tImage_UI_main/phone/icon_heart.png\t375.5\t210\t14\t14\n",
         {"\"Image_UI_main/phone/icon_heart.png\" at (376.0, 211.0)",
          "lies across the rim or seam of the card \"Image_UI_main/phone/top_info_gold.png\" at (373.0, 200.0)"}},
        {"a material icon reaching out over the top of its box in a popup",
         "Sprite\tImage_UI_popup/phone/pop_l/box_3.png\t114\t115.6\t252\t70.6\n"
         "Sprite\tMtrl/mtrl_27.png\t145\t155.8\t38.7\t38.7\n",
         {"\"Mtrl/mtrl_27.png\"", "lies across the rim or seam of the card \"Image_UI_popup/phone/pop_l/box_3.png\""}},
        {"category cards sticking out of their backdrop's side, one inside it, a portrait beside it",
         "Sprite\tImage_UI_mbox/back_mysteryshop.png\t15\t28\t360\t200\n"
         "Sprite\tImage_UI_mbox/box_mystery_l.png\t5\t49\t116\t150\n"
         "Sprite\tImage_UI_mbox/box_mystery_f.png\t123\t49\t116\t150\n"
         "Sprite\tImage_UI_mbox/npc1.png\t379\t56\t90\t140\n",
         {"\"Image_UI_mbox/box_mystery_l.png\"",
          "lies across the rim or seam of the card \"Image_UI_mbox/back_mysteryshop.png\""}},
        {"a category's three box cells, their cards drawn 6 points inside their pictures, inside the backdrop",
         "Sprite\tImage_UI_mbox/back_mysteryshop.png\t1\t28\t360\t200\n"
         "Sprite\tImage_UI_mbox/box_mystery_l.png\t9\t49\t116\t150\n"
         "Sprite\tImage_UI_mbox/box_mystery_l.png\t127\t49\t116\t150\n"
         "Sprite\tImage_UI_mbox/box_mystery_l.png\t245\t49\t116\t150\n",
         {}},
        {"a sorting menu opened over a card's top, its middle above the card's seam",
         "Sprite\tImage_UI/phone/box_normal2.png\t320\t9\t156\t234\n"
         "Sprite\tImage_UI/phone/select_list.png\t368\t232\t104\t18\n",
         {}},
        {"a box laid over a whole card",
         "Sprite\tImage_UI/phone/box_normal2.png\t4\t9\t156\t234\n"
         "Sprite\tImage_UI/phone/Tutorial/box3.png\t4\t8\t156\t234\n",
         {}},
        // A round button is judged by its circle: in the band's corner it keeps inside the seam's rounded corner,
        // though its square box reaches over it; two points further into the corner its ring lies on the seam.
        {"a round close button in the corner of a header band",
         "Sprite\tImage_UI/phone/main_back_top.png\t0\t250\t480\t70\n"
         "Sprite\tImage_UI/phone/btn_x.png\t448\t288\t28\t28\n",
         {}},
        {"a round close button on the header band's seam",
         "Sprite\tImage_UI/phone/main_back_top.png\t0\t250\t480\t70\n"
         "Sprite\tImage_UI/phone/btn_x.png\t450\t290\t28\t28\n",
         {"\"Image_UI/phone/btn_x.png\" at (450.5, 290.5) 27.0 x 27.0 lies across the rim or seam of the card "
          "\"Image_UI/phone/main_back_top.png\""}},
        {"category tabs along the top of the decoration list's panel",
         "Sprite\tImage_UI/phone/main_category.png\t0\t0\t480\t250\n"
         "Sprite\tImage_UI_ShopDeco/phone/btn_menu_off.png\t6\t224\t46\t26\n",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto items =
            journey::parseListing(std::string("Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n") + c.listing);
        const auto faults = journey::layoutFaults(items, {.frame = "main_back"});
        ASSERT_EQ(faults.size(), c.faults.empty() ? 0 : 1) << journey::describeFaults(faults);
        for (const std::string& text : c.faults) EXPECT_NE(faults[0].find(text), std::string::npos) << faults[0];
    }
    const auto coins =
        journey::parseListing(std::string("Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n") + cases[1].listing);
    expectFaults(coins, {.frame = "main_back", .onCards = {{"cash", "box"}}},
                 {"\"Image_UI/phone/cash.png\" at (374.0, 281.0) 24.0 x 24.0 stands on no \"box\"",
                  "\"Image_UI/phone/cash.png\" at (53.0, 117.5) 22.0 x 23.0 lies across the rim or seam"});
    // On a card without a seam the rule for pictures named on it keeps them off its rim.
    const auto cell = journey::parseListing(
        "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
        "Sprite\tImage_UI_charac/phone/box.png\t100\t100\t100\t110\n"
        "Sprite\tImage_UI/phone/lock_s.png\t99.5\t100\t18\t18\n");
    expectFaults(cell, {.frame = "main_back", .onCards = {{"lock_s", "Image_UI_charac/phone/box.png"}}}, {});
    expectFaults(cell,
                 {.frame = "main_back",
                  .onCards = {{.picture = "lock_s", .card = "Image_UI_charac/phone/box.png", .inTheSeam = true}}},
                 {"\"Image_UI/phone/lock_s.png\" at (99.5, 100.0) 18.0 x 18.0 stands on no"});
}

// A caption belongs on its tab by the letters it draws: a caption wider than its tab is a fault.
TEST(ScreenLayout, ACaptionOnATabStaysInsideIt) {
    const auto items = journey::parseListing(
        "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
        "Button\tImage_UI/phone/tab_off.png\t3\t286\t90\t26\n"
        "Label\tMempekerjakan teman\t2\t292\t99.5\t13.5\n"
        "Sprite\tImage_UI/phone/tab_on.png\t96\t286\t90\t26\n"
        "Label\tOrang\t126\t292\t30\t13.5\n");
    const journey::LayoutCheck check{.frame = "main_back",
                                     .onCards = {{"Mempekerjakan teman", "tab_off"}, {"Orang", "tab_on"}}};
    expectFaults(items, check, {"\"Mempekerjakan teman\" at (2.0, 292.0) 99.5 x 13.5 stands on no \"tab_off\""});
    // A caption written at the top of its box, its letters up against the tab's top rim, and one at the tab's middle.
    const auto atTheTop = journey::parseListing(
        "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
        "Sprite\tImage_UI/phone/tab_on.png\t4\t286\t88\t26\n"
        "Label\tBonus level up\t8\t286\t80\t26\t8.2\t295.5\t79.5\t16.5\n"
        "Sprite\tImage_UI/phone/tab_on.png\t96\t286\t88\t26\n"
        "Label\tOrang\t126\t290.8\t30\t16.5\n");
    expectFaults(atTheTop, {.frame = "main_back", .onCards = {{"Bonus level up", "tab_on"}, {"Orang", "tab_on"}}},
                 {"\"Bonus level up\" at (8.2, 286.0) 79.5 x 26.0 stands on no \"tab_on\""});
}

// The cards of one list, and a frame laid round one of them, share one height; a card of another is a fault.
TEST(ScreenLayout, TheCardsOfOneListShareASize) {
    const auto items = journey::parseListing(
        "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
        "Sprite\tImage_UI/phone/box_normal2.png\t4\t9\t156\t234\n"
        "Sprite\tImage_UI/phone/Tutorial/box3.png\t4\t8\t156\t234\n"
        "Sprite\tImage_UI/phone/box_it.png\t162\t9\t150\t240\n");
    const journey::LayoutCheck check{.frame = "Image_UI/phone/main_back.png",
                                     .cards = {"box_normal2", "box_it", "box3"}};
    expectFaults(items, check, {"box_it.png\" at (162.0, 9.0) 150.0 x 240.0 is not the height of the card"});
}

// An icon set beside its figure leaves the figure's letters clear; one that lies over them is a fault, and so is
// one over a caption nearby.
TEST(ScreenLayout, AnIconBesideItsFigureLeavesTheLettersClear) {
    const auto items = journey::parseListing(
        "Sprite\tImage_UI_Quest/quest_board.png\t0\t0\t480\t320\n"
        "Button\tImage_UI_Quest/btn_comp.png\t322\t230\t64\t40\n"
        "Label\tSelesai\t333.5\t227.5\t37\t16\n"
        "Label\t3\t354\t245\t7\t16\n"
        "Sprite\tImage_UI/phone/cash.png\t334\t245\t24\t24\n"
        "Sprite\tImage_UI/phone/cash.png\t372\t290\t24\t24\n"
        "Label\t200\t354\t292\t80\t20\t413\t294\t21\t16\n");
    const journey::LayoutCheck check{.frame = "quest_board", .icons = {"cash"}};
    expectFaults(items, check, {"cash.png\" at (334.0, 245.0) 24.0 x 24.0 covers the letters of \"3\""});

    auto smaller = items;
    smaller[4].width = smaller[4].height = 18;
    EXPECT_TRUE(journey::layoutFaults(smaller, check).empty())
        << journey::describeFaults(journey::layoutFaults(smaller, check));
    smaller[4].y = 228;
    EXPECT_EQ(journey::layoutFaults(smaller, check).size(), 1u) << "an icon over the caption under the figure";
}

// A figure beside its icon begins where the icon ends: one that runs onto the icon, or onto the next figure's, is a
// fault; a caption over the icons' row is not.
TEST(ScreenLayout, AFigureStaysClearOfTheIconsBesideIt) {
    const auto items = journey::parseListing(
        "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
        "Sprite\tImage_UI/phone/gold.png\t55\t35\t24\t24\n"
        "Sprite\tImage_UI/phone/xp.png\t96\t36\t18\t18\n"
        "Label\tWaktu jual 1 buah\t34\t65\t95.5\t16\t34\t65\t95.5\t16\n"
        "Label\t372\t74\t34\t24\t17.5\t74\t34\t24\t17.5\n"
        "Label\t66\t115\t34\t16\t17.5\t115\t34\t16\t17.5\n");
    const journey::LayoutCheck check{.frame = "main_back", .icons = {"gold", "xp"}};
    expectFaults(items, check,
                 {"gold.png\" at (55.0, 35.0) 24.0 x 24.0 covers the letters of \"372\"",
                  "xp.png\" at (96.0, 36.0) 18.0 x 18.0 covers the letters of \"372\"",
                  "\"66\" at (115.0, 34.0) 16.0 x 17.5 runs into the icon \"Image_UI/phone/xp.png\""});

    // A heart a point after a figure reads as one more digit of it ("30" and the heart and "0"); two points after
    // it, it stands apart.
    const auto row = [](float heart) {
        return journey::parseListing(
            "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
            "Sprite\tImage_UI/phone/cash_s.png\t383\t138\t16\t16\n"
            "Label\t30\t401\t137.2\t16\t17.5\t401\t137.2\t16\t17.5\n"
            "Sprite\tImage_UI_Popularity/decopop_icon_mini.png\t" +
            std::to_string(heart) + "\t138\t16\t16\n");
    };
    const journey::LayoutCheck hearts{.frame = "main_back", .iconsAfterFigures = {"cash_s", "decopop_icon_mini"}};
    expectFaults(row(418), hearts, {"\"30\" at (401.0, 137.2) 16.0 x 17.5 runs into the icon"});
    expectFaults(row(419), hearts, {});
}

TEST(ScreenLayout, ItemsKeptApartMayNotOverlap) {
    // A radio with its caption touching it, and a time icon clear of its figure; a piece's picture standing right on
    // a back button, whose pair keeps a gap, and another clear of its button by more than the gap.
    const auto items = journey::parseListing(
        "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
        "Sprite\tImage_UI_sewing/phone/btn_radio_check.png\t8\t80\t20\t20\n"
        "Label\tX4\t20\t82\t15\t16\t20\t82\t15\t16\n"
        "Sprite\tImage_UI/phone/category/icon_time.png\t28\t61\t16\t16\n"
        "Label\t4 jam\t46\t61\t29\t16\t46\t61\t29\t16\n"
        "Sprite\tImage_UI_ShopDeco/phone/deco_back.png\t0\t0\t88\t20\n"
        "Sprite\tIcon/FurnitureIcon3304.png\t0\t20\t120\t120\n"
        "Sprite\tImage_UI_ShopDeco/phone/btn_keep.png\t300\t0\t40\t20\n"
        "Sprite\tIcon/FurnitureIcon3308.png\t300\t24\t120\t120\n");
    const journey::LayoutCheck check{.frame = "Image_UI/phone/main_back.png",
                                     .apart = {{"btn_radio_check", "X4"},
                                               {"icon_time", "4 jam"},
                                               {"deco_back", "FurnitureIcon3304", 2},
                                               {"btn_keep", "FurnitureIcon3308", 2}}};
    expectFaults(items, check,
                 {"btn_radio_check.png\" at (8.0, 80.0) 20.0 x 20.0 overlaps \"X4\"",
                  "deco_back.png\" at (0.0, 0.0) 88.0 x 20.0 stands on \"Icon/FurnitureIcon3304.png\""});

    // A ring left out of the frame's rule, since it may reach past the window's edge, still keeps off the tip at the
    // screen's foot: one around a piece low on the floor overlaps it, one higher up stands clear.
    const auto ring = [](float y) {
        return journey::parseListing(
            "Sprite\tImage_UI_ShopDeco/phone/tip.png\t0\t0\t300\t28\n"
            "Sprite\tImage_UI_ShopDeco/phone/cursor_circle.png\t42\t" +
            std::to_string(y) + "\t200\t200\n");
    };
    const journey::LayoutCheck edit{.exceptions = {{"cursor_circle", "the ring may reach past the window"}},
                                    .apart = {{"cursor_circle", "tip"}}};
    expectFaults(ring(-26), edit, {"cursor_circle.png\" at (42.0, -26.0) 200.0 x 200.0 overlaps"});
    expectFaults(ring(40), edit, {});
}

TEST(ScreenLayout, NotesOfOneKindStandAtOneSize) {
    // Two locked cards' notes, the one of a level of one digit written larger than its neighbour's of two.
    const auto notes = [](float height) {
        return journey::parseListing(
            "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
            "Label\tLebih dari level 9\t43\t16\t68\t" +
            std::to_string(height) + "\t43\t16\t66.5\t" + std::to_string(height) +
            "\n"
            "Label\tLebih dari level 30\t149\t16.5\t68\t11\t149\t16.5\t68\t11\n");
    };
    const journey::LayoutCheck check{.frame = "main_back", .oneSize = {"Lebih dari level"}};
    expectFaults(notes(12), check, {"\"Lebih dari level 30\" at (149.0, 16.5) 68.0 x 11.0 is not the size of"});
    expectFaults(notes(11), check, {});
}

// A badge kept apart from every text by a gap: a card's name 2 points after it seems jammed against it, one 8 points
// after it does not.
TEST(ScreenLayout, ABadgeKeptApartFromEveryTextLeavesTheGap) {
    const auto items = journey::parseListing(
        "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
        "Sprite\tImage_UI/phone/lv_back.png\t10\t218.5\t20\t20\n"
        "Label\tSepatu jalanan marun\t32\t222.5\t95.5\t13.5\t32\t222.5\t95.5\t13.5\n"
        "Sprite\tImage_UI/phone/lv_back.png\t168\t218.5\t20\t20\n"
        "Label\tTas jalanan navy\t196\t222.5\t71.5\t13.5\t196\t222.5\t71.5\t13.5\n");
    expectFaults(items, {.frame = "main_back", .apart = {{"lv_back", "", 4}}},
                 {"lv_back.png\" at (10.0, 218.5) 20.0 x 20.0 stands on \"Sepatu jalanan marun\""});
}

// A popup's window opened over the panel is the frame of what the popup draws: a message wider than the window
// leaves it even where the panel round it would hold it, and the window itself stays inside the panel's frame.
TEST(ScreenLayout, WhatAPopupDrawsStaysInsideItsWindow) {
    const std::string panel =
        "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
        "Label\tLisensi\t20\t20\t200\t20\t20\t20\t40\t16\n"  // the panel's, wider than the window
        "Sprite\tImage_UI/phone/opacity50.png\t0\t0\t480\t320\n";
    const std::string window = "Sprite\tImage_UI_popup/phone/pop_l/popup_main.png\t104\t60\t272\t200\n";
    struct Case {
        const char* what;
        std::string popup;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"a message that fits the window", window + "Label\tSelamat\t140\t150\t200\t20\t140\t150\t200\t16\n", {}},
        {"a message that runs out of the window on both sides",
         window + "Label\tKenaikan experience point\t80\t150\t320\t20\t80\t150\t320\t16\n",
         {"\"Kenaikan experience point\" at (80.0, 150.0) 320.0 x 20.0 leaves "
          "\"Image_UI_popup/phone/pop_l/popup_main.png\""}},
        {"a button under the window's corner",
         window + "Button\tImage_UI/phone/btn_pink.png\t320\t240\t90\t30\n",
         {"\"Image_UI/phone/btn_pink.png\" at (320.0, 240.0) 90.0 x 30.0 leaves "
          "\"Image_UI_popup/phone/pop_l/popup_main.png\""}},
        {"a window wider than the panel",
         "Sprite\tImage_UI_popup/phone/pop_l/popup_main.png\t-10\t60\t500\t200\n",
         {"\"Image_UI_popup/phone/pop_l/popup_main.png\" at (-10.0, 60.0) 500.0 x 200.0 leaves \"main_back\""}},
    };
    for (const Case& c : cases) {
        const auto faults = journey::layoutFaults(journey::parseListing(panel + c.popup), {.frame = "main_back"});
        EXPECT_EQ(faults.size(), c.faults.size()) << c.what << journey::describeFaults(faults);
        for (const std::string& expected : c.faults)
            EXPECT_EQ(std::ranges::count_if(faults, [&](const std::string& f) { return f.find(expected) == 0; }), 1)
                << c.what << ": " << expected << journey::describeFaults(faults);
    }
}

// Inside a popup's window no picture lies over a text's letters, nor under them but a plate that holds them all, and
// no text's lines over another's: a prize's picture over the end of its message, a ribbon under a caption's first
// letter, or a note's first line over a message's last, spoils what the window tells. The panel's texts under a popup's
// window are not judged by it.
TEST(ScreenLayout, NothingInAPopupIsDrawnOverItsTexts) {
    const std::string window = "Sprite\tImage_UI_popup/phone/pop_s/popup_main.png\t105\t70\t270\t180\n";
    struct Case {
        const char* what;
        std::string listing;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"the prize above its message",
         window + "Label\tSudah memperoleh!\t150\t100\t180\t20\t190\t102\t100\t16\n"
                  "Sprite\tMtrl/mtrl_12.png\t222\t130\t36\t36\n",
         {}},
        {"the prize over the end of its message",
         window + "Label\tSudah memperoleh!\t150\t100\t180\t20\t190\t102\t100\t16\n"
                  "Sprite\tMtrl/mtrl_12.png\t270\t96\t36\t36\n",
         {"\"Mtrl/mtrl_12.png\" at (270.0, 96.0) 36.0 x 36.0 covers the letters of \"Sudah memperoleh!\""}},
        {"a plate under the whole caption",
         window + "Sprite\tImage_UI/phone/btn_pink.png\t135\t95\t90\t30\n"
                  "Label\tPerabotan\t150\t100\t60\t20\t152\t102\t56\t16\n",
         {}},
        {"a ribbon under the caption's first letter, drawn before it",
         window + "Sprite\tImage_UI_mbox/phone/new.png\t150\t95\t30\t30\n"
                  "Label\tPerabotan\t150\t100\t60\t20\t152\t102\t56\t16\n",
         {"\"Image_UI_mbox/phone/new.png\" at (150.0, 95.0) 30.0 x 30.0 runs under the letters of \"Perabotan\""}},
        {"a ribbon over the caption's first letter",
         window + "Label\tPerabotan\t150\t100\t60\t20\t152\t102\t56\t16\n"
                  "Sprite\tImage_UI_mbox/phone/new.png\t140\t95\t20\t30\n",
         {"\"Image_UI_mbox/phone/new.png\" at (140.0, 95.0) 20.0 x 30.0 covers the letters of \"Perabotan\""}},
        {"two messages one above the other",
         window + "Label\tBisa dibeli jika pindah ke map Milano\t115\t140\t250\t70\t139.5\t165\t201\t41\n"
                  "Label\tSilakan pindah ke map baru di\t115\t105\t250\t70\t121\t122.5\t238\t35\n",
         {}},
        {"two messages whose lines overlap",
         window + "Label\tBisa dibeli jika pindah ke map Milano\t115\t140\t250\t70\t139.5\t154.5\t201\t41\n"
                  "Label\tSilakan pindah ke map baru di\t115\t105\t250\t70\t121\t122.5\t238\t35\n",
         {"\"Silakan pindah ke map baru di\" at (121.0, 122.5) 238.0 x 35.0 overlaps the letters of "
          "\"Bisa dibeli jika pindah ke map Milano\""}},
        // A price's coin whose edge reaches a point into the first digit reads as part of the number; one that
        // ends where the digits begin, and one that only reaches into the room above them, lie clear of the letters
        // (the first stands closer to its price than a count's gap, a fault of its own).
        {"a coin a point into its price",
         window + "Sprite\tImage_UI/phone/gold_s.png\t187\t156\t16\t16\n"
                  "Label\t600\t202\t154\t24\t17.5\t202\t154\t24\t17.5\n",
         {"\"Image_UI/phone/gold_s.png\" at (187.0, 156.0) 16.0 x 16.0 runs under the letters of \"600\""}},
        {"a coin two points into its price, drawn after it",
         window + "Label\t600\t201\t154\t24\t17.5\t201\t154\t24\t17.5\n"
                  "Sprite\tImage_UI/phone/gold_s.png\t187\t156\t16\t16\n",
         {"\"Image_UI/phone/gold_s.png\" at (187.0, 156.0) 16.0 x 16.0 covers the letters of \"600\""}},
        {"a coin ending where its price begins",
         window + "Sprite\tImage_UI/phone/gold_s.png\t187\t156\t16\t16\n"
                  "Label\t600\t203\t154\t24\t17.5\t203\t154\t24\t17.5\n",
         {"\"600\" at (203.0, 154.0) 24.0 x 17.5 runs into the icon \"Image_UI/phone/gold_s.png\""}},
        {"a coin reaching only into the room above the digits",
         window + "Sprite\tImage_UI/phone/gold_s.png\t205\t170\t16\t16\n"
                  "Label\t600\t201\t154\t24\t17.5\t201\t154\t24\t17.5\n",
         {}},
        {"a box of figures drawn over the side of the licence's picture",
         window + "Sprite\tIcon/MannequinItem/lic_043.png\t130\t120\t60\t60\n"
                  "Sprite\tImage_UI_popup/phone/pop_l/box_2.png\t180\t125\t140\t34\n",
         {"\"Image_UI_popup/phone/pop_l/box_2.png\" at (180.0, 125.0) 140.0 x 34.0 covers part of "
          "\"Icon/MannequinItem/lic_043.png\" at (130.0, 120.0) 60.0 x 60.0"}},
        {"a box of figures beside the licence's picture",
         window + "Sprite\tIcon/MannequinItem/lic_043.png\t120\t120\t60\t60\n"
                  "Sprite\tImage_UI_popup/phone/pop_l/box_2.png\t190\t125\t140\t34\n",
         {}},
        {"the panel's texts under the popup's window",
         "Label\tPerabotan\t150\t100\t60\t20\t152\t102\t56\t16\n"
         "Sprite\tImage_UI/phone/opacity50.png\t0\t0\t480\t320\n" +
             window,
         {}},
    };
    for (const Case& c : cases)
        for (const char* frame : {"main_back", "popup_main"}) {
            const std::string panel =
                std::string(frame) == "main_back" ? "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n" : "";
            if (!panel.empty() || c.listing.starts_with(window)) {
                const auto faults = journey::layoutFaults(journey::parseListing(panel + c.listing), {.frame = frame});
                EXPECT_EQ(faults.size(), c.faults.size())
                    << c.what << " in " << frame << journey::describeFaults(faults);
                for (const std::string& expected : c.faults)
                    EXPECT_EQ(
                        std::ranges::count_if(faults, [&](const std::string& f) { return f.find(expected) == 0; }), 1)
                        << c.what << ": " << expected << journey::describeFaults(faults);
            }
        }
}

// The counts on a money box stay inside it and clear of its coins, and no button reaches over the box: the figures
// of a staff screen and a decoration list with ten digits of gold, before their headers were mended.
TEST(ScreenLayout, CountsStayOnTheirMoneyBoxAndClearOfItsIcons) {
    const auto listing = [](const std::string& money) {
        return journey::parseListing("Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n" + money);
    };
    const std::string box =
        "Sprite\tImage_UI/phone/back_gold.png\t220\t290\t170\t24\n"
        "Sprite\tImage_UI/phone/gold.png\t220\t290\t24\t24\n"
        "Sprite\tImage_UI/phone/cash.png\t323\t290\t24\t24\n";
    struct Case {
        const char* what;
        std::string money;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"counts clear of the icons, inside the box",
         box + "Label\t2000000142\t250\t292\t72\t20\t250\t294\t70\t16\n"
               "Label\t5000\t349\t292\t38\t20\t359\t294\t28\t16\n",
         {}},
        {"the gold count touches the cash icon, the cash count the box's end",
         box + "Label\t2000000142\t202\t292\t120\t20\t252\t294\t70\t16\n"
               "Label\t5000\t310\t292\t80\t20\t362\t294\t28\t16\n",
         {"\"2000000142\" at (252.0, 292.0) 70.0 x 20.0 runs into the icon \"Image_UI/phone/cash.png\"",
          "\"5000\" at (362.0, 292.0) 28.0 x 20.0 leaves its money box"}},
        {"the gold count runs over its coin",
         box + "Label\t2000000142\t183\t292\t120\t20\t233\t294\t70\t16\n",
         {"\"2000000142\" at (233.0, 292.0) 70.0 x 20.0 runs into the icon \"Image_UI/phone/gold.png\""}},
        {"a count 1.5 points after its coin, the other 2 points before the cash icon",
         box + "Label\t2000000142\t245.5\t292\t72\t20\t245.5\t294\t70\t16\n"
               "Label\t5000\t349\t292\t38\t20\t359\t294\t28\t16\n",
         {"\"2000000142\" at (245.5, 292.0) 70.0 x 20.0 runs into the icon \"Image_UI/phone/gold.png\""}},
        {"a money row on the panel without a box: the gold count starts at its coin's edge",
         "Sprite\tImage_UI/phone/gold.png\t271\t290\t24\t24\n"
         "Sprite\tImage_UI/phone/cash.png\t372\t290\t24\t24\n"
         "Label\t2000000142\t245\t292\t120\t20\t295\t296\t70\t16\n"
         "Label\t5000\t354\t292\t80\t20\t406\t296\t28\t16\n",
         {"\"2000000142\" at (295.0, 292.0) 70.0 x 20.0 runs into the icon \"Image_UI/phone/gold.png\""}},
        {"the same row with its counts 2 points clear of the coins",
         "Sprite\tImage_UI/phone/gold.png\t271\t290\t24\t24\n"
         "Sprite\tImage_UI/phone/cash.png\t372\t290\t24\t24\n"
         "Label\t2000000142\t297\t292\t73\t20\t297\t296\t73\t16\n"
         "Label\t5000\t398\t292\t40\t20\t410\t296\t28\t16\n",
         {}},
        {"the quest window's row without a plate: the gold count ends 7 points before the cash coin, 32 after its own",
         "Sprite\tImage_UI/phone/gold.png\t267\t290\t24\t24\n"
         "Sprite\tImage_UI/phone/cash.png\t372\t290\t24\t24\n"
         "Label\t250100\t245\t292\t120\t20\t323\t296\t42\t16\n"
         "Label\t200\t354\t292\t80\t20\t413\t296\t21\t16\n",
         {"\"250100\" at (323.0, 292.0) 42.0 x 20.0 reads as the count of \"Image_UI/phone/cash.png\""}},
        {"the same row on a plate a coin, the gold's ending between its count and the cash coin",
         "Sprite\tImage_UI_Quest/back_gold_count.png\t262\t291\t105\t22\n"
         "Sprite\tImage_UI_Quest/back_gold_cash.png\t370\t291\t68\t22\n"
         "Sprite\tImage_UI/phone/gold.png\t267\t290\t24\t24\n"
         "Sprite\tImage_UI/phone/cash.png\t372\t290\t24\t24\n"
         "Label\t250100\t245\t292\t120\t20\t323\t296\t42\t16\n"
         "Label\t200\t354\t292\t80\t20\t413\t296\t21\t16\n",
         {}},
        {"one plate under both coins, as the panels' money box",
         "Sprite\tImage_UI/phone/back_gold.png\t262\t291\t176\t22\n"
         "Sprite\tImage_UI/phone/gold.png\t267\t290\t24\t24\n"
         "Sprite\tImage_UI/phone/cash.png\t372\t290\t24\t24\n"
         "Label\t250100\t245\t292\t120\t20\t323\t296\t42\t16\n"
         "Label\t200\t354\t292\t80\t20\t413\t296\t21\t16\n",
         {}},
        {"a card's price of five digits centred beside its single coin, 0.8 points after it",
         "Sprite\tImage_UI/phone/gold.png\t400\t16\t24\t24\n"
         "Label\t18000\t424.8\t15\t42.4\t19\t424.8\t15\t42.4\t19\n",
         {"\"18000\" at (424.8, 15.0) 42.4 x 19.0 runs into the icon \"Image_UI/phone/gold.png\""}},
        {"the same price 2 points after its coin",
         "Sprite\tImage_UI/phone/gold.png\t400\t16\t24\t24\n"
         "Label\t18000\t426\t15\t42.4\t19\t426\t15\t42.4\t19\n",
         {}},
        {"the close button under the box's end",
         "Button\tImage_UI/phone/btn_x.png\t448\t288\t28\t28\n"
         "Sprite\tImage_UI/phone/back_gold.png\t288\t294\t170\t24\n",
         {"the tappable \"Image_UI/phone/btn_x.png\" at (448.0, 288.0) 28.0 x 28.0 reaches over the money box"}},
    };
    for (const Case& c : cases) {
        const auto faults = journey::layoutFaults(listing(c.money), {.frame = "main_back"});
        EXPECT_EQ(faults.size(), c.faults.size()) << c.what << journey::describeFaults(faults);
        for (const std::string& expected : c.faults)
            EXPECT_EQ(std::ranges::count_if(faults, [&](const std::string& f) { return f.find(expected) == 0; }), 1)
                << c.what << ": " << expected << journey::describeFaults(faults);
    }
}

// A count written after an icon on its row keeps 2 points from it whatever the icon's size (a card's small coin, a
// heart, an XP badge), and a count on a button 2 points inside the rim of its rounded end. A figure before its icon,
// a caption of words and a count on a card larger than an icon are not judged by this rule.
TEST(ScreenLayout, ACountKeepsItsGapFromTheIconItFollows) {
    const std::string licenceButton =
        "Button\tImage_UI_license/phone/btn_default.png\t11\t12.5\t96\t31\n"
        "Label\tLihat dahulu\t17\t22\t50\t11.9\t17\t22\t50\t11.9\n"
        "Sprite\tImage_UI/phone/cash_s.png\t71\t15\t16\t16\n";
    struct Case {
        const char* what;
        std::string row;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"a card's 18-point coin and XP badge, each figure a point after its icon",
         "Sprite\tImage_UI/phone/gold.png\t55\t35\t18\t18\n"
         "Sprite\tImage_UI/phone/xp.png\t96\t36\t18\t18\n"
         "Label\t84\t74\t34\t14\t16\t74\t34\t14\t16\n"
         "Label\t18\t115\t34\t14\t16\t115\t34\t14\t16\n",
         {"\"84\" at (74.0, 34.0) 14.0 x 16.0 runs into the icon \"Image_UI/phone/gold.png\"",
          "\"18\" at (115.0, 34.0) 14.0 x 16.0 runs into the icon \"Image_UI/phone/xp.png\""}},
        {"the same figures 2 points after their icons",
         "Sprite\tImage_UI/phone/gold.png\t55\t35\t17\t17\n"
         "Sprite\tImage_UI/phone/xp.png\t96\t36\t17\t17\n"
         "Label\t84\t74\t34\t14\t16\t74\t34\t14\t16\n"
         "Label\t18\t115\t34\t14\t16\t115\t34\t14\t16\n",
         {}},
        {"a three-digit price after its coin a point before the XP badge that follows it",
         "Sprite\tImage_UI/phone/gold.png\t55\t35\t17\t17\n"
         "Sprite\tImage_UI/phone/xp.png\t96\t36\t17\t17\n"
         "Label\t360\t74\t34\t21\t16\t74\t34\t21\t16\n",
         {"\"360\" at (74.0, 34.0) 21.0 x 16.0 runs up to the icon \"Image_UI/phone/xp.png\""}},
        {"a heart's \"1\" a point after it, a popularity heart's \"0\" right at its edge",
         "Sprite\tImage_UI/phone/heart.png\t116\t22\t24\t24\n"
         "Label\t1\t141\t26\t7\t16\t141\t26\t7\t16\n"
         "Sprite\tImage_UI_Popularity/decopop_icon.png\t56\t131\t20\t20\n"
         "Label\t0\t76\t133\t7\t16\t76\t133\t7\t16\n",
         {"\"1\" at (141.0, 26.0) 7.0 x 16.0 runs into the icon \"Image_UI/phone/heart.png\"",
          "\"0\" at (76.0, 133.0) 7.0 x 16.0 runs into the icon \"Image_UI_Popularity/decopop_icon.png\""}},
        {"a figure right before its heart, words right after a heart, a figure on a card right after its corner",
         "Label\t1\t109\t26\t7\t16\t109\t26\t7\t16\n"
         "Sprite\tImage_UI/phone/heart.png\t116\t22\t24\t24\n"
         "Label\tsatu\t141\t26\t22\t16\t141\t26\t22\t16\n"
         "Sprite\tImage_UI_license/phone/box_default.png\t200\t100\t110\t120\n"
         "Label\t12\t311\t150\t14\t16\t311\t150\t14\t16\n",
         {}},
        {"the price \"1\" on a button 2.5 points from its rounded end",
         licenceButton + "Label\t1\t97.5\t20\t7\t16\t97.5\t20\t7\t16\n",
         {"\"1\" at (97.5, 22.0) 7.0 x 12.0 runs into the rim of \"Image_UI_license/phone/btn_default.png\""}},
        {"the same price 4.5 points from the button's end",
         licenceButton + "Label\t1\t95.5\t20\t7\t16\t95.5\t20\t7\t16\n",
         {}},
        {"a figure a point after an order card's 11-point coin, raised half its height, and one on the row below",
         "Sprite\tImage_UI/phone/gold_s.png\t55\t35\t11\t11\n"
         "Label\t84\t67\t42\t14\t16\t67\t42\t14\t16\n"
         "Label\t5\t67\t18\t7\t16\t67\t18\t7\t16\n",
         {"\"84\" at (67.0, 42.0) 14.0 x 16.0 runs into the icon \"Image_UI/phone/gold_s.png\""}},
    };
    for (const Case& c : cases) {
        const auto faults = journey::layoutFaults(
            journey::parseListing("Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n" + c.row),
            {.frame = "main_back"});
        EXPECT_EQ(faults.size(), c.faults.size()) << c.what << journey::describeFaults(faults);
        for (const std::string& expected : c.faults)
            EXPECT_EQ(std::ranges::count_if(faults, [&](const std::string& f) { return f.find(expected) == 0; }), 1)
                << c.what << ": " << expected << journey::describeFaults(faults);
    }
}

// Over a card, a panel or a popup's window, no letters and no plate, button or bubble with an edge of its own lie
// across the lines that frame the picture under them, as its drawing places them: the plain panel's rim and its
// stitched seam inside it, the popup's seam under its title band. An icon with no edge is not judged, nor a
// card that a scroll list's window cuts.
TEST(ScreenLayout, NothingLiesAcrossTheRimOrSeamOfAPictureUnderIt) {
    const std::string panel =
        "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
        "Sprite\tImage_UI/phone/panel_cream.png\t100\t100\t200\t120\n";
    const std::string popup = "Sprite\tImage_UI_popup/phone/pop_s/popup_main.png\t105\t70\t270\t180\n";
    const std::string seam = " lies across the rim or seam of \"Image_UI/phone/panel_cream.png\"";
    struct Case {
        const char* what;
        std::string listing;
        journey::LayoutCheck check;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"a price inside the seam, a coin over it (judged as a mark on the card)",
         panel + "Label\tHarga\t120\t150\t40\t16\t120\t150\t40\t16\n"
                 "Sprite\tImage_UI/phone/gold.png\t95\t150\t24\t24\n",
         {.frame = "main_back"},
         {"\"Image_UI/phone/gold.png\" at (96.0, 150.5) 22.0 x 23.0 lies across the rim or seam of the card"}},
        {"a notice whose lines run over the seam",
         panel + "Label\tPenataan ulang\t140\t98\t120\t16\t140\t98\t120\t16\n",
         {.frame = "main_back"},
         {"\"Penataan ulang\" at (140.0, 100.0) 120.0 x 12.0" + seam}},
        {"a text that touches both sides",
         panel + "Label\tKunjungan per jam 396 orang\t102\t150\t196\t16\t102\t150\t196\t16\n",
         {.frame = "main_back"},
         {"\"Kunjungan per jam 396 orang\" at (102.0, 152.0) 196.0 x 12.0" + seam}},
        {"a button whose ends lie on the seam, its caption inside it",
         panel + "Button\tImage_UI/phone/btn_pink.png\t97\t160\t90\t30\n"
                 "Label\tBelajar\t120\t166\t41\t17.5\t120\t166\t41\t17.5\n",
         {.frame = "main_back"},
         {"\"Image_UI/phone/btn_pink.png\" at (97.2, 162.2) 89.5 x 27.5" + seam}},
        {"a button in the seam's corner, its rounded foot clear of the seam's rounded corner",
         panel + "Button\tImage_UI/phone/btn_pink.png\t104\t102\t90\t30\n",
         {.frame = "main_back"},
         {}},
        {"a button in the seam's corner, its left end on the seam",
         panel + "Button\tImage_UI/phone/btn_pink.png\t103\t103\t90\t30\n",
         {.frame = "main_back"},
         {"\"Image_UI/phone/btn_pink.png\" at (103.2, 105.2) 89.5 x 27.5" + seam}},
        {"a button drawn as a picture, its ends on the card's seam",
         panel + "Sprite\tImage_UI_order/btn_order.png\t97\t160\t96\t26\n",
         {.frame = "main_back"},
         {"\"Image_UI_order/btn_order.png\" at (97.2, 162.2) 95.5 x 23.5" + seam}},
        {"buttons on the window's frame: one whose foot stands on its seam, one drawn as a picture over it, and one "
         "a little way inside it",
         "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
         "Button\tImage_UI/phone/btn_pink_s.png\t345\t4\t64\t30\n"
         "Sprite\tImage_UI/phone/btn_pink_l.png\t379\t289\t100\t28\n"
         "Sprite\tImage_UI/phone/btn_pink_l.png\t200\t286\t100\t28\n",
         {.frame = "main_back"},
         {"\"Image_UI/phone/btn_pink_s.png\" at (345.0, 4.0) 64.0 x 30.0 stands on the rim or seam of "
          "\"Image_UI/phone/main_back.png\"",
          "\"Image_UI/phone/btn_pink_l.png\" at (379.0, 289.0) 100.0 x 28.0 stands on the rim or seam of "
          "\"Image_UI/phone/main_back.png\""}},
        {"two-line captions on small buttons: one whose second line lies on its button's lower rim, one reaching "
         "over its button's round end, one inside its own button",
         "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
         "Button\tImage_UI/phone/btn_pink_s.png\t347\t5\t60\t28\n"
         "Label\tBeli semua\t363\t3\t28\t27\t363\t3\t28\t27\n"
         "Button\tImage_UI/phone/btn_orange_s.png\t414\t5\t60\t28\n"
         "Label\tKembali ke asal\t414\t5.5\t60\t27\t414\t5.5\t60\t27\n"
         "Button\tImage_UI/phone/btn_pink_s.png\t280\t5\t60\t28\n"
         "Label\tLepas semua\t296\t6\t28\t24\t296\t6\t28\t24\n",
         {.frame = "main_back"},
         {"\"Beli semua\" at (363.0, 5.0) 28.0 x 23.0 lies across the rim or seam of "
          "\"Image_UI/phone/btn_pink_s.png\" at (347.0, 5.0)",
          "\"Kembali ke asal\" at (414.0, 7.5) 60.0 x 23.0 lies across the rim or seam of "
          "\"Image_UI/phone/btn_orange_s.png\" at (414.0, 5.0)"}},
        {"a button in the corner of the panel under it, its rounded corner clear of the seam's, its caption inside "
         "its plate",
         "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
         "Sprite\tImage_UI/phone/main_category.png\t0\t0\t480\t253\n"
         "Sprite\tImage_UI_ShopDeco/phone/btn_theme.png\t371\t224\t104\t24\n"
         "Label\tLihat perabotan bertema lain\t376\t230\t94\t16\t376\t230\t94\t16\n",
         {.frame = "main_back"},
         {}},
        {"the sale's 12-point caption filling its 90-point button within its rim, and at 13 points reaching across "
         "the rim at the button's round ends",
         "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
         "Sprite\tImage_UI/phone/btn_pink.png\t143\t49\t90\t30\n"
         "Label\tJual sekarang\t147.5\t55.2\t81\t17.5\t147.5\t55.2\t81\t17.5\n"
         "Sprite\tImage_UI/phone/btn_pink.png\t143\t149\t90\t30\n"
         "Label\tJual sekarang\t144.2\t154.8\t87.7\t19\t144.2\t154.8\t87.7\t19\n",
         {.frame = "main_back"},
         {"\"Jual sekarang\" at (144.2, 156.8) 87.7 x 15.0 lies across the rim or seam of "
          "\"Image_UI/phone/btn_pink.png\" at (143.0, 149.0)"}},
        {"a switch's knob, tested by hand, laid over its track",
         panel + "Sprite\tImage_UI/phone/switch_back.png\t320\t168.5\t120\t26\n"
                 "Sprite\tImage_UI/phone/btn_pink_s.png\t349\t167.5\t60\t28\n",
         {.frame = "main_back"},
         {}},
        {"a plate of drawn letters over the card's left border",
         panel + "Sprite\tImage_UI/phone/bonus.png\t98\t180\t40\t18\n",
         {.frame = "main_back"},
         {"\"Image_UI/phone/bonus.png\" at (98.0, 182.0) 40.0 x 14.0" + seam,
          "\"Image_UI/phone/bonus.png\" at (99.3, 183.5) 38.0 x 9.0 lies across the rim or seam of the card"}},
        {"a card cut by a scroll list's window",
         "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
         "Sprite\tImage_UI/phone/panel_cream.png\t300\t100\t20\t120\n"
         "Label\tHarga\t302\t150\t40\t16\t302\t150\t40\t16\n",
         {.frame = "main_back"},
         {}},
        {"a card that a scroll list's window cuts at its left, a price inside its own seam",
         "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
         "Sprite\tImage_UI/phone/panel_cream.png\t106\t100\t194\t120\t100\t100\t200\t120\n"
         "Label\tHarga\t107\t150\t40\t16\t107\t150\t40\t16\n",
         {.frame = "main_back"},
         {}},
        {"a popup's title in its band, its message across the seam below",
         popup + "Label\tInfo\t200\t222\t80\t20\t200\t222\t80\t20\n"
                 "Label\tSudah memperoleh!\t150\t200\t180\t20\t150\t200\t180\t20\n",
         {.frame = "popup_main"},
         {"\"Sudah memperoleh!\" at (150.0, 202.0) 180.0 x 16.0 lies across the rim or seam of "
          "\"Image_UI_popup/phone/pop_s/popup_main.png\""}},
        {"a popup's inner box over its title band and seam, a badge on its right seam",
         popup + "Sprite\tImage_UI_popup/phone/pop_s/box.png\t120\t135\t240\t84\n"
                 "Sprite\tImage_UI_mbox/rare.png\t328\t94\t40\t20\n",
         {.frame = "popup_main"},
         {"\"Image_UI_popup/phone/pop_s/box.png\"", "\"Image_UI_mbox/rare.png\""}},
        {"a popup's inner box and a badge inside its seam",
         popup + "Sprite\tImage_UI_popup/phone/pop_s/box.png\t120\t122\t240\t84\n"
                 "Sprite\tImage_UI_mbox/rare.png\t332\t96\t32\t16\n",
         {.frame = "popup_main"},
         {}},
        {"a bubble whose top lies on the panel's rim and seam",
         "Sprite\tImage_UI_main/phone/top_info.png\t0\t264\t200\t56\n"
         "Button\tImage_UI_main/phone/top_info_bubble.png\t49\t231\t106\t37\n"
         "Label\t83/630\t83\t248\t37.5\t14.5\t83\t248\t37.5\t14.5\n",
         {.frame = "top_info_bubble", .from = "top_info"},
         {"\"Image_UI_main/phone/top_info_bubble.png\" at (49.0, 231.0) 106.0 x 37.0 runs along the rim or seam of "
          "\"Image_UI_main/phone/top_info.png\""}},
        {"a bubble laid across the panel's rim, its edges clear of it",
         "Sprite\tImage_UI_main/phone/top_info.png\t0\t264\t200\t56\n"
         "Button\tImage_UI_main/phone/top_info_bubble.png\t49\t248\t106\t37\n",
         {.frame = "top_info_bubble", .from = "top_info"},
         {}},
        {"a total whose last digit reaches over the panel's rim, a point short of the screen's edge",
         "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
         "Label\t14\t466\t41.8\t13\t14.5\t466\t41.8\t13\t14.5\n",
         {.frame = "main_back"},
         {"\"14\" at (466.0, 43.8) 13.0 x 10.5 lies across the rim or seam of \"Image_UI/phone/main_back.png\""}},
        {"a name that a scroll list's window cuts at the screen's edge, over the panel's seam",
         panel + "Label\tPot tanaman rustik besar\t419\t167.2\t61\t9.5\t419\t167.2\t61\t9.5\n",
         {.frame = "main_back"},
         {}},
        {"the chosen tab flush against the screen's edge, over the window's rounded rim",
         "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
         "Sprite\tImage_UI/phone/tab_on.png\t0\t286\t96\t26\n",
         {},
         {"\"Image_UI/phone/tab_on.png\" at (0.0, 286.0) 96.0 x 26.0 lies across the rim or seam of "
          "\"Image_UI/phone/main_back.png\""}},
        {"two tabs inside the window's seam, their rounded tops clear of its rounded corner",
         "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
         "Sprite\tImage_UI/phone/tab_on.png\t4\t286\t88\t26\n"
         "Sprite\tImage_UI/phone/tab_off.png\t98\t286\t86\t26\n",
         {},
         {}},
        {"a digit tile set lower on a level-up window, across the seam under its band",
         "Sprite\tImage_UI_popup/phone/levelup/back_mini.png\t111\t64.2\t258\t191.5\n"
         "Sprite\tImage_UI_popup/phone/levelup/1.png\t184.1\t145\t55.4\t50.4\n",
         {.frame = "back_mini"},
         {"\"Image_UI_popup/phone/levelup/1.png\""}},
        {"the level's digit tiles at their places on a level-up window, held whole by its band",
         "Sprite\tImage_UI_popup/phone/levelup/back_mini.png\t111\t64.2\t258\t191.5\n"
         "Sprite\tImage_UI_popup/phone/levelup/1.png\t184.1\t185.2\t55.4\t50.4\n"
         "Sprite\tImage_UI_popup/phone/levelup/6.png\t239.5\t185.2\t55.4\t50.4\n",
         {.frame = "back_mini"},
         {}},
        {"a bubble under the panel",
         "Sprite\tImage_UI_main/phone/top_info.png\t0\t264\t200\t56\n"
         "Button\tImage_UI_main/phone/top_info_bubble.png\t49\t227\t106\t37\n"
         "Label\t83/630\t83\t242\t37.5\t14.5\t83\t242\t37.5\t14.5\n",
         {.frame = "top_info_bubble", .from = "top_info"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectFaults(journey::parseListing(c.listing), c.check, c.faults);
    }
}

// A caption alone on its button stands at the button's middle across; one beside a figure it holds is not judged so.
TEST(ScreenLayout, ACaptionAloneOnItsButtonStandsAtItsMiddle) {
    const std::string back = "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n";
    const std::string button = "Button\tImage_UI/phone/btn_normal_l.png\t14\t16\t136\t26\n";
    struct Case {
        const char* what;
        std::string listing;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"a caption at its button's middle", button + "Label\tJual sekarang\t45\t21\t74\t16\t45\t21\t74\t16\n", {}},
        {"a caption 13 points right of it",
         button + "Label\tJual sekarang\t58\t21\t74\t16\t58\t21\t74\t16\n",
         {"\"Jual sekarang\" at (58.0, 21.0) 74.0 x 16.0 stands 13 points aside of the middle of "
          "\"Image_UI/phone/btn_normal_l.png\""}},
        {"a caption beside the price it holds",
         button + "Label\t30\t24\t21\t14\t16\t24\t21\t14\t16\nLabel\tBuka\t80\t21\t30\t16\t80\t21\t30\t16\n",
         {}},
        {"a caption cut by a list's window, judged where its button stands whole",
         "Button\tImage_UI/phone/btn_normal_l.png\t104\t16\t126\t26\t94\t16\t136\t26\n"
         "Label\tJual sekarang\t138\t21\t74\t16\t138\t21\t74\t16\n",
         {"stands 13 points aside"}},
        {"a sort selector's plate, whose view stands left of its arrow",
         "Sprite\tImage_UI/phone/item_select.png\t300\t280\t104\t18\n"
         "Label\tTotal lisensi\t318\t281\t56\t16\t318\t281\t56\t16\n",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectFaults(journey::parseListing(back + c.listing), {.frame = "main_back"}, c.faults);
    }
}

// A divider's bar strikes out the letters it runs through, drawn under them or over them; a tab's caption on the
// chosen tab's plate, drawn over the bar, hides it.
TEST(ScreenLayout, NoLineIsDrawnThroughLetters) {
    const std::string panel = "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n";
    const std::string line = "Sprite\tImage_UI/phone/main_line.png\t5\t246\t470\t44\n";
    const std::string struck = " is struck through by the line \"Image_UI/phone/main_line.png\" at (5.0, 246.0)";
    struct Case {
        const char* what;
        std::string listing;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"tab captions above the bar, the chosen one on its plate",
         panel + line +
             "Sprite\tImage_UI/phone/btn_tab.png\t4\t246\t56\t26\n"
             "Sprite\tImage_UI/phone/mannequin_tab00.png\t6\t250\t56\t18\n"
             "Sprite\tImage_UI/phone/mannequin_tab01.png\t65\t250\t56\t18\n",
         {}},
        {"captions through the bar: the chosen one on its plate, the other bare",
         panel + line +
             "Sprite\tImage_UI/phone/btn_tab.png\t4\t238\t56\t26\n"
             "Sprite\tImage_UI/phone/mannequin_tab00.png\t6\t242\t56\t18\n"
             "Sprite\tImage_UI/phone/mannequin_tab01.png\t65\t242\t56\t18\n",
         {"\"Image_UI/phone/mannequin_tab01.png\" at (71.0, 245.5) 43.5 x 11.5" + struck}},
        {"a hint drawn before the line, the bar over its letters",
         panel + "Label\tSilakan pilih\t100\t240\t120\t16\t100\t240\t120\t16\n" + line,
         {"\"Silakan pilih\" at (100.0, 242.0) 120.0 x 12.0" + struck}},
        {"a hint written at the line's centre, above its bar",
         panel + line + "Label\tSilakan pilih\t100\t260\t120\t16\t100\t260\t120\t16\n",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectFaults(journey::parseListing(c.listing), {.frame = "main_back"}, c.faults);
    }
}

// On a row of tabs the chosen one stands out from the others on the screen: a white plate among cream tabs on a
// cream panel does not; a rose plate does, and so does a plate that marks one of a row of bare captions.
TEST(ScreenLayout, TheChosenTabStandsOutFromTheOthers) {
    constexpr journey::Colour kCream{255, 246, 230, 255}, kWhite{255, 255, 255, 255}, kRoseLight{249, 195, 208, 255};
    const std::string listing =
        "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
        "Button\tImage_UI/phone/tab_off.png\t3\t286\t90\t26\n"
        "Sprite\tImage_UI/phone/tab_on.png\t96\t286\t90\t26\n"
        "Button\tImage_UI/phone/btn_tab.png\t4\t246\t56\t26\n"
        "Sprite\tImage_UI/phone/mannequin_tab00.png\t6\t250\t56\t18\n"
        "Sprite\tImage_UI/phone/mannequin_tab01.png\t65\t250\t56\t18\n";
    // A box of the listing, in pixels from the screenshot's top left.
    const auto paint = [](journey::Picture& shot, float x, float y, float width, float height, journey::Colour colour) {
        shot.paint(int(x * 2), int((320 - y - height) * 2), int((x + width) * 2), int((320 - y) * 2), colour);
    };
    const journey::LayoutCheck check{
        .frame = "main_back", .tabs = {{"tab_on", {"tab_off"}}, {"btn_tab", {"mannequin_tab00", "mannequin_tab01"}}}};
    struct Case {
        const char* what;
        journey::Colour chosen;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"a white plate among cream tabs",
         kWhite,
         {"the chosen tab \"Image_UI/phone/tab_on.png\" at (96.0, 286.0) 90.0 x 26.0 does not stand out from "
          "\"Image_UI/phone/tab_off.png\""}},
        {"a rose plate among cream tabs", kRoseLight, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journey::Picture shot(960, 640, kCream);
        paint(shot, 96, 286, 90, 26, c.chosen);
        paint(shot, 4, 246, 56, 26, kRoseLight);
        const auto faults = journey::layoutFaults(journey::parseListing(listing), check, &shot);
        ASSERT_EQ(faults.size(), c.faults.size()) << journey::describeFaults(faults);
        for (std::size_t i = 0; i < faults.size(); ++i) EXPECT_THAT(faults[i], HasSubstr(c.faults[i]));
    }
    const auto unshot = journey::layoutFaults(journey::parseListing(listing), check);
    EXPECT_THAT(unshot, ElementsAre(HasSubstr("judged on a screenshot")));
    const journey::Picture blank(960, 640, kCream);
    const auto unchosen =
        journey::layoutFaults(journey::parseListing("Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
                                                    "Button\tImage_UI/phone/tab_off.png\t3\t286\t90\t26\n"),
                              {.frame = "main_back", .tabs = {{"tab_on", {"tab_off"}}}}, &blank);
    EXPECT_THAT(unchosen, ElementsAre(HasSubstr("no chosen tab \"tab_on\"")));
}

// A list clips its cells to the window it scrolls in: a cell that reaches over the frame's stitched border, up to
// the screen's edge, is a fault; one cut at the window's edge is not, unless the window cuts it at its top or foot,
// or cuts the leftmost card of a list that stands where it opened. The first cases are the material shop's listing
// as it was drawn, dragged a column on; the licence book's, the hanger's and the decoration list's as they opened.
TEST(ScreenLayout, AListDrawsItsCellsOnlyInsideItsWindow) {
    const std::string panel =
        "Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n"
        "Sprite\tImage_UI_mbox/back_mysteryshop.png\t15\t28\t330\t200\n";
    struct Case {
        const char* what;
        std::string cells;
        journey::ListCells list;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"cells scrolled to both edges of the screen",
         "Sprite\tImage_UI/phone/npc_box.png\t0\t124\t101\t110\n"
         "Sprite\tImage_UI/phone/npc_box.png\t111\t6\t110\t110\n"
         "Sprite\tImage_UI/phone/npc_box.png\t471\t6\t9\t110\n",
         {"npc_box"},
         {"\"Image_UI/phone/npc_box.png\" at (0.0, 124.0) 101.0 x 110.0 is drawn outside its list's window "
          "\"main_back\" at (4.0, 4.0) 472.0 x 312.0",
          "\"Image_UI/phone/npc_box.png\" at (471.0, 6.0) 9.0 x 110.0 is drawn outside"}},
        {"cells cut at the window's edges",
         "Sprite\tImage_UI/phone/npc_box.png\t6\t124\t95\t110\n"
         "Sprite\tImage_UI/phone/npc_box.png\t471\t6\t3\t110\n",
         {"npc_box"},
         {}},
        {"the first card of an opened list cut at the window's left",
         "Sprite\tImage_UI/phone/box_normal2.png\t4\t9\t152\t234\t0\t9\t156\t234\n"
         "Sprite\tImage_UI/phone/box_normal2.png\t158\t9\t156\t234\n"
         "Sprite\tImage_UI/phone/box_normal2.png\t316\t9\t160\t234\t316\t9\t164\t234\n",
         {"box_normal2"},
         {"\"Image_UI/phone/box_normal2.png\" at (0.0, 9.0) 156.0 x 234.0 is cut at its list's left, where the "
          "list starts, by its window \"main_back\" at (4.0, 4.0) 472.0 x 312.0",
          "\"Image_UI/phone/box_normal2.png\" at (316.0, 9.0) 164.0 x 234.0 is cut at its list's right, through its "
          "rim"}},
        {"a stock card half a seam over the window's left",
         "Sprite\tImage_UI/phone/box_mannequin.png\t4\t9\t154\t234\t2\t9\t156\t234\n",
         {"box_mannequin"},
         {"\"Image_UI/phone/box_mannequin.png\" at (2.0, 9.0) 156.0 x 234.0 is cut at its list's left"}},
        {"the third card of an opened list cut through its right rim, and the fourth shown in part",
         "Sprite\tImage_UI/phone/box_mannequin.png\t322\t9\t153\t234\t322\t9\t156\t234\n"
         "Sprite\tImage_UI/phone/box_normal2.png\t400\t9\t75\t234\t400\t9\t156\t234\n",
         {"box_mannequin"},
         {"\"Image_UI/phone/box_mannequin.png\" at (322.0, 9.0) 156.0 x 234.0 is cut at its list's right, through its "
          "rim, by its window \"main_back\" at (4.0, 4.0) 472.0 x 312.0"}},
        {"the first card cut at the window's left of a dragged list",
         "Sprite\tImage_UI/phone/box_normal2.png\t4\t9\t152\t234\t0\t9\t156\t234\n",
         {"box_normal2", "", true},
         {}},
        {"cards cut at their foot",
         "Sprite\tImage_UI_ShopDeco/phone/furniture_list.png\t4\t4\t132\t184\t4\t1\t132\t187\n"
         "Sprite\tImage_UI_ShopDeco/phone/furniture_list.png\t139\t4\t132\t184\t139\t1\t132\t187\n",
         {"furniture_list", "", true},
         {"\"Image_UI_ShopDeco/phone/furniture_list.png\" at (4.0, 1.0) 132.0 x 187.0 is cut at its list's top or "
          "foot",
          "\"Image_UI_ShopDeco/phone/furniture_list.png\" at (139.0, 1.0) 132.0 x 187.0 is cut at its list's top or "
          "foot"}},
        {"a cell over the frame's foot",
         "Sprite\tImage_UI/phone/npc_box.png\t120\t2\t110\t110\n",
         {"npc_box"},
         {"\"Image_UI/phone/npc_box.png\" at (120.0, 2.0) 110.0 x 110.0 is drawn outside"}},
        {"a box over the left side of the list's own frame",
         "Sprite\tImage_UI_mbox/box_mystery_l.png\t5\t49\t110\t150\n"
         "Sprite\tImage_UI_mbox/box_mystery_l.png\t123\t49\t110\t150\n",
         {"box_mystery_l", "back_mysteryshop"},
         {"\"Image_UI_mbox/box_mystery_l.png\" at (5.0, 49.0) 110.0 x 150.0 is drawn outside its list's window "
          "\"back_mysteryshop\" at (19.0, 32.0) 322.0 x 192.0"}},
        {"a card over the stitched foot of its list's board, and one clear of it",
         "Sprite\tIntro/phone/patch_popup.png\t90\t60\t300\t190\n"
         "Sprite\tImage_UI/phone/npc_box.png\t100\t65\t80\t80\n"
         "Sprite\tImage_UI/phone/npc_box.png\t190\t70\t80\t80\n",
         {"npc_box", "patch_popup"},
         {"\"Image_UI/phone/npc_box.png\" at (100.0, 65.0) 80.0 x 80.0 lies over the stitched line of its list's "
          "window \"patch_popup\""}},
        {"the friend window's two rows of cards inside its stitched frame",
         "Sprite\tImage_UI_friend/friend_list_bg.png\t0\t0\t480\t250\n"
         "Sprite\tImage_UI_friend/card_normal.png\t90\t100\t74\t92\n"
         "Sprite\tImage_UI_friend/card_normal.png\t90\t5\t74\t92\n",
         {"card_normal", "friend_list_bg"},
         {}},
        {"a card reaching over the header's line, and one under it",
         "Sprite\tImage_UI/phone/main_line.png\t5\t247\t470\t44\n"
         "Sprite\tImage_UI/phone/box_order.png\t4\t17\t156\t234\n"
         "Sprite\tImage_UI/phone/box_order.png\t162\t10\t156\t234\n",
         {"box_order"},
         {"\"Image_UI/phone/box_order.png\" at (4.0, 17.0) 156.0 x 234.0 reaches over the header's line "
          "\"Image_UI/phone/main_line.png\""}},
        {"a window not on the screen",
         "",
         {"box_order", "back_order"},
         {"the list's window \"back_order\" is not on the screen"}},
    };
    for (const Case& c : cases) {
        const auto faults =
            journey::layoutFaults(journey::parseListing(panel + c.cells), {.frame = "main_back", .lists = {c.list}});
        EXPECT_EQ(faults.size(), c.faults.size()) << c.what << journey::describeFaults(faults);
        for (const std::string& expected : c.faults)
            EXPECT_EQ(std::ranges::count_if(faults, [&](const std::string& f) { return f.find(expected) == 0; }), 1)
                << c.what << ": " << expected << journey::describeFaults(faults);
    }
}

// The digits of a number written with one picture a digit stand as their font sets two digits, judged by the
// letters the game's own digit pictures show: the strips of the visit bonus, the licence's EXP, a sewing card's level,
// the coordination game's timer and score at their places; digits far apart or over one another are faults, and
// digits of two numbers, with an icon or a row between them, are not judged together.
TEST(ScreenLayout, TheDigitsOfANumberStandAsTheirFontSetsThem) {
    const auto strip = [](const std::string& font, const std::string& digits, float x, float step, float y,
                          const char* size) {
        std::string listing;
        for (const char digit : digits) {
            char place[64];
            std::snprintf(place, sizeof place, "\t%.1f\t%.1f\t%s\n", x, y, size);
            listing += "Sprite\t" + font + digit + ".png" + place;
            x += step;
        }
        return listing;
    };
    struct Case {
        const char* what;
        std::string listing;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"the visit bonus's EXP, 12 apart", strip("Image_UI/phone/xp_", "390", 200, 12, 150, "12\t16"), {}},
        {"the licence's EXP, 11 apart", strip("Image_UI/phone/xp_", "26", 200, 11, 150, "12\t16"), {}},
        {"a sewing card's level, 7 apart", strip("Image_UI/phone/lv_", "20", 9, 7, 225, "7\t12"), {}},
        {"the timer, 9 apart", strip("Image_UI/phone/category/guage", "28", 300, 9, 240, "8\t12"), {}},
        {"the score, 10 apart", strip("Image_UI/phone/ap_", "36", 220, 10, 160, "12\t16"), {}},
        {"the level-up window's level, a tile apart",
         strip("Image_UI_popup/phone/levelup/", "11", 164.3, 55.4, 185.2, "55.4\t50.4"),
         {}},
        {"the level-up window's level, a blank between its tiles",
         strip("Image_UI_popup/phone/levelup/", "38", 150, 70, 185.2, "55.4\t50.4"),
         {"\"Image_UI_popup/phone/levelup/3.png\" at (150.0, 185.2) 55.4 x 50.4 and "
          "\"Image_UI_popup/phone/levelup/8.png\" at (220.0, 185.2) 55.4 x 50.4 stand apart by"}},
        {"digits 18 apart",
         strip("Image_UI/phone/xp_", "26", 200, 18, 150, "12\t16"),
         {"\"Image_UI/phone/xp_2.png\" at (200.0, 150.0) 12.0 x 16.0 and \"Image_UI/phone/xp_6.png\" at (218.0, "
          "150.0) 12.0 x 16.0 stand apart by"}},
        {"digits over one another",
         strip("Image_UI/phone/ap_", "88", 200, 4, 150, "12\t16"),
         {"\"Image_UI/phone/ap_8.png\" at (200.0, 150.0) 12.0 x 16.0 and \"Image_UI/phone/ap_8.png\" at (204.0, "
          "150.0) 12.0 x 16.0 run into one another"}},
        {"two numbers with an icon between them",
         strip("Image_UI/phone/ap_", "2", 200, 0, 150, "12\t16") + "Sprite\tImage_UI/phone/xp.png\t230\t150\t16\t16\n" +
             strip("Image_UI/phone/ap_", "1", 260, 0, 150, "12\t16"),
         {}},
        {"one digit a row",
         strip("Image_UI/phone/xp_", "2", 200, 0, 150, "12\t16") +
             strip("Image_UI/phone/xp_", "6", 240, 0, 120, "12\t16"),
         {}},
    };
    for (const Case& c : cases) {
        const auto faults = journey::layoutFaults(
            journey::parseListing("Sprite\tImage_UI/phone/main_back.png\t0\t0\t480\t320\n" + c.listing),
            {.frame = "main_back"});
        EXPECT_EQ(faults.size(), c.faults.size()) << c.what << journey::describeFaults(faults);
        for (const std::string& expected : c.faults)
            EXPECT_EQ(std::ranges::count_if(faults, [&](const std::string& f) { return f.find(expected) == 0; }), 1)
                << c.what << ": " << expected << journey::describeFaults(faults);
    }
}

TEST_F(Driver, RefusedCommandFailsAtThatVerbWithTheProgramsErrorOutput) {
    Player player(server, fakeOptions());
    player.tap("Masuk sekarang");
    const std::string message = failureOf([&] { player.expect("Keluar"); });
    EXPECT_THAT(message, HasSubstr("`expect \"Keluar\"`"));
    EXPECT_THAT(message, HasSubstr("exited with code 1"));
    EXPECT_THAT(message, HasSubstr("\"Keluar\" not shown within 60 game seconds"));
    EXPECT_FALSE(player.isRunning());
    EXPECT_THAT(failureOf([&] { player.tap(1, 1); }), HasSubstr("not running"));

    Player closing(server, fakeOptions());
    closing.type("tutup");
    EXPECT_THAT(failureOf([&] { closing.tap(1, 1); }), HasSubstr("`tap 1 1`: the game closed itself"));
}

TEST_F(Driver, APictureSoundOrScreenFoundNowhereFailsTheVerbThatLookedForIt) {
    Player player(server, fakeOptions());
    player.type("later");  // a table may be one still to be downloaded
    player.tap("Masuk sekarang");
    const std::string message = failureOf([&] { player.type("lost"); });
    EXPECT_THAT(message, HasSubstr("`type \"lost\"`: the game looked for Image_UI/lost.PNG, which the package lacks"));
    EXPECT_FALSE(player.isRunning());

    auto tolerant = fakeOptions();
    tolerant.allowMissingResources = true;
    Player broken(server, tolerant);
    broken.type("lost");
    broken.finish();
}

// The game itself: a tap on a text lands only where what it names is seen. The day's card stands over the floor of
// the furnished shop; a label on the card is tapped, but a piece of the floor behind the card is not tapped through
// it: the tap fails, naming the card.
TEST_F(Driver, ATapOnWhatIsDrawnOverFailsNamingWhatHidesIt) {
    if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    server.setOption("account start", "established");
    Player player(server, {.shop = journey::Shop::Established, .allowMissingResources = true});
    player.expect(journey::kDailyTitle);
    const auto card = player.find("daily_back_new");
    ASSERT_TRUE(card);
    std::optional<journey::ScreenItem> behind;
    for (const auto& item : player.list()) {
        const bool inside = item.x > card->x && item.x + item.width < card->x + card->width && item.y > card->y &&
                            item.y + item.height < card->y + card->height;
        if (!behind && inside && item.text.find("/Furniture/Furniture") != std::string::npos) behind = item;
    }
    ASSERT_TRUE(behind) << "no piece of the floor lies behind the card";
    player.tap(journey::kDailyTitle);
    const std::string message = failureOf([&] { player.tap(*behind); });
    EXPECT_THAT(message, HasSubstr("\"Image_UI_daily/daily_back_new.png\" is drawn over it at every point"));
}

TEST_F(Driver, RestartStartsTheProgramAgainOnTheSameDataFolder) {
    Player player(server, fakeOptions());
    player.tap("Masuk sekarang");
    player.restartGame();
    player.expect("Masuk sekarang");
    EXPECT_EQ(player.launches(), 2);
    const auto launches = linesOf(player.dataFolder() / "launches");
    ASSERT_EQ(launches.size(), 2u);
    const std::regex pid("pid=[0-9]+ ");
    EXPECT_EQ(std::regex_replace(launches[0], pid, ""), std::regex_replace(launches[1], pid, ""));
    EXPECT_THAT(linesOf(player.dataFolder() / "commands"),
                ElementsAre("tap \"Masuk sekarang\"", "expect \"Masuk sekarang\""));
}

TEST_F(Driver, HangingProgramIsStoppedWithinTheBounds) {
    auto options = fakeOptions();
    options.commandTimeout = std::chrono::milliseconds{300};
    options.exitTimeout = std::chrono::milliseconds{300};

    const auto started = std::chrono::steady_clock::now();
    {
        Player player(server, options);
        EXPECT_THAT(failureOf([&] { player.wait(999); }), HasSubstr("no answer within 0.3 s"));
        EXPECT_FALSE(player.isRunning());
    }
    pid_t ignoringTheEnd = 0;
    {
        Player player(server, options);
        player.background();  // the stand-in now stays when its script ends
        std::istringstream launch(linesOf(player.dataFolder() / "launches").at(0));
        launch.ignore(4) >> ignoringTheEnd;
        EXPECT_THAT(failureOf([&] { player.finish(); }), HasSubstr("did not end within 0.3 s"));
    }
    {
        Player player(server, options);
        player.background();
    }  // the destructor does not wait for ever either
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds{20});
    ASSERT_GT(ignoringTheEnd, 0);
    EXPECT_EQ(::kill(ignoringTheEnd, 0), -1) << "the program is still there";
    EXPECT_EQ(errno, ESRCH);
}

}  // namespace
// Every text of the topmost window stands out from what it is written on, judged on the screenshot: beige on cream
// and white on light pink do not, brown on cream and white on plum do. A text under a popup's window, one that a
// picture drawn after it covers, a sliver of letters that a list's window leaves and a caption drawn faint on purpose
// on a control that cannot be used yet are not judged.
TEST(ScreenLayout, EveryTextStandsOutFromWhatItIsWrittenOn) {
    constexpr journey::Colour kCream{255, 246, 230, 255}, kBeige{190, 161, 110, 255}, kBrown{84, 44, 44, 255},
        kWhite{255, 255, 255, 255}, kPinkLight{249, 195, 208, 255}, kPlum{94, 42, 83, 255};
    // A box of the listing, in pixels from the screenshot's top left; letters are drawn as upright strokes over a
    // fifth of the box.
    const auto paint = [](journey::Picture& shot, float x, float y, float width, float height, journey::Colour colour) {
        shot.paint(int(x * 2), int((320 - y - height) * 2), int((x + width) * 2), int((320 - y) * 2), colour);
    };
    const auto write = [&](journey::Picture& shot, float x, float y, float width, float height, journey::Colour ground,
                           journey::Colour ink) {
        paint(shot, x, y, width, height, ground);
        for (float across = x; across + 1 <= x + width; across += 5) paint(shot, across, y + 2, 1, height - 4, ink);
    };
    const std::string window = "Sprite\tImage_UI/phone/main_window.png\t20\t20\t440\t280\n";
    const std::string label = "Label\tVersi 1.0.0\t380\t280\t60\t14\t390\t280\t48\t14\n";
    const std::string notYet = "Button\tImage_UI_Quest/btn_reward_off.png\t376\t274\t80\t26\n";
    const journey::LayoutCheck dimmedNotYet{.dimmed = {"btn_reward_off"}};
    struct Case {
        const char* what;
        std::string listing;
        journey::Colour ground, ink;
        std::vector<std::string> faults;
        journey::LayoutCheck check{};
    };
    const Case cases[] = {
        {"beige on cream",
         window + label,
         kCream,
         kBeige,
         {"\"Versi 1.0.0\" at (390.0, 280.0) 48.0 x 14.0 does not stand out from what it is written on"}},
        {"white on light pink", window + label, kPinkLight, kWhite, {"\"Versi 1.0.0\" at (390.0, 280.0)"}},
        {"brown on cream", window + label, kCream, kBrown, {}},
        {"white on plum", window + label, kPlum, kWhite, {}},
        {"under a popup's window",
         window + label + "Sprite\tImage_UI/phone/popup_main.png\t100\t60\t280\t200\n",
         kCream,
         kBeige,
         {}},
        {"covered by a picture drawn after it",
         window + label + "Sprite\tImage_UI/phone/select_list.png\t380\t276\t80\t20\n",
         kCream,
         kBeige,
         {}},
        {"a sliver that a list's window leaves",
         window + "Label\tVersi 1.0.0\t380\t280\t60\t14\t437\t280\t3\t14\n",
         kCream,
         kBeige,
         {}},
        {"faint on a control dimmed until it can be used", window + notYet + label, kCream, kBeige, {}, dimmedNotYet},
        {"faint on a dimmed control that the other rules leave out",
         window + notYet + label,
         kCream,
         kBeige,
         {},
         {.exceptions = {{"btn_reward_off", "under the label"}}, .dimmed = {"btn_reward_off"}}},
        {"faint on a control not named as dimmed",
         window + notYet + label,
         kCream,
         kBeige,
         {"\"Versi 1.0.0\" at (390.0, 280.0)"}},
        {"faint beside the dimmed control, not on it",
         window + "Button\tImage_UI_Quest/btn_reward_off.png\t20\t30\t80\t26\n" + label,
         kCream,
         kBeige,
         {"\"Versi 1.0.0\" at (390.0, 280.0)"},
         dimmedNotYet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journey::Picture shot(960, 640, kCream);
        write(shot, 390, 280, 48, 14, c.ground, c.ink);
        const auto faults = journey::layoutFaults(journey::parseListing(c.listing), c.check, &shot);
        ASSERT_EQ(faults.size(), c.faults.size()) << journey::describeFaults(faults);
        for (std::size_t i = 0; i < faults.size(); ++i) EXPECT_THAT(faults[i], HasSubstr(c.faults[i]));
    }
    journey::Picture shot(960, 640, kCream);
    write(shot, 390, 280, 48, 14, kCream, kBeige);
    EXPECT_TRUE(journey::layoutFaults(journey::parseListing(window + label), {.textContrast = false}, &shot).empty())
        << "a screen left out of the rule";
    EXPECT_TRUE(journey::layoutFaults(journey::parseListing(window + label), {}).empty())
        << "without a screenshot the texts are not judged";
}

// No black shows through what the screen draws: the new shop's mall once showed the screen's clear colour between
// the last row of its background art and the row behind it, bare and under the talk's veil. A black area where a
// sheet's frame leaves its corners clear, or where a picture draws light, is such a hole; black where a picture draws
// dark (a lamp post), under a text's letters, a dark colour that is not black, and a speck are not.
TEST(ScreenLayout, NoBlackShowsThroughAHoleInWhatTheScreenDraws) {
    constexpr journey::Colour kCream{255, 246, 230, 255}, kBlack{0, 0, 0, 255}, kVeiled{26, 25, 23, 255},
        kPlum{94, 42, 83, 255};
    // A box of the listing, in pixels from the screenshot's top left.
    const auto paint = [](journey::Picture& shot, float x, float y, float width, float height, journey::Colour colour) {
        shot.paint(int(x * 2), int((320 - y - height) * 2), int((x + width) * 2), int((320 - y) * 2), colour);
    };
    const std::string sheet = "Sprite\tBackground/multiplex/bg_multiplex_universal.png ";
    const std::string street = sheet + "Tile144.png\t94.8\t226.6\t48.4\t24.2\n" + sheet +
                               "Furniture2115.png\t94.8\t275\t48.4\t72.6\n" + sheet +
                               "Furniture2027.png\t100\t100\t44\t66\n";  // drawn at a pixel a pixel: its lamp at x 120
    struct Case {
        const char* what;
        std::string listing;
        std::array<float, 4> black;
        journey::Colour colour;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"between the art's last row and the row behind it",
         street,
         {95, 251, 47, 35},
         kBlack,
         {"\"black\" at (95.0, 251.0) 47.0 x 35.0 (1645 square points) shows through"}},
        {"the same under a veil",
         street + "Sprite\tImage_UI/phone/opacity50.png\t0\t0\t480\t320\n",
         {95, 251, 47, 35},
         kVeiled,
         {"\"black\" at (95.0, 251.0)"}},
        {"where a sheet's frame leaves its corner clear",
         street,
         {95, 276, 10, 8},
         kBlack,
         {"\"black\" at (95.0, 276.0)"}},
        {"where a picture draws light", street, {96, 300, 18, 20}, kBlack, {"\"black\" at (96.0, 300.0)"}},
        {"where the lamp post draws dark", street, {120.5, 111, 3, 45}, kBlack, {}},
        {"under a text's letters",
         street + "Label\tSentuh perabot lalu geser\t80\t240\t200\t50\t90\t245\t180\t45\n",
         {95, 251, 47, 35},
         kBlack,
         {}},
        {"dark, not black", street, {95, 251, 47, 35}, kPlum, {}},
        {"a speck", street, {95, 251, 6, 6}, kBlack, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journey::Picture shot(960, 640, kCream);
        paint(shot, c.black[0], c.black[1], c.black[2], c.black[3], c.colour);
        const auto faults = journey::holeFaults(journey::parseListing(c.listing), shot);
        ASSERT_EQ(faults.size(), c.faults.size()) << journey::describeFaults(faults);
        for (std::size_t i = 0; i < faults.size(); ++i) EXPECT_THAT(faults[i], HasSubstr(c.faults[i]));
    }
    // The layout check judges every screenshot, unless told that its listing is a part of the screen's.
    const std::string pavement = sheet + "Tile144.png\t94.8\t226.6\t48.4\t24.2\n";
    journey::Picture shot(960, 640, kCream);
    paint(shot, 95, 251, 47, 35, kBlack);
    EXPECT_THAT(journey::layoutFaults(journey::parseListing(pavement), {}, &shot),
                ElementsAre(HasSubstr("shows through what the screen draws")));
    EXPECT_TRUE(journey::layoutFaults(journey::parseListing(pavement), {.holes = false}, &shot).empty());
}
