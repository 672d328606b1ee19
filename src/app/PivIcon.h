// A holder node of one picture: a downloaded icon, or the rotating resource-loading mark shown until it arrives.
#pragma once

#include "engine/Engine.h"

class cPivIcon : public engine::Node {
public:
    static constexpr const char* kLoadingMark = "Image_UI/phone/resource_load_mark.png";
    static constexpr int kLoadingFrames = 8;  // side by side in the mark's image
    static constexpr float kLoadingFrameSeconds = 0.1f;

    cPivIcon() = default;
    // Drops the icon's texture from the texture cache.
    ~cPivIcon() override;

    // Shows the sprite as the icon; a null sprite changes nothing.
    void initIcon(engine::Sprite* sprite);
    // Shows the looping loading mark at the point.
    void initLoadingAni(engine::Point point);
    engine::Sprite* getIcon() const { return m_icon.get(); }

private:
    engine::RefPtr<engine::Sprite> m_icon;
};
