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
};
