// The licence collection sets of one city (child 71 of the shop scene).
#pragma once

#include "ui/PivBaseLayer.h"

class CPannelCollectionList : public PivBaseLayer {
public:
    void setTouchEnable(bool enable);
    // Rebuilds the list from the collection state the server last sent.
    void SetCollectionList();
};
