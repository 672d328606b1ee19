// The action-point shop (child 25 of the shop scene): three refills of 30 %, 50 % and 100 % of the limit for
// cash, each confirmed by a question before it is bought.
#pragma once

#include <string>

#include "rewards/currency/CurrencyPanel.h"
#include "ui/TakesTouches.h"

class CPannelAddAP : public ui::TakesTouches<CurrencyPanel> {
public:
    static constexpr int kBoxes = 3;
    // The refill text and the cash price of box i (0 to 2).
    static std::string APCharge(int index);
    static std::string APCash(int index);

    CPannelAddAP();
    ~CPannelAddAP() override;
    void initWithScene(GameScene* scene);
    void APSprites();
    void APSpritesUI();
    void APSpritesBlocks();
    void APSpritesBlockWithIndex(int index, engine::Point at);
    void APLabelTTF();
    // With true buys the refill for cash; either way takes the panel's question down.
    void buyAP(bool confirm);
    // The reply's side: the refill is done and the boxes take taps again.
    void ChargeAPComplete();
    // The functional-item code of the refill on offer (the player state's pending code).
    int getExchange();
    void loopCheckTouched(float dt);
    void onBtnX();
    void BackToGamePlay() override;
    void RemoveSpritesFromScene();
    // The sprite's on-screen rectangle; a point on its edge counts as inside.
    static engine::Rect GetRectWithSprite(engine::Node* sprite);

    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    engine::Node* getBox(int index) const { return m_boxes[index].get(); }

protected:
    void closePanel() override { onBtnX(); }

private:
    engine::RefPtr<cPivSprite> m_boxes[kBoxes];
};
