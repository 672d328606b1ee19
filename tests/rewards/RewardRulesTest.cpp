// The rules of the reward panels that a player reads off the screen: the wing time left, a letter's reward, the
// level band of a licence box, the daily reward by day and the name of a saved picture; the action-point refills'
// badges drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ResourcePaths.h"

#include "rewards/boxes/CPannelMagicBoxItem.h"
#include "rewards/currency/CurrencyPanel.h"
#include "rewards/daily/CPannelDaily.h"
#include "rewards/inbox/CPannelInboxDP.h"
#include "rewards/options/CPannelScreenShot.h"
#include "support/Picture.h"

namespace {

TEST(WingTime, ReadsDaysAndTwoDigitHoursMinutesAndSecondsAndNeverGoesBelowZero) {
    struct Case {
        long long seconds;
        const char* text;
    };
    const Case cases[] = {
        {86'400 + 3'600 + 60 + 1, "1 hari 01:01:01"},
        {59, "0 hari 00:00:59"},
        {7 * 86'400, "7 hari 00:00:00"},
        {23 * 3'600 + 59 * 60 + 59, "0 hari 23:59:59"},
        {0, "0 hari 00:00:00"},
        {-5, "0 hari 00:00:00"},  // the wings ran out while the panel was open
    };
    for (const auto& c : cases) EXPECT_EQ(CurrencyPanel::wingTimeText(c.seconds), c.text) << c.seconds;
}

TEST(WingTime, TheGaugeIsHeldToItsWidth) {
    EXPECT_FLOAT_EQ(CurrencyPanel::wingGaugeWidth(100), 121);
    EXPECT_FLOAT_EQ(CurrencyPanel::wingGaugeWidth(250), 121);
    EXPECT_FLOAT_EQ(CurrencyPanel::wingGaugeWidth(50), 60.5f);
    EXPECT_FLOAT_EQ(CurrencyPanel::wingGaugeWidth(-3), 0);
}

TEST(InboxLetter, TheMessageNamesItsRewardKindAndValue) {
    struct Case {
        const char* message;
        CPannelInboxDP::RewardType type;
        int value;
    };
    const Case cases[] = {
        {"gold,30", CPannelInboxDP::kGold, 30},
        {"exp,120", CPannelInboxDP::kExp, 120},
        {"mtrl,105", CPannelInboxDP::kMaterial, 105},
        {"heart,7", CPannelInboxDP::kGold, 7},  // an unknown word pays gold
        {"gold", CPannelInboxDP::kGold, 0},     // no value: nothing is read past the text
        {"gold,abc", CPannelInboxDP::kGold, 0},
        {"", CPannelInboxDP::kGold, 0},
        // The server's letter is read whole: a value no reward count can be gives none, never a wrapped one.
        {"exp,-5", CPannelInboxDP::kExp, 0},
        {"gold,-500", CPannelInboxDP::kGold, 0},
        {"gold,99999999999", CPannelInboxDP::kGold, 0},
        {"mtrl,105x", CPannelInboxDP::kMaterial, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CPannelInboxDP::rewardTypeOf(c.message), c.type) << c.message;
        EXPECT_EQ(CPannelInboxDP::rewardValueOf(c.message), c.value) << c.message;
    }
}

TEST(LicenceBox, PrizesFollowTheLevelBand) {
    const std::pair<int, int> cases[] = {{1, 1}, {9, 1}, {10, 10}, {19, 10}, {35, 30}, {59, 50}, {60, 60}, {61, 61}};
    for (const auto& [level, band] : cases) EXPECT_EQ(CPannelMagicBoxItem::MBoxLicenseLevel(level), band) << level;
}

TEST(DailyBonus, DaysOneToFivePayGoldAndSixAndSevenCash) {
    EXPECT_EQ(CPannelDaily::rewardOfDay(0), nullptr);
    EXPECT_EQ(CPannelDaily::rewardOfDay(8), nullptr);
    const auto* third = CPannelDaily::rewardOfDay(3);
    ASSERT_TRUE(third);
    EXPECT_FALSE(third->cash);
    EXPECT_STREQ(third->label, "1000");
    const auto* seventh = CPannelDaily::rewardOfDay(7);
    ASSERT_TRUE(seventh);
    EXPECT_TRUE(seventh->cash);
    EXPECT_EQ(seventh->amount, 3);
}

TEST(Screenshot, ThePictureIsNamedByMonthFromZeroWithoutYearOrPadding) {
    EXPECT_EQ(CPannelScreenShot::pictureName(0, 5, 9, 7, 3), "Glimora0_5_9_7_3.jpg");
    EXPECT_EQ(CPannelScreenShot::pictureName(1, 5, 9, 7, 3), "Glimora1_5_9_7_3.jpg");
}

// The currency panel's refill boxes show a round badge each, 30%, 50% and 100%: the badge stays whole inside its
// picture, so that no edge of the picture cuts its ring. Only the faint edge of the ring's smoothing may reach the
// picture's outermost pixels.
TEST(CurrencyPictures, EveryRefillBadgeIsWholeInsideItsPicture) {
    for (const char* name : {"ap_0", "ap_1", "ap_2"}) {
        SCOPED_TRACE(name);
        const auto picture = journey::Picture::read(std::filesystem::path(resource_paths::kPackageResources) /
                                                    "Image_UI_AP" / (std::string(name) + ".png"));
        int edge = 0;
        for (int i = 0; i < std::max(picture.width(), picture.height()); ++i)
            for (const auto& [x, y] : {std::pair{i, 0}, std::pair{i, picture.height() - 1}, std::pair{0, i},
                                       std::pair{picture.width() - 1, i}})
                if (x < picture.width() && y < picture.height()) edge = std::max<int>(edge, picture.pixel(x, y).a);
        EXPECT_LT(edge, 64) << "the picture's edge cuts the badge";
    }
}

}  // namespace
