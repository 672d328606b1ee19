// The reward panel over the shop (child tag 41). The scene opens it without touching the popup state, so the play
// or panel underneath keeps the screen; it stays the scene's until it goes back to play.
#pragma once

#include "ui/PivBaseLayer.h"

class GameScene;

class CPannelPopupReward : public PivBaseLayer {
public:
    void initWithScene(GameScene* scene);
    // Takes the panel off the scene; the scene then holds no reward panel.
    void BackToGamePlay() override;

private:
    GameScene* m_scene = nullptr;
};
