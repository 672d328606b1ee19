// Conversions between the 480 x 320 design space, retina pixels and the window.
#include <algorithm>

#include "app/PivUtility.h"

namespace util {

namespace {
constexpr float kDesignWidth = 480;
constexpr float kWideWindowPixels = 1024;  // a window this wide or high takes design pixels as they are
}  // namespace

bool isRetinaDisplay() {
    return engine::Director::shared().isRetinaDisplay();
}

engine::Point convertFromRetinaDisplay(float x, float y) {
    const auto pixels = engine::Director::shared().getWinSizeInPixels();
    if (pixels.width == kWideWindowPixels || pixels.height == kWideWindowPixels) return {x, y};
    return {x / 2, y / 2};
}

float diffWindowScale() {
    static float scale = 0;
    if (scale == 0) {
        const float width = engine::Director::shared().getWinSize().width;
        if (width <= 0) return 1;  // asked before the window exists: not kept
        scale = width / kDesignWidth;
    }
    return scale;
}

std::string replacePath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    if (!isRetinaDisplay()) {
        for (auto at = path.find("-hd"); at != std::string::npos; at = path.find("-hd")) path.erase(at, 3);
    }
    return path;
}

}  // namespace util
