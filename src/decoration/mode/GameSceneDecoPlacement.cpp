// Changing the shop map while the player drags: moving the selected piece tile by tile with a marker under it
// (21 where it stands, 20 where it cannot), putting a picked item onto the map, putting a piece back where it
// came from, and clearing the selection.
#include <algorithm>
#include <vector>

#include "app/PivMath.h"
#include "app/PivSoundManager.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/mode/CursorCircle.h"
#include "decoration/mode/GameSceneDeco.h"
#include "map/CFurnitureData.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "map/Furniture.h"
#include "shopscene/GameScene.h"

namespace {

constexpr const char* kPutSound = "Sound/putin.mp3";
// Neighbouring rows lie 11 points apart and are shifted sideways by half a tile, 22 points;
// columns in one row lie 44 points apart.
constexpr float kHalfTileWidth = 22, kTileWidth = 44, kHalfTileHeight = 11;
constexpr float kRingBelowMiddle = 45;  // points

// The first kind is painted where a piece is refused, the second where it stands. Both are
// temporary and cover a floor kind that was saved beforehand.
bool isMarker(int kind) {
    return kind == CIsometricMap::kMarkerTile || kind == CIsometricMap::kMovingMarkerTile;
}

}  // namespace

// Answers whether the selected piece may be dragged to this tile. The ground must fit, and the
// ring must exist and have been touched; without a ring the answer is false.
bool GameSceneDeco::isMovableShopTile(engine::Point tile) {
    CIsometricMap* map = m_isometricMap;
    if (!map) return false;
    const int column = int(tile.x), row = int(tile.y);
    bool ok = false;
    if (map->getM_selectedFurnitureSize() < 2) {
        ok = map->isRealShopTile(column, row);
    } else {
        const int id = map->getM_selectedFurnitureID();
        Furniture* piece = CFurnitureMng::sharedMng()->getFurniture(id);
        const unsigned d = map->getM_selectedFurnitureDirection();
        const bool firstPair = d == 0 || d == 3;
        MapCell partner;
        // The second cell depends on which half is held. A main half with direction 0 or 3 has its
        // partner up and to the right, with 1 or 2 up and to the left. From the other half the way
        // is reversed: direction 3 gives down and to the left. An unknown id is treated as a main
        // half.
        if (!piece || piece->isMainFurniture())
            partner = firstPair ? upRightOf(column, row) : upLeftOf(column, row);
        else
            partner = firstPair ? downLeftOf(column, row) : downRightOf(column, row);
        ok = map->isRealShopTile(column, row) && map->isRealShopTile(partner.x, partner.y);
    }
    // A wall item may also go on a wall cell, which the floor test above would turn down.
    if (m_itemClass == PlaceClass::WallItem && map->isRealShopWall(column, row)) ok = true;
    if (ok && m_circleCursor) return m_circleCursor->getM_isTouchedInCircle();
    return false;
}

// Overwrites the floor kind of the cell and of the cell bound to it for the selected piece, so
// saveKinds must have run for this position first.
void GameSceneDeco::paintMarker(int column, int row, int kind) {
    CIsometricMap* map = m_isometricMap;
    map->setNewTile(column, row, kind);
    map->setBindTile(column, row, map->getM_selectedFurnitureID(), kind);
}

// Writes to the remembered cell, so it has to run before setMouseTilePos moves that cell on.
void GameSceneDeco::restoreSavedKinds() {
    CIsometricMap* map = m_isometricMap;
    map->setNewTile(map->getPreMouseX(), map->getPreMouseY(), map->getPreTileKind());
    map->setPreBindTile(map->getM_selectedFurnitureID());
}

// Must run after the old markers are gone and before new ones are painted; otherwise a marker
// would be saved as if it were floor.
void GameSceneDeco::saveKinds(int column, int row) {
    CIsometricMap* map = m_isometricMap;
    map->setPreTileKind(column, row);
    map->setBindPreTileKind(column, row, map->getM_selectedFurnitureID());
}

// Moves the selection by one step of a drag. Touches within the same cell end at once, so the work
// below is done once per cell entered.
void GameSceneDeco::moveObject(engine::Point, int column, int row) {
    CIsometricMap* map = m_isometricMap;
    if (!map || !map->isChangeMousePos(column, row)) return;
    // A floor tile is its own marker. Dragging item 7 from a tile of kind 3 to one of kind 4 puts
    // 3 back, saves 4 and then paints 7. Putting back comes first because the new kind takes the
    // place of the saved one.
    if (map->getM_tileClicked()) {
        map->setNewTile(map->getPreMouseX(), map->getPreMouseY(), map->getPreTileKind());
        map->setMouseTilePos(column, row);
        map->setPreTileKind(column, row);
        map->setNewTile(column, row, int(m_itemObjectNum));
        deleteAndDrawShopTiles();
        return;
    }
    const int id = map->getM_selectedFurnitureID();
    // Leaves before anything has changed, so the piece, its marker and the remembered cell all
    // stay where they were.
    if (map->isSameFurnitureExgist(column, row, id)) return;
    const int direction = int(map->getM_selectedFurnitureDirection());
    restoreSavedKinds();
    // Only a piece that stood on the last cell is entered there again; one that was refused there
    // has no place on the map to return to.
    if (map->getM_furnitureSetState())
        map->setNewFurnitureByObjectID(map->getPreMouseX(), map->getPreMouseY(), id, direction);
    // A two-tile piece that moves by one may enter a cell it already covered. The restore above
    // has taken the marker off that cell, so its real floor is what gets saved.
    saveKinds(column, row);
    // Shared by both refusals below. It paints the refusing marker and shifts the picture by hand,
    // since the redraw will not draw a piece that stands nowhere. Outside the shop area nothing is
    // painted, but the piece still counts as not set.
    auto refuse = [&] {
        if (map->isShopTileArea(column, row)) {
            paintMarker(column, row, CIsometricMap::kMarkerTile);
            setFurnitureSpritePosition(unsigned(column), unsigned(row));
            deleteAndDrawShopTiles();
        }
        map->setM_furnitureSetState(false);
    };
    // This only asks whether the place is free. The call in the next branch does the placing and
    // can still fail, which is why both lead to a refusal.
    if (!map->isFurnitureSet(column, row, id, map->getFurnitureSize(id))) {
        refuse();
        removeFurnituresToDelete();
    } else if (!map->setNewFurnitureByObjectID(column, row, id, direction)) {
        refuse();
    } else {
        if (map->isShopTileArea(column, row) || map->isRealShopWall(column, row)) {
            map->setSelectFurniture(id, m_itemClass == PlaceClass::Mannequin);
            if (CFurnitureMng::sharedMng()->getFurnitureKind(id) == FurnitureKind::Mannequin)
                if (CMannequin* mannequin = map->getMannequin(unsigned(id))) mannequin->updateMannequin();
            paintMarker(column, row, CIsometricMap::kMovingMarkerTile);
            deleteAndDrawShopTiles();
            // The piece itself is now drawn on the map, so the picture that followed the finger is
            // no longer needed.
            removeDragItem();
            removeFurnituresToDelete();
        }
        map->setM_furnitureSetState(true);
        // buildLayoutBatch sends this flag as the last element of its batch.
        m_isFurnitureMovedOrSpin = true;
    }
    // The remembered cell moves on only now, for accepted and refused steps alike, because the
    // restore and the picture's offset above are both reckoned from the old one.
    map->setMouseTilePos(column, row);
    // The redraw draws only what stands on a tile, and the refused piece stands on none: its picture is put back
    // where it hangs, so that it goes on following the finger.
    engine::Sprite* picture = CFurnitureMng::sharedMng()->getFurnitureBitmap(id);
    // Parent, order and position are read before the redraw, which may detach the picture. The
    // references keep both nodes alive through it, and only a refused piece is held for hanging
    // back.
    const engine::RefPtr<engine::Node> layer(picture ? picture->getParent() : nullptr);
    const engine::RefPtr<engine::Sprite> hanging(map->getM_furnitureSetState() ? nullptr : picture);
    const int zOrder = picture ? picture->getZOrder() : 0;
    const engine::Point hangsAt = picture ? picture->getPosition() : engine::Point{};
    deleteAndDrawShopFruniture();
    // A picture that kept its parent through the redraw needs nothing; adding it a second time
    // would be an error.
    if (hanging && layer && !hanging->getParent()) {
        layer->addChild(hanging.get(), zOrder);
        hanging->setPosition(hangsAt);
    }
}

// Shifts the picture by the step from the remembered cell to the new one, so it must be called
// before setMouseTilePos.
void GameSceneDeco::setFurnitureSpritePosition(unsigned column, unsigned row) {
    CIsometricMap* map = m_isometricMap;
    // The casts to int matter: a step left or up gives a negative difference, which unsigned
    // values could not hold.
    const int dX = int(column) - map->getPreMouseX();
    const int dY = int(row) - map->getPreMouseY();
    float x = 0;
    // One column sideways in the same row is a whole tile, 44 points.
    if (std::abs(dX) == 1 && dY == 0) {
        x = float(dX) * kTileWidth;
    } else if (dX == 0 && std::abs(dY) == 2) {
        // Two rows on, the sideways shifts of the rows cancel out, so the column lies straight
        // above or below.
        x = 0;
    } else if (map->getPreMouseY() % 2 == 0) {
        // Odd rows sit half a tile to the right of even ones. From (5, 8) to (5, 9) the previous
        // row is even and dX is 0, so x is +22 and y is -11.
        x = dX == -1 ? -kHalfTileWidth : dX == 0 ? kHalfTileWidth : 0;
    } else {
        // The mirror case, leaving an odd row. From (5, 9) to (5, 10) x is -22 and y is -11;
        // together with the step before, that makes the 0 and -22 of a two-row step.
        x = dX == 0 ? -kHalfTileWidth : dX == 1 ? kHalfTileWidth : 0;
    }
    // Rows count downwards while y grows upwards, hence the minus sign.
    const float y = -float(dY) * kHalfTileHeight;
    if (engine::Sprite* picture = CFurnitureMng::sharedMng()->getFurnitureBitmap(map->getM_selectedFurnitureID()))
        picture->setPosition(picture->getPosition() + engine::Point{x, y});
}

// Turns the picked item into a piece or floor tile on the map, selects it and puts the ring round
// it. A refused cell leaves m_isPlaceable set, so the next cell can be tried; success clears it,
// so one drag cannot lay a second copy.
void GameSceneDeco::generateObject(engine::Point point, int column, int row, bool force) {
    CIsometricMap* map = m_isometricMap;
    if (!map) return;
    // With force set, the cell that is already remembered can be tried as well.
    if (!map->isChangeMousePos(column, row) && !force) return;
    if (!m_isPlaceable) return;
    CFurnitureMng* manager = CFurnitureMng::sharedMng();
    // These three classes hand their class number to the new object, the others hand over 0.
    const bool functional = m_itemClass == PlaceClass::ShowWindow || m_itemClass == PlaceClass::Mannequin ||
                            m_itemClass == PlaceClass::SewingMachine;
    if (functional || m_itemClass == PlaceClass::Object || m_itemClass == PlaceClass::WallItem) {
        // Creates the object in the manager only; it gets its place on the map further down. Each
        // failure after this has to take it out again.
        const int id = map->setNewFurnitureByTypeInMemory(column, row, int(m_itemObjectNum), 0, int(m_itemSize),
                                                          functional ? int(m_itemClass) : 0, false);
        // Remembered before the checks, so a refused cell is not tried again until the finger
        // enters another one.
        map->setMouseTilePos(column, row);
        map->setM_selectedFurnitureDirection(0);
        // Removes from the end of the manager's list, so nothing else may be added between
        // creating the object and this call. An id of 0 means there is nothing to take back.
        auto dropNew = [&] {
            if (id != 0) manager->removeLastFurnitureObject(int(map->getM_selectedFurnitureSize()));
        };
        if (!map->isFurnitureSet(column, row, id, int(m_itemSize))) {
            dropNew();
            return;
        }
        // From here the item counts as not yet bought. createCircleCursor reads this through
        // isBeforeBuyItem, so it must be set before the ring is made.
        m_idxBuyingItem = id;
        const bool ok = map->setNewFurnitureOnlyPosSet(column, row, id, 0, int(m_itemSize), false);
        map->setM_selectedFurnitureTileX(unsigned(column));
        map->setM_selectedFurnitureTileY(unsigned(row));
        // The first tile is the piece's origin; relocateSelectedFurniture takes 0, 0 for "no
        // origin" and does nothing then.
        map->setM_firstFurnitureTileX(unsigned(column));
        map->setM_firstFurnitureTileY(unsigned(row));
        if (!functional) map->setM_firstFurnitureDirection(map->getM_selectedFurnitureDirection());
        map->setMouseTilePos(column, row);
        if (!ok) {
            // Nothing of the new item may stay behind in the manager.
            dropNew();
            m_idxBuyingItem = kNoBuyingItem;
            deleteAndDrawShopTiles();
            return;
        }
        map->setM_isFurnitureclicked(true);
        map->setSelectFurniture(id, m_itemClass == PlaceClass::Mannequin);
        saveKinds(column, row);
        paintMarker(column, row, CIsometricMap::kMovingMarkerTile);
        m_isPlaceable = false;
        m_isItemDragging = false;
        removeDragItem();
        deleteAndDrawShopFruniture();
        // The ring is made from the selected id, so the selection has to be complete by now.
        createCircleCursor();
        // Hands the running touch to the new ring. isMovableShopTile demands a touched ring, so
        // without this the same drag could not go on moving the piece.
        if (m_circleCursor) m_circleCursor->isTouchBeganInCircle(point);
        deleteAndDrawShopTiles();
        PivSoundManager::sharedData()->PlaySoundEffec(kPutSound);
        return;
    }
    // A floor tile gets no object in the manager: the map cell is overwritten and its former kind
    // is kept for putting back.
    if (m_itemClass == PlaceClass::FloorTile) {
        map->setMouseTilePos(column, row);
        map->setPreTileKind(column, row);
        map->setNewTile(column, row, int(m_itemObjectNum));
        // Must precede createCircleCursor, which chooses the floor ring by this flag.
        map->setM_tileClicked(true);
        m_isPlaceable = false;
        deleteAndDrawShopTiles();
        removeDragItem();
        createCircleCursor();
        if (m_circleCursor) m_circleCursor->isTouchBeganInCircle(point);
        PivSoundManager::sharedData()->PlaySoundEffec(kPutSound);
    }
}

// Lays a freshly taken item on the nearest tile that accepts it, without a drag. It does nothing
// if a ring is already up, as that means a selection exists.
void GameSceneDeco::placeTakenPieceInView() {
    CIsometricMap* map = m_isometricMap;
    if (!map || !m_isItemDragging || !m_isPlaceable || m_circleCursor) return;
    // Doors, windows, wall pieces and show windows belong on a wall, which the player chooses by dragging.
    if (m_itemClass != PlaceClass::Object && m_itemClass != PlaceClass::SewingMachine) return;
    // The item class alone does not tell: an item of the Object class can still belong to one of
    // these wall categories.
    const int category = CFurnitureData::getListKind(int(m_itemObjectNum));
    if (category == CatalogueKind::Door || category == CatalogueKind::Window || category == CatalogueKind::Wall) return;
    engine::Array* tiles = map->getM_arrayTiles();
    if (!tiles) return;
    struct Candidate {
        bool hidden;  // behind a piece or against a wall
        float distance;
        engine::Point at;
        int column, row;
    };
    std::vector<Candidate> candidates;
    // Below the middle, so that the ring's upper button stays clear of a guide's text along the top.
    const engine::Point centre = PivUtility::getPointCenterOfWindow() - engine::Point{0, kRingBelowMiddle};
    for (engine::Object* object : *tiles) {
        auto* tile = dynamic_cast<PivSpriteMap*>(object);
        const int column = tile ? int(tile->getM_tileX()) : 0, row = tile ? int(tile->getM_tileY()) : 0;
        // Skips entries that are not map sprites and tiles outside the shop.
        if (!tile || !map->isShopArea(column, row)) continue;
        const engine::Point at = map->GetRealPositionWithMapObject(tile);
        candidates.push_back({!map->isOpenTile(column, row), PivMath::getDistance(centre, at), at, column, row});
    }
    // Every open tile comes before every hidden one, whatever the distance: an open tile 120
    // points away is tried before a hidden one at 30. Equal distances keep the map's own order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.hidden != b.hidden ? b.hidden : a.distance < b.distance;
    });
    for (const Candidate& c : candidates) {
        // Forced, because a candidate may be the very cell that is remembered. A refusal leaves no
        // ring, and the loop goes on to the next tile.
        generateObject(c.at, c.column, c.row, true);
        if (!m_circleCursor) continue;
        m_circleCursor->setM_isTouchedInCircle(false);  // placed by the game, not by a finger
        return;
    }
}

// Puts the selected piece back on its stored tile and in its stored direction. It leaves no marker
// painted.
void GameSceneDeco::relocateSelectedFurniture() {
    CIsometricMap* map = m_isometricMap;
    if (!map || (map->getM_firstFurnitureTileX() == 0 && map->getM_firstFurnitureTileY() == 0)) return;
    const int id = map->getM_selectedFurnitureID();
    const int column = int(map->getM_selectedFurnitureTileX()), row = int(map->getM_selectedFurnitureTileY());
    map->setNewFurnitureByObjectID(column, row, id, int(map->getM_selectedFurnitureDirection()));
    deleteAndDrawShopFruniture();
    // Clears the marker at the last cell of the drag, so it has to come before the remembered cell
    // is set to the piece's own tile.
    restoreSavedKinds();
    deleteAndDrawShopTiles();
    map->setMouseTilePos(column, row);
    saveKinds(column, row);
    // The piece stands again, so the next moveObject will enter it at this cell before moving it
    // on.
    map->setM_furnitureSetState(true);
}

// Ends the handling of the selection but keeps its id, size and tile;
// resetSelectedFurnitureComplete clears those as well.
void GameSceneDeco::resetSelectedFurniture() {
    CIsometricMap* map = m_isometricMap;
    if (!map) return;
    map->setM_isFurnitureclicked(false);
    map->setM_furnitureSetState(true);
    // A floor tile has painted no marker, and while an item still hangs on the finger there is
    // none to remove either.
    if (m_itemClass != PlaceClass::FloorTile && !m_dragItem) {
        // Only a marker is ever written over: a saved kind can be stale once a floor tile was bought.
        const int x = map->getPreMouseX(), y = map->getPreMouseY();
        if (isMarker(map->getTileKind(x, y))) map->setNewTile(x, y, map->getPreTileKind());
        const int id = map->getM_selectedFurnitureID();
        if (Furniture* piece = CFurnitureMng::sharedMng()->getFurniture(id)) {
            const unsigned d = map->getM_selectedFurnitureDirection();
            const bool firstPair = d == 0 || d == 3;
            const MapCell partner = piece->isMainFurniture() ? (firstPair ? upRightOf(x, y) : upLeftOf(x, y))
                                                             : (firstPair ? downLeftOf(x, y) : downRightOf(x, y));
            // The other half follows the same rule: for a two-tile piece its cell is written back
            // only while it still shows a marker.
            if (map->getM_selectedFurnitureSize() < 2 || isMarker(map->getTileKind(partner.x, partner.y)))
                map->setPreBindTile(id);
        }
        deleteAndDrawShopTiles();
    }
    m_pointTouchBegan = {0, 0};
    m_gapTileAndTouchBegan = {0, 0};
}

void GameSceneDeco::resetSelectedFurnitureComplete() {
    // Comes first because it needs the selected id, size and direction to find the cells to put
    // back; those are cleared only afterwards.
    resetSelectedFurniture();
    CIsometricMap* map = m_isometricMap;
    if (!map) return;
    map->setM_tileClicked(false);
    map->setM_selectedFurnitureID(0);
    map->setM_selectedFurnitureTileX(0);
    map->setM_selectedFurnitureTileY(0);
    // The neutral size is 1, a single tile, not 0.
    map->setM_selectedFurnitureSize(1);
    map->setM_isFurnitureSelected(false);
    resetFirstFurnitureInfo();
    map->setM_isPreWallExist(false);
}

void GameSceneDeco::resetFirstFurnitureInfo() {
    if (!m_isometricMap) return;
    m_isometricMap->setM_firstFurnitureTileX(0);
    m_isometricMap->setM_firstFurnitureTileY(0);
    m_isometricMap->setM_firstFurnitureDirection(0);
}

// Lists, as decimal strings, all the ids that go together with this one: the other half of a
// two-tile piece, and the desk and chair of a sewing machine. The id itself is listed even if the
// manager does not know it.
void GameSceneDeco::addDeleteObject(unsigned id) {
    m_arrDeleteObject->addObject(engine::String::format("%d", int(id)));
    CFurnitureMng* manager = CFurnitureMng::sharedMng();
    Furniture* piece = manager->getFurniture(int(id));
    if (!piece) return;
    if (piece->getSize() >= 2) {
        // Each half knows the other by a different field, so the one to ask depends on which half
        // was given.
        const unsigned other = piece->isMainFurniture() ? piece->getSubFurniture2() : piece->getMainFurniture();
        m_arrDeleteObject->addObject(engine::String::format("%d", int(other)));
    }
    if (piece->getKind() != FurnitureKind::SewingMachine) return;
    const int x = int(piece->getM_tileX()), y = int(piece->getM_tileY());
    // The desk stands on the machine's tile, the chair down and to the right of it.
    const MapCell chairCell = downRightOf(x, y);
    if (engine::Array* pieces = manager->getM_furnitureObjectIDList()) {
        for (engine::Object* object : *pieces) {
            auto* part = dynamic_cast<Furniture*>(object);
            if (!part) continue;
            const int px = int(part->getM_tileX()), py = int(part->getM_tileY());
            // Desk and chair are found by kind and cell, so this must run while the set still
            // stands in its place.
            const bool desk = part->getKind() == FurnitureKind::SewingDesk && px == x && py == y;
            const bool chair = part->getKind() == FurnitureKind::SewingChair && px == chairCell.x && py == chairCell.y;
            if (desk || chair) m_arrDeleteObject->addObject(engine::String::format("%d", part->getM_objectID()));
        }
    }
}

// Works on m_arrFurnituresToDelete, which is not the m_arrDeleteObject that addDeleteObject fills.
// Ids without a piece are skipped, and the list is emptied at the end; without a map it is kept.
void GameSceneDeco::removeFurnituresToDelete() {
    if (!m_isometricMap) return;
    CFurnitureMng* manager = CFurnitureMng::sharedMng();
    for (engine::Object* object : *m_arrFurnituresToDelete) {
        auto* text = dynamic_cast<engine::String*>(object);
        if (!text) continue;
        if (Furniture* piece = manager->getFurniture(text->intValue()))
            m_isometricMap->removeFurnitureProcessing(piece, false);
    }
    m_arrFurnituresToDelete->removeAllObjects();
}

bool GameSceneDeco::isDoorExist(engine::Array* records) {
    if (!records) return false;
    for (engine::Object* object : *records) {
        auto* record = dynamic_cast<engine::Array*>(object);
        // Element 3 of a furniture record is the kind. Records that are too short or of another
        // type must not count as a door.
        auto* kind = record ? record->at<engine::String>(3) : nullptr;
        if (kind && kind->intValue() == FurnitureKind::Door) return true;
    }
    return false;
}

namespace {

bool inFreeList(CIsometricMap* map, int type, unsigned id) {
    engine::Array* list = map ? map->targets(type) : nullptr;
    // A missing map or list gives "not free", so both callers below then report the id as
    // targeted.
    if (!list) return false;
    for (engine::Object* object : *list) {
        auto* text = dynamic_cast<engine::String*>(object);
        if (text && unsigned(text->intValue()) == id) return true;
    }
    return false;
}

}  // namespace

bool GameSceneDeco::isMannequinTargeted(unsigned id) {
    // Id 0 stands for no mannequin and counts as taken, so it is never offered as a target. The
    // sewing check below has no such rule.
    if (id == 0) return true;
    return !inFreeList(m_isometricMap, ItemType::Mannequin, id);
}

bool GameSceneDeco::isSewingTargeted(unsigned id) {
    return !inFreeList(m_isometricMap, ItemType::Sewing, id);
}

void GameSceneDeco::deleteAndDrawShopTiles() {
    if (m_isometricMap) m_isometricMap->reloadShopTiles();
}

void GameSceneDeco::deleteAndDrawShopFruniture() {
    if (!m_isometricMap) return;
    // The old pictures go before the new ones are drawn; otherwise each piece would hang there
    // twice.
    m_isometricMap->deleteShopFurnitures();
    m_isometricMap->drawShopFurniture();
}
