/*
 * Turns touches into a press state that is read later. A touch that begins inside the picture sets
 * it to pressed, lifting inside sets it to selected, and isSelected() uses that up by running the
 * callback and returning to idle. PivSpriteTouchCallback follows the same path but calls
 * isSelected() itself as the touch ends. The shop scene's network lock and loading screen are
 * asked anew at each touch, before the picture's box is tested.
 */
#include "ui/buttons/PivSpriteTouch.h"

#include "app/PivUtility.h"
#include "ui/Layering.h"
#include "ui/buttons/TouchGate.h"

PivSpriteTouch::PivSpriteTouch(int minTouchExtra) : m_minTouchSize(int(float(kMinTouchSize) + float(minTouchExtra))) {}

engine::RefPtr<PivSpriteTouch> PivSpriteTouch::pivSpriteTouchWithfile(const char* file) {
    auto sprite = engine::make<PivSpriteTouch>(0);
    PivUtility::initSpriteWithFile(sprite.get(), file ? file : "");
    sprite->m_state = kIdle;
    return sprite;
}

engine::RefPtr<PivSpriteTouch> PivSpriteTouch::pivSpriteTouchWithTexture(engine::Texture2D* texture, int) {
    auto sprite = engine::make<PivSpriteTouch>(0);
    sprite->initWithTexture(texture);
    return sprite;
}

bool PivSpriteTouch::initWithTexture(engine::Texture2D* texture) {
    if (engine::Sprite::initWithTexture(texture)) m_state = kIdle;
    return true;
}

// With a 100 by 40 texture and an anchor of (0.5, 0.5) the box is (-50, -20, 100, 40), measured
// from the anchor as the converted touch point is. Without a texture it has no size.
engine::Rect PivSpriteTouch::rect() const {
    const auto size = getTexture() ? getTexture()->getContentSize() : engine::Size{};
    const auto anchor = getAnchorPoint();
    return {-size.width * anchor.x, -size.height * anchor.y, size.width, size.height};
}

bool PivSpriteTouch::containsTouchLocation(const engine::Touch* touch) const {
    return rect().contains(convertTouchToNodeSpaceAR(touch));
}

bool PivSpriteTouch::isSelected(engine::String*) {
    if (m_state != kSelected) return false;
    onCallFn();
    return true;
}

void PivSpriteTouch::setCallback(engine::Object* target, Callback callback) {
    m_target = target;
    m_hasTarget = target != nullptr;
    m_selector = std::move(callback);
}

void PivSpriteTouch::clearCallback() {
    setCallback(nullptr, nullptr);
}

void PivSpriteTouch::onCallFn() {
    // Both stay alive until the call has returned, even when the callback removes them.
    engine::RefPtr<engine::Object> self(this);
    engine::RefPtr<engine::Object> target = m_target.lock();
    // A lock that gives null can mean that no target was set or that the target has died;
    // m_hasTarget tells them apart, and only the second skips the callback.
    if (m_selector && (!m_hasTarget || target)) {
        // Runs a copy, because the callback may call setCallback or clearCallback, which would
        // replace m_selector while it is executing.
        auto callback = m_selector;
        callback(this);
    }
    setUnselected();
}

bool PivSpriteTouch::onTouchBegan(engine::Touch* touch) {
    if (ui::networkLocked()) return false;
    if (!m_forceTouch && !isVisible()) return false;
    if (ui::loadingShown()) return true;  // swallowed without reacting
    if (m_touchStop) return false;
    // Drops a tap that has not been polled yet, even when the new touch then proves to lie outside
    // the picture.
    m_state = kIdle;
    if (!containsTouchLocation(touch)) return false;
    m_state = kPressed;
    return true;
}

void PivSpriteTouch::finishPress(const engine::Touch* touch) {
    m_state = (m_state == kPressed && containsTouchLocation(touch)) ? kSelected : kIdle;
}

void PivSpriteTouch::onTouchEnded(engine::Touch* touch) {
    if (ui::loadingShown()) return;
    finishPress(touch);
}

engine::RefPtr<PivSpriteTouchCallback> PivSpriteTouchCallback::pivSpriteTouchWithTextureCallback(
    engine::Texture2D* texture, engine::Object* target, Callback callback) {
    auto sprite = engine::make<PivSpriteTouchCallback>();
    sprite->initWithTexture(texture);
    if (target && callback) sprite->setCallback(target, std::move(callback));
    return sprite;
}

engine::RefPtr<PivSpriteTouchCallback> PivSpriteTouchCallback::pivSpriteTouchWithfileCallback(const char* file,
                                                                                              engine::Object* target,
                                                                                              Callback callback) {
    auto sprite = engine::make<PivSpriteTouchCallback>();
    if (sprite->engine::Sprite::initWithFile(file ? file : "")) sprite->m_state = kIdle;
    if (target && callback) sprite->setCallback(target, std::move(callback));
    return sprite;
}

void PivSpriteTouchCallback::onTouchEnded(engine::Touch* touch) {
    PivSpriteTouch::onTouchEnded(touch);
    // Does nothing unless the base call left the state at selected, so a finger lifted outside
    // fires no callback.
    isSelected();
}

int PivSpriteTouch::touchPriority() const {
    return TouchPriority::button(PivUtility::getGamePopupState());
}
