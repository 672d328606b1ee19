// The daily attendance bonus, shown through the popup stack.
#pragma once

#include "ui/PivBaseLayer.h"

class CPannelDaily : public PivBaseLayer {
public:
    void initWithScene();
    void showDaily();
};
