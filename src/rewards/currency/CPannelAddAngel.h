// The wings shop (child 26 of the shop scene): six wing periods for cash. While wings run, the clerks walk and
// sell twice as fast and the action-point limit and the hanger capacity are doubled.
#pragma once

#include <string>

#include "rewards/currency/CurrencyPanel.h"
#include "ui/TakesTouches.h"

class CPannelAddAngel : public ui::TakesTouches<CurrencyPanel> {
public:
    static constexpr int kBoxes = 6;
    // The period text and the cash price of box i (0 to 5).
    static std::string AngelInfo(int index);
    static std::string AngelButton(int index);

    CPannelAddAngel();
    ~CPannelAddAngel() override;
    void initWithScene(GameScene* scene);
    void AngelSprites();
    void AngelSpritesUI();
    void AngelSpritesBlockWithIndex(int index, engine::Point at);
    void AngelLabelTTF();
    // With true buys wings for cash; either way takes the panel's question down.
    void buyWing(bool confirm);
    // The reply's side: the notice of the wings bought, or of a free period refused.
    void BuyCompleteWing();
    void BuyFreeFailedWing();
    // The functional-item code of the wings on offer (the player state's pending code).
    int getFitemCode();
    void loopCheckTouched(float dt);
    void onBtnX();
    void BackToGamePlay() override;
    void RemoveSpritesFromScene();

    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    engine::Node* getBox(int index) const { return m_boxes[index].get(); }

protected:
    void closePanel() override { onBtnX(); }

private:
    int boxAt(engine::Point point) const;
    // Wings running after the panel closes give the clerks their wings, unless the notice was seen twice.
    void attachWingsIfRunning();

    engine::RefPtr<cPivSprite> m_boxes[kBoxes];
};
