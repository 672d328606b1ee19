// The licence collection list.
#pragma once

#include "ui/PivBaseLayer.h"

class CPannelCollectionList : public PivBaseLayer {
public:
    void setTouchEnable(bool enable);
};
