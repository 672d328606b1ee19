// Decoration mode's selection and its placement test: whether the selected piece may stand on a cell.
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/Furniture.h"
#include "shopscene/GameScene.h"

namespace {

// Selecting and dimming react to state 5 alone, whereas changeDirection also accepts 4.
constexpr unsigned kDecorationState = 5;
// Opacity runs to 255, so a selected piece is drawn at about three quarters.
constexpr unsigned char kDimmed = 192, kOpaque = 255;
// Catalogue numbers that only the game itself selects (the mannequins and the mall's pieces).
constexpr int kFirstReservedType = 2000, kLastReservedType = 2199;

}  // namespace

// Accepts a cell that is empty or holds a lone window, the same two cases in which
// setNewFurnitureEtc places a piece. The tile must belong to the shop and also be of a floor kind.
bool CIsometricMap::isCanFurnitureSetAtTile(int x, int y) {
    const int length = getLengthFurnitureArray(x, y);
    const int kind = getTileKind(x, y);
    return (length == 0 || (length == 1 && firstKind(x, y) == FurnitureKind::Window)) && isRealShopTile(x, y) &&
           (kind == m_floorKind || kind > 199);
}

// Answers whether the piece may stand on the cell, but also writes the selection's size and id and
// may fold its direction. A call with another id therefore changes the selection.
bool CIsometricMap::isFurnitureSet(int x, int y, int id, int size) {
    using namespace FurnitureKind;
    if (m_selectedFurnitureID == kNoObject) return false;
    m_selectedFurnitureSize = size;
    m_selectedFurnitureID = id;
    Furniture* piece = m_furnitureMng->getFurniture(id);
    if (piece && piece->isMannequinBind()) return false;
    if (!m_furnitureMng->isFourDirectionFurniture(id))
        m_selectedFurnitureDirection = foldDirection(m_selectedFurnitureDirection);
    const int kind = m_furnitureMng->getFurnitureKind(id);
    const int n = getLengthFurnitureArray(x, y);
    const int kind0 = firstKind(x, y);
    const int tile = getTileKind(x, y);
    // One of the three conditions is enough here, which is looser than isCanFurnitureSetAtTile.
    const bool floorLike = isRealShopTile(x, y) || tile == m_floorKind || tile > 199;

    if (kind == SewingMachine) {
        const MapCell chair = downRightOf(x, y);
        // The length test is stricter than the helper beside it: a window alone already makes the
        // cell unfit for the chair.
        if (getLengthFurnitureArray(chair.x, chair.y) != 0 || !isCanFurnitureSetAtTile(chair.x, chair.y)) return false;
    }
    if (size > 1 && piece) {
        const int d = m_selectedFurnitureDirection;
        const bool firstPair = d == 0 || d == 3;
        // Picks the other half's cell by the same rule as setNewFurnitureByObjectID, so the cell
        // tested is the one that will be used.
        const MapCell partner = piece->isMainFurniture() ? (firstPair ? upRightOf(x, y) : upLeftOf(x, y))
                                                         : (firstPair ? downLeftOf(x, y) : downRightOf(x, y));
        if (!isCanFurnitureSetAtTile(partner.x, partner.y)) return false;
    }
    // A show window stack of {window, roof} takes a mannequin, while {window, mannequin, roof}
    // already has one.
    if (n > 0 && kind == Mannequin && kind0 == ShowWindow) return kindAt(x, y, 1) != Mannequin;
    auto holdsWall = [this](MapCell cell) {
        for (int k = 0; k < getLengthFurnitureArray(cell.x, cell.y); ++k) {
            const int found = kindAt(cell.x, cell.y, k);
            if (found == WallPanel || found == DoorWall) return true;
        }
        return false;
    };
    const bool wallNear = holdsWall(upLeftOf(x, y)) || holdsWall(upRightOf(x, y));
    // A door needs an empty cell with a wall panel or door wall up-left or up-right of it.
    if (kind == Door) return n == 0 && wallNear && isInGrid(x, y);
    // A wall panel may go onto an existing wall, and this is decided before the floor tests below.
    if (kind == WallPanel && n > 0 && (kind0 == WallPanel || kind0 == DoorWall)) return true;
    if (kind == SewingMachine && n > 0 && kind0 == Window) return false;
    const MapCell upRight = upRightOf(x, y);
    // A cell with a lone window takes other pieces if its up-right neighbour is occupied, and then
    // the floor alone decides. If the neighbour is empty, the next test refuses the cell.
    if (getLengthFurnitureArray(upRight.x, upRight.y) != 0 && n == 1 && kind0 == Window && kind != Window &&
        kind != ShowWindow)
        return floorLike;
    if (n > 0 && kind != Window) return false;
    if (!floorLike || !isInGrid(x, y)) return false;
    // A window may join a piece that is already there, unless the stack has a window or belongs to
    // a sewing set. The set shows as {desk, machine}, {desk, machine, window} or a lone chair.
    if (kind == Window && n > 0) {
        if (n >= 2 && kindAt(x, y, 1) == Window) return false;
        if (n == 1 && kind0 == Window) return false;
        if (n == 3 && kind0 == SewingDesk && kindAt(x, y, 2) == Window) return false;
        if (n == 2 && kind0 == SewingDesk) return false;
        if (n == 1 && kind0 == SewingChair) return false;
    }
    return true;
}

void CIsometricMap::setSelectFurniture(int id, bool allowAny) {
    if (id == 0) return;
    Furniture* piece = m_furnitureMng->getFurniture(id);
    if (!piece) return;
    if (!allowAny && piece->getType() >= kFirstReservedType && piece->getType() <= kLastReservedType) return;
    // Must run while the old id is still stored, as it acts on the current selection; the new
    // piece is dimmed at the very end, once id and size are set.
    if (m_selectedFurnitureID != 0) setSelectedFurnitureOpacity(kOpaque);
    m_isFurnitureSelected = true;
    m_selectedFurnitureID = id;
    m_selectedFurnitureTileX = int(piece->getM_tileX());
    m_selectedFurnitureTileY = int(piece->getM_tileY());
    engine::log(">> m_selectedFurnitureID = %d", id);
    engine::log(">> m_selectedFurnitureTileX = %d, m_selectedFurnitureTileY = %d", m_selectedFurnitureTileX,
                m_selectedFurnitureTileY);
    m_selectedFurnitureSize = piece->getSize();
    m_selectedFurnitureDirection = piece->getDirection();
    if (m_selectedFurnitureSize == 2) {
        const unsigned otherId = piece->isMainFurniture() ? piece->getSubFurniture2() : piece->getMainFurniture();
        if (const Furniture* other = m_furnitureMng->getFurniture(int(otherId))) {
            m_selectedLinkTileX = int(other->getM_tileX());
            m_selectedLinkTileY = int(other->getM_tileY());
        }
    }
    GameScene* scene = m_scene ? m_scene : PivUtility::getGameScenePtr();
    const bool decorating = scene && scene->getGameState() == kDecorationState;
    // Remembers where the piece stood at first. While decorating, this is recorded only if the
    // stored tile is still (0, 0), so selecting the piece again after a move keeps the original
    // place.
    if (!decorating || (m_firstFurnitureTileX == 0 && m_firstFurnitureTileY == 0)) {
        m_firstFurnitureTileX = m_selectedFurnitureTileX;
        m_firstFurnitureTileY = m_selectedFurnitureTileY;
        m_firstFurnitureDirection = m_selectedFurnitureDirection;
        engine::log(">> m_firstFurnitureTileX, m_firstFurnitureTileY = (%d, %d)", m_firstFurnitureTileX,
                    m_firstFurnitureTileY);
    }
    setMouseTilePos(m_selectedFurnitureTileX, m_selectedFurnitureTileY);
    setPreTileKind(m_selectedFurnitureTileX, m_selectedFurnitureTileY);
    setBindPreTileKind(m_selectedFurnitureTileX, m_selectedFurnitureTileY, id);
    if (decorating) setSelectedFurnitureOpacity(kDimmed);
}

void CIsometricMap::setSelectedFurnitureOpacity(unsigned char opacity) {
    using namespace FurnitureKind;
    GameScene* scene = m_scene ? m_scene : PivUtility::getGameScenePtr();
    if (!scene || scene->getGameState() != kDecorationState || !m_isFurnitureSelected) return;
    Furniture* piece = m_furnitureMng->getFurniture(m_selectedFurnitureID);
    if (!piece || !piece->getM_sprite()) return;
    piece->getM_sprite()->setOpacity(opacity);
    const int x = int(piece->getM_tileX()), y = int(piece->getM_tileY());
    // Looks at slot 0 alone and checks the kind, so an unrelated piece on that cell keeps its
    // opacity.
    auto dim = [&](MapCell cell, int kind) {
        Furniture* part = getFurnitureWithTileXY(cell.x, cell.y, 0);
        if (part && part->getKind() == kind && part->getM_sprite()) part->getM_sprite()->setOpacity(opacity);
    };
    if (m_selectedFurnitureSize > 1) {
        const unsigned otherId = piece->isMainFurniture() ? piece->getSubFurniture2() : piece->getMainFurniture();
        if (Furniture* other = m_furnitureMng->getFurniture(int(otherId)); other && other->getM_sprite())
            other->getM_sprite()->setOpacity(opacity);
    }
    if (piece->getKind() == Mannequin) {
        // The mannequin's layers are child sprites and are set one by one.
        for (const auto& child : piece->getM_sprite()->getChildren())
            if (auto* layer = dynamic_cast<engine::Sprite*>(child.get())) layer->setOpacity(opacity);
    } else if (piece->getKind() == SewingMachine) {
        dim({x, y}, SewingDesk);
        dim(downRightOf(x, y), SewingChair);
    } else if (piece->getKind() == SewingChair) {
        // The chair stands down-right of its desk, so the desk is found up-left of it.
        dim(upLeftOf(x, y), SewingDesk);
        dim({x, y}, SewingChair);
    }
}

// Gives the main half for a second half, and otherwise the id itself, even if no object has it.
// The size comes from the selection, so the answer is meaningful for the selected piece.
int CIsometricMap::getMainFurniture(int id) {
    if (id == kNoObject) return 0;
    const Furniture* piece = m_furnitureMng->getFurniture(id);
    if (!piece || m_selectedFurnitureSize < 2 || piece->isMainFurniture()) return id;
    return int(piece->getMainFurniture());
}

int CIsometricMap::selectedMannequin2() {
    return m_furnitureMng->getFurnitureKind(m_selectedFurnitureID) == FurnitureKind::Mannequin ? m_selectedFurnitureID
                                                                                               : 0;
}

int CIsometricMap::selectedSewingMachine2() {
    return m_furnitureMng->getFurnitureKind(m_selectedFurnitureID) == FurnitureKind::SewingMachine
               ? m_selectedFurnitureID
               : 0;
}

// Finds the first show window without a mannequin and returns its tile coordinates, not a screen
// position. If there is none, the result is a default point.
engine::Point CIsometricMap::getMannequinBottomPosition() {
    if (!m_furnitureMng->getM_furnitureObjectIDList()) return {};
    for (const auto& item : *m_furnitureMng->getM_furnitureObjectIDList()) {
        auto* piece = static_cast<Furniture*>(item.get());
        if (piece->getKind() != FurnitureKind::ShowWindow) continue;
        const int x = int(piece->getM_tileX()), y = int(piece->getM_tileY());
        // An empty slot 2 means that the stack is {window, roof} at most; a placed mannequin would
        // have moved the roof up into it.
        if (getElementFurnitureArray(x, y, 2) == -1) return {float(x), float(y)};
    }
    return {};
}
