// The sewing panel: a licence or an order is chosen and handed to a sewing machine (child 20 of the shop scene).
#pragma once

#include "ui/PivBaseLayer.h"

class CPannelSewing : public PivBaseLayer {
public:
    // The received orders that the order tab lists.
    void setOrderListWithArray(engine::Array* orders);
};
