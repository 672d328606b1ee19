// placeholder
#pragma once
#include "engine/Engine.h"
class MenuScene : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> scene();
    void showUiforRSP(int state);
};
