// Turning the finger into a selection and a drag: the touch start picks the ring, the preview or the furniture
// under the finger; the move finds the tile under it and hands it to the placement.
#include "app/PivMath.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/mode/CursorCircle.h"
#include "decoration/mode/CursorPrevObject.h"
#include "decoration/mode/GameSceneDeco.h"
#include "map/CFurnitureMng.h"
#include "map/CFurnitureUtil.h"
#include "map/CIsometricMap.h"
#include "map/Furniture.h"
#include "quests/CPannelTutorial.h"
#include "shopscene/GameScene.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

// Steps 13 to 15, both ends included, let a tutorial touch through to the map. Without a tutorial
// panel the step reads as 0, so the touch is refused.
constexpr int kFirstTutorialStepOnMap = 13;
constexpr int kLastTutorialStepOnMap = 15;
constexpr float kPressedScale = 1.1f;
constexpr float kButtonMargin = 40;
// A show window tile whose furniture array has this length gives the selection to the object at
// layer 1.
constexpr int kMannequinInWindowStack = 3;
constexpr float kDragScale = 2;
constexpr unsigned char kDragOpacity = 192;

}  // namespace

// Offers the touch to one taker at a time: the open ring first, then the preview cursor, and the
// furniture scan only when neither takes it. The order matters because each taker returns, so a
// touch with the ring open never selects another piece of furniture.
void GameSceneDeco::touchBegan(engine::Point point) {
    if (m_bResourceDownload) return;
    if (m_popupCategoryLocation == DecoLocation::List) {
        engine::log("GameSceneDeco::touchBegan() end #1");
        return;
    }
    if (m_gameScene && m_gameScene->getM_isTutorialMode()) {
        CPannelTutorial* tutorial = m_gameScene->getM_isPannelTutorial();
        const int step = tutorial ? tutorial->getM_isTutorialStep() : 0;
        if (step < kFirstTutorialStepOnMap || step > kLastTutorialStepOnMap) {
            engine::log("GameSceneDeco::touchBegan() end #2");
            return;
        }
    }
    // Set only after the guards above, because touchMoved places or moves nothing without it.
    m_isTouching = true;
    // The press only enlarges the button; the touch still runs on through the checks below.
    if (m_gameScene && !m_gameScene->getM_isRelocateMode() && m_spClose &&
        PivUtility::getRect(m_spClose.get(), kButtonMargin).contains(point))
        m_spClose->setScale(kPressedScale);
    CIsometricMap* map = m_isometricMap;
    if (!map) return;
    if (m_circleCursor) {
        m_pointTouchBegan = point;
        const unsigned kind = m_circleCursor->getM_nObjectKind();
        // The clicked flag lets touchMoved move furniture, so a touch that starts outside the ring
        // does not set it here. A floor tile does not set it either.
        if (m_circleCursor->isTouchBeganInCircle(point) && kind == CursorCircle::kFurniture)
            map->setM_isFurnitureclicked(true);
        engine::Point anchor{0, 0};
        PivSpriteMap* tile = nullptr;
        if (kind == CursorCircle::kFurniture)
            tile = map->getTileSprite(int(map->getM_selectedFurnitureTileX()), int(map->getM_selectedFurnitureTileY()));
        else if (kind == CursorCircle::kFloorTile)
            tile = map->getTileSprite(map->getPreMouseX(), map->getPreMouseY());
        if (tile) anchor = map->GetRealPositionWithMapObject(tile);
        // Keeps the distance from finger to tile so the object does not jump under the finger.
        // With the tile at (320, 240) and the touch at (300, 200) the gap is (20, 40); a later
        // move to (310, 200) then probes (330, 240).
        m_gapTileAndTouchBegan = anchor - point;
        engine::log("GameSceneDeco::touchBegan() end #3");
        return;
    }
    if (m_prevObjectCursor && m_prevObjectCursor->touchBeganCursorPrev(point)) {
        engine::log("GameSceneDeco::touchBegan() end #4");
        return;
    }
    if (map->getM_isFurnitureclicked() || map->getM_tileClicked()) {
        engine::log("GameSceneDeco::touchBegan() end #5");
        return;
    }
    if (isCanSelectFurniture()) {
        bool found = false;
        // Scans from the highest row down and from column 0 up, and the first hit wins. The inner
        // break leaves only the layer loop; found ends the other two.
        for (int row = CIsometricMap::kHeight - 1; row >= 0 && !found; --row) {
            for (int column = 0; column < CIsometricMap::kWidth && !found; ++column) {
                if (!map->isRealShopTile(column, row)) continue;
                for (int layer = 0; layer < CIsometricMap::kStackDepth; ++layer) {
                    // A true result has already set the selection in the map, so the selection
                    // exists before the ring is created.
                    if (!checkSelectFurniture(unsigned(column), unsigned(row), unsigned(layer), point)) continue;
                    createCircleCursor();
                    // The gap is needed from this first touch on, since touchMoved adds it to the
                    // finger's point whenever there is a ring.
                    m_gapTileAndTouchBegan = map->getTilePoint(column, row) - point;
                    found = true;
                    break;
                }
            }
        }
    }
    // Asks the map and not the scan result, so furniture that was selected before this touch
    // counts as well.
    if (map->getM_isFurnitureSelected()) map->setM_isFurnitureclicked(true);
    engine::log("GameSceneDeco::touchBegan() end #2");
}

// Tests one layer of one tile and, on a hit, also selects it in the map. A false result leaves the
// selection unchanged, and the caller goes on to the next layer.
bool GameSceneDeco::checkSelectFurniture(unsigned column, unsigned row, unsigned layer, engine::Point point) {
    CIsometricMap* map = m_isometricMap;
    const int id = map->getFurnitureObjectID(int(column), int(row), int(layer));
    Furniture* furniture = id >= 0 ? CFurnitureMng::sharedMng()->getFurniture(id) : nullptr;
    if (!furniture) return false;
    // While a purchase is open, only the item being bought can be picked up.
    if (isBeforeBuyItem() && id != m_idxBuyingItem) return false;
    if (!CFurnitureUtil::isTouchFurnitureByAlpha(furniture, point, 0)) {
        engine::log("GameSceneDeco::checkSelectFurniture() end -> false #3");
        return false;
    }
    using namespace FurnitureKind;
    const int kind = furniture->getKind();
    if (m_gameScene && m_gameScene->getM_isTutorialMode() && kind != Ordinary) {
        engine::log("GameSceneDeco::checkSelectFurniture() end -> false #1");
        return false;
    }
    // These kinds cannot be selected by touch. Since the scan goes on after the refusal, another
    // object under the same point can still be found.
    if (kind == SewingDesk || kind == SewingChair || kind == ShowWindowRoof || kind == ShowWindowWall) {
        engine::log("GameSceneDeco::checkSelectFurniture() end -> false #2");
        return false;
    }
    if (kind == Mannequin) {
        // The second argument is true when the selected object is a mannequin, whether it was
        // touched directly or found through its window. A window with any other stack length is
        // selected itself, with false.
        map->setSelectFurniture(id, true);
    } else if (kind == ShowWindow && map->getLengthFurnitureArray(int(column), int(row)) == kMannequinInWindowStack) {
        // The mannequin standing in the window is what the player means.
        map->setSelectFurniture(map->getFurnitureObjectID(int(column), int(row), 1), true);
    } else {
        map->setSelectFurniture(id, false);
    }
    engine::log("GameSceneDeco::checkSelectFurniture() end -> true");
    return true;
}

// Looks for the tile nearest to the probe point, then either moves the selected furniture there or
// generates the dragged item on it. The drag picture is updated separately at the end.
void GameSceneDeco::touchMoved(engine::Point point) {
    if (m_popupState != DecoPopup::None || m_popupCategoryLocation == DecoLocation::List) return;
    if (m_bResourceDownload) {
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::Downloading);
        return;
    }
    CIsometricMap* map = m_isometricMap;
    if (!map) return;
    // The gap is applied only with a ring; a new item dragged without one is looked up directly
    // under the finger.
    const engine::Point probe = m_circleCursor ? point + m_gapTileAndTouchBegan : point;
    if (m_isTouching && (map->getM_isFurnitureclicked() || map->getM_tileClicked() || m_isItemDragging)) {
        engine::Point best{0, 0};
        PivSpriteMap* bestTile = nullptr;
        if (engine::Array* tiles = map->getM_arrayTiles()) {
            for (engine::Object* object : *tiles) {
                auto* tile = dynamic_cast<PivSpriteMap*>(object);
                if (!tile) continue;
                const engine::Point found = checkSelectFurnitureMoveToTile(tile, probe);
                // {0, 0} is the miss value of checkSelectFurnitureMoveToTile. A tile whose column
                // or row is 0 is passed over in the same way.
                if (found.x == 0 || found.y == 0) continue;
                // Tile rectangles can overlap, so the search does not stop at the first hit but
                // keeps the closest one. On equal distance the earlier tile stays.
                if (!bestTile || isMoreCorrectTile(probe, bestTile, tile)) {
                    bestTile = tile;
                    best = found;
                }
            }
        }
        // With no tile under the finger nothing is placed, but the drag picture below still follows the finger.
        const bool onTile = best.x != 0 || best.y != 0;
        const int column = int(best.x), row = int(best.y);
        // isRealFurnitureSelected is false while a drag picture exists, so a new item from the
        // catalogue takes the second branch even if the map still has a clicked object.
        if (onTile && isRealFurnitureSelected()) {
            // The probe only chooses the tile; moveObject and generateObject receive the finger's
            // own point.
            if (isMovableShopTile(best)) moveObject(point, column, row);
        } else if (onTile && m_isItemDragging && m_gameScene && m_gameScene->getM_pannelDP() && m_isTouching) {
            if (map->isShopArea(column, row)) generateObject(point, column, row, false);
        }
    }
    if (m_dragItem && !m_circleCursor)
        m_dragItem->setPosition(point + engine::Point{0, m_dragItem->getContentSize().height / 2});
}

// Returns the tile's map column and row packed in a Point, not a position on the screen.
engine::Point GameSceneDeco::checkSelectFurnitureMoveToTile(PivSpriteMap* tile, engine::Point point) {
    if (!tile || !PivUtility::getRectInMap(tile).contains(point)) return {0, 0};
    return {float(tile->getM_tileX()), float(tile->getM_tileY())};
}

// True when b is closer to the point than a: distances of 30 for a and 20 for b give true, and 20
// for both gives false.
bool GameSceneDeco::isMoreCorrectTile(engine::Point point, PivSpriteMap* a, PivSpriteMap* b) {
    // The touch is a screen point, so both tiles are measured where they are drawn on the screen.
    if (!m_isometricMap) return false;
    const engine::Point atA = m_isometricMap->GetRealPositionWithMapObject(a);
    const engine::Point atB = m_isometricMap->GetRealPositionWithMapObject(b);
    return PivMath::getDistance(point, atA) > PivMath::getDistance(point, atB);
}

// Records what is being dragged and switches dragging on, but makes no picture; generateDragItem
// does that.
void GameSceneDeco::selectItem(unsigned itemClass, unsigned size, unsigned objectNum) {
    m_isItemDragging = true;
    m_itemClass = itemClass;
    m_itemSize = size;
    m_itemObjectNum = objectNum;
}

void GameSceneDeco::selectTile(unsigned objectNum) {
    selectItem(PlaceClass::FloorTile, 1, objectNum);
}
void GameSceneDeco::selectSmallSizeObject(unsigned objectNum) {
    selectItem(PlaceClass::Object, 1, objectNum);
}
// The only one of these selectors that passes a size of 2.
void GameSceneDeco::selectBigSizeObject(unsigned objectNum) {
    selectItem(PlaceClass::Object, 2, objectNum);
}
void GameSceneDeco::selectWall(unsigned objectNum) {
    selectItem(PlaceClass::WallItem, 1, objectNum);
}
void GameSceneDeco::selectMannequinWall(unsigned objectNum) {
    selectItem(PlaceClass::ShowWindow, 1, objectNum);
}
void GameSceneDeco::selectMannequin(unsigned objectNum) {
    selectItem(PlaceClass::Mannequin, 1, objectNum);
}
void GameSceneDeco::selectSewingMachine(unsigned objectNum) {
    selectItem(PlaceClass::SewingMachine, 1, objectNum);
}

// Builds the picture from the sprite's texture and texture rectangle, leaving the sprite itself
// where it is. A null sprite or a missing scene returns before an existing picture is touched.
void GameSceneDeco::generateDragItem(engine::Sprite* sprite) {
    if (!sprite || !m_gameScene) return;
    // The old picture must leave the scene before m_dragItem is overwritten, or it would stay
    // there with no pointer to remove it by.
    removeDragItem();
    m_dragItem = engine::make<PivSpriteMap>(nullptr);
    if (engine::Texture2D* texture = sprite->getTexture())
        m_dragItem->initWithTexture(texture, sprite->getTextureRect());
    m_dragItem->setScale(kDragScale);
    m_dragItem->setOpacity(kDragOpacity);
    m_dragItem->setPosition(PivUtility::getPointCenterOfWindow());
    m_gameScene->addChild(m_dragItem.get(), kDragZ);
    // Has to come after removeDragItem, which clears this flag when it removes a picture.
    m_isItemDragging = true;
}

// Clears the dragging flag along with the picture, but keeps the recorded class, size and number.
// With no picture it returns early and the flag stays as it is.
void GameSceneDeco::removeDragItem() {
    if (!m_dragItem) return;
    m_dragItem->removeFromParentAndCleanup(true);
    m_isItemDragging = false;
    m_dragItem = nullptr;
}

// Furniture can be picked only in the map location and while no new item is being dragged or
// previewed.
bool GameSceneDeco::isCanSelectFurniture() {
    return m_popupCategoryLocation == DecoLocation::Map && !m_dragItem && !m_prevObjectCursor;
}

bool GameSceneDeco::isRealFurnitureSelected() {
    return m_isTouching && !m_dragItem && m_isometricMap &&
           (m_isometricMap->getM_isFurnitureclicked() || m_isometricMap->getM_tileClicked());
}

bool GameSceneDeco::isCursorTouchEnable() {
    return m_circleCursor && m_isometricMap && m_isometricMap->getM_furnitureSetState();
}
