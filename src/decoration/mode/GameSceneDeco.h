// The decoration-mode controller: one lives from GameScene::initDeco to GameScene::releaseDeco.
//
// It owns the current selection (an item picked from the decoration list and dragged onto the map, or a placed
// piece or floor tile the player moves), the mode's own buttons and money bar, the cursor ring and the preview
// of the last bought item, the buy or sell question, and the lists that the layout saves carry: the pieces to
// take off the map, the sewing desks and chairs set aside while a machine moves, and the pending purchases.
//
// Two flavours: interior mode (the decoration list is open; back and close buttons and a money bar) and
// relocate mode (no list; a tip and a close button that saves the layout).
#pragma once

#include "engine/Engine.h"

class CIsometricMap;
class CursorCircle;
class CursorPrevObject;
class GameScene;
class GameSceneDecoPopup;
class GameSceneDecoProcess;
class PivSpriteMap;
class PopupTwoButton;

// Where the controller's attention is.
namespace DecoLocation {
inline constexpr unsigned List = 0;  // the decoration list is in front
inline constexpr unsigned Map = 1;   // an item is placed or a piece moved on the map
}  // namespace DecoLocation

// What a picked item is placed as (`m_itemClass`).
namespace PlaceClass {
inline constexpr unsigned FloorTile = 0;
inline constexpr unsigned Object = 1;
inline constexpr unsigned WallItem = 2;
inline constexpr unsigned ShowWindow = 7;
inline constexpr unsigned Mannequin = 9;
inline constexpr unsigned SewingMachine = 11;
}  // namespace PlaceClass

// Which decoration popup is open (`m_popupState`); 0 none.
namespace DecoPopup {
inline constexpr unsigned None = 0;
inline constexpr unsigned BuySell = 1;
inline constexpr unsigned GoldOrHeartShort = 2;
inline constexpr unsigned CashShort = 3;
inline constexpr unsigned SlotNotice = 5;
inline constexpr unsigned ExtensionSlot = 6;
inline constexpr unsigned ExtensionShop = 7;
}  // namespace DecoPopup

// What the buy or sell question is about (`m_popupAction`).
namespace DecoAction {
inline constexpr unsigned Buy = 0;
inline constexpr unsigned Sell = 1;
inline constexpr unsigned SlotSewing = 2;
inline constexpr unsigned SlotHanger = 3;
inline constexpr unsigned SlotMannequin = 4;
inline constexpr unsigned SlotDressRoom = 5;
inline constexpr unsigned BuyWholeShop = 6;
}  // namespace DecoAction

// Trade types of the purchase list.
namespace TradeType {
inline constexpr unsigned Buy = 1;
inline constexpr unsigned Sell = 2;
}  // namespace TradeType

class GameSceneDeco : public engine::Object {
public:
    static constexpr int kNoBuyingItem = -1;
    // The bars, buttons and relocate tip of the mode, over the floor's pieces. The ring of the piece being moved
    // stands in the same order and never over the tip, which moves out of its way (`keepTipClearOf`).
    static constexpr int kButtonZ = 4;
    static constexpr int kDragZ = 600;
    static constexpr int kTwoButtonTag = 201;
    static constexpr int kOneButtonTag = 200;
    // A layout is saved only with more shop tiles and furniture entries than these.
    static constexpr int kMinShopTiles = 24;
    static constexpr int kMinFurnitureEntries = 9;

    GameSceneDeco();
    ~GameSceneDeco() override;

    // --- life, buttons and the switch between list and map ---
    bool init(CIsometricMap* map);
    void initVariable();
    void initBottomMenuIcons();
    // Redraws the gold and cash labels of the decoration bar.
    void initBottomLabelTTF();
    void initRelocateModeIcons();
    void showBottomMenuIcons();
    void hideBottomMenuIcons();
    void removeBottomMenuIcons();
    void setPopupCategoryLocation(unsigned location);
    void setM_popupCategoryLocation(int location) { m_popupCategoryLocation = unsigned(location); }
    // 0 while the decoration list is in front, 1 while the map is.
    int getM_popupCategoryLocation() const { return int(m_popupCategoryLocation); }
    void touchEnded(engine::Point point, int touchCount, int touchId);
    bool touchEndedBottomUI(engine::Point point);
    // Puts back the piece taken from the list and shows the list again, as "Kembali" does; also when the piece's
    // picture could not be downloaded, so that it can be picked, and fetched, again.
    void backToTheList();
    // True while a held piece follows the finger instead of the map scrolling.
    bool isDisableMapTileMove();
    void exitDecoMode();
    GameSceneDecoProcess* getM_decoProcess() const { return m_decoProcess.get(); }
    void setM_IsSpinMode(bool on) { m_isSpinMode = on; }
    bool getM_isSpinMode() const { return m_isSpinMode; }
    void setM_isFurnitureMovedOrSpin(bool on) { m_isFurnitureMovedOrSpin = on; }
    bool getM_isFurnitureMovedOrSpin() const { return m_isFurnitureMovedOrSpin; }

    // --- selecting and dragging ---
    void touchBegan(engine::Point point);
    void touchMoved(engine::Point point);
    bool checkSelectFurniture(unsigned column, unsigned row, unsigned layer, engine::Point point);
    engine::Point checkSelectFurnitureMoveToTile(PivSpriteMap* tile, engine::Point point);
    bool isMoreCorrectTile(engine::Point point, PivSpriteMap* a, PivSpriteMap* b);
    void selectTile(unsigned objectNum);
    void selectSmallSizeObject(unsigned objectNum);
    void selectBigSizeObject(unsigned objectNum);
    void selectWall(unsigned objectNum);
    void selectMannequinWall(unsigned objectNum);
    void selectMannequin(unsigned objectNum);
    void selectSewingMachine(unsigned objectNum);
    void generateDragItem(engine::Sprite* sprite);
    void removeDragItem();
    bool isRealFurnitureSelected();
    bool isCanSelectFurniture();
    bool isCursorTouchEnable();

    // --- cursors, the selected item's catalogue row and the buy or sell question ---
    void createCircleCursor();
    void removeCircleCursor();
    void createPrevObjectCursor();
    void removePrevObjectCursor();
    void setFurnitureBallon(bool visible);
    engine::Sprite* getSelectedFurnitureSprite();
    engine::Dictionary* getInfoSelectedFurniture();
    int getGoldSelectedFurniture();
    int getCashSelectedFurniture();
    int getHeartSelectedFurniture();
    int getEXPSelectedFurniture();
    void generatePopupBuySellWithItemInfo(engine::Dictionary* record);
    bool isBeforeBuyItem();
    void resetIdxBuyingItem() { m_idxBuyingItem = kNoBuyingItem; }

    // --- placing, moving and restoring ---
    bool isMovableShopTile(engine::Point tile);
    void moveObject(engine::Point point, int column, int row);
    void generateObject(engine::Point point, int column, int row, bool force);
    // A floor piece just taken from the list stands at once on the free tile nearest the middle of the screen,
    // in its ring with OK, rotate and cancel, instead of floating as its catalogue picture until it is dragged.
    void placeTakenPieceInView();
    void setFurnitureSpritePosition(unsigned column, unsigned row);
    void relocateSelectedFurniture();
    void resetSelectedFurniture();
    void resetSelectedFurnitureComplete();
    void resetFirstFurnitureInfo();
    void addDeleteObject(unsigned id);
    void removeFurnituresToDelete();
    static bool isDoorExist(engine::Array* records);
    bool isMannequinTargeted(unsigned id);
    bool isSewingTargeted(unsigned id);
    void deleteAndDrawShopTiles();
    // Redraws the shop's furniture from the map's cell lists.
    void deleteAndDrawShopFruniture();

    // --- the saves ---
    void setPurchaseItem(unsigned itemCd, unsigned tradeType, unsigned moneyType, int qty);
    void initPurchaseItemList();
    void getPurchaseItemList(engine::Array* out);
    engine::RefPtr<engine::Array> getSaveXY();
    void touchEndedButtonCompleteDP();
    void updateBatchShopDPSet();
    void touchEndedButtonCompleteBuyingItem();

    // --- accessors for the popups, the list and the replies ---
    // What the open decoration popup is for (DecoPopup); 0 none.
    int getM_pendingPopup() const { return int(m_popupState); }
    void setM_pendingPopup(int code) { m_popupState = unsigned(code); }
    void setM_mode(int mode) { m_popupState = unsigned(mode); }
    unsigned getM_popupState() const { return m_popupState; }
    void setM_popupState(unsigned state) { m_popupState = state; }
    unsigned getM_popupAction() const { return m_popupAction; }
    void setM_popupAction(unsigned action) { m_popupAction = action; }
    // The picked item's placement class (0 floor, 2 wall) and catalogue object number.
    int getM_selectedCategory() const { return int(m_itemClass); }
    int getM_selectedItemCode() const { return int(m_itemObjectNum); }
    unsigned getM_itemClass() const { return m_itemClass; }
    unsigned getM_itemObjectNum() const { return m_itemObjectNum; }
    unsigned getM_itemSize() const { return m_itemSize; }
    // The catalogue number of the selected piece, else of the picked item.
    int getM_selectedFurnitureType();
    GameSceneDecoPopup* getM_itemWindow() const { return m_decoPopup.get(); }
    void setM_decoPopup(GameSceneDecoPopup* popup);
    PopupTwoButton* getM_popupTwoButton() const { return m_popupTwoButton.get(); }
    void setM_popupTwoButton(PopupTwoButton* popup);
    CursorCircle* getM_circleCursor() const { return m_circleCursor.get(); }
    CursorPrevObject* getM_prevObjectCursor() const { return m_prevObjectCursor.get(); }
    PivSpriteMap* getM_dragItem() const { return m_dragItem.get(); }
    // The relocate tip, null outside relocate mode.
    engine::Sprite* getM_spRelocateTip() const { return m_spRelocateTip.get(); }
    // The relocate tip stands at the screen's foot unless the ring shown around a selected piece (null: none)
    // reaches into it there: then at the screen's top, which a ring that low cannot reach.
    void keepTipClearOf(engine::Node* ring);
    int getM_idxBuyingItem() const { return m_idxBuyingItem; }
    bool getM_isPlaceable() const { return m_isPlaceable; }
    void setM_isPlaceable(bool on) { m_isPlaceable = on; }
    void setM_isItemDragging(bool on) { m_isItemDragging = on; }
    bool getM_bResourceDownload() const { return m_bResourceDownload; }
    void setM_bResourceDownload(bool on) { m_bResourceDownload = on; }
    // The new-item selection a preview hands back: object number, size and placement class.
    void setNewItem(unsigned objectNum, unsigned size, unsigned itemClass);
    // The "%d" ids of the sewing desks and chairs that the map set aside while their machine moved.
    engine::Array* getM_arrFurnituresToDelete() const { return m_arrFurnituresToDelete.get(); }
    engine::Array* getM_arrDeleteObject() const { return m_arrDeleteObject.get(); }
    engine::Array* getM_arrPurchaseItem() const { return m_arrPurchaseItem.get(); }
    CIsometricMap* getM_isometricMap() const { return m_isometricMap; }
    GameScene* getM_gameScene() const { return m_gameScene; }

private:
    void selectItem(unsigned itemClass, unsigned size, unsigned objectNum);
    // The marker under the selected piece and its partner tile (20 cannot stand, 21 stands).
    void paintMarker(int column, int row, int kind);
    void restoreSavedKinds();
    void saveKinds(int column, int row);
    // The inventory moves of the mannequins, then the sewing machines.
    void appendInventoryMoves(engine::Array* out);
    engine::RefPtr<engine::Array> buildLayoutBatch(engine::Array* tiles, engine::Array* furniture);
    bool shopAreaSavable(engine::Array* tiles, engine::Array* furniture);
    void removeRelocateIcons();
    void dropPopup(engine::RefPtr<PopupTwoButton>& popup);

    engine::RefPtr<PopupTwoButton> m_popupTwoButton;
    engine::Size m_winSize;
    CIsometricMap* m_isometricMap = nullptr;  // the shop scene's, outlives the controller
    GameScene* m_gameScene = nullptr;         // owns the controller
    engine::RefPtr<GameSceneDecoProcess> m_decoProcess;
    bool m_isTouching = false;
    engine::Point m_pointTouchBegan;
    bool m_isItemDragging = false;
    unsigned m_itemClass = PlaceClass::Object;
    unsigned m_itemObjectNum = 0;
    unsigned m_itemSize = 1;
    bool m_isPlaceable = false;
    engine::Point m_gapTileAndTouchBegan;
    unsigned m_popupCategoryLocation = DecoLocation::List;
    unsigned m_popupState = DecoPopup::None;
    unsigned m_popupAction = DecoAction::Buy;
    engine::RefPtr<GameSceneDecoPopup> m_decoPopup;
    engine::RefPtr<CursorCircle> m_circleCursor;
    engine::RefPtr<CursorPrevObject> m_prevObjectCursor;
    // The mode's sprites hang on the scene; held here so that showing never uses a destroyed one.
    engine::RefPtr<engine::Sprite> m_spDecoBack, m_spTopBack, m_spGold, m_spCash, m_spClose;
    engine::RefPtr<engine::LabelTTF> m_labelGold, m_labelCash;
    engine::RefPtr<engine::Sprite> m_spRelocateClose, m_spRelocateTip;
    engine::RefPtr<PivSpriteMap> m_dragItem;
    int m_idxBuyingItem = kNoBuyingItem;
    engine::RefPtr<engine::Array> m_arrFurnituresToDelete;
    engine::RefPtr<engine::Array> m_arrDeleteObject;
    engine::RefPtr<engine::Array> m_arrPurchaseItem;
    bool m_isSpinMode = false;
    bool m_isFurnitureMovedOrSpin = false;
    bool m_bResourceDownload = false;
};
