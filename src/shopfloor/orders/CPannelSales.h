// The instant-sale popup (child 44 of the shop scene): the stock of one licence sold at once for cash.
#pragma once

#include "ui/PivBaseLayer.h"

class CPannelSales : public PivBaseLayer {
public:
    // Shows the sale of the licence of this stock record.
    void ShowSalesWithLicense(engine::Dictionary* record);
};
