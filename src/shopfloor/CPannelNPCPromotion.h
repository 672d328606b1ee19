// The NPC promotion panel (child 61 of the shop scene).
#pragma once

#include "ui/PivBaseLayer.h"

class GameScene;

class CPannelNPCPromotion : public PivBaseLayer {
public:
    void initWithScene(GameScene* scene);
    void setPopupOpen(bool open);
    void RemoveSpriteUI();
};
