// What accompanies a selection: the cursor ring, the preview of the picked item, the state balloons, the
// selected item's catalogue row with its prices, and the buy or sell question.
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "decoration/actions/GameSceneDecoPopup.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/list/GameSceneDecoList.h"
#include "decoration/mode/CursorCircle.h"
#include "decoration/mode/CursorPrevObject.h"
#include "decoration/mode/GameSceneDeco.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/Furniture.h"
#include "shopscene/GameScene.h"
#include "social/care/CCareMng.h"
#include "ui/Layering.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/questions/PopupTwoButton.h"

namespace {

// Tried in this order on each sprite. The search stops at the first tag that has a child, so one
// balloon per sprite is switched.
constexpr int kBalloonTags[] = {1, 3, 4};

}  // namespace

// Builds the ring anew on each call, so one left from an earlier selection never survives. With
// neither a clicked floor tile nor a furniture id of 1 or more there is no ring, yet the balloons
// are still hidden.
void GameSceneDeco::createCircleCursor() {
    if (m_circleCursor) removeCircleCursor();
    const bool beforeBuy = isBeforeBuyItem();
    CIsometricMap* map = m_isometricMap;
    if (map) {
        engine::RefPtr<CursorCircle> circle;
        bool made = false;
        // A clicked floor tile wins over a selected piece, whose id may still be set.
        if (map->getM_tileClicked()) {
            circle = engine::make<CursorCircle>();
            made = circle->init(unsigned(map->getM_selectedFurnitureID()), false, CursorCircle::kFloorTile);
        } else if (map->getM_selectedFurnitureID() >= 1) {
            circle = engine::make<CursorCircle>();
            made = circle->init(unsigned(map->getM_selectedFurnitureID()), !beforeBuy, CursorCircle::kFurniture);
        }
        // The member is set only after a successful init. placeTakenPieceInView relies on this: it
        // reads an empty m_circleCursor as "nothing was placed".
        if (circle && made) m_circleCursor = circle;
    }
    setFurnitureBallon(false);
}

void GameSceneDeco::removeCircleCursor() {
    if (!m_circleCursor) return;
    // The member is emptied first, and the local reference keeps the ring alive until its update
    // is stopped and both nodes are detached.
    engine::RefPtr<CursorCircle> circle = std::move(m_circleCursor);
    circle->unscheduleUpdate();
    if (engine::Sprite* ring = circle->getM_spCircle()) ring->removeFromParentAndCleanup(true);
    circle->removeFromParentAndCleanup(true);
    // Without a ring nothing can cover the tip, so it returns to the foot.
    keepTipClearOf(nullptr);
}

// The tip's own place is the screen's foot, where the ring around a piece low on the floor (100 points round it)
// would run through its words; the window is 320 points high, so a ring that reaches the foot's band leaves the top's
// band free.
void GameSceneDeco::keepTipClearOf(engine::Node* ring) {
    if (!m_spRelocateTip) return;
    const engine::Size tip = m_spRelocateTip->getContentSize();
    const bool inTheWay =
        ring && ring->isVisible() && PivUtility::getRect(ring).intersects({0, 0, tip.width, tip.height});
    // y counts from the bottom. A tip 50 points high goes to 320 - 50 = 270 when the ring is in
    // its way, and to 0 otherwise.
    m_spRelocateTip->setPosition({0, inTheWay ? PivUtility::getWindowSizeHeight() - tip.height : 0});
}

void GameSceneDeco::createPrevObjectCursor() {
    // An existing preview is kept as it is, even if the picked item has changed; call
    // removePrevObjectCursor first to show another one.
    if (m_prevObjectCursor) return;
    auto preview = engine::make<CursorPrevObject>();
    preview->init(m_dragItem ? m_dragItem->getTexture() : nullptr, m_itemObjectNum, m_itemSize, m_itemClass);
    m_prevObjectCursor = preview;
}

void GameSceneDeco::removePrevObjectCursor() {
    if (!m_prevObjectCursor) return;
    engine::RefPtr<CursorPrevObject> preview = std::move(m_prevObjectCursor);
    if (engine::Sprite* picture = preview->getM_spObject(); picture && picture->getParent())
        picture->removeFromParentAndCleanup(true);
}

void GameSceneDeco::setFurnitureBallon(bool visible) {
    CFurnitureMng* manager = CFurnitureMng::sharedMng();
    if (engine::Array* pieces = manager->getM_furnitureObjectIDList(); pieces && m_isometricMap) {
        for (engine::Object* object : *pieces) {
            auto* piece = dynamic_cast<Furniture*>(object);
            if (!piece) continue;
            // The balloon is looked up on the sprite of the object that index 0 of the tile gives,
            // not on the piece's own, so several pieces on one tile lead to the same sprite.
            const int bottom =
                m_isometricMap->getFurnitureObjectID(int(piece->getM_tileX()), int(piece->getM_tileY()), 0);
            engine::Sprite* sprite = manager->getFurnitureBitmap(bottom);
            if (!sprite) continue;
            for (int tag : kBalloonTags) {
                if (engine::Node* balloon = sprite->getChildByTag(tag)) {
                    balloon->setVisible(visible);
                    break;
                }
            }
        }
    }
    // Runs even without a map or pieces, so the care balloons follow the flag in every case.
    if (CCareMng* care = CCareMng::sharedMng()) care->setVisibleProfileBalloon(visible);
}

engine::Sprite* GameSceneDeco::getSelectedFurnitureSprite() {
    return m_isometricMap ? CFurnitureMng::sharedMng()->getFurnitureBitmap(m_isometricMap->getM_selectedFurnitureID())
                          : nullptr;
}

engine::Dictionary* GameSceneDeco::getInfoSelectedFurniture() {
    CPannelDP* catalogue = m_gameScene ? m_gameScene->getM_pannelDP() : nullptr;
    if (!catalogue || !catalogue->getM_arrShopItem()) return nullptr;
    // Starts from the picked item; for a piece already owned, the type of its main half replaces
    // it below, so either half of a two-tile piece finds the same row.
    int objectNum = int(m_itemObjectNum);
    // While an item waits to be bought the picked item names it: a wall laid for the whole shop has already
    // replaced the previewed piece.
    if (m_itemClass != PlaceClass::FloorTile && !isBeforeBuyItem() && m_isometricMap)
        objectNum = m_isometricMap->getFurnitureType(
            unsigned(m_isometricMap->getMainFurniture(m_isometricMap->getM_selectedFurnitureID())));
    for (engine::Object* object : *catalogue->getM_arrShopItem()) {
        auto* row = dynamic_cast<engine::Dictionary*>(object);
        if (row && PivUtility::valueForKeyInt("ObjectNum", row) == objectNum) return row;
    }
    // Null means no catalogue, no item list or no row with this number.
    return nullptr;
}

// This and the three getters below search the catalogue again on each call, so their answer
// follows the present selection.
int GameSceneDeco::getGoldSelectedFurniture() {
    return PivUtility::valueForKeyInt("Price", getInfoSelectedFurniture());
}
int GameSceneDeco::getCashSelectedFurniture() {
    return PivUtility::valueForKeyInt("Cash", getInfoSelectedFurniture());
}
int GameSceneDeco::getHeartSelectedFurniture() {
    return PivUtility::valueForKeyInt("heart", getInfoSelectedFurniture());
}
int GameSceneDeco::getEXPSelectedFurniture() {
    return PivUtility::valueForKeyInt("learnXP", getInfoSelectedFurniture());
}

void GameSceneDeco::generatePopupBuySellWithItemInfo(engine::Dictionary* record) {
    m_decoPopup = nullptr;
    auto popup = engine::make<GameSceneDecoPopup>();
    m_decoPopup = popup;
    popup->initWithItemInfo(record);
    PopupTwoButton* window = popup->getM_pPopup();
    // Without a window or a scene the popup object stays in the member, but neither the popup
    // state nor the list is touched.
    if (!window || !m_gameScene) return;
    PivUtility::setGamePopupState(kTwoButtonTag, true, true);
    // The list under the question must not scroll while it is open. Nothing here enables it again.
    if (GameSceneDecoList* list = m_gameScene->getM_gameDecoList())
        if (cUICustomScroll* scroll = list->getScroller()) scroll->setEnable(false);
    m_gameScene->addChild(window, ZOrder::Popup, kTwoButtonTag);
}

// A floor tile being laid has no id of its own and is known by the clicked flag; every other new
// item is known by m_idxBuyingItem.
bool GameSceneDeco::isBeforeBuyItem() {
    return (m_isometricMap && m_isometricMap->getM_tileClicked()) || m_idxBuyingItem != kNoBuyingItem;
}
