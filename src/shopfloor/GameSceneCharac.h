// The dressing room (the character screen, child 2 of the shop scene layer).
#pragma once

#include <string>

#include "ui/PivBaseLayer.h"

class cUICustomScroll;

class GameSceneCharac : public PivBaseLayer {
public:
    cUICustomScroll* getScroller();
    // Buys the chosen clothes item, or every worn item, after the question was answered yes.
    void initBuyChargePopup();
    void initAllBuyChargePopup();
    void changeLabelName(std::string name);
    void openNickName();
};
