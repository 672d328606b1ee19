// The licence collection: the city map of collected licences.
#pragma once

#include "engine/Engine.h"

class CPannelLicCollection : public engine::Layer {
public:
    void ShowCollectMap();
};
