// A looping frame animation on a node with a finish callback; the decoration list keeps one that stays empty.
#pragma once

#include <functional>

#include "engine/Engine.h"

class PivAnimation : public engine::Object {
public:
    // Stops every action of the animated sprite.
    void stopAnimation();

private:
    engine::WeakPtr<engine::Node> m_parent;
    engine::RefPtr<engine::Sprite> m_sprite;
    engine::RefPtr<engine::Action> m_action;
    std::function<void()> m_onFinished;
};
