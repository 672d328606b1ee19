// The licence collection: the city map of collected licences (child 70 of the shop scene).
#pragma once

#include "ui/PivBaseLayer.h"

class CPannelLicCollection : public PivBaseLayer {
public:
    void ShowCollectMap();
    void LabelTTFWithGold();
    // Closes the map and loads the shop again in the city just bought, behind the loading screen.
    void loadingCity();
};
