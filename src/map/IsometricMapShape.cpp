// The shop's shape by level: its floor and wall cells, the floor an extension adds, the trim and "expand" signs
// around it, and the door, wall panels and windows on its walls.
#include <cmath>
#include <string>

#include "app/PivGameData.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "map/CFurnitureData.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/Furniture.h"
#include "shopscene/GameScene.h"

namespace {

constexpr int kBaseSide = 5;            // the side of a level 0 shop; each level adds one
constexpr int kTopRow = 26;             // the row of the shop's top corner
constexpr int kWallRow = 25;            // the walls' first row
constexpr MapCell kWallCorner{10, 24};  // where the two walls meet
// The largest side that still shows the "expand" signs, in the first mall and in the others.
constexpr int kLastExpandableSideFirstMall = 11;
// In levels, a side of 17 is level 12, and the first mall's 11 is level 6. From the next level on,
// ShopEdgeWithLevle leaves the signs out.
constexpr int kLastExpandableSide = 17;
// Where the door is cut into its wall picture, in pixels.
constexpr int kDoorCutLeft = 44;
// The door's picture is aligned with the bottom of the wall's and then lowered by this much, so
// its last 23 rows fall below the wall and cut nothing. A door 100 high on a wall 150 high starts
// at wall row 73.
constexpr int kDoorCutDrop = 23;

int sideOf(unsigned level) {
    return int(level) + kBaseSide;
}

// Rounds down, where a plain cast would round towards zero. Far down the left side a column can
// reach -0.5; floor makes that -1, outside the map, while a cast would fold it into column 0.
int floorHalf(float value) {
    return int(std::floor(value));
}

}  // namespace

// A step in i goes one row down and half a column left, a step in j one row down and half a column
// right. Halves round down, so (0,0) is cell 10,26, (1,0) is 9,27, (0,1) is 10,27 and (1,1) is
// 10,28. Changing the rounding would shift every other row.
MapCell CIsometricMap::diamondCell(int i, int j) {
    return {floorHalf(10.0f + float(j) / 2 - float(i) / 2), kTopRow + i + j};
}

// Gives the same cell as diamondCell(i, -1), one step outside the floor's upper left side: 9,25
// then 9,26 then 8,27. The corner where the walls meet is likewise diamondCell(-1, -1).
MapCell CIsometricMap::leftWallCell(int i) {
    return {floorHalf(9.5f - float(i) / 2), kWallRow + i};
}

// The mirror case, equal to diamondCell(-1, j): 10,25 then 11,26 then 11,27.
MapCell CIsometricMap::rightWallCell(int j) {
    return {floorHalf(10.5f + float(j) / 2), kWallRow + j};
}

// Marks the whole square of the level, not just what an extension adds: at level 0 that is 25
// floor cells and 5 cells on each wall. Flags are set and none are cleared, so marks from an
// earlier level remain. The wall corner is not marked.
void CIsometricMap::setCheckTile(unsigned level) {
    const int n = sideOf(level);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const MapCell cell = diamondCell(i, j);
            setCellFlag(m_shopTile, cell.x, cell.y, 1);
        }
    for (int i = 0; i < n; ++i) {
        const MapCell left = leftWallCell(i), right = rightWallCell(i);
        setCellFlag(m_shopWall, left.x, left.y, 1);
        setCellFlag(m_shopWall, right.x, right.y, 1);
    }
}

// Takes the new level and lays just the outermost strip of its floor, the cells where i or j is n
// - 1. Level 1 has side 6 and adds 11 cells, 36 less the 25 of level 0. Levels therefore have to
// be added one by one, or the strip in between stays without tiles.
bool CIsometricMap::ShopExtendWithLevel(unsigned level) {
    const int n = sideOf(level);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i == n - 1 || j == n - 1) setNewTile(diamondCell(i, j).x, diamondCell(i, j).y, m_floorKind);
    const std::string name = "Furniture" + std::to_string(m_wallKind);
    // Each wall grows by one panel at its outer end. These are the cells where the previous
    // level's trim has its "wallend" pieces, and the panel is written to slot 0 there.
    for (MapCell end : {leftWallCell(n - 1), rightWallCell(n - 1)}) {
        const int wall = m_furnitureMng->furnitureCreate(m_wallKind, name, FurnitureKind::WallPanel, false, 1.0f);
        if (Furniture* piece = m_furnitureMng->getFurniture(wall)) piece->setTile(unsigned(end.x), unsigned(end.y));
        setFurnitureArray(end.x, end.y, 0, wall);
    }
    return true;
}

// Takes the level whose edge is lying there, so the old one when the shop grows: its rim, at i or
// j equal to n, is the strip that ShopExtendWithLevel fills for the next level. Whatever piece is
// in slot 0 of a rim cell is removed, trim or not. The loop does not reach the wall trim or the
// "expand" signs, which lie one step further out.
void CIsometricMap::ShopEdgeRemove(unsigned level) {
    const int n = sideOf(level);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            if (i != n && j != n) continue;
            const MapCell cell = diamondCell(i, j);
            if (Furniture* piece = getFurnitureWithTileXY(cell.x, cell.y, 0)) removeFurnitureProcessing(piece, false);
        }
}

void CIsometricMap::ShopEdgeWithLevle(unsigned level) {
    const int n = sideOf(level), m = n / 2;
    // The grid test comes before the piece is created, so a trim cell off the map doesn't leave a
    // piece in the manager that no cell refers to.
    auto lay = [this](const std::string& name, MapCell cell, int slot, bool flipped) {
        if (!isInGrid(cell.x, cell.y)) return;
        const int id =
            m_furnitureMng->furnitureCreate(kTrimCatalogueNumber, name, FurnitureKind::MallBuildingTrim, flipped, 1.0f);
        if (Furniture* piece = m_furnitureMng->getFurniture(id)) piece->setTile(unsigned(cell.x), unsigned(cell.y));
        setFurnitureArray(cell.x, cell.y, slot, id);
    };
    lay("wallcenter", kWallCorner, 0, false);
    // Slot 1 leaves slot 0 of the wall cells to the wall panel. The code that swaps panels relies
    // on this order, panel first and trim behind it.
    for (int i = 0; i < n; ++i) lay("wallup", leftWallCell(i), 1, false);
    for (int j = 0; j < n; ++j) lay("wallup", rightWallCell(j), 1, true);
    // The end caps sit one step past the last panel, at what would be leftWallCell(n) and
    // rightWallCell(n).
    lay("wallend", {floorHalf(9.5f - float(n) / 2), kWallRow + n}, 0, false);
    lay("wallend", {floorHalf(10.5f + float(n) / 2), kWallRow + n}, 0, true);
    for (int j = 0; j < n; ++j) lay("shopedge", diamondCell(n, j), 0, false);
    for (int i = 0; i < n; ++i) lay("shopedge", diamondCell(i, n), 0, true);
    lay("shopedgecenter", diamondCell(n, n), 0, false);

    const int lastSide = mallType() == 0 ? kLastExpandableSideFirstMall : kLastExpandableSide;
    if (!isOwnShop() || n > lastSide) return;
    // Five signs around the middle of each open side, one step outside the edge trim. At level 0,
    // n is 5 and m is 2, so they cover j from 0 to 4 in row i = 6. The second side counts i
    // downwards so that both sets are numbered from left to right on the screen.
    for (int k = 0; k < 5; ++k) lay("expand" + std::to_string(k), diamondCell(n + 1, m - 2 + k), 0, false);
    for (int k = 0; k < 5; ++k) lay("expand_r" + std::to_string(k), diamondCell(m + 2 - k, n + 1), 0, false);
}

namespace {

// A level without a record gets the size of the first record, and a missing or empty table gives
// 0. The search doesn't stop at a match, so if two records have the same level the later one
// counts.
unsigned sizeFromTable(unsigned level, const char* key) {
    engine::Array* table = PivGameData::sharedData()->getM_shopExtendTable();
    if (!table || table->empty()) return 0;
    unsigned size = unsigned(PivUtility::valueForKeyInt(key, table->at<engine::Dictionary>(0)));
    for (const auto& item : *table) {
        auto* record = static_cast<engine::Dictionary*>(item.get());
        if (PivUtility::valueForKeyInt("ShopLevel", record) == int(level))
            size = unsigned(PivUtility::valueForKeyInt(key, record));
    }
    return size;
}

}  // namespace

unsigned CIsometricMap::ExtendMapSizeX(unsigned level) {
    return sizeFromTable(level, "X");
}

unsigned CIsometricMap::ExtendMapSizeY(unsigned level) {
    return sizeFromTable(level, "Y");
}

// The reverse lookup, from a size to its level, where X and Y must both match and the first match
// wins. An unknown size gives 0, which a caller cannot tell from level 0.
int CIsometricMap::getTempShopLevelX(int x, int y) {
    engine::Array* table = PivGameData::sharedData()->getM_shopExtendTable();
    if (!table) return 0;
    for (const auto& item : *table) {
        auto* record = static_cast<engine::Dictionary*>(item.get());
        if (PivUtility::valueForKeyInt("X", record) == x && PivUtility::valueForKeyInt("Y", record) == y)
            return PivUtility::valueForKeyInt("ShopLevel", record);
    }
    return 0;
}

// Stores the level that belongs to the size. With no matching record the stored level stays as it
// was, unlike getTempShopLevelX, which then answers 0.
void CIsometricMap::checkShopLevel(int x, int y) {
    engine::Array* table = PivGameData::sharedData()->getM_shopExtendTable();
    if (!table) return;
    for (const auto& item : *table) {
        auto* record = static_cast<engine::Dictionary*>(item.get());
        if (PivUtility::valueForKeyInt("X", record) == x && PivUtility::valueForKeyInt("Y", record) == y)
            PivGameData::sharedData()->setM_shopExtendedLevel(PivUtility::valueForKeyInt("ShopLevel", record));
    }
}

void CIsometricMap::checkCityType(unsigned) {
    PivGameData::sharedData()->setM_cityLevel(PivGameData::sharedData()->getM_cityNo());
}

// --- the door ---

void CIsometricMap::doorOpenPosReg(int x, int y) {
    m_doorOpenPosX = x;
    m_doorOpenPosY = y;
}

// Works as a toggle on the cell. If a door is already there it is taken off, objectId is not
// placed and the result is false; otherwise the door goes in if a panel stands on the up-left
// neighbour. False thus means either "removed" or "refused". The door piece must already carry its
// tile, because makeDoorWall reads the cell from the piece and not from x and y.
bool CIsometricMap::setNewFurnitureDoor(int x, int y, int objectId) {
    using namespace FurnitureKind;
    const MapCell wall = upLeftOf(x, y);
    const int length = getLengthFurnitureArray(x, y);
    for (int k = 0; k < length; ++k) {
        const int kind = kindAt(x, y, k);
        engine::log(">> kind = %d", kind);
        if (kind != Door) continue;
        // The door comes off: its wall gets a whole panel of the design it had. A wall whose opening was
        // never cut (its picture was missing) is still whole and stays.
        if (firstKind(wall.x, wall.y) == DoorWall && m_doorWallType != 0) {
            const int plain = m_furnitureMng->furnitureCreateByFurnitureType(
                m_doorWallType, CFurnitureData::getImgNum(m_doorWallType), unsigned(wall.x), unsigned(wall.y), 0, 1,
                WallPanel);
            setFurnitureArray(wall.x, wall.y, 0, plain);
        }
        // Splicing shifts the slots behind k, which makes the length read above stale. The loop
        // has to end here, and it does.
        const int door = spliceFurnitureArray(x, y, k);
        deleteObjectPos(door, x, y, ItemType::Door);
        return false;
    }
    bool wallBehind = false;
    for (int k = 0; k < getLengthFurnitureArray(wall.x, wall.y); ++k) {
        const int kind = kindAt(wall.x, wall.y, k);
        if (kind == WallPanel || kind == DoorWall) wallBehind = true;
    }
    if (!wallBehind || !isInGrid(x, y)) return false;
    pushFurnitureArray(x, y, objectId);
    // Must be set before makeDoorWall(0), where 0 stands for the door in m_doorObjectID. With the
    // old id still there, the wall would be cut for the previous door.
    m_doorObjectID = objectId;
    makeDoorWall(0);
    registerTarget(ItemType::Door, objectId);
    doorOpenPosReg(x, y);
    return true;
}

// Cuts the door's outline out of the panel in slot 0 of the cell up-left of the door, then turns
// that panel into a DoorWall. Pass 0 for the current door. If a piece or a picture is missing it
// returns before the kind changes, so the panel stays an ordinary whole one.
void CIsometricMap::makeDoorWall(int objectId) {
    engine::log("CIsometricMap::makeDoorWall() start.");
    const int doorId = objectId != 0 ? objectId : m_doorObjectID;
    if (doorId == 0 || !m_furnitureMng) return;
    Furniture* door = m_furnitureMng->getFurniture(doorId);
    if (!door) return;
    const MapCell cell = upLeftOf(int(door->getM_tileX()), int(door->getM_tileY()));
    Furniture* wall = getFurnitureWithTileXY(cell.x, cell.y, 0);
    if (!wall || !wall->getM_sprite()) return;
    // Kept before the sprite gets its cut texture; ChangeDoorWallToOriginal needs the whole one to
    // undo the cut.
    m_doorWallTexture = wall->getM_sprite()->getTexture();

    // Both pictures are read from their files, not from the sprite, so a hole cut earlier does not
    // carry over into the new picture.
    auto wallImage =
        engine::Image::createWithFile(PivUtility::getResourceFilePath("/Furniture", wall->getImageName() + ".png"));
    if (!wallImage) return;
    auto doorImage =
        engine::Image::createWithFile(PivUtility::getResourceFilePath("/Furniture", door->getImageName() + ".png"));
    if (!doorImage) {
        engine::log("imageDoor == NULL!");
        return;
    }
    // Every wall pixel under an opaque pixel of the door's picture becomes transparent.
    const int top = wallImage->height() - doorImage->height() + kDoorCutDrop;
    // Rows and columns of the wall that the door's picture does not cover are skipped. With a wall
    // 150 high and a door 100 high, top is 73, and wall row 73 is tested against door row 0.
    for (int wy = 0; wy < wallImage->height(); ++wy) {
        const int dy = wy - top;
        if (dy < 0 || dy >= doorImage->height()) continue;
        for (int wx = kDoorCutLeft; wx < wallImage->width(); ++wx) {
            const int dx = wx - kDoorCutLeft;
            if (dx >= doorImage->width()) break;
            if (doorImage->pixel(dx, dy).a != 0) wallImage->setPixel(wx, wy, {0, 0, 0, 0});
        }
    }
    engine::log("CIsometricMap::makeDoorWall() #1");
    auto texture = engine::Texture2D::createWithImage(*wallImage);
    engine::log("CIsometricMap::makeDoorWall() #2");
    if (texture) wall->getM_sprite()->setTexture(texture.get());
    // The former type has to be saved before the new one overwrites it two lines below. 0 means no
    // door wall has been made yet, and then there is nothing to save.
    if (m_doorWallType != 0) m_preDoorWallType = m_doorWallType;
    wall->changeKind(FurnitureKind::DoorWall);
    m_doorWallType = wall->getType();
    engine::log("CIsometricMap::makeDoorWall() end.");
}

// Undoes makeDoorWall for a wall piece: the sprite gets the saved whole texture and the type goes
// back one step. Just one step is remembered, so a second call in a row restores the same type
// again. The result is true even if there was nothing to restore.
bool CIsometricMap::ChangeDoorWallToOriginal(int objectId) {
    if (engine::Sprite* sprite = m_furnitureMng->getFurnitureBitmap(objectId); sprite && m_doorWallTexture)
        sprite->setTexture(m_doorWallTexture.get());
    if (m_preDoorWallType != 0) m_doorWallType = m_preDoorWallType;
    return true;
}

// Null means there is no furniture list to look through, while an empty array means the shop has
// no door. The ids are stored as text because the array holds objects, not numbers.
engine::RefPtr<engine::Array> CIsometricMap::getDoorsObjectID() {
    if (!m_furnitureMng || !m_furnitureMng->getM_furnitureObjectIDList()) {
        engine::log("reloadAllTexturesEnd1 getDoorsObjectID -> return NULL");
        return nullptr;
    }
    engine::log("reloadAllTexturesEnd1-1");
    auto doors = engine::Array::create();
    for (const auto& item : *m_furnitureMng->getM_furnitureObjectIDList()) {
        auto* piece = static_cast<Furniture*>(item.get());
        if (piece->getKind() == FurnitureKind::Door)
            doors->addObject(engine::String::create(std::to_string(piece->getM_objectID())));
    }
    return doors;
}

int CIsometricMap::getDoorCount() {
    int count = 0;
    if (m_furnitureMng && m_furnitureMng->getM_furnitureObjectIDList())
        for (const auto& item : *m_furnitureMng->getM_furnitureObjectIDList())
            if (static_cast<Furniture*>(item.get())->getKind() == FurnitureKind::Door) ++count;
    return count;
}

// Taking a door off in setNewFurnitureDoor does not reset m_doorObjectID there, so the id is
// looked up before it is used.
void CIsometricMap::doorAniStart() {
    if (m_doorObjectID != 0 && m_furnitureMng->getFurniture(m_doorObjectID)) aniStart(m_doorObjectID);
}

// --- walls and windows ---

void CIsometricMap::putBackPreWall() {
    if (!m_isPreWallExist) return;
    const int x = m_preWallTileX, y = m_preWallTileY;
    if (getLengthFurnitureArray(x, y) != 0 && firstKind(x, y) == FurnitureKind::MallBuildingTrim)
        unshiftFurnitureArray(x, y, m_preWallObjectID);
    else
        setFurnitureArray(x, y, 0, m_preWallObjectID);
}

// Tries a panel on a wall cell and keeps the one it replaces, so that the next call can restore
// it. With force the panel is also laid where no panel stood, yet the result then is still false,
// since it tells whether a panel was found and not whether one was placed.
bool CIsometricMap::setNewFurnitureWall(int x, int y, int objectId, int, int kind, bool force) {
    using namespace FurnitureKind;
    int slot = -1, replaced = -1;
    for (int k = 0; k < getLengthFurnitureArray(x, y); ++k) {
        const int found = kindAt(x, y, k);
        if (found == WallPanel || found == DoorWall) {
            slot = k;
            replaced = found;
            break;
        }
    }
    if (slot < 0) {
        putBackPreWall();
        m_isPreWallExist = false;
        if (!force) return false;
    } else {
        // Has to run before the old panel is read. When the same cell is tried twice, this swaps
        // the first trial panel for the original, and the original is what is set aside again.
        putBackPreWall();
        // The old panel waits aside until the tried one moves on.
        const int old = getElementFurnitureArray(x, y, slot);
        spliceFurnitureArray(x, y, slot);
        m_preWallObjectID = old;
        m_preWallTileX = x;
        m_preWallTileY = y;
        m_isPreWallExist = true;
        // The new panel must be in slot 0 before makeDoorWall runs, as that is where it looks for
        // the wall to cut. Laid over a door wall, the new design then gets its own opening.
        if (kind == WallPanel) {
            unshiftFurnitureArray(x, y, objectId);
            if (replaced == DoorWall) makeDoorWall(0);
        } else if (kind == DoorWall && replaced == DoorWall) {
            unshiftFurnitureArray(x, y, objectId);
            if (Furniture* piece = m_furnitureMng->getFurniture(objectId)) piece->changeKind(WallPanel);
            ChangeDoorWallToOriginal(objectId);
        }
        if (!force) return true;
    }
    // After a swap, slot 0 already holds objectId and writing it again changes nothing. On a cell
    // without a panel, trim in slot 0 is moved back instead of being overwritten.
    if (getLengthFurnitureArray(x, y) == 0 || firstKind(x, y) != MallBuildingTrim)
        setFurnitureArray(x, y, 0, objectId);
    else
        unshiftFurnitureArray(x, y, objectId);
    return slot >= 0;
}

// A toggle like the door: a window already on the cell is taken off and the result is false.
bool CIsometricMap::setNewFurnitureWindow(int x, int y, int objectId) {
    using namespace FurnitureKind;
    for (int k = 0; k < getLengthFurnitureArray(x, y); ++k)
        if (kindAt(x, y, k) == Window) {
            spliceFurnitureArray(x, y, k);
            return false;
        }
    // Columns up to the centre belong to the left wall, those beyond it to the right wall. The
    // wall cell must hold a WallPanel; a DoorWall does not count, so no window goes in over a
    // door.
    const MapCell wall = x <= kCentreColumn ? upLeftOf(x, y) : upRightOf(x, y);
    for (int k = 0; k < getLengthFurnitureArray(wall.x, wall.y); ++k)
        if (kindAt(wall.x, wall.y, k) == WallPanel) {
            if (!isInGrid(x, y)) return false;
            pushFurnitureArray(x, y, objectId);
            return true;
        }
    return false;
}
