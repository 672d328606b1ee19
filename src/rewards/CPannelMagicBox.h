// The list of mystery boxes.
#pragma once

#include "ui/PivBaseLayer.h"

class CPannelMagicBox : public PivBaseLayer {
public:
    void ShowMagicBox();
    void ScrollEnable(bool enable);
};
