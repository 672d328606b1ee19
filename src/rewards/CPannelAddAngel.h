// The wings shop (child 26 of the shop scene).
#pragma once

#include "ui/PivBaseLayer.h"

class GameScene;

class CPannelAddAngel : public PivBaseLayer {
public:
    void initWithScene(GameScene* scene);
    // Refreshes the wing time left.
    void LabelTTFWithWing();
    // With true buys wings for cash; either way takes the panel's question down.
    void buyWing(bool confirm);
    // The functional-item code of the wings on offer (the player state's pending code).
    int getFitemCode();
    // The panel ignores touches while its question is open.
    void setTouchLock(bool locked);
};
