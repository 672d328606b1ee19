// The looping light behind the quest-complete popup: one sprite playing a five-frame strip, scaled up, for as
// long as the popup is open.
#pragma once

#include "engine/Engine.h"

class CPopupEffectSprite : public engine::Node {
public:
    static constexpr const char* kTexture = "Image_UI_Quest/quest_sprite.png";
    static constexpr int kFrames = 5;
    static constexpr float kFrameSeconds = 0.15f;
    static constexpr float kScale = 5.0f;

    CPopupEffectSprite() = default;

    // Builds and starts the effect at the window's centre; without its picture the node stays empty.
    void CreateBgSprite();
    void removeEffect();
    engine::Sprite* getEffectSprite() const { return m_effectSprite.get(); }

private:
    engine::RefPtr<engine::Action> m_animation;
    engine::RefPtr<engine::Sprite> m_effectSprite;
};
