// The shop's gift-box button over the map, shown while today's gold key can be taken.
#pragma once

#include "engine/Engine.h"

class CPannelMBox : public engine::Layer {
public:
    void generateSprites();
    // Shows the button; it stays hidden while a friend's shop is visited.
    void showBoxUI();
    void hideBoxUI();
};
