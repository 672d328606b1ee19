// The hanger panel (child 21 of the shop scene).
#pragma once

#include "ui/PivBaseLayer.h"

class cUICustomScroll;

class GameSceneHanger : public PivBaseLayer {
public:
    // Fills the panel; both arguments are null when the scene opens it.
    void setVariableWithHanger(engine::Object* hanger, engine::Object* list);
    void setTouchLock(bool locked);
    // The mark set while the panel's question is open.
    void setPopupOpen(bool open);
    cUICustomScroll* getScroller();
    // Builds the cards again from the stock after a sale.
    void RefreshDPList();
};
