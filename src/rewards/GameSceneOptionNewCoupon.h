// The coupon window of the options, opened through the popup stack: the entry of a coupon number and, after the
// server's answer, the notice of its result. Each builds itself when made and leaves through the popup stack.
#pragma once

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class cUIButtonAction;

// A small window with a title, a line of text and its buttons, polled once a frame.
class CouponWindow : public ui::TakesTouches<PivBaseLayer> {
public:
    bool touchBegan(engine::Touch*, engine::TouchEvent*) override { return false; }
    void loopCheckTouched(float dt);
    // Both close the window and hand the screen back through the popup stack.
    void onBtnClose();
    void onBtnOk();

    cUIButtonAction* getOkButton() const { return m_ok.get(); }
    cUIButtonAction* getCloseButton() const { return m_close.get(); }

protected:
    void build(const char* title, const char* text, bool withClose);

    engine::RefPtr<cUIButtonAction> m_ok, m_close;
};

class GameSceneOptionNewCoupon : public CouponWindow {
public:
    GameSceneOptionNewCoupon();
    // The coupon's result, shown over this window.
    void viewRewardPopup();
};
