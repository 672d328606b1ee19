// Reading the engine's screen listing, and finding what a script names on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "play/ScreenListing.h"

using namespace host;

TEST(ScreenListing, LinesBecomeItemsAndBrokenLinesAreLeftOut) {
    const auto items = parseScreenListing(
        "Sprite\tImage_UI/phone/btn_pink.png\t85.0\t35.0\t110.0\t34.0\n"
        "Label\tMulai\t121.5\t41.8\t37.0\t20.5\n"
        "Label\tDaftar item\t10.0\t10.0\t50.0\t20.0\t10.0\t-4.0\t50.0\t34.0\n"
        "Label\tno numbers\tx\t1\t2\t3\n"
        "Label\ttoo few\t1\t2\n"
        "\n");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, "Sprite");
    EXPECT_EQ(items[0].text, "Image_UI/phone/btn_pink.png");
    EXPECT_FLOAT_EQ(items[0].centreX(), 140);
    EXPECT_FLOAT_EQ(items[0].centreY(), 52);
    EXPECT_EQ(items[1].text, "Mulai");
    EXPECT_EQ(items[2].text, "Daftar item") << "a label's line may add where its letters are";
}

TEST(ScreenListing, APictureAnswersToItsFileNameALabelOnlyToItsText) {
    const ScreenItem picture{"Sprite", "Image_UI/phone/btn_pink.png", 0, 0, 1, 1};
    const ScreenItem label{"Label", "Intro/phone/btn_pink.png", 0, 0, 1, 1};
    const std::pair<const char*, bool> pictureNames[] = {
        {"Image_UI/phone/btn_pink.png", true}, {"btn_pink.png", true}, {"btn_pink", true},
        {"phone/btn_pink.png", false},         {"btn_pin", false},     {"", false},
    };
    for (const auto& [name, matches] : pictureNames) EXPECT_EQ(itemMatches(picture, name), matches) << name;
    EXPECT_TRUE(itemMatches(label, "Intro/phone/btn_pink.png"));
    EXPECT_FALSE(itemMatches(label, "btn_pink"));
}

TEST(ScreenListing, APersonAnswersToTheFirstWordsOfItsNameALabelDoesNot) {
    const ScreenItem person{"Node", "person courier 3 65", 0, 0, 50, 70};
    const std::pair<const char*, bool> names[] = {
        {"person courier 3 65", true}, {"person courier 3", true}, {"person courier", true},         {"person", true},
        {"person cour", false},        {"courier", false},         {"person courier 3 65 x", false},
    };
    for (const auto& [name, matches] : names) EXPECT_EQ(itemMatches(person, name), matches) << name;
    EXPECT_FALSE(itemMatches({"Label", "Mohon berikan paket", 0, 0, 1, 1}, "Mohon"));
}

TEST(ScreenListing, TheTopmostMatchIsFound) {
    const std::vector<ScreenItem> items = {
        {"Label", "OK", 0, 0, 10, 10},
        {"Label", "Batal", 50, 0, 10, 10},
        {"Label", "OK", 100, 0, 10, 10},
    };
    ASSERT_TRUE(findOnScreen(items, "OK"));
    EXPECT_FLOAT_EQ(findOnScreen(items, "OK")->x, 100);
    EXPECT_FALSE(findOnScreen(items, "Tutup"));
}

// A tap lands on a point of the item that nothing else takes first: on the shop floor another person (the game
// asks every person under the finger, whichever is drawn on top) or the dirt (cleaned before anyone is asked),
// and anywhere a button or a person drawn over it. Pictures and labels that take no tap do not count.
TEST(ScreenListing, ATapLandsWhereNothingElseTakesItFirst) {
    const ScreenItem clerk{"Node", "person clerk 7 250", 100, 100, 50, 70};
    const ScreenItem sewer{"Node", "person sewer 2 105", 125, 105, 50, 70};
    const ScreenItem machine{"Sprite", "Furniture100.png", 100, 100, 60, 60};
    struct Case {
        const char* what;
        std::vector<ScreenItem> items;
        const char* wanted;
        std::optional<ScreenItem> cover;  // what takes a tap first; nothing: the centre is free
    };
    const ScreenItem behind{"Node", "person customer 3 4", 110, 110, 50, 70};
    const ScreenItem inFront{"Node", "person customer 3 4", 90, 120, 50, 70};
    const ScreenItem button{"Button", "Image_UI/phone/btn_menu.png", 110, 120, 40, 40};
    const ScreenItem dirt{"Sprite", "Image_UI_clean/dirt_1.png", 115, 125, 30, 30};
    const ScreenItem far{"Node", "person customer 4 10", 300, 100, 50, 70};
    // A machine with its desk on its tile, and a mannequin on the tile behind reaching over its upper half or in
    // front: the floor may ask the mannequin first. A wall behind lets the tap through.
    const ScreenItem shopMachine{"Sprite", "data/files/data/Furniture/Furniture100.png", 240, 167.2f, 48.4f, 61.6f};
    const ScreenItem desk{"Sprite", "Furniture/Furniture102.png", 240, 167.2f, 48.4f, 44};
    const ScreenItem mannequin{"Sprite", "Manequin/body/female/M_chest_0_a.png", 242.2f, 191.4f, 44, 88};
    const ScreenItem inFrontOfIt{"Sprite", "Manequin/body/female/M_hip_0_a.png", 264.2f, 155.1f, 44, 88};
    const ScreenItem wall{"Sprite", "Furniture/Furniture20100.png", 240, 160, 48.4f, 79.2f};
    const Case cases[] = {
        {"another person behind", {behind, clerk}, "person clerk 7", behind},
        {"another person in front", {clerk, inFront}, "person clerk 7", inFront},
        {"a button over it", {clerk, button}, "person clerk 7", button},
        {"the dirt", {dirt, clerk}, "person clerk 7", dirt},
        // The cleaning takes a tap up to half the dirt's drawn size around it.
        {"the dirt beside it",
         {{"Sprite", "Image_UI_clean/dust_1.png", 134, 124, 22, 22}, clerk},
         "person clerk 7",
         ScreenItem{"", "the dirt's reach", 123, 113, 44, 44}},
        {"a balloon, which takes no tap",
         {clerk, {"Sprite", "Image_Ani/ani_touch.png", 100, 100, 60, 85}},
         "person clerk 7",
         std::nullopt},
        {"a person in front of a picture", {machine, sewer}, "Furniture100", sewer},
        {"a person behind a piece of the floor", {sewer, machine, far}, "Furniture100", sewer},
        {"a mannequin behind, past the machine's own desk and a wall",
         {wall, mannequin, desk, shopMachine, far},
         "Furniture100",
         mannequin},
        {"a mannequin in front", {desk, shopMachine, inFrontOfIt, far}, "Furniture100", inFrontOfIt},
        {"a wall behind", {wall, shopMachine, far}, "Furniture100", std::nullopt},
        {"a person under a panel",
         {sewer, {"Sprite", "Image_UI_sewing/box.png", 100, 100, 60, 60}},
         "box",
         std::nullopt},
        {"a label on its button",
         {{"Button", "Image_UI/phone/btn_pink.png", 85, 35, 110, 34}, {"Label", "Konfirmasi", 100, 40, 80, 20}},
         "Konfirmasi",
         std::nullopt},
    };
    for (const Case& c : cases) {
        const TapPoint tap = tapPointOf(c.items, c.wanted);
        ASSERT_TRUE(tap.item && tap.point) << c.what;
        const auto [x, y] = *tap.point;
        const auto inside = [&](const ScreenItem& item) {
            return x >= item.x && x <= item.x + item.width && y >= item.y && y <= item.y + item.height;
        };
        EXPECT_TRUE(inside(*tap.item)) << c.what << ": the point leaves the item";
        if (c.cover)
            EXPECT_FALSE(inside(*c.cover)) << c.what << ": the point lies on " << c.cover->text;
        else
            EXPECT_TRUE(x == tap.item->centreX() && y == tap.item->centreY()) << c.what << ": the centre is free";
    }
}

TEST(ScreenListing, APersonCoveredWhollyHasNoTapPointAndTheCoverIsNamed) {
    const std::vector<ScreenItem> items = {
        {"Node", "person clerk 7 250", 100, 100, 50, 70},
        {"Node", "person customer 3 4", 95, 95, 60, 80},
    };
    const TapPoint tap = tapPointOf(items, "person clerk 7");
    ASSERT_TRUE(tap.item);
    EXPECT_FALSE(tap.point);
    EXPECT_EQ(tap.cover, "person customer 3 4");
    ASSERT_TRUE(tap.leastCovered) << "a picture so covered is tapped where the fewest stand";
    EXPECT_TRUE(tap.leastCovered->first >= 100 && tap.leastCovered->first <= 150);
    EXPECT_FALSE(tapPointOf(items, "person courier").item);

    const std::vector<ScreenItem> floor = {
        {"Sprite", "Furniture100.png", 100, 100, 60, 60},
        {"Node", "person customer 3 4", 95, 95, 70, 70},
        {"Node", "person customer 5 4", 95, 95, 35, 70},
    };
    const TapPoint machine = tapPointOf(floor, "Furniture100");
    ASSERT_FALSE(machine.point);
    ASSERT_TRUE(machine.leastCovered);
    EXPECT_GT(machine.leastCovered->first, 130) << "under one person, not two";

    // A mannequin of another tile over every point that is tried: no tap reaches the machine, whoever stands there.
    const std::vector<ScreenItem> hidden = {
        {"Sprite", "Manequin/body/female/M_chest_0_a.png", 90, 90, 80, 80},
        {"Sprite", "Furniture/Furniture100.png", 100, 100, 60, 60},
        {"Node", "person customer 3 4", 95, 95, 70, 70},
    };
    const TapPoint behind = tapPointOf(hidden, "Furniture100");
    ASSERT_TRUE(behind.item);
    EXPECT_TRUE(behind.hidden);
    EXPECT_FALSE(behind.point || behind.leastCovered);
    EXPECT_EQ(behind.cover, "Manequin/body/female/M_chest_0_a.png");
}

TEST(ScreenListing, ATapAtAPointTakesTheItemSoNamedThatLiesThere) {
    const std::vector<ScreenItem> items = {
        {"Sprite", "Manequin/body.png", 100, 100, 40, 80},
        {"Sprite", "Manequin/body.png", 200, 100, 40, 80},
    };
    const auto left = tapPointOf(items, "body", std::pair{120.f, 140.f});
    ASSERT_TRUE(left.item && left.point);
    EXPECT_FLOAT_EQ(left.point->first, 120);
    EXPECT_FLOAT_EQ(tapPointOf(items, "body").point->first, 220) << "without a point, the top one";
    EXPECT_FALSE(tapPointOf(items, "body", std::pair{170.f, 140.f}).item);
}

// The points a tap may take beyond the first: the coarse pattern's free ones first, then a finer grid, never one
// that another person takes; and what is drawn over a point is the last item after the one wanted that holds it.
TEST(ScreenListing, TheFreePointsLeaveOutWhatOthersTakeAndWhatIsDrawnOverIsTheLastThere) {
    const ScreenItem clerk{"Node", "person clerk 7 250", 100, 100, 50, 70};
    const ScreenItem other{"Node", "person customer 3 4", 125, 100, 50, 70};  // over the right half
    const ScreenItem panel{"Sprite", "Image_UI/phone/main_back.png", 0, 0, 480, 140};
    const ScreenItem card{"Sprite", "Image_UI/phone/card.png", 90, 90, 30, 30};
    const std::vector<ScreenItem> items{clerk, other, panel, card};
    const auto coarse = freePointsOf(items, 0, 0);
    const auto fine = freePointsOf(items, 0, 2);
    ASSERT_FALSE(coarse.empty());
    ASSERT_GT(fine.size(), coarse.size());
    EXPECT_TRUE(std::equal(coarse.begin(), coarse.end(), fine.begin())) << "the pattern comes first";
    for (const auto& [x, y] : fine) {
        EXPECT_LT(x, 125) << "a point the other person takes";
        EXPECT_GE(x, 100);
    }
    EXPECT_EQ(drawnOver(items, 0, 110, 110)->text, "Image_UI/phone/card.png");
    EXPECT_EQ(drawnOver(items, 0, 110, 130)->text, "Image_UI/phone/main_back.png");
    EXPECT_FALSE(drawnOver(items, 0, 110, 160));
    EXPECT_FALSE(drawnOver(items, 3, 110, 110)) << "nothing after the last";
}

// The shop waits for the server while its mark turns in the middle of the screen; the same mark on an icon whose
// picture is on its way does not stop a tap.
TEST(ScreenListing, TheShopWaitsForTheServerWhileItsMarkTurnsInTheMiddle) {
    const ScreenItem popup{"Sprite", "Image_UI_popup/phone/pop_s/popup_main.png", 105, 114, 270, 180};
    const ScreenItem onIcon{"Sprite", "Image_UI/phone/resource_load_mark.png", 50, 172, 32, 32};
    const ScreenItem inTheMiddle{"Sprite", "Image_UI/phone/resource_load_mark.png", 224, 144, 32, 32};
    EXPECT_TRUE(waitsForServer({popup, inTheMiddle}));
    EXPECT_FALSE(waitsForServer({popup, onIcon}));
    EXPECT_FALSE(waitsForServer({popup}));
}
