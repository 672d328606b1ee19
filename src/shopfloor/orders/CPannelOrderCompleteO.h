// The panel of the player's placed orders that were delivered (popup state 12).
#pragma once

#include "shopfloor/orders/CPannelOrderComplete.h"

class CPannelOrderCompleteO : public CPannelOrderComplete {
public:
    // Keeps the placed orders that were made, confirmed by their maker and are out of time.
    void setOrderList(engine::Array* orders) override;
    void showOrderReach();
    // "Terima semua": the clothes go onto the hangers at once, the courier leaves and the server is told.
    void onAction() override;

protected:
    unsigned popupState() const override;
    bool delivered() const override { return true; }
};
