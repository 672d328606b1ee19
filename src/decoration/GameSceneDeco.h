// The decoration-mode controller.
#pragma once

#include "engine/Engine.h"

class GameSceneDecoPopup;
class GameSceneDecoProcess;

class CIsometricMap;

class GameSceneDeco : public engine::Object {
public:
    // Redraws the gold and cash labels of the decoration bar.
    void initBottomLabelTTF();
    // 0 idle; other values while a slot or placement step runs.
    void setM_mode(int mode);
    // 0 when the decoration list is the way back, other values in interior mode on the map.
    int getM_popupCategoryLocation();
    // What the open question is for: 0 none, 6 a slot bought on the shop-extension board.
    int getM_pendingPopup();
    void setM_pendingPopup(int code);
    // The selected category (0 floor, 2 wall), item code and furniture type.
    int getM_selectedCategory();
    int getM_selectedItemCode();
    int getM_selectedFurnitureType();
    GameSceneDecoPopup* getM_itemWindow();
    GameSceneDecoProcess* getM_decoProcess();
    void exitDecoMode();
    // The "%d" ids of the sewing desks and chairs that the map set aside while their machine moved.
    engine::Array* getM_arrFurnituresToDelete();
    // Redraws the shop's furniture from the map's cell lists.
    void deleteAndDrawShopFruniture();
    bool init(CIsometricMap* map);
    void setM_IsSpinMode(bool on);
    void setM_popupCategoryLocation(int location);
    void createCircleCursor();
    void touchBegan(engine::Point point);
    void touchMoved(engine::Point point);
    void touchEnded(engine::Point point, int touchCount, int touchId);
    // True while a held piece follows the finger instead of the map scrolling.
    bool isDisableMapTileMove();
};
