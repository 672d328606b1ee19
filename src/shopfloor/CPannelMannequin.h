// The mannequin panel (child 22 of the shop scene).
#pragma once

#include "ui/PivBaseLayer.h"

class cUICustomScroll;

class CPannelMannequin : public PivBaseLayer {
public:
    void setTouchLock(bool locked);
    void setPopupOpen(bool open);
    cUICustomScroll* getScroller();
};
