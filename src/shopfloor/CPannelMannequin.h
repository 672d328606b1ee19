// The mannequin panel (child 22 of the shop scene).
#pragma once

#include "ui/PivBaseLayer.h"

class GameScene;

class cUICustomScroll;

class CPannelMannequin : public PivBaseLayer {
public:
    void initWithScene(GameScene* scene);
    void setTouchLock(bool locked);
    void setPopupOpen(bool open);
    cUICustomScroll* getScroller();
    // The stock that can be shown, given again after a sale, and the rebuild of the cards from it.
    void setHangerItemList(engine::Array* items);
    void RefreshDPList();
};
