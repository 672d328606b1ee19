// The notice of a coupon's result; it builds itself and closes through the popup stack.
#pragma once

#include "rewards/GameSceneOptionNewCoupon.h"

class GameSceneOptionNewCouponSub : public CouponWindow {
public:
    GameSceneOptionNewCouponSub();
};
