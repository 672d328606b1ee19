// Label layout, the slide-in and pop-in animations of panels, and the screen-scale helpers of `util`.
#include "app/PivUtility.h"

namespace {

constexpr const char* kLineFont = "meiryob_0.ttf";
constexpr float kLineWidth = 450;  // points
constexpr float kDesignWidth = 480;
constexpr float kLargeWindowPixels = 1024;  // windows this wide or high keep their coordinates

constexpr float kPopupStartScale = 0.4f;
constexpr float kPopupSeconds = 0.2f;
constexpr float kPopupGrow = 3.0f;
constexpr float kPopupSettle = 0.84f;

}  // namespace

void PivUtility::setCenterAnchorPoint(engine::Node* button) {
    if (!button) return;
    const engine::Size size = button->getContentSize();
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(button->getPosition() + engine::Point{size.width * 0.5f, size.height * 0.5f});
}

void PivUtility::setLabelTTFLine(const std::string& text, engine::LabelTTF*, int step, engine::Point position,
                                 engine::Color3B colour, int fontSize, engine::Node* parent) {
    if (!parent) return;
    std::size_t start = 0;
    for (int line = 0;; ++line) {
        const std::size_t end = text.find('[', start);
        const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto label =
            engine::LabelTTF::create(piece, kLineFont, float(fontSize), engine::Size{kLineWidth, float(fontSize + 2)},
                                     engine::TextHAlignment::Center);
        if (label) {
            label->setAnchorPoint({0.5f, 0});
            label->setColor(colour);
            label->setPosition(position.x, position.y - float(line * step));
            parent->addChild(label);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

void PivUtility::setPopupAnimation(engine::Node* node, engine::Point offset) {
    if (!node) return;
    const engine::Size window = getScreenSize();
    const engine::Size content = node->getContentSize();
    node->setPosition(window.width * 0.5f - content.width * 0.5f + offset.x,
                      window.height * 0.5f - content.height * 0.5f + offset.y);
    node->setScale(kPopupStartScale);
    node->setAnchorPoint({0.5f, 0.5f});
    node->runAction(engine::Sequence::create(
        {engine::ScaleBy::create(kPopupSeconds, kPopupGrow), engine::ScaleBy::create(kPopupSeconds, kPopupSettle)}));
}

namespace util {

bool isRetinaDisplay() {
    return engine::Director::shared().isRetinaDisplay();
}

engine::Point convertFromRetinaDisplay(float x, float y) {
    const engine::Size pixels = engine::Director::shared().getWinSizeInPixels();
    if (pixels.width == kLargeWindowPixels || pixels.height == kLargeWindowPixels) return {x, y};
    return {x * 0.5f, y * 0.5f};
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
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    if (!isRetinaDisplay()) {
        for (std::size_t at = path.find("-hd"); at != std::string::npos; at = path.find("-hd", at)) {
            path.erase(at, 3);
        }
    }
    return path;
}

}  // namespace util
