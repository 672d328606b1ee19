// The controller of the mannequin coordination mini-game played for a customer.
#pragma once

#include "engine/Engine.h"

class GameScene;

class CmainProccess : public engine::Object {
public:
    void initWithScene(GameScene* scene);
};
