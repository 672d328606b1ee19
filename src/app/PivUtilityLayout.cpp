// Label layout, the slide-in and pop-in animations of panels, and the screen-scale helpers of `util`.
#include "app/PivUtility.h"
#include "ui/PivBaseLayer.h"
#include "ui/script/UIBase.h"

namespace {

constexpr const char* kLineFont = "meiryob_0.ttf";
constexpr float kLineWidth = 450;  // points
constexpr float kDesignWidth = 480;
constexpr float kLargeWindowPixels = 1024;  // windows this wide or high keep their coordinates

constexpr float kPopupStartScale = 0.4f;
constexpr float kPopupSeconds = 0.2f;
constexpr float kPopupGrow = 3.0f;
constexpr float kPopupSettle = 0.84f;

constexpr float kSlideSeconds = 0.2f;  // each of the two moves of a slide-in
constexpr float kSlideOvershoot = 15;  // points past the end, then back
constexpr float kDropSeconds = 0.4f;   // each move of a drop
constexpr float kDropBounce = 10;      // points
constexpr unsigned kDropRounds = 3;

engine::RefPtr<engine::FiniteTimeAction> moveBy(float seconds, float dx, float dy) {
    return engine::MoveBy::create(seconds, engine::Point{dx, dy});
}

// The moves of a slide-in over `w` sideways or `h` up and down; null for a kind without a movement.
engine::RefPtr<engine::FiniteTimeAction> slideMoves(tUiMove kind, float w, float h) {
    switch (kind) {
        case tUiMove::FromLeft:
            return engine::Sequence::create(
                {moveBy(kSlideSeconds, w + kSlideOvershoot, 0), moveBy(kSlideSeconds, -kSlideOvershoot, 0)});
        case tUiMove::FromRight:
            return engine::Sequence::create(
                {moveBy(kSlideSeconds, -w - kSlideOvershoot, 0), moveBy(kSlideSeconds, kSlideOvershoot, 0)});
        case tUiMove::FromBelow:
            return engine::Sequence::create(
                {moveBy(kSlideSeconds, 0, h + kSlideOvershoot), moveBy(kSlideSeconds, 0, -kSlideOvershoot)});
        case tUiMove::FromAbove:
            return engine::Sequence::create(
                {moveBy(kSlideSeconds, 0, -h - kSlideOvershoot), moveBy(kSlideSeconds, 0, kSlideOvershoot)});
        case tUiMove::Drop:
            // Every round falls the whole height again, so the node ends two heights below where one round ends.
            return engine::Repeat::create(engine::Sequence::create({moveBy(kDropSeconds, 0, -h - kDropBounce),
                                                                    moveBy(kDropSeconds, 0, kDropBounce)}),
                                          kDropRounds);
    }
    return nullptr;
}

// The panel base's move-end step; it reads nothing of the moved node, so a sprite gets the same step as a panel.
void finishMove(engine::Node* moved) {
    if (auto* panel = dynamic_cast<PivBaseLayer*>(moved)) {
        panel->finishActionMove(moved);
    } else {
        engine::make<PivBaseLayer>()->finishActionMove(moved);
    }
}

void slideIn(engine::Node* node, tUiMove kind, float w, float h) {
    auto moves = slideMoves(kind, w, h);
    auto end = engine::CallFuncN::create(finishMove);
    if (moves) {
        node->runAction(engine::Sequence::create({moves, end}));
    } else {
        node->runAction(end);
    }
}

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
        // A line is as high as its letters, those below the line included; its top stays where a box of the font
        // size and two points puts it, which was too low for them.
        auto label = engine::LabelTTF::create(piece, kLineFont, float(fontSize), engine::Size{kLineWidth, 0},
                                              engine::TextHAlignment::Center);
        if (label) {
            label->setAnchorPoint({0.5f, 0});
            label->setColor(colour);
            const float top = position.y - float(line * step) + float(fontSize + 2);
            label->setPosition(position.x, top - label->getContentSize().height);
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

void PivUtility::MoveUiAnimation(engine::Node* node, tUiMove kind, engine::Point distance) {
    if (!node) return;
    slideIn(node, kind, distance.x, distance.y);
}

void PivUtility::MoveUiAnimation(UIBase* screen, tUiMove kind, engine::Point target) {
    if (!screen) return;
    const engine::Size size = screen->getContentSize();
    engine::Point start = target;
    switch (kind) {
        case tUiMove::FromLeft: start.x -= size.width; break;
        case tUiMove::FromRight: start.x += size.width; break;
        case tUiMove::FromBelow: start.y -= size.height; break;
        case tUiMove::FromAbove:
        case tUiMove::Drop: start.y += size.height; break;
    }
    screen->setPosition(start);
    slideIn(screen, kind, size.width, size.height);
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
