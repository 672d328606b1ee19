// What the mystery-box shop and a box's contents panel share: the frame with its title, the gold-key count and
// the cash, the close button, and the way back to play. Each is made once by the shop scene and added at each
// opening.
#pragma once

#include "ui/PivBaseLayer.h"

class GameScene;
class cPivSprite;
class cUIButtonAction;
class cUICustomScroll;

class MysteryBoxPanel : public PivBaseLayer {
public:
    // The player's gold keys ("keys/limit") and cash in the frame; each call replaces the label.
    void LabelTTFWithKey();
    void LabelTTFWithCash();
    virtual void onBtnX() = 0;

    void touchMoved(engine::Touch* touch, engine::TouchEvent* event) override;

    engine::LabelTTF* getKeyLabel() const { return m_keyLabel.get(); }

protected:
    // The backdrop centred on the window with the title, the key and cash box and the close button.
    void addFrame();
    // The panel has dropped its sprites and stopped its poll: play goes on, with the HUD's values read again and
    // its menu taking taps.
    void leaveForPlay();

    GameScene* m_scene = nullptr;
    engine::Size m_winSize;
    engine::RefPtr<cUICustomScroll> m_scroll;
    engine::Point m_touchBegan;
    engine::RefPtr<cPivSprite> m_background;
    engine::RefPtr<engine::LabelTTF> m_keyLabel, m_cashLabel;
    engine::RefPtr<cUIButtonAction> m_closeButton, m_backButton;
};
