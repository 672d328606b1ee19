// The title scene: the start-up flow as a chain of numbered UI states.
#pragma once

#include "engine/Engine.h"

class MenuScene : public engine::Layer {
public:
    // Enters a UI state of the start-up flow.
    void showUiforRSP(int state);
};
