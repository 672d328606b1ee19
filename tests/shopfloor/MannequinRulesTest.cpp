// What the mannequin panel shows of a score, and how the mannequin's pictures fit the backdrops it stands in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "ResourcePaths.h"
#include "shopfloor/mannequin/CPannelMannequin.h"
#include "support/Picture.h"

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

// The mannequin is drawn from its body and cloth pictures, each centred on the mannequin's place at 2.3 times its
// size: in the mannequin panel on (400, 157) in front of the stage "back_char" centred on (410, 142), and in the
// collection list 159 points up the screen in front of "collection_back" centred on (240, 127). The highest pixel of
// any of them, a hat on the head, stays below the stitched seam that runs 5 points inside the top of each backdrop.
TEST(MannequinRules, TheMannequinStandsInsideItsBackdrops) {
    namespace fs = std::filesystem;
    constexpr float kScale = 2.3f, kPixelsPerPoint = 2, kSeamInset = 5;
    const fs::path served = fs::path(resource_paths::kContentFolder) / "ZQ_IN_REAL/ANDROID_CDN/patch_new/Manequin";
    float highest = 0;  // points above the picture's centre, before the scale
    int pictures = 0;
    for (const fs::path& folder : {served / "body/female", served / "body/male", served / "Cloth"})
        for (const auto& entry : fs::directory_iterator(folder)) {
            const auto picture = journey::Picture::read(entry.path());
            ++pictures;
            for (int y = 0; y < picture.height(); ++y) {
                const bool inked = [&] {
                    for (int x = 0; x < picture.width(); ++x)
                        if (picture.pixel(x, y).a > 0) return true;
                    return false;
                }();
                if (!inked) continue;
                highest = std::max(highest, (picture.height() / 2.0f - y) / kPixelsPerPoint);
                break;
            }
        }
    ASSERT_GT(pictures, 10);
    struct Case {
        const char* where;
        float mannequinY;
        const char* backdrop;
        float backdropY;
    };
    const Case cases[] = {{"mannequin panel", 157, "Image_UI/phone/back_char.png", 142},
                          {"collection list", 159, "Image_UI_license/phone/collection_back.png", 127}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const auto backdrop = journey::Picture::read(fs::path(resource_paths::kPackageResources) / c.backdrop);
        const float seam = c.backdropY + backdrop.height() / kPixelsPerPoint / 2 - kSeamInset;
        EXPECT_LE(c.mannequinY + highest * kScale, seam);
    }
}

}  // namespace
