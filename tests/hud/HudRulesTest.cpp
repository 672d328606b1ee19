// The HUD's arithmetic and texts, case by case.
#include <gtest/gtest.h>

#include <cstdint>

#include "shopscene/hud/HudRules.h"
#include "support/LocalTime.h"

using namespace hudrules;
using testsupport::localEpoch;

TEST(HudGauges, WidthIsTheFractionOfTheTrackTruncated) {
    struct Case {
        float track;
        double value, divisor, width;
    } const cases[] = {
        {72, 30, 50, 43},  // 43.2
        {72, 0, 50, 0},    // empty
        {72, 50, 50, 72},  // full
        {72, 60, 50, 86},  // AP above the limit widens the fill past its track
        {146, 5, 0, 0},    // a hanger capacity of 0 draws nothing instead of dividing by it
        {72, 10, 0, 0},    // nor does an AP limit of 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(gaugeWidth(c.track, c.value, c.divisor), c.width) << c.value << " / " << c.divisor;
}

TEST(HudGauges, FirstExpDrawingIsHeldToTheTrack) {
    EXPECT_EQ(clampedGaugeWidth(72, 150, 100), 72);
    EXPECT_EQ(clampedGaugeWidth(72, -5, 100), 0);
    EXPECT_EQ(clampedGaugeWidth(72, 5, 0), 0);
    EXPECT_EQ(gaugeWidth(72, 150, 100), 108);  // later drawings are not held
}

TEST(HudGauges, PopularityFillStopsAt87Points) {
    EXPECT_FLOAT_EQ(popularityFillWidth(0), 0);
    EXPECT_FLOAT_EQ(popularityFillWidth(50), 43.5f);
    EXPECT_FLOAT_EQ(popularityFillWidth(100), 87);
    EXPECT_FLOAT_EQ(popularityFillWidth(250), 87);
}

TEST(HudGauges, PopularityStageByQuarters) {
    struct Case {
        int current, maximum, stage;
    } const cases[] = {{0, 100, 1},  {24, 100, 1}, {25, 100, 2},  {49, 100, 2},  {50, 100, 3}, {74, 100, 3},
                       {75, 100, 4}, {99, 100, 4}, {100, 100, 5}, {130, 100, 5}, {10, 0, 1}};
    for (const auto& c : cases) EXPECT_EQ(popularityStage(c.current, c.maximum), c.stage) << c.current;
}

TEST(HudApCharge, CountdownAndFullText) {
    constexpr std::int64_t now = 1'000'000;
    // A period of 5 minutes that gains 5 points, started 235 s ago: 65 s left.
    auto charge = apChargeText(300'000, 60'000, 10, 50, now, now - 235);
    EXPECT_EQ(charge.text, "01:05 setelah AP 5");
    EXPECT_FALSE(charge.restartPeriod);
    // The gain is cut to the room below the limit.
    EXPECT_EQ(apChargeText(300'000, 60'000, 48, 50, now, now - 235).text, "01:05 setelah AP 2");
    // Minutes of two digits stay as they are.
    EXPECT_EQ(apChargeText(900'000, 60'000, 10, 50, now, now - 300).text, "10:00 setelah AP 15");
    // More than ten minutes left: the period starts again now, the text is this computation's.
    charge = apChargeText(900'000, 60'000, 10, 50, now, now);
    EXPECT_EQ(charge.text, "15:00 setelah AP 15");
    EXPECT_TRUE(charge.restartPeriod);
    EXPECT_EQ(apChargeText(300'000, 60'000, 50, 50, now, now).text, kApFullText);
    EXPECT_EQ(apChargeText(300'000, 60'000, 55, 50, now, now).text, kApFullText);
    // Level 0 has no time per point: no gain instead of a division by 0.
    EXPECT_EQ(apChargeText(300'000, 0, 10, 50, now, now).text, kApFullText);
}

TEST(HudTexts, StockNotice) {
    EXPECT_EQ(hangerTimeText(30, 12, false), "Penjualan selesai sekitar 30 menit.");
    EXPECT_EQ(hangerTimeText(31, 12, true), "Penjualan selesai sekitar 15 menit.");
    EXPECT_EQ(hangerTimeText(0, 3, false), "Penjualan selesai sekitar 0 menit.");
    EXPECT_EQ(hangerTimeText(0, 0, false), "Mohon produksi baju");
    EXPECT_EQ(hangerTimeText(1, 0, true), "Mohon produksi baju");  // halved to 0
}

TEST(HudTexts, CashEventWindowRunsToTheEndOfItsLastDay) {
    struct Case {
        int start, end;
        std::int64_t now;
        bool active;
    } const cases[] = {
        {261201, 261228, localEpoch(2026, 12, 28, 23, 59, 58), true},  // the end date is today
        {261201, 261228, localEpoch(2026, 12, 29, 0, 0, 0), false},
        {261201, 261228, localEpoch(2026, 12, 1, 0, 0, 0), false},  // strictly inside
        {261201, 261228, localEpoch(2026, 12, 1, 0, 0, 1), true},
        {0, 261228, localEpoch(2026, 12, 10, 12, 0, 0), false},  // no window
        {261201, -1, localEpoch(2026, 12, 10, 12, 0, 0), false},
        {10101, 261228, localEpoch(2026, 12, 10, 12, 0, 0), false},  // a start that writes shorter than 12 characters
    };
    for (const auto& c : cases) EXPECT_EQ(cashEventActive(c.start, c.end, c.now), c.active) << c.start << " " << c.end;
}

TEST(HudLetters, MessageKindAndValue) {
    struct Case {
        const char* msg;
        LetterKind kind;
        int value;
        const char* text;
    } const cases[] = {
        {"gold,300", LetterKind::Gold, 300, "Dapat 300 emas"},
        {"exp,25", LetterKind::Exp, 25, "Dapat 25 experience point"},
        {"mtrl,7", LetterKind::Material, 7, ""},
        {"gold,", LetterKind::Unknown, 0, ""},  // no value after the comma
        {"gold", LetterKind::Unknown, 0, ""},   // no comma at all
        {"", LetterKind::Unknown, 0, ""},
        {"hug,5", LetterKind::Unknown, 0, ""},
        // A value no reward count can be is no reward to announce, never a wrapped number.
        {"gold,-300", LetterKind::Unknown, 0, ""},
        {"exp,99999999999", LetterKind::Unknown, 0, ""},
        {"gold,30x", LetterKind::Unknown, 0, ""},
    };
    for (const auto& c : cases) {
        const auto reward = parseLetterMessage(c.msg);
        EXPECT_EQ(reward.kind, c.kind) << c.msg;
        EXPECT_EQ(reward.value, c.value) << c.msg;
        EXPECT_EQ(letterRewardText(reward), c.text) << c.msg;
    }
}

TEST(HudLoadingGauge, PercentIsReadFromTheDrawnWidth) {
    EXPECT_EQ(loadingGaugeWidth(50, 301), 150);
    EXPECT_EQ(loadingGaugePercent(150, 301), 49);
    EXPECT_EQ(loadingGaugeWidth(100, 480), 480);
    EXPECT_EQ(loadingGaugeWidth(130, 480), 480);
    EXPECT_EQ(loadingGaugePercent(0, 0), 0);
}

namespace {
std::vector<int> drawnValues(int from, int to, float seconds, int step) {
    LoadingGaugeAnimation animation;
    std::vector<int> drawn;
    if (!animation.start(from, to, seconds, step)) return drawn;
    while (animation.animating && drawn.size() < 200) drawn.push_back(animation.drawAndAdvance());
    return drawn;
}
}  // namespace

TEST(HudLoadingGauge, AnimationSteps) {
    LoadingGaugeAnimation animation;
    ASSERT_TRUE(animation.start(0, 30, 1.0f, 2));
    EXPECT_FLOAT_EQ(animation.interval, 1.0f / 30);
    auto drawn = drawnValues(0, 30, 1.0f, 2);
    ASSERT_EQ(drawn.size(), 16u);
    EXPECT_EQ(drawn.front(), 0);
    EXPECT_EQ(drawn[1], 2);
    EXPECT_EQ(drawn.back(), 30);

    EXPECT_EQ(drawnValues(40, 80, 3.0f, 3).back(), 79);
    EXPECT_EQ(drawnValues(90, 100, 1.0f, -4), (std::vector<int>{90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100}));
    EXPECT_TRUE(drawnValues(30, 30, 1.0f, 1).empty());
    EXPECT_TRUE(drawnValues(40, 30, 1.0f, 1).empty());
    // A step past the target ends the animation at once.
    EXPECT_EQ(drawnValues(95, 100, 1.0f, 10), (std::vector<int>{95}));
    // No time at all still ticks.
    ASSERT_TRUE(animation.start(0, 10, 0, 1));
    EXPECT_FLOAT_EQ(animation.interval, 0.1f);
}
