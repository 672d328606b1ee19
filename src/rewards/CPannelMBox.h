// The gift-box button of the shop, shown while today's gold key can be taken.
#pragma once

#include "engine/Engine.h"

class CPannelMBox : public engine::Node {
public:
    void generateSprites();
};
