// The panel of the received orders the player completed (popup state 13).
#pragma once

#include "shopfloor/orders/CPannelOrderComplete.h"

class CPannelOrderCompleteR : public CPannelOrderComplete {
public:
    static constexpr int kTutorialStep = 20;

    // Adds the received orders that were sewn and wait for the player's confirmation.
    void setOrderList(engine::Array* orders) override;
    void showOrderComplete();
    // "Kirim semua": the courier leaves with its load and the server is told; its answer pays the reward.
    void onAction() override;
    void BackToGamePlay() override;

protected:
    unsigned popupState() const override;
    bool delivered() const override { return false; }
    void addTutorialSprites() override;
};
