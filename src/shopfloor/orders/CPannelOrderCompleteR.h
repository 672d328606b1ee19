// The panel of the received orders the player completed (popup state 13).
#pragma once

#include "engine/Engine.h"
#include "ui/PivBaseLayer.h"

class CPannelOrderCompleteR : public PivBaseLayer {
public:
    // A new array of one record per order: "id" = its order id, "msg" = "none".
    engine::RefPtr<engine::Array> getOrderIDs();
};
