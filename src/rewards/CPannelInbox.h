// The inbox panel: the friends' letters with their rewards, opened from the HUD's letter icon.
#pragma once

#include "engine/Engine.h"

class CPannelInbox : public engine::Layer {
public:
    // Fills and shows the panel (popup state 45); closing it hands back to GameSceneUI::HideInbox.
    void showInbox();
    // Closes the panel and gives the shop back.
    void BackToGamePlay();
};
