// The panel of the licences that can be ordered from the friend whose shop is visited.
#pragma once

#include "ui/PivBaseLayer.h"

class CPannelOrder : public PivBaseLayer {
public:
    // Refreshes the count of orders the player has placed.
    void TotalOrderCount();
    // Builds the panel's pictures; the friend-shop bar opens it over a friend's shop.
    void OrderSprites();
};
