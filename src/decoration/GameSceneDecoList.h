// The decoration list panel (child 8 of the shop scene): the catalogue tabs, pages of three items, themes and
// the inventory.
#pragma once

#include "ui/PivBaseLayer.h"

class GameSceneDecoList : public PivBaseLayer {
public:
    // The page of the current category on screen, from 0.
    int getM_curPage();
    // Refills the list from the catalogue model.
    void ResetDPList();
    // The inventory has arrived: shows the tab that asked for it.
    void processAfterSelectShopOrInven();
};
