// A sprite that takes single touches and keeps a small press state for whoever owns it.
//
// The state is 0 idle, 1 pressed (the touch began inside), 3 tapped (released inside after a press). Owners ask
// `isSelected()` once a frame: it reports a tap once, runs the callback and goes back to idle. A finger that slides
// off and is lifted outside leaves the sprite idle. The handler's priority is minus the shop's popup state at the
// moment the sprite enters the screen, so a button added over the popup stack (state 200) is asked first.
#pragma once

#include <functional>

#include "ui/TakesTouches.h"
#include "ui/buttons/cPivSprite.h"

class PivSpriteTouch : public ui::TakesTouches<cPivSprite>, public engine::TargetedTouchDelegate {
public:
    enum State : int { kIdle = 0, kPressed = 1, kSelected = 3 };
    // The callback receives the sprite that fired.
    using Callback = std::function<void(engine::Object* sender)>;
    static constexpr int kMinTouchSize = 44;

    explicit PivSpriteTouch(int minTouchExtra = 0);

    static engine::RefPtr<PivSpriteTouch> pivSpriteTouchWithfile(const char* file);
    static engine::RefPtr<PivSpriteTouch> pivSpriteTouchWithTexture(engine::Texture2D* texture, int unused = 0);

    // Sets the texture; the state goes back to idle when it took. Always true.
    bool initWithTexture(engine::Texture2D* texture) override;
    using engine::Sprite::initWithTexture;

    bool containsTouchLocation(const engine::Touch* touch) const;
    // The texture's box about the anchor, in the sprite's own space.
    engine::Rect rect() const;

    void setUnselected() { m_state = kIdle; }
    // True once per tap: runs the callback, then goes back to idle. The argument is not read.
    bool isSelected(engine::String* unused = nullptr);
    int getState() const { return m_state; }

    // The callback runs only while `target` lives; the target is held for the length of the call. A null target
    // leaves the callback free-standing.
    void setCallback(engine::Object* target, Callback callback);
    template <class T>
    void setTarget(T* target, void (T::*selector)(engine::Object*)) {
        setCallback(target, [target, selector](engine::Object* sender) { (target->*selector)(sender); });
    }
    void clearCallback();

    void setForceTouch() { m_forceTouch = true; }
    void setTouchStop(bool stop) { m_touchStop = stop; }
    bool getTouchStop() const { return m_touchStop; }
    // Kept for the owner; the hit test uses the picture's own size.
    void setMinTouchSize(int size) { m_minTouchSize = size; }
    void setMinTouchSizeWH(int width, int height) {
        m_minTouchWidth = width;
        m_minTouchHeight = height;
    }
    int getMinTouchSize() const { return m_minTouchSize; }
    int getMinTouchWidth() const { return m_minTouchWidth; }
    int getMinTouchHeight() const { return m_minTouchHeight; }

    virtual bool onTouchBegan(engine::Touch* touch);
    virtual void onTouchMoved(engine::Touch* touch) {}
    virtual void onTouchEnded(engine::Touch* touch);
    virtual void touchDelegateRetain() {}
    virtual void touchDelegateRelease() {}
    virtual void onCallFn();

    bool touchBegan(engine::Touch* touch, engine::TouchEvent*) final { return onTouchBegan(touch); }
    void touchMoved(engine::Touch* touch, engine::TouchEvent*) final { onTouchMoved(touch); }
    void touchEnded(engine::Touch* touch, engine::TouchEvent*) final { onTouchEnded(touch); }

    const char* kindName() const override { return "Button"; }

protected:
    int touchPriority() const override;
    // The end of a press: tapped when released inside after a press, else idle.
    void finishPress(const engine::Touch* touch);

    int m_state = kIdle;
    bool m_touchStop = false;
    bool m_forceTouch = false;
    int m_minTouchSize = kMinTouchSize;
    int m_minTouchWidth = 0, m_minTouchHeight = 0;

private:
    engine::WeakPtr<engine::Object> m_target;
    bool m_hasTarget = false;
    Callback m_selector;  // the callback, run with the sprite as its argument
};

// A touch sprite that fires its callback the moment the finger is lifted, without waiting for a poll.
class PivSpriteTouchCallback : public PivSpriteTouch {
public:
    static engine::RefPtr<PivSpriteTouchCallback> pivSpriteTouchWithTextureCallback(engine::Texture2D* texture,
                                                                                    engine::Object* target,
                                                                                    Callback callback);
    // The file is loaded as given (no extension added).
    static engine::RefPtr<PivSpriteTouchCallback> pivSpriteTouchWithfileCallback(const char* file,
                                                                                 engine::Object* target,
                                                                                 Callback callback);
    void onTouchEnded(engine::Touch* touch) override;
};
