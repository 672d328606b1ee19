// The steps of decoration mode: selecting, buying and placing furniture.
#pragma once

#include "engine/Engine.h"

class GameSceneDecoProcess : public engine::Object {
public:
    // A furniture category (1 sewing machines, 2 mannequins, 3 hangers, 4 dressing rooms) over its slot limit:
    // back to the decoration list, which opens the shop-extension board.
    void processSelectLimitOverFurniture(int category, bool open);
};
