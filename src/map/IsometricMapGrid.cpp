// The grid's queries, reachability, walking positions and the records of the layout save.
#include <cmath>
#include <string>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "characters/GCharacterManager.h"
#include "decoration/popularity/DecoPop.h"
#include "map/AStar.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/CTileMng.h"
#include "map/Furniture.h"
#include "map/IntPoint.h"
#include "shopscene/GameScene.h"

CIsometricMap* CIsometricMap::sInstance = nullptr;

namespace {

// Tile kinds below the floor designs on which a character may walk.
constexpr std::pair<int, int> kWalkableMallTiles[] = {
    {3, 4},     {8, 14},    {22, 63},   {67, 70},   {79, 89},   {103, 109},
    {114, 115}, {119, 119}, {124, 131}, {133, 133}, {140, 147},
};

// A floor design or the shop's own floor is open at once; otherwise the kind must fall in one of
// the inclusive ranges. Kind 14 passes through 8 to 14, while 15 to 21 lie between two ranges and
// are closed unless one is the floor kind.
bool isWalkableTile(int kind, int floorKind) {
    if (kind >= CIsometricMap::kFirstFloorDesign || kind == floorKind) return true;
    for (auto [low, high] : kWalkableMallTiles)
        if (kind >= low && kind <= high) return true;
    return false;
}

engine::RefPtr<engine::String> number(int value) {
    return engine::String::create(std::to_string(value));
}

}  // namespace

CIsometricMap::CIsometricMap() {
    sInstance = this;
}

CIsometricMap::~CIsometricMap() {
    // A newer map may have taken the pointer over already, and its entry must survive the older
    // map's end.
    if (sInstance == this) sInstance = nullptr;
}

CIsometricMap::Stack* CIsometricMap::stackAt(int x, int y) {
    return isInGrid(x, y) ? &m_furnitureArray[std::size_t(cellIndex(x, y))] : nullptr;
}

CIsometricMap::Stack* CIsometricMap::charactersAt(int x, int y) {
    return isInGrid(x, y) ? &m_characterArray[std::size_t(cellIndex(x, y))] : nullptr;
}

int CIsometricMap::kindAt(int x, int y, int slot) {
    // A negative id stands for an empty slot, so -1 comes back both for that and when no manager
    // is set.
    const int id = getElementFurnitureArray(x, y, slot);
    return id < 0 || !m_furnitureMng ? -1 : m_furnitureMng->getFurnitureKind(id);
}

void CIsometricMap::setCellFlag(CellInts& cells, int x, int y, int value) {
    if (isInGrid(x, y)) cells[std::size_t(cellIndex(x, y))] = value;
}

// Outside the grid the answer is 0, the same as for an unset flag, so callers need no bounds check
// of their own; setCellFlag drops such writes in turn.
int CIsometricMap::cellFlag(const CellInts& cells, int x, int y) const {
    return isInGrid(x, y) ? cells[std::size_t(cellIndex(x, y))] : 0;
}

int CIsometricMap::getTileKind(int x, int y) const {
    return cellFlag(m_tileKind, x, y);
}

bool CIsometricMap::isOwnShop() const {
    GameScene* scene = m_scene ? m_scene : PivUtility::getGameScenePtr();
    return !(scene && scene->getM_isVisiting());
}

int CIsometricMap::mallType() const {
    return PivGameData::sharedData()->getM_cityNo();
}

void CIsometricMap::SetScreenPosWithPosX(float x, float y) {
    // Stored negated: a start position of (120, 80) becomes (-120, -80), which getCellPosition can
    // simply add. getNextMapPosFromTilePos turns the sign back when it has no scene to ask.
    m_screenPos = {-x, -y};
}

void CIsometricMap::setCharacterManager(GCharacterManager* manager) {
    m_characterMng = manager;
}

bool CIsometricMap::isWalkable(int x, int y) {
    if (y <= kLastClosedRow || !isInGrid(x, y)) return false;
    const int length = getLengthFurnitureArray(x, y);
    // The tile decides only on a cell without furniture; once a piece stands there the kind of the
    // first one decides, whatever the floor.
    if (length == 0) return isWalkableTile(getTileKind(x, y), m_floorKind);
    switch (firstKind(x, y)) {
        case FurnitureKind::DoorWall:
        case FurnitureKind::Door:
        case FurnitureKind::SewingChair:
        case FurnitureKind::Plain: return true;
        case FurnitureKind::Window: return length == 1;
        default: return false;
    }
}

bool CIsometricMap::isFurnitureEmptyArea(int x, int y) {
    return getLengthFurnitureArray(x, y) == 0;
}

bool CIsometricMap::isWallTile(int x, int y) {
    const int kind = firstKind(x, y);
    return kind == FurnitureKind::DoorWall || kind == FurnitureKind::WallPanel;
}

bool CIsometricMap::isShopArea(int x, int y) {
    if (!isInGrid(x, y)) return false;
    const int kind = getTileKind(x, y);
    if (kind == m_floorKind || kind >= kFirstFloorDesign) return true;
    const int first = firstKind(x, y);
    return first == FurnitureKind::WallPanel || first == FurnitureKind::ShowWindowWall ||
           first == FurnitureKind::DoorWall;
}

bool CIsometricMap::isRealShopTile(int x, int y) {
    return cellFlag(m_shopTile, x, y) == 1;
}

bool CIsometricMap::isRealShopWall(int x, int y) {
    return cellFlag(m_shopWall, x, y) == 1;
}

bool CIsometricMap::isRealShopTile2(int x, int y) {
    return isRealShopTile(x, y) && getLengthFurnitureArray(x, y) == 0 && getLengthCharacterArray(x, y) == 0;
}

bool CIsometricMap::isOpenTile(int x, int y) {
    const MapCell left = upLeftOf(x, y), right = upRightOf(x, y);
    // The four cells behind must all lie in the grid and carry no wall. In front the rule is
    // looser: cells outside the grid are passed over, and only furniture there counts against the
    // tile, not characters.
    for (const MapCell behind : {left, right, upLeftOf(left.x, left.y), upRightOf(right.x, right.y)})
        if (!isInGrid(behind.x, behind.y) || isWallTile(behind.x, behind.y)) return false;
    // Two rows of cells in front: the pictures of tall pieces, and of a machine with its desk, reach that far up.
    const MapCell frontLeft = downLeftOf(x, y), frontRight = downRightOf(x, y);
    const MapCell front[] = {frontLeft,
                             frontRight,
                             {x, y + 2},
                             downLeftOf(frontLeft.x, frontLeft.y),
                             downRightOf(frontRight.x, frontRight.y),
                             downLeftOf(x, y + 2),
                             downRightOf(x, y + 2),
                             {x, y + 4}};
    for (const MapCell cell : front)
        if (isInGrid(cell.x, cell.y) && !isFurnitureEmptyArea(cell.x, cell.y)) return false;
    return true;
}

int CIsometricMap::getAllShopTileNum() {
    int count = 0;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const int kind = getTileKind(x, y);
            // Kind 200 counts, and kind 199 only if it is the shop's floor kind. The whole grid is
            // walked on each call, so the count follows the present tiles.
            if (isShopTileArea(x, y) && !isWallTile(x, y) && (kind == m_floorKind || kind > 199)) ++count;
        }
    return count;
}

void CIsometricMap::initBasicUsershop() {
    m_floorKind = kFloorKind;
    m_wallKind = kWallKind;
}

void CIsometricMap::initDataStruct() {
    engine::log("%s start", "void CIsometricMap::initDataStruct()");
    for (auto* list :
         {&m_doorTargets, &m_mannequinTargets, &m_dressRoomTargets, &m_sewingTargets, &m_hangerTargets, &m_etcTargets})
        if (*list) (*list)->removeAllObjects();
    engine::log("%s end", "void CIsometricMap::initDataStruct()");
}

// --- reachability ---

bool CIsometricMap::checkAccessableTile(int startX, int startY, int goalX, int goalY) {
    if (!isInGrid(goalX, goalY) || !isInGrid(startX, startY)) return false;
    // A goal refused once is answered here without a search, whatever the start, until
    // initAccessableTile clears the marks. After a change of layout they must be cleared, or an
    // opened way stays refused. Only refusals are kept: a reachable goal is searched anew on each
    // call.
    if (cellFlag(m_accessDenyTile, goalX, goalY) == 1) return false;
    auto finder = engine::make<AStar>();
    auto start = IntPoint::create(startX, startY);
    auto goal = IntPoint::create(goalX, goalY);
    finder->init(this, start.get(), goal.get());
    if (finder->getSolve()) return true;
    setCellFlag(m_accessDenyTile, goalX, goalY, 1);
    return false;
}

void CIsometricMap::initAccessableTile() {
    m_accessDenyTile.fill(0);
}

// Works out for each hanger which of its two standing spots can be reached, from the door or from
// the given start. It searches directly instead of through checkAccessableTile, so it neither
// reads nor leaves marks in m_accessDenyTile.
void CIsometricMap::checkAccessDenyHanger(bool useStart, engine::Point start) {
    if (!m_hangerTargets || !m_furnitureMng) return;
    const int sx = useStart ? int(start.x) : m_doorOpenPosX;
    const int sy = useStart ? int(start.y) : m_doorOpenPosY;
    auto reachable = [&](MapCell spot) {
        if (getLengthFurnitureArray(spot.x, spot.y) != 0 || !isInGrid(spot.x, spot.y) || !isInGrid(sx, sy))
            return false;
        auto finder = engine::make<AStar>();
        auto from = IntPoint::create(sx, sy);
        auto to = IntPoint::create(spot.x, spot.y);
        finder->init(this, from.get(), to.get());
        return bool(finder->getSolve());
    };
    for (const auto& entry : *m_hangerTargets) {
        Furniture* hanger = m_furnitureMng->getFurniture(static_cast<engine::String*>(entry.get())->intValue());
        if (!hanger) continue;
        // Both flags go back to true first, so a spot blocked in an earlier pass opens again once
        // the way is free.
        hanger->setTwoEmptySpace(true);
        hanger->setOneEmptySpace(true);
        const int x = int(hanger->getM_tileX()), y = int(hanger->getM_tileY());
        const bool facesLeft = hanger->getDirection() == 0 || hanger->getDirection() == 2;
        // For directions 0 and 2 the spots are up-left and down-right, otherwise up-right and
        // down-left. The upper one belongs to the second flag, the lower one to the first.
        if (!reachable(facesLeft ? upLeftOf(x, y) : upRightOf(x, y))) hanger->setTwoEmptySpace(false);
        if (!reachable(facesLeft ? downRightOf(x, y) : downLeftOf(x, y))) hanger->setOneEmptySpace(false);
    }
}

// --- positions ---

engine::RefPtr<IntPoint> CIsometricMap::getNextMapPosFromTilePos(IntPoint* cell) {
    GameScene* scene = m_scene ? m_scene : PivUtility::getGameScenePtr();
    const float sx = scene ? scene->getM_ScreenStartPosX() : -m_screenPos.x;
    const float sy = scene ? scene->getM_ScreenStartPosY() : -m_screenPos.y;
    const bool retina = PivUtility::isRetinaDisplay();
    const int x0 = int(-sx), y0 = int(-sy);
    const float a = retina ? 25 : 50;
    // With no scroll, tiles of 100 by 50, a window 320 high and no retina display, cell (3, 4)
    // gives x1 = 300 + 50 - 50 - 2 = 298 and y1 = 25 + 100 = 125. Less 43 and 6 that is (255,
    // 119), and the flip of y makes it (255, 201). An odd row adds the tile width in place of the
    // height.
    const int x1 = int(float(x0) + float(cell->x) * m_tileWidth + ((cell->y & 1) ? m_tileWidth : m_tileHeight) - a - 2);
    const int y1 = int(float(y0) + m_tileHeight / 2 + float(cell->y) * m_tileHeight / 2);
    const int x2 = x1 - (retina ? 19 : 43);
    const int y2 = y1 - (retina ? 4 : 6);
    const int y3 = int(m_winSize.height - float(y2));
    return IntPoint::create(x2, y3);
}

engine::Point CIsometricMap::getCellPosition(int x, int y) const {
    float px = float(x) * m_tileWidth + m_screenPos.x;
    // Odd rows sit half a tile to the right, which equals the tile height while tiles are twice as
    // wide as high. With tiles of 100 by 50, no scroll and a window 320 high, cell (3, 5) lies at
    // (350, 195).
    if (y & 1) px += m_tileHeight;
    const float py = m_winSize.height - (float(y) * m_tileHeight * 0.5f + m_screenPos.y);
    return {px, py};
}

// --- decoration-mode pointer tracking ---

void CIsometricMap::setMouseTilePos(int x, int y) {
    m_preMouseX = x;
    m_preMouseY = y;
}

bool CIsometricMap::isChangeMousePos(int x, int y) {
    return x != m_preMouseX || y != m_preMouseY;
}

bool CIsometricMap::isFurnitureMoved() {
    return m_preMouseX != m_firstFurnitureTileX || m_preMouseY != m_firstFurnitureTileY;
}

void CIsometricMap::setPreBindTile(int objectId) {
    if (objectId == 0 || objectId == 7) return;
    // Folded before the test for the pair below, and stored even when a one-tile piece then
    // returns.
    m_selectedFurnitureDirection = foldDirection(m_selectedFurnitureDirection);
    if (m_selectedFurnitureSize < 2 || !m_furnitureMng) return;
    const Furniture* piece = m_furnitureMng->getFurniture(objectId);
    if (!piece) return;
    const int x = m_preMouseX, y = m_preMouseY, d = m_selectedFurnitureDirection;
    // The pointer's tile holds the part with the given id. From a main part with direction 0 or 3
    // the other half is up-right, otherwise up-left; from a second part the step runs the opposite
    // way, down-left or down-right.
    const bool firstPair = d == 0 || d == 3;
    MapCell other;
    if (piece->isMainFurniture())
        other = firstPair ? upRightOf(x, y) : upLeftOf(x, y);
    else
        other = firstPair ? downLeftOf(x, y) : downRightOf(x, y);
    setNewTile(other.x, other.y, m_bindPreTileKind);
}

// --- saving and repairing the layout ---

void CIsometricMap::SerchAllShopTile(engine::Array* out) {
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            // A reference, so the repairs below change the map itself and not just the records.
            // They come before isShopArea, which reads the same tile kind.
            int& kind = m_tileKind[std::size_t(cellIndex(x, y))];
            if ((kind == kMarkerTile || kind == kMovingMarkerTile) && !isWallTile(x, y)) kind = m_floorKind;
            if (isRealShopTile(x, y) && kind < kFirstFloorDesign && kind != m_floorKind) kind = m_floorKind;
            if (isShopArea(x, y) && !isWallTile(x, y)) {
                auto record = engine::Array::create();
                record->addObject(number(x));
                record->addObject(number(y));
                record->addObject(number(kind));
                out->addObject(record);
            }
        }
}

void CIsometricMap::patchShopTile() {
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            int& kind = m_tileKind[std::size_t(cellIndex(x, y))];
            if (isRealShopTile(x, y) && kind < kFirstFloorDesign && kind != m_floorKind) kind = m_floorKind;
        }
}

void CIsometricMap::SearchAllShopFurniture(engine::Array* out) {
    using namespace FurnitureKind;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            if (!isRealShopTile(x, y) && !isRealShopWall(x, y)) continue;
            const int first = firstKind(x, y);
            // A wall cell carrying the door or standing behind a show window is saved as the plain wall it
            // replaced. The show window records that wall; it stands on the floor cell in front (DR on the
            // left side, DL on the right).
            int savedWall = -1;
            if (first == DoorWall) {
                savedWall = m_doorWallType;
            } else if (first == ShowWindowWall) {
                // The wall's own record is the fallback when no show window is found on the cell
                // in front.
                savedWall = int(getFurnitureWithTileXY(x, y, 0)->getOriginalWall());
                const MapCell front = x <= kCentreColumn ? downRightOf(x, y) : downLeftOf(x, y);
                for (int k = 0; k < getLengthFurnitureArray(front.x, front.y); ++k)
                    if (Furniture* window = getFurnitureWithTileXY(front.x, front.y, k);
                        window && window->getKind() == ShowWindow) {
                        savedWall = int(window->getOriginalWall());
                        break;
                    }
            }
            const int length = getLengthFurnitureArray(x, y);
            for (int k = 0; k < length; ++k) {
                Furniture* piece = getFurnitureWithTileXY(x, y, k);
                // A two-tile piece gives one record, at the cell of its main part.
                if (!piece || !piece->isMainFurniture()) continue;
                const int kind = piece->getKind();
                switch (kind) {
                    case Ordinary:
                    case WallPanel:
                    case Window:
                    case Door:
                    case ShowWindow:
                    case Mannequin:
                    case ShowWindowWall:
                    case SewingMachine:
                    case FittingRoom:
                    case Hanger:
                    case DoorWall:
                    case Etc:
                    case Plain: break;
                    // Show-window roofs, sewing desks and chairs, OnTile pieces and mall buildings
                    // end here without a record.
                    default: continue;
                }
                int type = piece->getType(), savedKind = kind;
                // Only type and kind are replaced. With m_doorWallType at 1203 a door panel of
                // kind 16 is saved as type 1203, kind 2, keeping its own size and direction.
                if (savedWall >= 0) {
                    type = savedWall;
                    savedKind = WallPanel;
                }
                if (type == kTrimCatalogueNumber) continue;
                auto record = engine::Array::create();
                // k is the place in the cell's stack, not a count of records: if slot 0 is left
                // out, the piece after it still carries 1.
                for (int value : {x, y, type, savedKind, piece->getSize(), k, piece->getDirection()})
                    record->addObject(number(value));
                out->addObject(record);
            }
        }
}

void CIsometricMap::PatchShopFurniture() {
    engine::log(">> PatchShopFurniture() start");
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            // A wall panel that comes first on a floor cell is shifted out, and a wall cell left
            // empty gets the plain wall, with direction 1 right of the centre column and 0
            // elsewhere. A wall cell with any piece on it is left alone.
            if (isRealShopTile(x, y) && firstKind(x, y) == FurnitureKind::WallPanel)
                shiftFurnitureArray(x, y);
            else if (isRealShopWall(x, y) && getLengthFurnitureArray(x, y) == 0)
                setNewFurnitureByType(x, y, m_wallKind, x > kCentreColumn ? 1 : 0, 1, FurnitureKind::WallPanel, true,
                                      false);
        }
    engine::log(">> PatchShopFurniture() end");
}

engine::RefPtr<engine::Array> CIsometricMap::searchAllShopDecoFurniture() {
    using namespace FurnitureKind;
    auto found = engine::Array::create();
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            if (!isRealShopTile(x, y) && !isRealShopWall(x, y)) continue;
            for (int k = 0; k < getLengthFurnitureArray(x, y); ++k) {
                Furniture* piece = getFurnitureWithTileXY(x, y, k);
                if (!piece || !piece->isMainFurniture()) continue;
                const int kind = piece->getKind();
                // Walls, hangers and sewing equipment are left out, while doors, windows, show
                // windows, mannequins and fitting rooms stay in.
                if (kind == WallPanel || kind == ShowWindowWall || kind == SewingMachine || kind == SewingDesk ||
                    kind == SewingChair || kind == Hanger || kind == DoorWall)
                    continue;
                found->addObject(engine::RefPtr<engine::Object>(piece));
            }
        }
    return found;
}

engine::RefPtr<engine::Array> CIsometricMap::searchAllShopDecoFurnitureObjectNum() {
    auto numbers = engine::Array::create();
    GameScene* scene = m_scene ? m_scene : PivUtility::getGameScenePtr();
    DecoPop* counter = scene ? scene->getM_decoPop() : nullptr;
    DecoPopPoint* point = counter ? counter->getM_decoPopPoint() : nullptr;
    // Without a scene or a popularity count the caller gets an empty array, not null.
    if (!point) return numbers;
    // Has to run before the loop, which reads the m_isAccessible flags it sets.
    point->setFurnitureAccessibleFlag();
    if (engine::Array* pieces = point->getAllDecoFurnitures())
        for (const auto& item : *pieces) {
            auto* piece = dynamic_cast<Furniture*>(item.get());
            // Pieces that stand off the shop's floor cells drop out here. Two reachable pieces of
            // one type put its number in twice.
            if (piece && piece->m_isAccessible && isRealShopTile(int(piece->getM_tileX()), int(piece->getM_tileY())))
                numbers->addObject(number(piece->getType()));
        }
    return numbers;
}
