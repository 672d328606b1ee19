// The overview of the orders placed and received.
#pragma once

#include "ui/PivBaseLayer.h"

class CPannelOrderManage : public PivBaseLayer {
public:
    void RemoveDPList();
    void ResetDpList();
};
