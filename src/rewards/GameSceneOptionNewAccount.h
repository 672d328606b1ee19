// The account window; it builds itself and closes through the popup stack.
#pragma once

#include "ui/PivBaseLayer.h"

class GameSceneOptionNewAccount : public PivBaseLayer {
public:
    GameSceneOptionNewAccount();
};
