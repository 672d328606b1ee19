// The panel of the orders the player has received (child 11 of the shop scene).
#pragma once

#include "ui/PivBaseLayer.h"

class CPannelOrderCheck : public PivBaseLayer {
public:
    void setOrderList(engine::Array* orders);
    void showOrderCheck();
};
