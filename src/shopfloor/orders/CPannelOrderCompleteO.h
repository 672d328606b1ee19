// The panel of the player's placed orders that were delivered (popup state 12).
#pragma once

#include "engine/Engine.h"
#include "ui/PivBaseLayer.h"

class CPannelOrderCompleteO : public PivBaseLayer {
public:
    // A new array of one record per order: "id" = its order id, "msg" = "none".
    engine::RefPtr<engine::Array> getOrderIDs();
};
