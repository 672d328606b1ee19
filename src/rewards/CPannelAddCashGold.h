// The cash and gold shop (child 23 of the shop scene).
#pragma once

#include "ui/PivBaseLayer.h"

class CPannelAddCashGold : public PivBaseLayer {
public:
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
