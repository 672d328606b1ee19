// The rectangles and hit tests of touch handling, the safe registration of touch handlers and the window size.
#include "app/PivUtility.h"
#include "map/CIsometricMap.h"
#include "shopscene/GameScene.h"

namespace {

// Works out touch rectangles from a node's position, anchor, content size and scale, and tests
// points against them. getRect gives the plain rectangle in the coordinates of the node's parent;
// the forms with a minimum, the InScale forms and the label form build on it. The InMap forms ask
// the map for the position and multiply sizes by the scale of the map layer. A null node yields a
// default rectangle or a failed hit. Nothing is cached, so each call reads the scene, view and
// window as they are at that moment.
constexpr float kButtonMargin = 5;                       // points around a button that still hit it
constexpr engine::Size kCharacterTouchSize{50.f, 70.f};  // points, before the map's scale
constexpr int kBalloonShiftedKind = 2;                   // care balloons over furniture sit left of their point

// The scale of the running scene's map layer; 1 without one.
engine::Point mapLayerScale() {
    engine::Scene* running = engine::Director::shared().getRunningScene();
    engine::Node* layer = running ? running->getChildByTag(SceneTag::MapLayer) : nullptr;
    return layer ? engine::Point{layer->getScaleX(), layer->getScaleY()} : engine::Point{1, 1};
}

// The vertical factor of the screen while it lies strictly between 0 and 1, else 0.
float shrunkScreenFactor() {
    engine::GLView* view = engine::Director::shared().getOpenGLView();
    const float factor = view ? view->getScaleY() : 1;
    // 0 stands for "no correction": correctedForScreen then returns its rectangle untouched. A
    // factor of exactly 1, or no view at all, ends up here too.
    return factor > 0 && factor < 1 ? factor : 0;
}

// The rectangle moved to where a vertically shrunk screen shows it.
engine::Rect correctedForScreen(engine::Rect rect, float y) {
    const float factor = shrunkScreenFactor();
    if (factor == 0) return rect;
    const float height = PivUtility::getWindowSizeHeight();
    // Half of the height lost by shrinking. With a height of 320 and a factor of 0.75 this is 320
    // * 0.25 * 0.5 = 40 points.
    const float shift = height * (1 - factor) * 0.5f;
    // Both halves move towards the middle: the lower one up, the upper one down. A y exactly on
    // the middle counts as lower. The size of the rectangle stays as it was.
    rect.origin.y += y <= height * 0.5f ? shift : -shift;
    return rect;
}

}  // namespace

void PivUtility::addTargetedDelegateSafely(engine::TargetedTouchDelegate* delegate, int priority, bool swallows) {
    auto& dispatcher = engine::Director::shared().getTouchDispatcher();
    // A delegate that is already registered keeps its first priority and swallow flag; calling
    // again with other values changes nothing.
    if (!delegate || dispatcher.containsDelegate(delegate)) return;
    dispatcher.addTargetedDelegate(delegate, priority, swallows);
}

bool PivUtility::PtInRect(engine::Node* sprite, engine::Point point) {
    if (!sprite || !sprite->isVisible()) return false;
    // The point must be in the coordinates of the sprite's parent, because getRect starts from
    // getPosition. For a world point use PtInRectToSpace, which converts it first.
    return getRect(sprite).contains(point);
}

bool PivUtility::PtInRectToSpace(engine::Node* sprite, engine::Point point) {
    return PtInRectToSpace(sprite, point, 1, 1);
}

bool PivUtility::PtInRectToSpace(engine::Node* sprite, engine::Point point, float fx, float fy) {
    if (!sprite || !sprite->isVisible()) return false;
    engine::Point local = sprite->convertToNodeSpace(point);
    // Node space is unscaled, while the bounding box is scaled, so the point is scaled to match.
    // At scale 2 a local x of 80 becomes 160 and is compared with a box 200 wide for content of
    // 100.
    local = {local.x * sprite->getScaleX(), local.y * sprite->getScaleY()};
    const engine::Size box = sprite->boundingBox().size;
    const float left = -kButtonMargin, bottom = -kButtonMargin;
    // The margin is added twice because left already lies one margin outside. A box 100 wide
    // reaches from -5 to 105.
    const float right = left + box.width + 2 * kButtonMargin;
    const float top = bottom + box.height + 2 * kButtonMargin;
    // The factors move only the right and top edges. With fx = 0.5 the box above is hit from -5 to
    // 52.5, so just its left part reacts.
    return left <= local.x && local.x <= right * fx && bottom <= local.y && local.y <= top * fy;
}

engine::Rect PivUtility::getRect(engine::Node* sprite) {
    if (!sprite) return {};
    const engine::Point position = sprite->getPosition();
    const engine::Point anchor = sprite->getAnchorPoint();
    const engine::Size content = sprite->getContentSize();
    const float sx = sprite->getScaleX(), sy = sprite->getScaleY();
    // The anchor is a fraction of the scaled size. Position 100, content width 40, anchor 0.5 and
    // scale 2 give an origin of 60 and a width of 80.
    return {position.x - content.width * anchor.x * sx, position.y - content.height * anchor.y * sy, content.width * sx,
            content.height * sy};
}

engine::Rect PivUtility::getRect(engine::Node* sprite, float minimum) {
    engine::Rect rect = getRect(sprite);
    if (!sprite) return rect;
    const engine::Size content = sprite->getContentSize();
    if (minimum > content.width) {
        // Half of the missing width goes to each side, so the centre stays in place. At scale 1, a
        // width of 20 and a minimum of 44 move the origin 12 to the left. The origin has to be
        // changed before the width, which the formula still reads. Height is handled the same way,
        // independently of width.
        rect.origin.x -= (minimum - rect.size.width) * 0.5f;
        rect.size.width = minimum;
    }
    if (minimum > content.height) {
        rect.origin.y -= (minimum - rect.size.height) * 0.5f;
        rect.size.height = minimum;
    }
    return rect;
}

engine::Rect PivUtility::getRectInMap(engine::Node* sprite) {
    if (!sprite) return {};
    GameScene* scene = getGameScenePtr();
    CIsometricMap* map = scene ? scene->getM_isometricManager() : nullptr;
    // Without a shop scene or a map the sprite's own position is used, so callers still get a
    // rectangle.
    const engine::Point position = map ? map->GetRealPositionWithMapObject(sprite) : sprite->getPosition();
    const engine::Point layer = mapLayerScale();
    const engine::Size content = sprite->getContentSize();
    const engine::Point anchor = sprite->getAnchorPoint();
    const float width = content.width * sprite->getScaleX() * layer.x;
    const float height = content.height * sprite->getScaleY() * layer.y;
    return {position.x - width * anchor.x, position.y - height * anchor.y, width, height};
}

engine::Rect PivUtility::getRectInMap(engine::Node* sprite, float margin) {
    engine::Rect rect = getRectInMap(sprite);
    if (!sprite) return rect;
    const engine::Point layer = mapLayerScale();
    // The margin is the total growth, not the growth per side, and it scales with both map and
    // sprite. At scales of 1 a margin of 20 moves the origin by 10 and widens the rectangle by 20.
    const float growX = margin * layer.x * sprite->getScaleX();
    const float growY = margin * layer.y * sprite->getScaleY();
    return {rect.origin.x - growX * 0.5f, rect.origin.y - growY * 0.5f, rect.size.width + growX,
            rect.size.height + growY};
}

engine::Rect PivUtility::getRectInMapWithCharacterSprite(engine::Node* sprite) {
    if (!sprite) return {};
    GameScene* scene = getGameScenePtr();
    CIsometricMap* map = scene ? scene->getM_isometricManager() : nullptr;
    const engine::Point position = map ? map->GetRealPositionWithMapObject(sprite) : sprite->getPosition();
    const engine::Point layer = mapLayerScale();
    // The size is fixed whatever the sprite's content size, own scale and anchor are; the position
    // becomes the lower left corner.
    return {position, engine::Size{kCharacterTouchSize.width * layer.x, kCharacterTouchSize.height * layer.y}};
}

engine::Rect PivUtility::getRectInMapWithBalloonSpriteWZ(engine::Node* sprite, int kind) {
    if (!sprite) return {};
    const engine::Point world = sprite->convertToWorldSpace(sprite->getPosition());
    // The halves are cut to whole points before scaling: a width of 45 gives 22.
    const int halfWidth = int(sprite->getContentSize().width * 0.5f);
    const int halfHeight = int(sprite->getContentSize().height * 0.5f);
    const engine::Point layer = mapLayerScale();
    engine::log("---------location-test----------------------------");
    engine::log("---------location-test------[%f][%f]", world.x, world.y);
    engine::log("---------location-test------[%d][%d]", halfWidth, halfHeight);
    engine::log("--------layerMap->getScaleY()------[%f][%f]", layer.x, layer.y);
    engine::Rect rect{world.x, world.y - halfHeight * layer.y, halfWidth * layer.x, halfHeight * layer.y};
    // The rectangle is half as wide as the balloon's content, and this moves it by half of its own
    // width. With a content width of 80 at layer scale 1 it then spans 20 points on either side of
    // world.x, instead of 0 to 40.
    if (kind == kBalloonShiftedKind) rect.origin.x -= halfWidth * layer.x * 0.5f;
    return rect;
}

engine::Rect PivUtility::getBoundingBox(engine::Node* node, float fx, float fy) {
    if (!node) return {};
    const float c = engine::Director::shared().getContentScaleFactor();
    const engine::Size content = node->getContentSize();
    const engine::Rect box = node->nodeToParentTransform().apply(engine::Rect{0, 0, content.width, content.height});
    const float width = box.size.width / c, height = box.size.height / c;
    // Only the size of the transformed box is used, so the result is relative to the node's own
    // corner and not a place in the parent. With a content scale of 2, a box 100 wide and fx = 10,
    // x is -10 and the width is 50 + 20 = 70.
    return {-fx * 0.5f * c, -fy * 0.5f * c, width + fx * c, height + fy * c};
}

engine::Rect PivUtility::getRectInScale(engine::Node* sprite) {
    if (!sprite) return {};
    // The half of the screen is chosen by the node's position, not by the corner of its rectangle,
    // so a tall node near the middle moves as one piece.
    return correctedForScreen(getRect(sprite), sprite->getPositionY());
}

engine::Rect PivUtility::getRectInScale(engine::Node* sprite, float minimum) {
    if (!sprite) return {};
    return correctedForScreen(getRect(sprite, minimum), sprite->getPositionY());
}

engine::Rect PivUtility::getRectLabel(engine::LabelTTF* label) {
    if (!label) return {};
    const engine::Rect plain = getRect(label);
    const engine::Rect rect = correctedForScreen(plain, label->getPositionY());
    engine::GLView* view = engine::Director::shared().getOpenGLView();
    engine::log("pos:%f, repos:%f scaleY:%f", plain.origin.y, rect.origin.y, view ? view->getScaleY() : 1.f);
    return rect;
}

engine::Size PivUtility::getScreenSize() {
    return engine::Director::shared().getWinSize();
}

float PivUtility::getWindowSizeWidth() {
    return getScreenSize().width;
}

float PivUtility::getWindowSizeHeight() {
    return getScreenSize().height;
}

engine::Point PivUtility::getPointCenterOfWindow() {
    const engine::Size size = getScreenSize();
    return {size.width * 0.5f, size.height * 0.5f};
}
