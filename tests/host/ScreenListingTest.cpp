// Reading the engine's screen listing, and finding what a script names on it.
#include <gtest/gtest.h>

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
