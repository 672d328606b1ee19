// The mall notice board (popup state 60): tapped on the mall map outside the shop, it tells at which level the
// shop can move on to the next mall.
#pragma once

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class GameScene;
class cPivSprite;

class CPannelMapBoard : public ui::TakesTouches<PivBaseLayer> {
public:
    void initWithScene();
    void showMapBoard();
    void generateSpritesUI();
    void removeSpritesUI();
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchMoved(engine::Touch*, engine::TouchEvent*) override {}
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    // Takes the board off the scene, so that no stale board claims touches at the next one.
    void BackToGamePlay() override;

private:
    engine::Size m_winSize;
    GameScene* m_scene = nullptr;
    engine::RefPtr<cPivSprite> m_board, m_button;
};
