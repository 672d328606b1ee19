// The furniture stacks of the cells and what the map does with furniture on them: placing, lifting, moving,
// turning and removing pieces, and the three passes that lay a loaded layout.
#include <string>

#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "decoration/mode/GameSceneDeco.h"
#include "map/CFurnitureData.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/CTileMng.h"
#include "map/Furniture.h"
#include "shopscene/GameScene.h"

namespace {

// The game states in which decoration mode moves a piece.
constexpr unsigned kDecorationStates[] = {4, 5};

// Maps a furniture kind to the free-item list that tracks it. The 0 for other kinds means no list,
// and setNewFurnitureEtc tests for it before it registers or deletes an id.
int itemTypeOfKind(int kind) {
    switch (kind) {
        case FurnitureKind::FittingRoom: return ItemType::DressRoom;
        case FurnitureKind::Hanger: return ItemType::Hanger;
        case FurnitureKind::Etc: return ItemType::Etc;
        default: return 0;
    }
}

}  // namespace

// --- the stacks ---

void CIsometricMap::pushFurnitureArray(int x, int y, int id) {
    // The id goes into the first free slot, so it ends up on top of what already stands on the
    // cell. With a full stack, or no stack for the cell, nothing is stored and the caller gets no
    // sign of it.
    if (Stack* stack = stackAt(x, y))
        for (int& slot : *stack)
            if (slot == -1) {
                slot = id;
                return;
            }
}

// Puts the id at the bottom of the stack and moves the rest up one slot. A full stack is left as
// it is, because the shift would push its top piece out.
void CIsometricMap::unshiftFurnitureArray(int x, int y, int id) {
    Stack* stack = stackAt(x, y);
    if (!stack || getLengthFurnitureArray(x, y) >= kStackDepth) return;
    // Runs from the top down so that each slot is copied before it is overwritten.
    for (int k = kStackDepth - 1; k > 0; --k) (*stack)[std::size_t(k)] = (*stack)[std::size_t(k - 1)];
    (*stack)[0] = id;
}

// Takes the top piece off. An empty cell gives 0 here, whereas shiftFurnitureArray and
// spliceFurnitureArray give -1, so callers cannot use one test for all three.
int CIsometricMap::popFurnitureArray(int x, int y) {
    const int length = getLengthFurnitureArray(x, y);
    if (length == 0) return 0;
    Stack& stack = *stackAt(x, y);
    const int id = stack[std::size_t(length - 1)];
    stack[std::size_t(length - 1)] = -1;
    return id;
}

int CIsometricMap::shiftFurnitureArray(int x, int y) {
    if (getLengthFurnitureArray(x, y) == 0) return -1;
    return spliceFurnitureArray(x, y, 0);
}

// Takes out one slot and closes the gap, so {7, 9, 4, -1} with slot 0 becomes {9, 4, -1, -1} and 7
// is returned. The free slots must stay together at the end, because the length is counted up to
// the first -1.
int CIsometricMap::spliceFurnitureArray(int x, int y, int slot) {
    Stack* stack = stackAt(x, y);
    if (!stack || slot < 0 || slot >= kStackDepth) return -1;
    const int id = (*stack)[std::size_t(slot)];
    for (int k = slot; k < kStackDepth - 1; ++k) (*stack)[std::size_t(k)] = (*stack)[std::size_t(k + 1)];
    (*stack)[kStackDepth - 1] = -1;
    return id;
}

// Removes the first match from the bottom. An id that is not in this cell's stack changes nothing.
void CIsometricMap::removeFurnitureArray(int x, int y, int id) {
    const int length = getLengthFurnitureArray(x, y);
    for (int k = 0; k < length; ++k)
        if (getElementFurnitureArray(x, y, k) == id) {
            spliceFurnitureArray(x, y, k);
            return;
        }
}

// The length is not stored but counted up to the first -1, so a -1 written below the top would
// hide the pieces above it. A cell without a stack counts as empty, which is why callers that
// place pieces also check isInGrid.
int CIsometricMap::getLengthFurnitureArray(int x, int y) {
    const Stack* stack = stackAt(x, y);
    if (!stack) return 0;
    int length = 0;
    while (length < kStackDepth && (*stack)[std::size_t(length)] != -1) ++length;
    return length;
}

int CIsometricMap::getElementFurnitureArray(int x, int y, int slot) {
    const Stack* stack = stackAt(x, y);
    if (!stack || slot < 0 || slot >= kStackDepth) return -1;
    return (*stack)[std::size_t(slot)];
}

// Gives null for a free slot, a slot outside the stack or a cell off the map, so callers can test
// the pointer alone.
Furniture* CIsometricMap::getFurnitureWithTileXY(int x, int y, int slot) {
    const int id = getElementFurnitureArray(x, y, slot);
    return id < 0 || !m_furnitureMng ? nullptr : m_furnitureMng->getFurniture(id);
}

// Overwrites the slot without moving its neighbours. The caller has to keep the stack free of
// gaps; spliceFurnitureArray is the way to take a piece out.
void CIsometricMap::setFurnitureArray(int x, int y, int slot, int id) {
    Stack* stack = stackAt(x, y);
    if (stack && slot >= 0 && slot < kStackDepth) (*stack)[std::size_t(slot)] = id;
}

bool CIsometricMap::isSameFurnitureExgist(int x, int y, int id) {
    const Stack* stack = stackAt(x, y);
    if (!stack) return false;
    // Looks at every slot, including the free ones, so asking for -1 tells whether the stack has
    // room.
    for (int slot : *stack)
        if (slot == id) return true;
    return false;
}

// --- free-item lists ---

engine::Array* CIsometricMap::targets(int type) const {
    // The lists do not cover all types; null means that the type has none, and both registerTarget
    // and deleteObjectPos then do nothing.
    switch (type) {
        case ItemType::Mannequin: return m_mannequinTargets.get();
        case ItemType::DressRoom: return m_dressRoomTargets.get();
        case ItemType::Door: return m_doorTargets.get();
        case ItemType::Sewing: return m_sewingTargets.get();
        case ItemType::Hanger: return m_hangerTargets.get();
        case ItemType::Etc: return m_etcTargets.get();
        default: return nullptr;
    }
}

void CIsometricMap::registerTarget(int type, int id) {
    // Ids are kept as decimal text objects, and deleteObjectPos turns them back into numbers to
    // compare them.
    if (engine::Array* list = targets(type)) list->addObject(engine::String::create(std::to_string(id)));
}

void CIsometricMap::deleteObjectPos(int id, int, int, int type) {
    engine::Array* list = targets(type);
    if (!list) return;
    // Walks backwards so that a removal does not shift entries still to be visited. The walk does
    // not stop at the first match, so an id registered twice is removed completely.
    for (std::size_t i = list->count(); i-- > 0;)
        if (list->at<engine::String>(i)->intValue() == id) list->removeObjectAtIndex(i);
}

// --- placement ---

bool CIsometricMap::setNewFurniture(int x, int y, int id, int direction, bool flag) {
    using namespace FurnitureKind;
    // Without a manager the kind becomes -1 and the call is refused below. Several of the handlers
    // work as a toggle: on a free cell they place the piece, on an occupied one they lift what
    // stands there. changeDirection relies on this to move the second half of a two-cell piece.
    const int kind = m_furnitureMng ? m_furnitureMng->getFurnitureKind(id) : -1;
    switch (kind) {
        case WallPanel:
        case DoorWall: return setNewFurnitureWall(x, y, id, direction, kind, flag);
        case Window: return setNewFurnitureWindow(x, y, id);
        case Door: return setNewFurnitureDoor(x, y, id);
        case OnTile: return setNewFurnitureOnTile(x, y, id, direction, flag);
        case ShowWindow: return setNewFurnitureShowWindow(x, y, id, direction, flag);
        case Mannequin: return setNewFurnitureMannequin(x, y, id, direction, flag);
        case SewingMachine: return setNewFurnitureSewing(x, y, id, direction, flag);
        // Desks and chairs are refused because setNewFurnitureSewing creates them together with
        // their machine and pushes them onto the stacks itself.
        case SewingDesk:
        case SewingChair:
        case -1: return false;
        default: return setNewFurnitureEtc(x, y, id, direction, kind, flag);
    }
}

// Handles the kinds without a handler of their own. True means that the piece now stands on the
// cell; false means that it was refused or that the call lifted something instead.
bool CIsometricMap::setNewFurnitureEtc(int x, int y, int id, int direction, int kind, bool) {
    using namespace FurnitureKind;
    if (!isInGrid(x, y)) return false;
    const int length = getLengthFurnitureArray(x, y);
    const int itemType = itemTypeOfKind(kind);
    // A lone window does not block the cell. The new piece is slid beneath it, so {window} becomes
    // {piece, window} and the window stays on top.
    if (length == 0 || (length == 1 && firstKind(x, y) == Window)) {
        if (length == 0)
            pushFurnitureArray(x, y, id);
        else
            unshiftFurnitureArray(x, y, id);
        if (itemType) registerTarget(itemType, id);
        if (Furniture* piece = m_furnitureMng->getFurniture(id)) {
            piece->setDirection(direction);
            // For a two-cell selection the other half takes the same direction, whichever half was
            // passed in. A partner id of 0 means that the halves are not bound.
            if (m_selectedFurnitureSize > 1) {
                const unsigned other = piece->isMainFurniture() ? piece->getSubFurniture2() : piece->getMainFurniture();
                if (other != 0)
                    if (Furniture* part = m_furnitureMng->getFurniture(int(other))) part->setDirection(direction);
            }
        }
        return true;
    }
    // This is the {piece, window} stack built above. Just the bottom piece is lifted, and the
    // window drops back to slot 0, where the next placement looks for it.
    if (length >= 2 && kindAt(x, y, 1) == Window) {
        const int lifted = spliceFurnitureArray(x, y, 0);
        if (itemType) deleteObjectPos(lifted, x, y, itemType);
        return false;
    }
    // Wall panels and doors at the bottom protect their cell; any other stack is emptied by the
    // loop below.
    const int first = firstKind(x, y);
    if (first == WallPanel || first == Door) return false;
    while (getLengthFurnitureArray(x, y) > 0) {
        const int lifted = shiftFurnitureArray(x, y);
        if (itemType) deleteObjectPos(lifted, x, y, itemType);
    }
    return false;
}

// Places or lifts a machine with its desk and chair. The machine's cell holds {desk, machine} and
// the cell down-right of it holds {chair}. Which case runs depends on what the two cells hold, and
// true is returned just for placing.
bool CIsometricMap::setNewFurnitureSewing(int x, int y, int id, int direction, bool) {
    using namespace FurnitureKind;
    engine::log("setNewFurnitureSewing start");
    const MapCell chair = downRightOf(x, y);
    GameScene* scene = m_scene ? m_scene : PivUtility::getGameScenePtr();
    GameSceneDeco* deco = scene ? scene->getM_gameDeco() : nullptr;
    // Collects ids in decoration mode's list of furniture to delete. Without a decoration scene
    // nothing is collected.
    auto setAside = [deco](int piece) {
        if (!deco) return;
        if (engine::Array* list = deco->getM_arrFurnituresToDelete())
            list->addObject(engine::String::create(std::to_string(piece)));
    };
    bool result = false;
    if (!isInGrid(x, y) || !isInGrid(chair.x, chair.y)) {
        // A machine needs its chair's cell on the map.
    } else if (getLengthFurnitureArray(x, y) == 0 && getLengthFurnitureArray(chair.x, chair.y) == 0) {
        Furniture* machine = m_furnitureMng->getFurniture(id);
        const int deskType = machine ? int(machine->getSewingDesk()) : 0;
        const int desk = m_furnitureMng->furnitureCreateByFurnitureType(
            deskType, CFurnitureData::getImgNum(deskType), unsigned(x), unsigned(y), direction, 1, SewingDesk);
        if (machine) machine->setSewingDeskId(desk);
        // The desk has to go in before the machine: isFurnitureSet and setSelectedFurnitureOpacity
        // look for the desk in slot 0.
        pushFurnitureArray(x, y, desk);
        engine::log("setNewFurnitureSewing created sewing table = %d", desk);
        pushFurnitureArray(x, y, id);
        registerTarget(ItemType::Sewing, id);
        const int chairType = machine ? int(machine->getSewingChair()) : 0;
        const int seat = m_furnitureMng->furnitureCreateByFurnitureType(chairType, CFurnitureData::getImgNum(chairType),
                                                                        unsigned(chair.x), unsigned(chair.y), direction,
                                                                        1, SewingChair);
        pushFurnitureArray(chair.x, chair.y, seat);
        engine::log("setNewFurnitureSewing created sewing chair = %d", seat);
        result = true;
    } else if (getLengthFurnitureArray(x, y) != 0 && firstKind(x, y) == SewingChair) {
        while (getLengthFurnitureArray(x, y) > 0) shiftFurnitureArray(x, y);
        // The call came in on the chair's cell, so the machine's cell is up-left, the reverse of
        // the step that placed the chair.
        const MapCell machineCell = upLeftOf(x, y);
        while (getLengthFurnitureArray(machineCell.x, machineCell.y) > 0) {
            // The kind must be read before the shift, since afterwards slot 0 holds the next
            // piece. Of the lifted pieces only the machine is in a free-item list.
            const int kind = firstKind(machineCell.x, machineCell.y);
            const int piece = shiftFurnitureArray(machineCell.x, machineCell.y);
            if (kind == SewingMachine) deleteObjectPos(piece, x, y, ItemType::Sewing);
        }
    } else if (getLengthFurnitureArray(x, y) != 0 && getLengthFurnitureArray(chair.x, chair.y) != 0 &&
               firstKind(chair.x, chair.y) != SewingDesk) {
        // The call came in on the machine's cell. The machine leaves its free-item list but is not
        // set aside, so the caller can place it again; the desk and the chair are set aside, as a
        // new pair is created at the next placement.
        while (getLengthFurnitureArray(x, y) > 0) {
            const int kind = firstKind(x, y);
            const int piece = shiftFurnitureArray(x, y);
            if (kind == SewingMachine) {
                deleteObjectPos(piece, x, y, ItemType::Sewing);
                engine::log("setNewFurnitureSewing 재봉틀 삭제");
            } else if (deco) {
                setAside(piece);
                engine::log("setNewFurnitureSewing 다이삭제 %d", piece);
            }
        }
        while (getLengthFurnitureArray(chair.x, chair.y) > 0) {
            const int piece = shiftFurnitureArray(chair.x, chair.y);
            if (deco) {
                setAside(piece);
                engine::log("setNewFurnitureSewing 의자삭제 %d", piece);
            }
        }
    }
    engine::log("setNewFurnitureSewing end");
    return result;
}

// A show window takes over the wall cell behind it: up-left on the left half of the map, up-right
// on the right half. It needs a wall panel or another window's back wall there. The call toggles,
// but unlike setNewFurnitureEtc it returns true for lifting as well as for placing.
bool CIsometricMap::setNewFurnitureShowWindow(int x, int y, int id, int direction, bool) {
    using namespace FurnitureKind;
    const bool left = x <= kCentreColumn;
    const MapCell wall = left ? upLeftOf(x, y) : upRightOf(x, y);
    const int side = left ? kLeftSide : kRightSide;
    int slot = -1;
    for (int k = 0; k < getLengthFurnitureArray(wall.x, wall.y); ++k) {
        const int kind = kindAt(wall.x, wall.y, k);
        if (kind == WallPanel || kind == ShowWindowWall) {
            slot = k;
            break;
        }
    }
    if (slot < 0 || !isInGrid(x, y)) return false;
    Furniture* window = m_furnitureMng->getFurniture(id);
    if (!window) return false;
    if (getLengthFurnitureArray(x, y) != 0) {
        // A window with a mannequin bound to it stays put; the mannequin has to be lifted first,
        // which clears the binding.
        if (window->isMannequinBind()) return false;
        while (getLengthFurnitureArray(x, y) > 0) shiftFurnitureArray(x, y);
        spliceFurnitureArray(wall.x, wall.y, slot);
        // Puts back a plain wall of the type remembered when the window was placed. It goes to the
        // bottom of the wall cell's stack, under whatever else stands there.
        const int type = int(window->getOriginalWall());
        const int plain = m_furnitureMng->furnitureCreateByFurnitureType(
            type, CFurnitureData::getImgNum(type), unsigned(wall.x), unsigned(wall.y), side, 1, 0);
        unshiftFurnitureArray(wall.x, wall.y, plain);
        return true;
    }
    // The wall's type has to be saved before the splice, which takes its id out of the stack;
    // lifting the window needs it to rebuild the wall.
    window->setOriginalWall(
        unsigned(m_furnitureMng->getCFurnitureType(getElementFurnitureArray(wall.x, wall.y, slot))));
    spliceFurnitureArray(wall.x, wall.y, slot);
    const int wallType = int(window->getManenquinWall());
    const int backWall = m_furnitureMng->furnitureCreateByFurnitureType(
        wallType, CFurnitureData::getImgNum(wallType), unsigned(wall.x), unsigned(wall.y), direction, 1, 0);
    unshiftFurnitureArray(wall.x, wall.y, backWall);
    changeDirection(backWall, side, false, true);
    pushFurnitureArray(x, y, id);
    changeDirection(id, side, false, true);
    const int roofType = int(window->getManenquinRoof());
    const int roof = m_furnitureMng->furnitureCreateByFurnitureType(roofType, CFurnitureData::getImgNum(roofType),
                                                                    unsigned(x), unsigned(y), direction, 1, 0);
    // The roof goes on last, giving {window, roof}. setNewFurnitureMannequin looks for the roof in
    // slot 1 and puts the mannequin beneath it.
    pushFurnitureArray(x, y, roof);
    changeDirection(roof, side, false, true);
    return true;
}

// Lifts a mannequin if the cell has one, otherwise places the new one in a show window. Lifting
// returns false, placing true.
bool CIsometricMap::setNewFurnitureMannequin(int x, int y, int id, int, bool) {
    using namespace FurnitureKind;
    const int length = getLengthFurnitureArray(x, y);
    for (int k = 0; k < length; ++k)
        if (kindAt(x, y, k) == Mannequin) {
            const int lifted = spliceFurnitureArray(x, y, k);
            deleteObjectPos(lifted, x, y, ItemType::Mannequin);
            // Slot 0 still holds the window after the splice. Clearing the binding lets the window
            // be moved or lifted again.
            if (Furniture* window = getFurnitureWithTileXY(x, y, 0)) window->bindMannequin(false);
            return false;
        }
    if (length < 2 || kindAt(x, y, 1) != ShowWindowRoof) return false;
    // The roof is taken off and put back so that it stays on top: {window, roof} becomes {window,
    // mannequin, roof}. An occupied window therefore has a third piece, which
    // getMannequinBottomPosition uses as its test.
    const int roof = popFurnitureArray(x, y);
    pushFurnitureArray(x, y, id);
    const int roofDirection = m_furnitureMng->getCFurnitureDirection(roof);
    // The mannequin faces the way the roof does, reduced to two values: roof directions 1 and 3
    // give 1, the others 0.
    changeDirection(id, roofDirection == 1 || roofDirection == 3 ? 1 : 0, false, true);
    pushFurnitureArray(x, y, roof);
    registerTarget(ItemType::Mannequin, id);
    if (Furniture* window = getFurnitureWithTileXY(x, y, 0)) window->bindMannequin(true);
    return true;
}

bool CIsometricMap::setNewFurnitureOnTile(int, int, int, int, bool) {
    return false;
}

// Puts an existing object on a cell, together with its other half if it has one. Whether a second
// half is handled depends on m_selectedFurnitureSize and not on the object, so the selection must
// already describe this piece.
bool CIsometricMap::setNewFurnitureByObjectID(int x, int y, int id, int direction) {
    if (id > 9999 || id < 0) return false;
    engine::log("%s -> tileX = %d, tileY = %d, furnitureObjectID = %d, direction = %d",
                "bool CIsometricMap::setNewFurnitureByObjectID(unsigned int, unsigned int, unsigned int, unsigned int)",
                x, y, id, direction);
    Furniture* piece = m_furnitureMng->getFurniture(id);
    if (!piece) return false;
    if (!m_furnitureMng->isFourDirectionFurniture(id))
        m_selectedFurnitureDirection = foldDirection(m_selectedFurnitureDirection);
    const int kind = piece->getKind();
    // Windows and wall panels take their direction from the side of the map they stand on,
    // whatever the caller asked for.
    if (kind == FurnitureKind::Window || kind == FurnitureKind::WallPanel) direction = x > kCentreColumn ? 1 : 0;
    piece->setM_tileX(unsigned(x));
    piece->setM_tileY(unsigned(y));
    if (m_selectedFurnitureSize > 1) {
        const bool firstPair = direction == 0 || direction == 3;
        Furniture* other = nullptr;
        MapCell cell;
        // Finds the other half's cell from either end. With direction 0 or 3 the second half is
        // up-right of the main one, so seen from the second half the main one is down-left; with 1
        // or 2 the pair is up-left and down-right.
        if (piece->isMainFurniture()) {
            other = m_furnitureMng->getFurniture(int(piece->getSubFurniture2()));
            cell = firstPair ? upRightOf(x, y) : upLeftOf(x, y);
        } else {
            other = m_furnitureMng->getFurniture(int(piece->getMainFurniture()));
            cell = firstPair ? downLeftOf(x, y) : downRightOf(x, y);
        }
        if (other) {
            other->setM_tileX(unsigned(cell.x));
            other->setM_tileY(unsigned(cell.y));
            // The result for the other half is dropped; the return value speaks for the passed
            // piece alone.
            setNewFurniture(cell.x, cell.y, other->getM_objectID(), direction, false);
        }
    }
    return setNewFurniture(x, y, id, direction, false);
}

// Leaves the tile coordinates stored in the piece as they are, unlike setNewFurnitureByObjectID.
// For two cells the result is that of the second half, and a size other than 1 or 2 returns true
// with nothing placed.
bool CIsometricMap::setNewFurnitureOnlyPosSet(int x, int y, int id, int direction, int size, bool flag) {
    const int kind = m_furnitureMng->getFurnitureKind(id);
    if (kind == FurnitureKind::Window || kind == FurnitureKind::WallPanel) direction = x > kCentreColumn ? 1 : 0;
    if (size == 1) return setNewFurniture(x, y, id, direction, flag);
    if (size != 2) return true;
    setNewFurniture(x, y, id, direction, false);
    const Furniture* piece = m_furnitureMng->getFurniture(id);
    const MapCell second = upRightOf(x, y);
    return setNewFurniture(second.x, second.y, piece ? int(piece->getSubFurniture2()) : -1, direction, false);
}

// Creates a new object and puts it on the map. The returned id tells that the object was created,
// not that the cell took it; 0 means a size other than 1 or 2. For two cells it is the id of the
// main half.
int CIsometricMap::setNewFurnitureByType(int x, int y, int type, int direction, int size, int kind, bool flag,
                                         bool onlyIfRotatable) {
    const int image = CFurnitureData::getImgNum(type);
    int object = 0;
    if (size == 1) {
        object = m_furnitureMng->furnitureCreateByFurnitureType(type, image, unsigned(x), unsigned(y), 0, 1, kind);
        setNewFurniture(x, y, object, direction, flag);
    } else if (size == 2) {
        object = m_furnitureMng->furnitureCreateByFurnitureType(type, image, unsigned(x), unsigned(y), 0, 2, kind);
        setNewFurniture(x, y, object, direction, false);
        const MapCell cell = upRightOf(x, y);
        // The second half uses the image number after the main one. Both halves start out in
        // direction 0, for which the second cell is up-right.
        const int second = m_furnitureMng->furnitureCreateByFurnitureType(type, image + 1, unsigned(cell.x),
                                                                          unsigned(cell.y), 0, 2, kind);
        setNewFurniture(cell.x, cell.y, second, direction, false);
        // The halves must be bound before changeDirection runs, because it finds the second half
        // through the main one and moves it to the cell that the wanted direction calls for.
        m_furnitureMng->furnitureBind2(object, second);
    } else {
        return 0;
    }
    changeDirection(object, direction, false, onlyIfRotatable);
    return object;
}

// Creates the same objects as setNewFurnitureByType but puts no id into the cells' stacks, so the
// pieces do not take up their cells.
int CIsometricMap::setNewFurnitureByTypeInMemory(int x, int y, int type, int direction, int size, int kind, bool) {
    const int image = CFurnitureData::getImgNum(type);
    if (size == 1)
        return m_furnitureMng->furnitureCreateByFurnitureType(type, image, unsigned(x), unsigned(y), direction, 1,
                                                              kind);
    if (size != 2) return 0;
    const int main = m_furnitureMng->furnitureCreateByFurnitureType(type, image, unsigned(x), unsigned(y), 0, 2, kind);
    const MapCell cell = upRightOf(x, y);
    const int second =
        m_furnitureMng->furnitureCreateByFurnitureType(type, image + 1, unsigned(cell.x), unsigned(cell.y), 0, 2, kind);
    m_furnitureMng->furnitureBind2(main, second);
    return main;
}

// Lays the wall panels. They have to be there before the show windows, which refuse a cell without
// a wall behind it.
void CIsometricMap::furnitureSettingFirst(int x, int y, int type, int direction, int kind, int size) {
    if (kind == FurnitureKind::WallPanel)
        setNewFurnitureByType(x, y, type, direction, size, FurnitureKind::WallPanel, true, false);
}

// Lays the two-cell pieces of whatever kind; the one-cell pieces are left to
// furnitureSettingSecond.
void CIsometricMap::furnitureSettingMiddle(int x, int y, int type, int direction, int kind, int size) {
    if (size == 2) setNewFurnitureByType(x, y, type, direction, 2, kind, false, false);
}

void CIsometricMap::furnitureSettingSecond(int x, int y, int type, int direction, int kind, int size) {
    using namespace FurnitureKind;
    // Lays the one-cell pieces of the listed kinds. Wall panels are missing because
    // furnitureSettingFirst lays them, and sewing desks and chairs because the machine brings its
    // own. A mannequin needs its show window already standing, so within this pass the window has
    // to come first.
    if (size == 1) switch (kind) {
            case Ordinary:
            case Window:
            case Door:
            case ShowWindow:
            case Mannequin:
            case SewingMachine:
            case FittingRoom:
            case Hanger:
            case Etc:
            case Plain: setNewFurnitureByType(x, y, type, direction, 1, kind, true, false); break;
            default: break;
        }
    engine::log(">> FurnitureSettingSecond() end");
}

// --- turning ---

bool CIsometricMap::isRotatable(int x, int y) {
    if (!isInGrid(x, y)) return false;
    const int kind = getTileKind(x, y);
    // The cell must be empty, without even a window, and its tile must be the current floor kind
    // or a kind from 200 up.
    return getLengthFurnitureArray(x, y) == 0 && (kind == m_floorKind || kind > 199);
}

bool CIsometricMap::isChangeDirectionFurniture(int id) {
    if (id == 0 || id == kNoObject) return false;
    const int kind = m_furnitureMng->getFurnitureKind(id);
    return kind == FurnitureKind::Ordinary || kind == FurnitureKind::FittingRoom || kind == FurnitureKind::Hanger ||
           kind == FurnitureKind::Etc;
}

// Steps through the directions in the order 0, 2, 3, 1 and back to 0. The second half's cell
// depends on whether the direction is 0 or 3, so each step swaps it between up-right and up-left
// of the main half.
void CIsometricMap::setSelectedFurnitureDirection() {
    static constexpr int kNext[] = {2, 0, 3, 1};
    m_selectedFurnitureDirection = kNext[m_selectedFurnitureDirection & 3];
}

// The exact reverse of setSelectedFurnitureDirection, used to take back a step when the turn is
// refused: 0 goes to 2 there, and 2 goes back to 0 here.
void CIsometricMap::resetSelectedFurnitureDirection() {
    static constexpr int kPrevious[] = {1, 3, 0, 2};
    m_selectedFurnitureDirection = kPrevious[m_selectedFurnitureDirection & 3];
}

// Turns a piece and, for two cells, moves its second half round the main half, which keeps its
// cell. With checkKind set, kinds that cannot be turned are refused and the shop's furniture is
// redrawn at the end; placement code passes false to avoid both.
void CIsometricMap::changeDirection(int id, int direction, bool checkKind, bool onlyIfRotatable) {
    if (id == kNoObject) return;
    if (checkKind && !isChangeDirectionFurniture(id)) {
        resetSelectedFurnitureDirection();
        return;
    }
    Furniture* piece = m_furnitureMng->getFurniture(id);
    if (!piece) return;
    // Folding has to come before firstPair is worked out, so that the cell chosen for the second
    // half matches the direction that is stored.
    if (!m_furnitureMng->isFourDirectionFurniture(id)) direction = foldDirection(direction);
    const bool firstPair = direction == 0 || direction == 3;
    const bool twoCells = piece->getSize() > 1;
    Furniture* main = piece->isMainFurniture() ? piece : m_furnitureMng->getFurniture(int(piece->getMainFurniture()));
    // A one-cell piece needs no further cell and so can be turned anywhere; for two cells the new
    // partner cell is tested before anything is changed.
    bool rotatable = true;
    if (twoCells && main) {
        const int mx = int(main->getM_tileX()), my = int(main->getM_tileY());
        const MapCell partner = firstPair ? upRightOf(mx, my) : upLeftOf(mx, my);
        rotatable = isRotatable(partner.x, partner.y);
    }
    if (onlyIfRotatable && !rotatable) {
        resetSelectedFurnitureDirection();
        return;
    }
    piece->setDirection(direction);
    if (twoCells && main) {
        const int mx = int(main->getM_tileX()), my = int(main->getM_tileY());
        const MapCell partner = firstPair ? upRightOf(mx, my) : upLeftOf(mx, my);
        if (piece->isMainFurniture()) {
            if (Furniture* second = m_furnitureMng->getFurniture(int(piece->getSubFurniture2()))) {
                second->setDirection(direction);
                // The second half still stands on its old cell, so this call lifts it by the
                // toggle in setNewFurniture. It must run before the coordinates are updated; the
                // call further down then places it on the new cell.
                setNewFurniture(int(second->getM_tileX()), int(second->getM_tileY()), second->getM_objectID(),
                                direction, false);
                second->setM_tileX(unsigned(partner.x));
                second->setM_tileY(unsigned(partner.y));
                setPreTileKind(m_selectedFurnitureTileX, m_selectedFurnitureTileY);
                setBindPreTileKind(m_selectedFurnitureTileX, m_selectedFurnitureTileY, m_selectedFurnitureID);
                setNewFurniture(partner.x, partner.y, second->getM_objectID(), direction, false);
            }
        } else {
            // Here the turned piece is the second half itself. It is lifted from its old cell and
            // put on the new one, and because it is the piece that moves, the selected tile and
            // the mouse tile follow it.
            main->setDirection(direction);
            setNewFurniture(int(piece->getM_tileX()), int(piece->getM_tileY()), id, direction, false);
            piece->setM_tileX(unsigned(partner.x));
            piece->setM_tileY(unsigned(partner.y));
            m_selectedFurnitureTileX = partner.x;
            m_selectedFurnitureTileY = partner.y;
            setMouseTilePos(partner.x, partner.y);
            GameScene* scene = m_scene ? m_scene : PivUtility::getGameScenePtr();
            const unsigned state = scene ? scene->getGameState() : 0;
            if (state == kDecorationStates[0] || state == kDecorationStates[1]) {
                setPreTileKind(partner.x, partner.y);
                setBindPreTileKind(partner.x, partner.y, m_selectedFurnitureID);
            }
            setNewFurniture(partner.x, partner.y, id, direction, false);
        }
    }
    if (checkKind) {
        GameScene* scene = m_scene ? m_scene : PivUtility::getGameScenePtr();
        if (GameSceneDeco* deco = scene ? scene->getM_gameDeco() : nullptr) deco->deleteAndDrawShopFruniture();
    }
}

// --- lookups and removal ---

int CIsometricMap::getFurnitureType(unsigned objectNumber) {
    const Furniture* piece = m_furnitureMng ? m_furnitureMng->getFurniture(int(objectNumber)) : nullptr;
    return piece ? piece->getType() : -1;
}

int CIsometricMap::getFurnitureSize(int id) {
    const Furniture* piece = m_furnitureMng ? m_furnitureMng->getFurniture(id) : nullptr;
    return piece ? piece->getSize() : 0;
}

// Takes a piece off the map for good: first its id from the stack, then its sprite, then the
// object from the manager's list. The stack is found through the piece's stored tile coordinates,
// so these must match the cell it stands on.
void CIsometricMap::removeFurnitureProcessing(Furniture* furniture, bool fromBackground) {
    if (!furniture) return;
    // Holds a reference until the end, since the caller's pointer may be backed by nothing more
    // than the list that lets go of the object below.
    engine::RefPtr<Furniture> keep(furniture);
    removeFurnitureArray(int(furniture->getM_tileX()), int(furniture->getM_tileY()), furniture->getM_objectID());
    if (engine::Node* sprite = furniture->getIso_Sprite()) {
        engine::SpriteBatchNode* background = m_tileMng ? m_tileMng->getM_batchNodeBackground() : nullptr;
        // The batch node is asked to remove the sprite only if it is its parent; a sprite with
        // another parent goes through removeFurnitureSpriteFromMap, and one with no parent is left
        // alone there.
        if (fromBackground && background && sprite->getParent() == background)
            background->removeChild(sprite, true);
        else
            removeFurnitureSpriteFromMap(sprite);
    }
    m_furnitureMng->deleteObjectFromList(furniture);
}

void CIsometricMap::removeFurnitureSpriteFromMap(engine::Node* sprite) {
    if (sprite && sprite->getParent()) sprite->removeFromParentAndCleanup(true);
}

int CIsometricMap::loadFurniture(int kind, int type, int imageNumber, int size) {
    if (type > CFurnitureMng::kRegistrySize) return 0;
    return m_furnitureMng->loadFurniture(kind, type, imageNumber, size);
}

int CIsometricMap::loadFurnitureDownloadResource(int kind, int type, int imageNumber, int size, bool reserve,
                                                 engine::Object* target, std::function<void()> callback) {
    return m_furnitureMng->loadFurnitureDownloadResource(kind, type, imageNumber, size, reserve, target,
                                                         std::move(callback));
}

bool CIsometricMap::loadClothWithLicense(int licence) {
    return m_furnitureMng->loadCloth(licence);
}

bool CIsometricMap::loadClothWithLicenseDownload(int licence, bool reserve, engine::Object* target,
                                                 std::function<void()> callback) {
    return m_furnitureMng->loadClothDownloadResource(licence, reserve, target, std::move(callback));
}
