// The coupon result notice; it builds itself and closes through the popup stack.
#pragma once

#include "ui/PivBaseLayer.h"

class GameSceneOptionNewCouponSub : public PivBaseLayer {
public:
    GameSceneOptionNewCouponSub();
};
