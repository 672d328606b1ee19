// The icons of the floor tiles, as the content server serves them: each one's outline reads on the cream of the popups
// and panels that show it (a buy question, the new-items window), whatever the colour of the floor it stands for.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ResourcePaths.h"
#include "support/Picture.h"
#include "support/ScreenLayout.h"

namespace {

namespace fs = std::filesystem;

// The cream of the windows that show a piece's icon.
constexpr journey::Colour kPopupCream{0xFF, 0xF6, 0xE6, 0xFF};
// A pixel this opaque is drawn, not the fading fringe of the edge.
constexpr int kDrawn = 200;
// An outline reads at a glance this far from the cream (in L*a*b*): twice what tells a chosen tab from the others. The
// panels' light rim colour, 19 from it, is lost on it.
constexpr float kOutlineDifference = 2 * journey::kTabDifference;

TEST(FloorIcons, EachOutlineStandsOutFromTheCreamOfAPopup) {
    const fs::path served = fs::path(resource_paths::kContentFolder) / "ZQ_IN_REAL/ANDROID_CDN/patch_new";
    int judged = 0;
    for (const auto& tile : fs::directory_iterator(served / "Tile")) {
        const std::string stem = tile.path().stem().string(), prefix = "Furniture";
        if (!stem.starts_with(prefix)) continue;
        const std::string number = stem.substr(prefix.size());
        const fs::path iconFile = served / "Icon" / ("FurnitureIcon" + number + ".png");
        if (!fs::exists(iconFile)) continue;
        SCOPED_TRACE(iconFile.filename().string());
        const auto icon = journey::Picture::read(iconFile);
        // The first drawn pixel of each row from the left is the icon's outline, what meets the popup.
        float faintest = 1000;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (icon.pixel(x, y).a >= kDrawn) {
                    faintest = std::min(faintest, journey::colourDifference(icon.pixel(x, y), kPopupCream));
                    break;
                }
        EXPECT_GE(faintest, kOutlineDifference);
        ++judged;
    }
    EXPECT_GT(judged, 0) << "no floor icon is served";
}

}  // namespace
