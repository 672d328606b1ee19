// What the mannequin panel shows of a score.
#include <gtest/gtest.h>

#include <cstring>

#include "shopfloor/mannequin/CPannelMannequin.h"

namespace {

TEST(MannequinRules, TheScoreChoosesTheRatingItsSoundAndTheGauge) {
    struct Case {
        int score;
        bool set;
        int rating;
        const char* label;
        float fraction;
    };
    const Case cases[] = {
        {0, false, -1, nullptr, 0},
        {59, false, CPannelMannequin::kGood, "mannequin_good", 0.24f},
        {60, false, CPannelMannequin::kLike, "mannequin_like", 0.294f},
        {100, false, CPannelMannequin::kExcellent, "mannequin_excellent", 0.74f},
        {120, true, CPannelMannequin::kPerfect, "mannequin_perfect", 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        const auto shown = CPannelMannequin::scoreShown(c.score, c.set);
        EXPECT_EQ(shown.rating, c.rating);
        EXPECT_TRUE(c.label ? shown.label && std::strcmp(shown.label, c.label) == 0 : shown.label == nullptr);
        EXPECT_NEAR(shown.fraction, c.fraction, 1e-4);
    }
    EXPECT_EQ(CPannelMannequin::scoreShown(30, false).sound, nullptr) << "a good rating plays nothing";
}

}  // namespace
