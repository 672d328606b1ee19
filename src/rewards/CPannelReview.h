// The store-rating request panel over the shop scene.
#pragma once

#include "ui/PivBaseLayer.h"

class GameScene;

class CPannelReview : public PivBaseLayer {
public:
    void initWithScene(GameScene* scene);
    void showReview();
};
