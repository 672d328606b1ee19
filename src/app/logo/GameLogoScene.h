// The first scene: the shop's logo for 2.5 s, then the unpacking scene.
#pragma once

#include "engine/Engine.h"

class GameLogoScene : public engine::Layer {
public:
    static constexpr int kLayerTag = 110;
    static constexpr float kShowSeconds = 2.5f;

    static engine::RefPtr<engine::Scene> scene();
    bool init();

private:
    void showIntro();
    void onIntroDone(float dt);

    engine::Size m_winSize;
    engine::RefPtr<engine::Sprite> m_intro;
};
