// The hanger panel (child 21 of the shop scene).
#pragma once

#include "ui/PivBaseLayer.h"

class cUICustomScroll;

class GameSceneHanger : public PivBaseLayer {
public:
    void setTouchLock(bool locked);
    // The mark set while the panel's question is open.
    void setPopupOpen(bool open);
    cUICustomScroll* getScroller();
};
