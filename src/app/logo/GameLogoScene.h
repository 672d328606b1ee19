// The first scene of the game: the intro picture, then the first-run unpacking.
#pragma once

#include "engine/Layer.h"

class GameLogoScene : public engine::Layer {
public:
    // A scene holding the logo layer.
    static engine::RefPtr<engine::Scene> scene();
};
