// The action-point shop (child 25 of the shop scene).
#pragma once

#include "ui/PivBaseLayer.h"

class GameScene;

class CPannelAddAP : public PivBaseLayer {
public:
    void initWithScene(GameScene* scene);
    // Refreshes the wing time left.
    void LabelTTFWithWing();
    // With true buys the refill for cash; either way takes the panel's question down.
    void buyAP(bool confirm);
    // The functional-item code of the refill on offer (the player state's pending code).
    int getExchange();
    void setTouchLock(bool locked);
};
