// The furniture that characters use: taking an item off its free list and giving it back, the cells in front of
// the items, the hangers' customer spots, the counts, and the characters recorded on each cell.
#include <cmath>
#include <string>

#include "app/PivMath.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "map/Furniture.h"
#include "map/IntPoint.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"

namespace {

// The starting value for the nearest search in getItemHangerPosition; a hanger farther away than
// this is not found.
constexpr unsigned kFarAway = 1000;

int idAt(engine::Array* list, std::size_t index) {
    return list->at<engine::String>(index)->intValue();
}

// A row step counts half a column step.
double distance(int cx, int cy, int x, int y) {
    // From cell 10,26 to 9,30 this gives 1 column and 2 half-weighted rows, so about 2.24. Four
    // rows down thus weigh as much as two columns across.
    const double dx = double(cx - x), dy = double(cy - y) * 0.5;
    return std::sqrt(dx * dx + dy * dy);
}

// Spot 0 is in front of the hanger, and any other value means the cell behind it. The two are
// opposite neighbours, and the direction decides which diagonal they lie on.
MapCell hangerSpot(const Furniture& hanger, int spot) {
    const int x = int(hanger.getM_tileX()), y = int(hanger.getM_tileY());
    const bool facesLeft = hanger.getDirection() == 0 || hanger.getDirection() == 2;
    if (spot == 0) return facesLeft ? downRightOf(x, y) : downLeftOf(x, y);
    return facesLeft ? upLeftOf(x, y) : upRightOf(x, y);
}

}  // namespace

// Takes an item out of the free list and hands over its id, so the caller has to give it back with
// returnTarget. 0 means nothing is free. Mannequins come from the front of the list unless
// takeLast is set, other types from the end. Hangers are refused because they have two spots and
// are handed out by getItemHangerPosition.
int CIsometricMap::getItemTarget(int type, bool takeLast) {
    engine::Array* list = targets(type);
    if (!list || list->empty() || type == ItemType::Hanger) return 0;
    const std::size_t index = (type == ItemType::Mannequin && !takeLast) ? 0 : list->count() - 1;
    const int id = idAt(list, index);
    list->removeObjectAtIndex(index);
    const Furniture* piece = m_furnitureMng->getFurniture(id);
    return piece ? piece->getM_objectID() : id;
}

// Takes the mannequin that getItemPosition chose, by the index it reported. The index holds just
// as long as the list is unchanged between the two calls. A negative index turns into a huge
// unsigned one and is rejected by the bound check.
int CIsometricMap::getItemTargetAt(unsigned index) {
    if (!m_mannequinTargets || index >= m_mannequinTargets->count()) return 0;
    const int id = idAt(m_mannequinTargets.get(), index);
    m_mannequinTargets->removeObjectAtIndex(index);
    return id;
}

// The counterpart of getItemTarget and getItemHangerPosition. The spot matters for hangers alone.
void CIsometricMap::returnTarget(int type, int id, int spot) {
    switch (type) {
        case ItemType::Mannequin:
        case ItemType::DressRoom:
        case ItemType::Sewing:
        case ItemType::Etc: registerTarget(type, id); break;
        case ItemType::Hanger: {
            Furniture* hanger = m_furnitureMng->getFurniture(id);
            if (!hanger) return;
            // A hanger leaves the list when its second spot is taken, so it is listed again only
            // if both were taken. With both held, the first return registers it and the second
            // finds a free spot and does not, which prevents a double entry. The test must come
            // before the flags change, or a full hanger would never be listed again.
            if (!hanger->isOneEmptySpace() && !hanger->isTwoEmptySpace()) registerTarget(type, id);
            if (spot == 0) hanger->setOneEmptySpace(true);
            if (spot == 1) hanger->setTwoEmptySpace(true);
            break;
        }
        default: break;
    }
}

// Takes one particular mannequin off the free list and returns false if it isn't free. The notice
// bubble is removed when that mannequin is the first in the list.
bool CIsometricMap::setMannequinTarget(int id) {
    if (!m_mannequinTargets) return false;
    for (std::size_t i = 0; i < m_mannequinTargets->count(); ++i) {
        if (idAt(m_mannequinTargets.get(), i) != id) continue;
        if (i == 0 && m_scene)
            if (GameSceneUI* hud = m_scene->getGameUI()) hud->RemoveMNoticeBubble();
        m_mannequinTargets->removeObjectAtIndex(i);
        return true;
    }
    return false;
}

// Reserves a spot at the nearest hanger with room and returns which one, 0 for the front and 1 for
// behind. Since 0 is also the answer when nothing is found, callers should look at whether an id
// was added to out. The point is set to 0,0 if no listed hanger has room, but stays untouched when
// the list is missing or empty.
int CIsometricMap::getItemHangerPosition(int type, IntPoint* point, engine::Array* out, int cx, int cy) {
    if (type != ItemType::Hanger || !m_hangerTargets || m_hangerTargets->empty()) return 0;
    unsigned best = kFarAway;
    Furniture* chosen = nullptr;
    std::size_t chosenIndex = 0;
    for (std::size_t i = 0; i < m_hangerTargets->count(); ++i) {
        Furniture* hanger = m_furnitureMng->getFurniture(idAt(m_hangerTargets.get(), i));
        if (!hanger || !(hanger->isOneEmptySpace() || hanger->isTwoEmptySpace())) continue;
        const unsigned d = unsigned(distance(cx, cy, int(hanger->getM_tileX()), int(hanger->getM_tileY())));
        // Distances are cut to whole numbers, so 2.2 and 2.9 count as equal. On a tie the hanger
        // later in the list wins.
        if (d <= best) {
            best = d;
            chosen = hanger;
            chosenIndex = i;
        }
    }
    if (!chosen) {
        if (point) point->init(0, 0);
        return 0;
    }
    if (out) out->addObject(engine::String::create(std::to_string(chosen->getM_objectID())));
    // Read before take() runs, because take() clears the flag of the spot it gives out.
    const bool first = chosen->isOneEmptySpace(), second = chosen->isTwoEmptySpace();
    auto take = [&](int spot) {
        const MapCell cell = hangerSpot(*chosen, spot);
        if (point) point->init(cell.x, cell.y);
        (spot == 0) ? chosen->setOneEmptySpace(false) : chosen->setTwoEmptySpace(false);
        return spot;
    };
    if (first && second) {
        const MapCell behind = hangerSpot(*chosen, 1), front = hangerSpot(*chosen, 0);
        const double d2 = distance(cx, cy, behind.x, behind.y);
        const unsigned d1 = unsigned(distance(cx, cy, front.x, front.y));
        // The front distance has lost its fraction and the other has not: 2.83 in front counts as
        // 2 and beats 2.24 behind. If both are exactly 2, the spot behind is taken. The hanger
        // stays in the list here because one spot is still free.
        return double(d1) >= d2 ? take(1) : take(0);
    }
    // This was the last free spot, so the hanger goes off the list until returnTarget puts it
    // back.
    m_hangerTargets->removeObjectAtIndex(chosenIndex);
    return take(first ? 0 : 1);
}

// The cast picks the overload, as a bare nullptr would fit both pointer types and not compile. The
// object argument is ignored.
engine::RefPtr<IntPoint> CIsometricMap::getItemPosition(int type, engine::Object*) {
    return getItemPosition(type, static_cast<int*>(nullptr));
}

// Tells where a character should stand to use an item, without taking it off the list. The answer
// is 0,0 when there is nothing to go to, and for types that choose no piece here, such as hangers.
// outIndex is written for mannequins alone.
engine::RefPtr<IntPoint> CIsometricMap::getItemPosition(int type, int* outIndex) {
    auto point = IntPoint::create(0, 0);
    engine::Array* list = targets(type);
    if (!list || list->empty()) return point;
    auto pieceAt = [&](std::size_t index) { return m_furnitureMng->getFurniture(idAt(list, index)); };
    const Furniture* piece = nullptr;
    if (type == ItemType::Mannequin) {
        const int r = PivMath::sharedMath()->randomWithMinMax(0, int(list->count()));
        // Keeps the index inside the list even if the random number equals the count: with 3
        // mannequins, 3 becomes 2.
        const int index = std::min(std::max(r, 0), int(list->count()) - 1);
        if (outIndex) *outIndex = index;
        piece = pieceAt(std::size_t(index));
    } else if (type == ItemType::Door || type == ItemType::Sewing || type == ItemType::DressRoom) {
        // The last entry is also the one getItemTarget takes for these types, so position and item
        // match if the list does not change in between.
        piece = pieceAt(list->count() - 1);
    }
    if (!piece) return point;
    const int x = int(piece->getM_tileX()), y = int(piece->getM_tileY());
    const bool evenDirection = piece->getDirection() == 0 || piece->getDirection() == 2;
    MapCell cell;
    switch (type) {
        // The cell depends on the type: for a door it is the wall cell up-left of it, for a sewing
        // machine the cell down-right whatever its direction. The others follow the direction in
        // which they were placed.
        case ItemType::Door: cell = upLeftOf(x, y); break;
        case ItemType::Sewing: cell = downRightOf(x, y); break;
        case ItemType::DressRoom: cell = evenDirection ? downLeftOf(x, y) : downRightOf(x, y); break;
        default: cell = evenDirection ? downRightOf(x, y) : downLeftOf(x, y); break;
    }
    point->init(cell.x, cell.y);
    return point;
}

// Finds the cell in front of a mannequin that is still on the free list. Once it has been taken
// the answer is 0,0, so ask before calling setMannequinTarget.
engine::RefPtr<IntPoint> CIsometricMap::GetMannequinPos(int id) {
    auto point = IntPoint::create(0, 0);
    if (!m_mannequinTargets) return point;
    for (std::size_t i = 0; i < m_mannequinTargets->count(); ++i) {
        if (idAt(m_mannequinTargets.get(), i) != id) continue;
        const Furniture* piece = m_furnitureMng->getFurniture(id);
        if (!piece) return point;
        const int x = int(piece->getM_tileX()), y = int(piece->getM_tileY());
        const MapCell cell =
            (piece->getDirection() == 0 || piece->getDirection() == 2) ? downRightOf(x, y) : downLeftOf(x, y);
        point->init(cell.x, cell.y);
        return point;
    }
    return point;
}

CMannequin* CIsometricMap::getMannequin(unsigned objectId) {
    return m_furnitureMng ? dynamic_cast<CMannequin*>(m_furnitureMng->getFurniture(int(objectId))) : nullptr;
}

CSewingMachine* CIsometricMap::getSewingMachine(unsigned objectId) {
    return m_furnitureMng ? dynamic_cast<CSewingMachine*>(m_furnitureMng->getFurniture(int(objectId))) : nullptr;
}

// Covers the free mannequins, while getMannequinCount counts all of them, in use or not. A null
// array is allowed when just the number is wanted.
int CIsometricMap::getAllMannequin(engine::Array* out) {
    if (!m_mannequinTargets) return 0;
    if (out) out->addObjectsFromArray(*m_mannequinTargets);
    return int(m_mannequinTargets->count());
}

// Returns the size of out, so entries it held before the call are counted too. Pass an empty array
// to get the number of free machines.
int CIsometricMap::getAllSewingMachine(engine::Array* out) {
    if (!out) return 0;
    if (m_sewingTargets) out->addObjectsFromArray(*m_sewingTargets);
    return int(out->count());
}

int CIsometricMap::getAllHangerType(engine::Array* out) {
    // One entry per hanger on the map, its main part, whether customers hold its spots or not.
    int count = 0;
    if (!m_furnitureMng || !m_furnitureMng->getM_furnitureObjectIDList()) return 0;
    for (const auto& item : *m_furnitureMng->getM_furnitureObjectIDList()) {
        auto* piece = static_cast<Furniture*>(item.get());
        // A hanger consists of two pieces, so the second is skipped. The check after it leaves out
        // pieces that are in the manager's list but not on the map at their own tile. What goes
        // into out is the type, not the id, so two hangers alike give the same number twice.
        if (piece->getKind() != FurnitureKind::Hanger || !piece->isMainFurniture()) continue;
        if (!isSameFurnitureExgist(int(piece->getM_tileX()), int(piece->getM_tileY()), piece->getM_objectID()))
            continue;
        if (out) out->addObject(engine::String::create(std::to_string(piece->getType())));
        ++count;
    }
    return count;
}

void CIsometricMap::changeMannequinCloth(int id, int itemType, int part, int pose) {
    m_furnitureMng->ChangeMannequinCloth(id, itemType, part, pose);
}

namespace {

int countKind(CFurnitureMng* manager, int kind) {
    int count = 0;
    if (manager && manager->getM_furnitureObjectIDList())
        for (const auto& item : *manager->getM_furnitureObjectIDList())
            if (static_cast<Furniture*>(item.get())->getKind() == kind) ++count;
    return count;
}

}  // namespace

// Halved because both pieces of a hanger have the Hanger kind: 4 pieces are 2 hangers.
int CIsometricMap::getHangerCount() {
    return countKind(m_furnitureMng, FurnitureKind::Hanger) / 2;
}

int CIsometricMap::getSewingCount() {
    return countKind(m_furnitureMng, FurnitureKind::SewingMachine);
}

int CIsometricMap::getDressRoomCount() {
    return countKind(m_furnitureMng, FurnitureKind::FittingRoom);
}

int CIsometricMap::getMannequinCount() {
    return countKind(m_furnitureMng, FurnitureKind::Mannequin);
}

// Fitting rooms have their own animation, and every other kind is played with the door's. A piece
// without a sprite or an action is passed over.
void CIsometricMap::aniStart(int id) {
    Furniture* piece = m_furnitureMng ? m_furnitureMng->getFurniture(id) : nullptr;
    if (!piece || !piece->getIso_Sprite()) return;
    engine::Node* sprite = piece->getIso_Sprite();
    engine::Action* action =
        piece->getKind() == FurnitureKind::FittingRoom ? piece->getM_animateDressroom() : piece->getM_animateDoor();
    if (!action) return;
    // The piece hands out an action it keeps, so one still running is stopped before it starts
    // over.
    sprite->stopAction(action);
    sprite->runAction(action);
}

// --- characters on the cells ---

void CIsometricMap::setCharacterObjectIDFromTile(int index, int x, int y, bool keepOld) {
    if (!m_characterMng || !m_characterMng->getM_character()) return;
    auto* character = dynamic_cast<GCharacter*>(m_characterMng->getM_character()->objectAt(std::size_t(index)));
    if (!character) return;
    const int cx = int(character->getM_currTileX()), cy = int(character->getM_currTileY());
    // Without this a character that has not moved would be pushed onto its cell a second time when
    // keepOld is set.
    if (cx == x && cy == y) return;
    if (!keepOld) deleteCharacterInfo(cx, cy, index);
    pushCharacterArray(x, y, index);
    character->setM_currTileY(unsigned(y));
    character->setM_currTileX(unsigned(x));
}

// 0 marks a free slot, so a recorded index has to be nonzero. If the stack is full, or the cell
// has none, the index is dropped without notice.
void CIsometricMap::pushCharacterArray(int x, int y, int index) {
    if (Stack* stack = charactersAt(x, y))
        for (int& slot : *stack)
            if (slot == 0) {
                slot = index;
                return;
            }
}

int CIsometricMap::popCharacterArray(int x, int y) {
    const int length = getLengthCharacterArray(x, y);
    if (length == 0) return 0;
    // No null check is needed, because a length above 0 means the stack exists.
    Stack& stack = *charactersAt(x, y);
    const int index = stack[std::size_t(length - 1)];
    stack[std::size_t(length - 1)] = 0;
    return index;
}

// Entries behind the slot move up one, so 4, 7, 9 without slot 1 becomes 4, 9. The stack must stay
// free of gaps, since its length is counted up to the first 0.
int CIsometricMap::spliceCharacterArray(int x, int y, int slot) {
    Stack* stack = charactersAt(x, y);
    if (!stack || slot < 0 || slot >= kStackDepth) return 0;
    const int index = (*stack)[std::size_t(slot)];
    // Stops one short of the end because it reads slot k + 1. The last slot is then cleared
    // separately, or a full stack would keep its last entry twice.
    for (int k = slot; k < kStackDepth - 1; ++k) (*stack)[std::size_t(k)] = (*stack)[std::size_t(k + 1)];
    (*stack)[kStackDepth - 1] = 0;
    return index;
}

int CIsometricMap::shiftCharacterArray(int x, int y) {
    return getLengthCharacterArray(x, y) == 0 ? 0 : spliceCharacterArray(x, y, 0);
}

int CIsometricMap::getLengthCharacterArray(int x, int y) {
    const Stack* stack = charactersAt(x, y);
    if (!stack) return 0;
    int length = 0;
    while (length < kStackDepth && (*stack)[std::size_t(length)] != 0) ++length;
    return length;
}

int CIsometricMap::getElementCharacterArray(int x, int y, int slot) {
    const Stack* stack = charactersAt(x, y);
    return stack && slot >= 0 && slot < kStackDepth ? (*stack)[std::size_t(slot)] : 0;
}

// Removes every entry of this index and returns how many others are left: deleting 5 from 5, 5, 8
// returns 1. After a splice the position stays put, because the next entry has just moved into it,
// and the length is read afresh on each round.
int CIsometricMap::deleteCharacterInfo(int x, int y, int index) {
    if (getLengthCharacterArray(x, y) == 0) return 0;
    int position = 0;
    while (position < getLengthCharacterArray(x, y)) {
        if (getElementCharacterArray(x, y, position) == index)
            spliceCharacterArray(x, y, position);
        else
            ++position;
    }
    return getLengthCharacterArray(x, y);
}

// Asks the characters for their own tiles and does not look at the cell stacks, so an entry
// dropped from a full stack makes no difference here.
bool CIsometricMap::isCharacterExist(int x, int y) {
    if (!m_characterMng || !m_characterMng->getM_charInstance()) return false;
    for (const auto& item : *m_characterMng->getM_charInstance()) {
        auto* character = dynamic_cast<GCharacter*>(item.get());
        if (character && int(character->getM_currTileX()) == x && int(character->getM_currTileY()) == y) return true;
    }
    return false;
}

// Wall cells count as inside, not just the floor.
bool CIsometricMap::isCharacterInShop(int x, int y) {
    return isRealShopTile(x, y) || isRealShopWall(x, y);
}
