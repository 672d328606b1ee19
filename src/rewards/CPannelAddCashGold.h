// The cash and gold shop (child 23 of the shop scene).
#pragma once

#include "ui/PivBaseLayer.h"

class GameScene;

class CPannelAddCashGold : public PivBaseLayer {
public:
    // Builds the cash side (true) or the gold side (false).
    void CASHGOLDSprites(bool cashSide);
    void initWithScene(GameScene* scene);
    // Refreshes the wing time left.
    void LabelTTFWithWing();
    // Wings bought since start.
    static int WingClickCount;
    // The cash price of the selected gold pack, 0 when none is selected.
    int getChargeCash();
    // The functional-item code of the selected gold pack: 6 plus its index, 6 when none is selected.
    int getGoldExchange();
    void chargeCahsGold(bool confirm);
    void setTouchLock(bool locked);
    void setListEnable(bool enable);
};
