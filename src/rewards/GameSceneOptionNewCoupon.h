// The coupon entry window; it builds itself and closes through the popup stack.
#pragma once

#include "ui/PivBaseLayer.h"

class GameSceneOptionNewCoupon : public PivBaseLayer {
public:
    GameSceneOptionNewCoupon();
};
