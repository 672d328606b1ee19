// The start-of-day event notice, shown through the popup stack; it places itself on the shop scene.
#pragma once

#include "ui/PivBaseLayer.h"

class CPannelEventNotice : public PivBaseLayer {
public:
    void initWithScene();
    void showEventNotice();
};
