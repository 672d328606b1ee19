// The collection detail panel (child 72 of the shop scene).
#pragma once

#include "ui/PivBaseLayer.h"

class CPannelCollection : public PivBaseLayer {
public:
    void setTouchLock(bool locked);
    // The pending value that the preview question clears after either answer.
    void clearPending();
    int getCollectionNumber();
    int getLicenseCode();
};
