// The decoration item window: buy, sell or keep the selected item.
#pragma once

#include "engine/Engine.h"

class GameSceneDecoPopup : public engine::Layer {
public:
    // The answer of the buy or sell question: 0 yes, 1 no.
    void processTouchPopupBuySell(int answer);
};
