// The action-point shop (child 25 of the shop scene).
#pragma once

#include "ui/PivBaseLayer.h"

class CPannelAddAP : public PivBaseLayer {
public:
    // With true buys the refill for cash; either way takes the panel's question down.
    void buyAP(bool confirm);
    void setTouchLock(bool locked);
};
