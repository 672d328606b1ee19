// The friend-profile panel: a player's picture, diary text and numbers, shown over the shop scene.
#pragma once

#include <string>

#include "engine/Engine.h"

class UIFriendProfile : public engine::Layer {
public:
    // The shop scene layer's child tag of the open panel.
    static constexpr int kTag = 201;

    void SetDiaryMent(const std::string& text);
    void resetMyProfilePic(engine::Texture2D* picture);
};
