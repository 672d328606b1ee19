// The level-up window, shown through the popup stack.
#pragma once

#include "ui/PivBaseLayer.h"

class GameScene;

class CPannelLevelUp : public PivBaseLayer {
public:
    void init(GameScene* scene);
    void showLevelUp(int levelUpPopupState);
};
