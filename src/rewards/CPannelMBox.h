// The shop's gift-box button over the map.
#pragma once

#include "engine/Engine.h"

class CPannelMBox : public engine::Layer {
public:
    // Shows the button; it stays hidden while a friend's shop is visited.
    void showBoxUI();
    void hideBoxUI();
};
