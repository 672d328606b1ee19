// The shared pieces of the behaviour states.
#include "characters/ai/Handovers.h"

#include "app/PivUtility.h"
#include "characters/GCharacter.h"
#include "characters/ai/AIState.h"
#include "characters/ai/ShopFloor.h"
#include "map/CIsometricMap.h"
#include "map/FurnitureKind.h"
#include "map/IntPoint.h"

namespace ai {

namespace {
// The random floor-tile window: columns 5-14, rows 23-41.
constexpr int kWindowColumn = 5, kWindowColumns = 10;
// The second number is a count, not the last row: a draw runs from 0 to 18, and 23 + 18 gives row
// 41.
constexpr int kWindowRow = 23, kWindowRows = 19;
}  // namespace

// Only records the wish; the path is planned by the next movePlayer call. The tile is not tested
// here, and if no path reaches it, handleNoPath chooses the way out by `next`, so the value
// matters even when the walk never starts.
void walkTo(GCharacter& character, unsigned x, unsigned y, unsigned next) {
    character.setM_targetX(x);
    character.setM_targetY(y);
    character.setM_state(MoveState::PlanPath);
    character.setM_AIState(AIState::Moving);
    character.setM_nextAIState(next);
}

// Stores a moment on the shop's clock, not a length: at time 5000 a wait of 300 ends at the first
// movement step at 5300 or later. Until then the character stays in Moving.
void waitFor(GCharacter& character, ShopFloor& floor, std::int64_t ms, unsigned next) {
    character.setM_delayTime(floor.now() + ms);
    character.setM_state(MoveState::Wait);
    character.setM_AIState(AIState::Moving);
    character.setM_nextAIState(next);
}

// Leaves m_AIState alone. The new state takes over when movePlayer next finds the character
// arrived, which is within the same call if the switch came from handleNoPath during planning.
void switchTo(GCharacter& character, unsigned next) {
    character.setM_state(MoveState::Arrived);
    character.setM_nextAIState(next);
}

namespace {

// The tries are counted per call, and each draw overwrites the character's target. After a failed
// search the target therefore holds the last rejected tile and must not be walked to.
bool findFloorTile(GCharacter& character, ShopFloor& floor, bool inView) {
    auto& map = floor.map();
    for (int attempt = 0; attempt < kSearchTries; ++attempt) {
        const int x = floor.random(0, kWindowColumns) + kWindowColumn;
        const int y = floor.random(0, kWindowRows) + kWindowRow;
        character.setM_targetX(unsigned(x));
        character.setM_targetY(unsigned(y));
        // Reachability is asked last, so it is only worked out for tiles that already passed the
        // floor test and, with inView, the open test.
        if (map.isRealShopTile2(x, y) && (!inView || map.isOpenTile(x, y)) &&
            map.checkAccessableTile(int(character.getM_currTileX()), int(character.getM_currTileY()), x, y))
            return true;
    }
    return false;
}

// Expects the target left by a search that has just run. With `found` false that tile is unusable,
// so the character changes state without walking.
bool walkOrFail(GCharacter& character, bool found, unsigned next, unsigned onFail) {
    if (!found) {
        switchTo(character, onFail);
        return false;
    }
    walkTo(character, character.getM_targetX(), character.getM_targetY(), next);
    return true;
}

}  // namespace

bool findFreeFloorTile(GCharacter& character, ShopFloor& floor) {
    return findFloorTile(character, floor, false);
}

bool wanderThen(GCharacter& character, ShopFloor& floor, unsigned next, unsigned onFail) {
    return walkOrFail(character, findFreeFloorTile(character, floor), next, onFail);
}

bool wanderIntoViewThen(GCharacter& character, ShopFloor& floor, unsigned next, unsigned onFail) {
    // The second search runs only when the first found nothing, and has its own full set of tries,
    // so a packed shop can cost 1002 draws in one step.
    const bool found = findFloorTile(character, floor, true) || findFreeFloorTile(character, floor);
    return walkOrFail(character, found, next, onFail);
}

int intOf(const engine::Dictionary& record, const char* key) {
    return PivUtility::valueForKeyInt(key, &record);
}

void setInt(engine::Dictionary& record, const char* key, int value) {
    // Puts a new string under the key instead of changing the old one. Records made by itemRecord
    // share their value objects, so an edit in place would show up in the other record too.
    record.setObject(engine::String::format("%d", value), key);
}

engine::Dictionary* recordAt(engine::Array& list, std::size_t index) {
    return list.at<engine::Dictionary>(index);
}

// "EA" is left out on purpose of the match: a job for one piece has to find a stock record holding
// many.
bool sameItem(const engine::Dictionary& a, const engine::Dictionary& b) {
    return intOf(a, "Kind") == intOf(b, "Kind") && intOf(a, "Type") == intOf(b, "Type") &&
           intOf(a, "LicenseNum") == intOf(b, "LicenseNum");
}

// The pointer is borrowed from the stock list and should not be used after the record has been
// removed from it.
engine::Dictionary* stockOf(ShopFloor& floor, const engine::Dictionary& item) {
    for (auto& entry : floor.stackHanger()) {
        auto* stock = dynamic_cast<engine::Dictionary*>(entry.get());
        if (stock && sameItem(*stock, item)) return stock;
    }
    return nullptr;
}

engine::RefPtr<engine::Dictionary> itemRecord(const engine::Dictionary& from, engine::Object* id) {
    auto record = engine::Dictionary::create();
    if (id) record->setObject(engine::RefPtr<engine::Object>(id), "ID");
    // Keys missing from the source are skipped. "EA" is not among the copied keys, so a new record
    // has no count until someone sets it.
    for (const char* key : kItemKeys)
        if (auto* value = from.objectForKey(key)) record->setObject(engine::RefPtr<engine::Object>(value), key);
    return record;
}

int piecesPerItem(ShopFloor& floor) {
    return floor.hasWings() ? 2 : 1;
}

// The kind is what marks a place as held. Clearing it makes a second call return at once, so the
// same place is not handed back twice; the old target number stays behind without meaning.
void freeHangerPlace(GCharacter& character, ShopFloor& floor) {
    if (character.getM_usingTargetKind() != TargetKind::Hanger) return;
    floor.map().returnTarget(ItemType::Hanger, int(character.getM_usingTarget()), int(character.getM_subUsingTarget()));
    character.setM_usingTargetKind(TargetKind::None);
}

bool walkToNearestHanger(GCharacter& character, ShopFloor& floor, unsigned next) {
    // A character holds one reservation at a time. A clerk sent to a call in the middle of another errand still
    // holds that errand's hanger place or mannequin: it goes back before the new place is taken.
    if (character.getM_usingTargetKind() == TargetKind::Hanger) {
        freeHangerPlace(character, floor);
    } else if (character.getM_usingTargetKind() == TargetKind::Mannequin && character.getM_usingTarget() != 0) {
        floor.map().returnTarget(ItemType::Mannequin, int(character.getM_usingTarget()), 0);
        character.setM_usingTargetKind(TargetKind::None);
    }
    auto point = IntPoint::create(0, 0);
    auto list = engine::Array::create();
    // One call gives three answers: the standing place as its result, the tile in `point` and the
    // hanger's number as the first string in `list`.
    character.setM_subUsingTarget(unsigned(floor.map().getItemHangerPosition(
        ItemType::Hanger, point.get(), list.get(), int(character.getM_currTileX()), int(character.getM_currTileY()))));
    // The point started at (0, 0), and finding it still there means no hanger had room. The kind
    // is not set to Hanger on this way out, so the place number just stored counts for nothing.
    if (point->x == 0 && point->y == 0) return false;
    auto* id = list->at<engine::String>(0);
    character.setM_usingTarget(id ? id->uintValue() : 0);
    character.setM_usingTargetKind(TargetKind::Hanger);
    walkTo(character, unsigned(point->x), unsigned(point->y), next);
    return true;
}

// The hanger place is given back first, whatever the outcome, so a caller that gets NotInStock
// must not free it again. The kind is not checked: the clerk has to hold a hanger place when this
// is called.
StockTake takeFromStock(GCharacter& clerk, ShopFloor& floor, engine::Dictionary& job, bool forCustomer) {
    floor.map().returnTarget(ItemType::Hanger, int(clerk.getM_usingTarget()), int(clerk.getM_subUsingTarget()));
    clerk.setM_usingTargetKind(TargetKind::None);

    auto& stock = floor.stackHanger();
    engine::Dictionary* record = nullptr;
    for (auto& entry : stock) {
        auto* candidate = dynamic_cast<engine::Dictionary*>(entry.get());
        if (candidate && intOf(*candidate, "Kind") == intOf(job, "Kind") &&
            intOf(*candidate, "LicenseNum") == intOf(job, "LicenseNum") &&
            intOf(*candidate, "Type") == intOf(job, "Type")) {
            record = candidate;
            break;
        }
    }
    // A record without a count is treated like a missing one, and nothing in the stock or the
    // clerk's hands has changed yet.
    if (!record || !record->objectForKey("EA")) return StockTake::NotInStock;

    // With wings one carried piece is two stock pieces, so the count can fall below zero.
    const int left = intOf(*record, "EA") - piecesPerItem(floor);
    setInt(*record, "EA", left);
    // With wings, a count of 3 leaves 1 and the record stays; a count of 1 gives -1 and the record
    // goes. It is not touched after its removal, which may have released it.
    if (left <= 0) {
        stock.removeObject(record);
        if (!forCustomer) floor.showMannequinNotice();
    }
    floor.refreshHangerLabel();
    clerk.setM_isLift(true);
    floor.setLift(clerk, floor.carryPoseOf(unsigned(intOf(job, "Kind")), intOf(job, "LicenseNum")));

    auto& hands = *clerk.getM_carryList();
    if (forCustomer) {
        // The hands hold the job itself, not a copy, so the count of 1 set next is also seen by
        // whoever else holds that job.
        hands.addObject(engine::RefPtr<engine::Object>(&job));
        setInt(*recordAt(hands, hands.count() - 1), "EA", 1);
    } else if (hands.empty()) {
        hands.addObject(engine::RefPtr<engine::Object>(&job));
        setInt(job, "EA", 1);
    }
    return StockTake::Taken;
}

void dropFirstCarried(GCharacter& character, ShopFloor& floor) {
    character.setM_isLift(false);
    auto& hands = *character.getM_carryList();
    if (!hands.empty()) hands.removeObjectAtIndex(0);
    floor.setLift(character, 0);
}

void putPieceBackInStock(GCharacter& customer, ShopFloor& floor) {
    // The piece has to be read before dropFirstCarried takes it out of the list. The amount
    // mirrors takeFromStock, two with wings and one without. With empty hands nothing is added to
    // the stock.
    if (auto* piece = recordAt(*customer.getM_carryList(), 0))
        floor.addToHangerStock(intOf(*piece, "LicenseNum"), piecesPerItem(floor));
    floor.refreshHangerLabel();
    dropFirstCarried(customer, floor);
}

}  // namespace ai
