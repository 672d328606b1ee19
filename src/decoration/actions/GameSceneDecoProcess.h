// The actions of decoration mode: what the cursor ring's buttons ask for (select, all, rotate, cancel, keep),
// taking an item out of the inventory, the buy or sell question and its yes, and the way to the
// shop-extension tab when a slot limit was met. One lives with each decoration controller.
#pragma once

#include "engine/Engine.h"

class GameScene;
class GameSceneDeco;

class GameSceneDecoProcess : public engine::Object {
public:
    bool init(GameSceneDeco* deco);

    void processAfterSelectButton();
    void processAllBatchButton();
    void processAfterRotateButton();
    void processAfterCancelButton();
    bool isMovedSelectedFurniture();
    void processAfterKeepButton();
    void processItemToInven();
    void processItemFromInven();
    void showYesNoPopup(unsigned action);
    void processAfterSellButton();
    void processItemSale();
    // A furniture category over its slot limit: back to the decoration list on its shop-extension tab.
    void processSelectLimitOverFurniture(int category, bool open);
    // The yes of the buy or sell question.
    void processPopupSelectYes();
    // True when the player can pay the open purchase (gold, cash and hearts each cover their price).
    bool isAffordable();

    // The quantity of a purchase: one piece, or the whole shop's floor (X x Y) or walls (X + Y).
    static unsigned quantityOf(unsigned action, int catalogueKind, int shopSizeX, int shopSizeY);

private:
    // Takes the pieces of the delete list off the map and empties it.
    void clearDeleteList();
    // The end of a placement: popularity, full opacity, selection and ring gone.
    void confirmPlacement();
    void processPurchase();
    void processSale();
    // True when the piece is the only door, hanger or sewing machine of the shop (popup 12 shown).
    bool refuseLastOfKind(int furnitureKind);

    GameSceneDeco* m_pGameDeco = nullptr;  // owns the processor
    GameScene* m_pGameScene = nullptr;
};
