// The decoration list panel (child 8 of the shop scene): the catalogue tabs, pages of three items, themes, the
// inventory and the shop-extension board.
#pragma once

#include "ui/PivBaseLayer.h"

class GameScene;

class cUICustomScroll;

class GameSceneDecoList : public PivBaseLayer {
public:
    void initWithScene(GameScene* scene);
    void LoadDPList();
    void DecoPopupAction();
    void RemoveThemeTap();
    void setCategoryTabVisibility();
    void processAfterSelectBesides();
    void showShopExtend();
    // The catalogue list; null while the list shows no catalogue.
    cUICustomScroll* getScroller();
    // The page of the current category on screen, from 0.
    int getM_curPage();
    // Refills the list from the catalogue model.
    void ResetDPList();
    // The inventory has arrived: shows the tab that asked for it.
    void processAfterSelectShopOrInven();
    // The level required for the next shop extension and the size value sent with it.
    int getM_extendLevel();
    unsigned getM_extendSizeValue();
    // The slot code chosen on the shop-extension board.
    int getM_slotCode();
    // Cancels an unfinished purchase, completes the placement, sets popup state 1 and removes the list.
    void BackToGamePlay() override;
};

// The decoration list's companion node, made once per scene.
class GameSceneDecoListSub : public engine::Node {
public:
    void initWithScene(GameScene* scene);
};
