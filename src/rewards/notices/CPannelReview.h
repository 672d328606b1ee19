// The store-rating request (popup state 51): rating the app in the store is rewarded with 5 cash, once. The
// licence book opens it when it closes at levels 8 to 15 while the offer stands.
#pragma once

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class GameScene;
class cPivSprite;

class CPannelReview : public ui::TakesTouches<PivBaseLayer> {
public:
    void initWithScene(GameScene* scene);
    // Builds the window while the offer stands.
    void showReview();
    void generateSpritesUI();
    void removeSpritesUI();
    void onEnter() override;
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    // Hands the screen back to who had it, leaves the scene and runs the daily-bonus check.
    void BackToGamePlay() override;

private:
    bool touchesAllowed() const;

    engine::Size m_winSize;
    unsigned m_oldPopupState = 1;
    engine::RefPtr<cPivSprite> m_shade, m_window, m_rateButton, m_laterButton;
};
