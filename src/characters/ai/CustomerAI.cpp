// Customers: in through the door, to a mannequin or a hanger, a call for a clerk, the fitting room, the sale,
// and out again to the entrance tile.
#include "characters/GCharacter.h"
#include "characters/ai/AIState.h"
#include "characters/ai/GameSceneAI.h"
#include "characters/ai/Handovers.h"
#include "characters/ai/ShopFloor.h"
#include "characters/ai/StateBodies.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "map/Furniture.h"
#include "map/FurnitureKind.h"
#include "map/IntPoint.h"

namespace ai::customer {

namespace {

using namespace AIState;

constexpr int kCoordinationDraws = 1000;  // per-mille draws are 0-999
constexpr int kMannequinTries = 3;        // state 81 is tried this many times again after the first
constexpr int kFittingRoomTries = 7;      // state 84 likewise

// When an index is passed, it receives the place of the drawn entry, so that the same entry can be
// reserved afterwards.
engine::RefPtr<IntPoint> itemPosition(ShopFloor& floor, int type, int* index = nullptr) {
    return floor.map().getItemPosition(type, index);
}
// The lookups report that there is nothing to offer as tile (0, 0), so the reserving functions
// test for it before they change anything on the customer.
bool isNone(const IntPoint& p) {
    return p.x == 0 && p.y == 0;
}

void enteringEffects(ShopFloor& floor) {
    floor.map().doorAniStart();
    floor.playSound("Sound/door.mp3");
}

// Reserves a free mannequin drawn at random and walks to it, then `next`. The reservation takes the very entry
// that was drawn, so the customer undresses the mannequin it walked to.
bool reserveRandomMannequin(GCharacter& customer, ShopFloor& floor, unsigned next) {
    int index = 0;
    auto tile = itemPosition(floor, ItemType::Mannequin, &index);
    if (isNone(*tile)) return false;
    customer.setM_usingTarget(unsigned(floor.map().getItemTargetAt(unsigned(index))));
    // The kind tells later states what the target number refers to. chooseHanger gives the
    // mannequin back only while the kind still says Mannequin.
    customer.setM_usingTargetKind(TargetKind::Mannequin);
    walkTo(customer, unsigned(tile->x), unsigned(tile->y), next);
    return true;
}

// After a reservation tried again: a success starts the count afresh; a failure waits again while the tries last,
// else gives up.
void afterTryingAgain(GCharacter& customer, bool reserved, unsigned tries, unsigned waitAgain, unsigned giveUp) {
    if (reserved) {
        // The reserving function has already set the walk and the next state, so only the count is
        // left to reset for the next round of waiting.
        customer.setM_retryCount(0);
        return;
    }
    // The count goes up before the test. With 3 tries, failures 1, 2 and 3 lead back to the wait
    // and the fourth gives up; with waits of 500 ms that makes about 2 seconds.
    customer.setM_retryCount(customer.getM_retryCount() + 1);
    switchTo(customer, customer.getM_retryCount() <= tries ? waitAgain : giveUp);
}

// Claims a free fitting room and starts the walk there. On false the customer is unchanged. The
// room stays claimed through the fitting and the state after it, until pay or giveBackAfterTrying
// returns it.
bool reserveFittingRoom(GCharacter& customer, ShopFloor& floor) {
    auto tile = itemPosition(floor, ItemType::DressRoom);
    if (isNone(*tile)) return false;
    customer.setM_usingTarget(unsigned(floor.map().getItemTarget(ItemType::DressRoom, false)));
    customer.setM_usingTargetKind(TargetKind::FittingRoom);
    walkTo(customer, unsigned(tile->x), unsigned(tile->y), EnterFittingRoom);
    return true;
}

// A customer with a piece in hand: to a free fitting room, or to a floor tile to wait for one.
void fittingRoomWalk(GCharacter& customer, ShopFloor& floor) {
    // On failure wanderThen has already switched the customer to Leave, so the last branch has
    // only the piece to deal with.
    if (reserveFittingRoom(customer, floor)) return;
    if (wanderThen(customer, floor, WaitForFittingRoom, Leave)) {
        floor.showBubble(BubbleKind::DressRoom, customer);
    } else {
        // Nowhere to wait: the piece goes back to the stock rather than out of the shop.
        putPieceBackInStock(customer, floor);
    }
}

// A mannequin that wears nothing counts as none, so a caller that gets a pointer can draw from a
// list with at least one entry. The reservation itself is not touched on null; the callers then go
// to ChooseHanger, which gives it back.
CMannequin* reservedMannequin(GCharacter& customer, ShopFloor& floor) {
    auto* mannequin = floor.map().getMannequin(customer.getM_usingTarget());
    if (!mannequin || mannequin->getCurrentList()->empty()) return nullptr;
    return mannequin;
}

// Falls back to direction 0, which is not mirrored, when there is no furniture manager or no piece
// with this number.
int mannequinDirection(ShopFloor& floor, unsigned id) {
    auto* piece = floor.map().getM_furnitureMng() ? floor.map().getM_furnitureMng()->getFurniture(int(id)) : nullptr;
    return piece ? piece->getDirection() : 0;
}
bool facesLeft(int direction) {
    return direction == 1 || direction == 3;
}

// Adds the carried piece to the stock by its licence but leaves it in the carry list. The callers
// must therefore run this before they empty the hands, and must empty them afterwards, or the
// piece would exist twice.
void giveBackToStock(GCharacter& customer, ShopFloor& floor) {
    auto& hands = *customer.getM_carryList();
    if (auto* piece = recordAt(hands, 0)) floor.addToHangerStock(intOf(*piece, "LicenseNum"), piecesPerItem(floor));
    floor.refreshHangerLabel();
}

// The first goal after the door: the hangers' chain, the coordination offer, or a mannequin.
unsigned coordinationOr(ShopFloor& floor, unsigned otherwise) {
    // The draw is 0-999 and the comparison is strict, so a rate of 50 sends 50 draws out of 1,000,
    // or 5%, to the coordination offer, and a rate of 0 sends none.
    return unsigned(floor.random(0, kCoordinationDraws)) < GameSceneAI::m_coordiRate ? CoordinationWander : otherwise;
}

}  // namespace

// Starts the door animation for a character on its way out, at the moment it stands on the tile
// set for opening the door. The next state tells leaving from coming in: only a walk that ends in
// ToEntrance counts.
void moving(GCharacter& character, ShopFloor& floor) {
    auto& map = floor.map();
    if (character.getM_nextAIState() == ToEntrance && int(character.getM_currTileX()) == map.getM_doorOpenPosX() &&
        int(character.getM_currTileY()) == map.getM_doorOpenPosY())
        map.doorAniStart();
}

void arrive(GCharacter& customer, ShopFloor& floor) {
    // The goal after the door is fixed here, before the walk begins. The branches are ranked:
    // tutorial mode and the first two levels go straight to the mannequins, then a pending notice,
    // then the admirer, which does not appear on a visit, and last the coordination draw. Without
    // a door the customer is removed at once.
    auto door = itemPosition(floor, ItemType::Door);
    if (isNone(*door)) return switchTo(customer, Remove);
    unsigned next = AtDoor;
    if (floor.isTutorialMode() || floor.playerLevel() <= 2)
        next = AtDoor;
    else if (floor.takeTutorialNotice())
        next = TutorialNoticeWander;
    else if (!floor.isVisiting() && floor.random(0, kCoordinationDraws) < floor.decorationDropRate())
        next = AdmirerWander;
    else
        next = coordinationOr(floor, AtDoor);
    walkTo(customer, unsigned(door->x), unsigned(door->y), next);
}

// The door moves and sounds only if the customer really gets in. With neither a mannequin nor a
// floor tile to go to, wanderThen has switched it to Leave, and it turns round without a bubble.
void atDoor(GCharacter& customer, ShopFloor& floor) {
    if (reserveRandomMannequin(customer, floor, LookAtMannequin)) return enteringEffects(floor);
    if (wanderThen(customer, floor, WaitForMannequin, Leave)) {
        floor.showBubble(BubbleKind::Mannequin, customer);
        enteringEffects(floor);
    }
}

void leave(GCharacter& customer, ShopFloor& floor) {
    auto door = itemPosition(floor, ItemType::Door);
    walkTo(customer, unsigned(door->x), unsigned(door->y), ToEntrance);
}

void toEntrance(GCharacter& customer, ShopFloor& floor) {
    // Second half of the way out: Leave walks to the door, this walks on to the entrance tile, and
    // Remove deletes the customer there.
    walkTo(customer, floor.entranceTileX(), floor.entranceTileY(), Remove);
}

void remove(GCharacter& customer, ShopFloor& floor) {
    // Both states are moved off Remove before the deletion, so that the deletion is not asked for
    // again. deletePlayer comes last, and nothing here uses the customer after it.
    customer.setM_AIState(Moving);
    customer.setM_nextAIState(Moving);
    floor.deletePlayer(customer.getM_charIndex());
}

void coordinationWander(GCharacter& customer, ShopFloor& floor) {
    if (wanderThen(customer, floor, CoordinationOffer, Leave)) enteringEffects(floor);
}

void coordinationOffer(GCharacter& customer, ShopFloor& floor) {
    engine::log("coordination asked by customer %u", customer.getM_charIndex());
    // The flag marks the offer as open for 10 seconds. If nothing moves the customer on by then,
    // CoordinationUnanswered withdraws it.
    customer.setM_isCoordiRequest(true);
    waitFor(customer, floor, 10'000, CoordinationUnanswered);
    floor.animate(customer, 5);
    floor.showBubble(BubbleKind::Question, customer);
}

void coordinationGame(GCharacter& customer, ShopFloor& floor) {
    // Stands for as long as the coordination game runs; the game's end moves it on.
    waitFor(customer, floor, 500'000, CoordinationGame);
    floor.animate(customer, 5);
}

void coordinationClosing(GCharacter& customer, ShopFloor& floor) {
    waitFor(customer, floor, 2'000, Leave);
    floor.animate(customer, floor.coordinationClosingAnimation());
}

void tutorialNoticeWander(GCharacter& customer, ShopFloor& floor) {
    if (wanderThen(customer, floor, TutorialNotice, Leave)) enteringEffects(floor);
}

void tutorialNotice(GCharacter& customer, ShopFloor& floor) {
    // The wait is 5 + 2000 ms, worked out in double precision; the customer idles it out in a state with no body.
    customer.setM_delayTime(std::int64_t(double(floor.now()) + 5.0 + 2000.0));
    // These three lines set by hand what waitFor sets elsewhere, because the current state has to
    // be IdleNoHandler here.
    customer.setM_state(MoveState::Wait);
    customer.setM_AIState(IdleNoHandler);
    customer.setM_nextAIState(Leave);
    floor.animate(customer, 5, 1);
    // Only levels 3 and 4 have a bubble; at other levels the customer just stands out the wait and
    // leaves.
    if (floor.playerLevel() == 3) floor.showBubble(BubbleKind::SmallShop, customer);
    if (floor.playerLevel() == 4) floor.showBubble(BubbleKind::WideShop, customer);
}

void admirerWander(GCharacter& customer, ShopFloor& floor) {
    if (wanderThen(customer, floor, Admire, Leave)) enteringEffects(floor);
}

void admire(GCharacter& customer, ShopFloor& floor) {
    waitFor(customer, floor, 2'000, Moving);
    floor.animate(customer, 85, 1);
    floor.showBubble(BubbleKind::Like, customer);
    // Replaces the Moving passed to waitFor above, so it must come after it. The admirer then
    // carries on like any other customer, either to the coordination offer or to the mannequins.
    customer.setM_nextAIState(coordinationOr(floor, AtDoor));
}

// --- at a mannequin ---

void waitForMannequin(GCharacter& customer, ShopFloor& floor) {
    waitFor(customer, floor, 500, TryMannequinAgain);
    floor.animate(customer, 55);
}

void tryMannequinAgain(GCharacter& customer, ShopFloor& floor) {
    // The reservation is made while the arguments are worked out, so afterTryingAgain sees only
    // its result. On success the walk to LookAtMannequin is already under way.
    afterTryingAgain(customer, reserveRandomMannequin(customer, floor, LookAtMannequin), kMannequinTries,
                     WaitForMannequin, GiveUpMannequin);
}

void giveUpMannequin(GCharacter& customer, ShopFloor& floor) {
    waitFor(customer, floor, 3'000, Leave);
    floor.showBubble(BubbleKind::Bad, customer);
    floor.animate(customer, 40);
}

void lookAtMannequin(GCharacter& customer, ShopFloor& floor) {
    // The mannequin can have been emptied before the customer reaches it, in which case the
    // customer tries the hangers instead.
    if (!reservedMannequin(customer, floor)) return switchTo(customer, ChooseHanger);
    waitFor(customer, floor, 10'000, Moving);
    const int look = floor.random(0, 1000);
    // Splits the 0-999 draw into near thirds: 0-332 gives 333 draws, 333-665 another 333, and
    // 666-999 the remaining 334.
    floor.animate(customer, look <= 332 ? 10 : look <= 665 ? 15 : 20);
    floor.setFlip(customer, facesLeft(mannequinDirection(floor, customer.getM_usingTarget())) ? -1.0f : 1.0f);
    // Draws 0-499 rate the outfit and 500-999 go on to the hangers, an even chance. It overrides
    // the Moving given to waitFor, so it has to stay below that call.
    customer.setM_nextAIState(floor.random(0, 1000) <= 499 ? RateOutfit : ChooseHanger);
}

namespace {
// What a customer shows for an outfit and what the player earns by it. rateOutfit picks one of the
// five constants by the score.
struct Reaction {
    int animation;
    unsigned bubble;
    const char* sound;
    int gold, exp;
};
constexpr Reaction kGood{150, BubbleKind::Good, "Sound/good.mp3", 2, 4};
constexpr Reaction kLikeItLicensed{130, BubbleKind::LikeIt, "Sound/i_like_it.mp3", 7, 10};
constexpr Reaction kLikeIt{130, BubbleKind::LikeIt, "Sound/i_like_it.mp3", 4, 7};
constexpr Reaction kPerfect{325, BubbleKind::Perfect, "Sound/perfect.mp3", 10, 15};
constexpr Reaction kExcellent{155, BubbleKind::Excellent, "Sound/excellent.mp3", 7, 10};
// Passed as the licence when an activity is reported that concerns no sale.
constexpr int kNoLicence = 99999;
}  // namespace

void rateOutfit(GCharacter& customer, ShopFloor& floor) {
    // The wait is set before the mannequin is looked up, so that the customer moves on even if
    // there is none; takePieceFromMannequin then sends it to the hangers.
    waitFor(customer, floor, 1'300, TakePieceFromMannequin);
    auto* mannequin = floor.map().getMannequin(customer.getM_usingTarget());
    if (!mannequin) return;
    const int score = mannequin->CheckCoordiPoint(false);
    const Reaction* reaction = &kGood;
    // Scores of 100 and up are perfect or excellent, 60-99 give one of the two likes, and anything
    // lower keeps the plain good. A score of 60 thus earns 4 gold and 7 exp, or 7 and 10 when the
    // licence check succeeds outside a visit.
    if (score >= 100)
        reaction = mannequin->isPerfectCoordiEffectEnable() ? &kPerfect : &kExcellent;
    else if (score >= 60)
        reaction = (!floor.isVisiting() && mannequin->CheckCurrentDPItLicense()) ? &kLikeItLicensed : &kLikeIt;
    // The perfect look faces the other way from the rest.
    bool mirrored = facesLeft(mannequinDirection(floor, customer.getM_usingTarget()));
    if (reaction == &kPerfect) mirrored = !mirrored;
    floor.animate(customer, reaction->animation, mirrored ? -1 : 1);
    floor.showBubble(reaction->bubble, customer);
    floor.playSound(reaction->sound);
    // On a visit to another shop the reaction is still shown, but nothing is reported or dropped.
    if (!floor.isVisiting()) {
        floor.reportActivity(reaction->gold, reaction->exp, kNoLicence, false, 0);
        // A customer can stand where the floor has no tile sprite: the rewards are booked but not shown.
        if (auto* tile = floor.floorTileUnder(customer)) {
            floor.dropGold(reaction->gold, *tile);
            floor.floatExp(reaction->exp, *tile);
        }
    }
    floor.refreshExpLabel();
}

void takePieceFromMannequin(GCharacter& customer, ShopFloor& floor) {
    auto* mannequin = reservedMannequin(customer, floor);
    if (!mannequin) return switchTo(customer, ChooseHanger);
    auto worn = mannequin->getCurrentList();
    // reservedMannequin has made sure that the list is not empty, so the draw has at least one
    // index to choose from.
    auto* piece = recordAt(*worn, std::size_t(floor.random(0, int(worn->count()))));
    if (!piece) return switchTo(customer, ChooseHanger);
    // These values are copied out now because the record belongs to the mannequin's list, from
    // which it is removed further down.
    const int licence = intOf(*piece, "LicenseNum"), kind = intOf(*piece, "Kind");
    const unsigned id = customer.getM_usingTarget();
    // Type -1 in place of a garment takes the piece off the figure in the slot for its kind.
    floor.map().changeMannequinCloth(int(id), -1, floor.mannequinSlotOf(unsigned(kind), 0), 0);

    // The customer gets a record of its own, independent of the one that leaves the mannequin. The
    // name is carried over as a string object and the other keys as whole numbers.
    auto carried = engine::Dictionary::create();
    for (const char* key : kItemKeys) {
        if (std::string_view(key) == "Name") {
            if (auto* name = piece->objectForKey("Name")) carried->setObject(engine::RefPtr<engine::Object>(name), key);
        } else {
            setInt(*carried, key, intOf(*piece, key));
        }
    }
    customer.setM_isLift(true);
    customer.getM_carryList()->addObject(carried);
    floor.setLift(customer, floor.carryPoseOf(unsigned(kind), licence));
    floor.playSound("Sound/putout.mp3");

    // The mannequin is freed here, before the walk to the fitting room, so that a clerk can claim
    // it to dress it again.
    floor.map().returnTarget(ItemType::Mannequin, int(id), 0);
    customer.setM_usingTargetKind(TargetKind::None);

    // Asks the clerks to replace the piece. The mannequin's number goes in as "ID", which
    // reserveJobMannequin reads to find the way back to it.
    auto request = itemRecord(*carried, engine::String::format("%u", id).get());
    floor.mustDisplay().addObject(request);
    mannequin->removeThisItem(licence);
    mannequin->updateMannequin();
    fittingRoomWalk(customer, floor);
}

// --- at a hanger and waiting for a fitting room ---

void chooseHanger(GCharacter& customer, ShopFloor& floor) {
    // Customers arrive here from the mannequin states with the reservation still held, so it has
    // to be returned before the using target is cleared and a hanger takes its place.
    if (customer.getM_usingTargetKind() == TargetKind::Mannequin)
        floor.map().returnTarget(ItemType::Mannequin, int(customer.getM_usingTarget()), 0);
    customer.setM_usingTarget(0);
    if (walkToNearestHanger(customer, floor, AtHanger)) return;
    floor.showBubble(BubbleKind::Bad, customer);
    switchTo(customer, Leave);
}

void atHanger(GCharacter& customer, ShopFloor& floor) {
    // The hanger is freed as soon as it is reached. The customer takes nothing from it; it moves
    // to a free tile and calls a clerk, who fetches the piece.
    floor.map().returnTarget(ItemType::Hanger, int(customer.getM_usingTarget()), int(customer.getM_subUsingTarget()));
    customer.setM_usingTargetKind(TargetKind::None);
    switchTo(customer, FindCallingPlace);
}

void findCallingPlace(GCharacter& customer, ShopFloor& floor) {
    wanderThen(customer, floor, CallClerk, Leave);
}

void takeDeliveredPiece(GCharacter& customer, ShopFloor& floor) {
    customer.setM_isHelpCall(false);
    auto& wanted = *customer.getM_wantList();
    auto* ticket = recordAt(wanted, 0);
    if (!ticket) return switchTo(customer, Leave);
    // The ticket that takeServiceCall wrote becomes the carried piece. The reference keeps it
    // alive while it passes from one list to the other. With no ticket there is nothing to
    // receive, and the customer has already been sent off.
    engine::RefPtr<engine::Dictionary> held(ticket);
    customer.setM_isLift(true);
    floor.setLift(customer, floor.carryPoseOf(unsigned(intOf(*held, "Kind")), intOf(*held, "LicenseNum")));
    customer.getM_carryList()->addObject(held);
    wanted.removeObjectAtIndex(0);
    fittingRoomWalk(customer, floor);
}

void waitForFittingRoom(GCharacter& customer, ShopFloor& floor) {
    waitFor(customer, floor, 500, TryFittingRoomAgain);
    floor.animate(customer, 110);
}

void tryFittingRoomAgain(GCharacter& customer, ShopFloor& floor) {
    // With 7 tries the eighth failure in this state gives up, after about 4 seconds of 500 ms
    // waits.
    afterTryingAgain(customer, reserveFittingRoom(customer, floor), kFittingRoomTries, WaitForFittingRoom,
                     GiveUpFittingRoom);
}

void giveUpFittingRoom(GCharacter& customer, ShopFloor& floor) {
    waitFor(customer, floor, 3'000, Leave);
    floor.showBubble(BubbleKind::Bad, customer);
    floor.animate(customer, 40, -1);
    // The piece must go to the stock before the hands are emptied, since giveBackToStock reads it
    // from the carry list.
    giveBackToStock(customer, floor);
    dropFirstCarried(customer, floor);
}

void giveBackAfterTrying(GCharacter& customer, ShopFloor& floor) {
    // The room has stayed claimed while the customer stood outside it, and is returned here
    // because the sale, which would otherwise do so, does not take place.
    floor.map().returnTarget(ItemType::DressRoom, int(customer.getM_usingTarget()), 0);
    giveBackToStock(customer, floor);
    customer.setM_usingTargetKind(TargetKind::None);
    customer.setM_isLift(false);
    auto& hands = *customer.getM_carryList();
    if (!hands.empty()) hands.removeObjectAtIndex(0);
    switchTo(customer, Leave);
}

// --- calling a clerk ---

namespace {
// A service call for one piece, made from a stock record or an owned licence (whose level comes along).
engine::RefPtr<engine::Dictionary> serviceCall(GCharacter& customer, ShopFloor& floor, const engine::Dictionary& from,
                                               bool withLevel) {
    // Under "ID" stands the caller, which the clerk reads to find the customer.
    auto call = itemRecord(from, engine::String::format("%u", customer.getM_charIndex()).get());
    if (withLevel)
        if (auto* level = from.objectForKey("LcLevel"))
            call->setObject(engine::RefPtr<engine::Object>(level), "LcLevel");
    // Stored as text because the time is 64 bits wide; the clerks read it back as a long long to
    // work out the age of the call.
    call->setObject(engine::String::format("%lld", static_cast<long long>(floor.now())), "CallTime");
    call->setString("0", "ServeCheckCnt");
    // A server of 0 means nobody yet. The distance starts at 10000 so that the first clerk to look
    // at the call, at any smaller distance, is noted as the nearest.
    call->setString("0", "ServeID");
    call->setString("10000", "ServeDistance");
    return call;
}
}  // namespace

void callClerk(GCharacter& customer, ShopFloor& floor) {
    // The customer waits 15 seconds. A clerk that hands over the piece in time switches it to
    // TakeDeliveredPiece; otherwise the wait runs out into GiveUpWaiting, set at the end.
    customer.setM_delayTime(floor.now() + 15'000);
    customer.setM_isHelpCall(true);
    floor.showBubble(BubbleKind::Call, customer);
    floor.playSound("Sound/hey.mp3");
    customer.setM_state(MoveState::Wait);
    customer.setM_AIState(Moving);
    floor.animate(customer, 65, 1);
    auto& stock = floor.stackHanger();
    if (!stock.empty()) {
        if (auto* record = recordAt(stock, std::size_t(floor.random(0, int(stock.count())))))
            floor.mustServe().addObject(serviceCall(customer, floor, *record, false));
    } else {
        // With an empty stock the customer asks for an item of a random owned licence instead.
        // Such a call stays open until a matching record is in the stock, and the flag lets a
        // clerk point to the licences meanwhile. With no licence owned, only the flag is raised.
        GameSceneAI::m_isEmptyHangerCall = true;
        auto& owned = floor.ownLicences();
        if (!owned.empty())
            if (auto* licence = recordAt(owned, std::size_t(floor.random(0, int(owned.count())))))
                floor.mustServe().addObject(serviceCall(customer, floor, *licence, true));
    }
    customer.setM_nextAIState(GiveUpWaiting);
}

void giveUpWaiting(GCharacter& customer, ShopFloor& floor) {
    customer.setM_delayTime(floor.now() + 2'000);
    floor.showBubble(BubbleKind::Bad, customer);
    customer.setM_state(MoveState::Wait);
    customer.setM_AIState(Moving);
    floor.animate(customer, 40);
    auto& tickets = *customer.getM_wantList();
    // A ticket in the want list means that a clerk is on its way, and its "ID" names that clerk.
    // If the clerk gave the job up, the ticket is gone and the call is back in the open list,
    // which the other branch handles.
    if (auto* ticket = recordAt(tickets, 0)) {
        // A clerk has taken the call already: it ends its errand.
        if (auto* clerk = floor.character(unsigned(intOf(*ticket, "ID")))) switchTo(*clerk, EndServing);
        tickets.removeObjectAtIndex(0);
    } else {
        auto& calls = floor.mustServe();
        // The index advances only when nothing was removed, because a removal moves the next call
        // into the same place. All open calls of this customer go, so that no clerk sets out for
        // it afterwards.
        for (std::size_t i = 0; i < calls.count();) {
            auto* call = recordAt(calls, i);
            if (call && unsigned(intOf(*call, "ID")) == customer.getM_charIndex())
                calls.removeObjectAtIndex(i);
            else
                ++i;
        }
    }
    customer.setM_nextAIState(Leave);
}

void coordinationUnanswered(GCharacter& customer, ShopFloor& floor) {
    waitFor(customer, floor, 2'000, Leave);
    floor.animate(customer, 40);
    // Withdraws the offer made in coordinationOffer, so that a late answer finds no open request
    // on this customer.
    customer.setM_isCoordiRequest(false);
}

// --- the fitting room and the sale ---

namespace {
// Puts the piece on the avatar, unless it is for the other sex or cannot be worn.
void tryOn(GCharacter& customer, ShopFloor& floor, const engine::Dictionary& piece) {
    const int licence = intOf(piece, "LicenseNum");
    // Leaving here affects only the looks: the customer still carries the piece and goes on to buy
    // it.
    if (int(customer.getM_sex()) != floor.licenceSex(licence) || floor.licenceSubtype(licence) == 1) return;
    const int kind = intOf(piece, "Kind"), type = intOf(piece, "Type");
    const int slot = floor.avatarSlotOf(unsigned(kind), licence);
    constexpr int kTop = 9, kBottom = 10;
    // The slot is emptied before the new piece goes in. The branches below clear what cannot be
    // worn along with it, and wear comes last, once the slots are settled.
    floor.removeItem(customer, slot);
    if (kind == 3) {
        floor.removeItem(customer, kBottom);
    } else if (kind == 1) {
        if (floor.isOnePiece(customer, kTop, floor.wornType(customer, kTop))) {
            floor.removeItem(customer, kBottom);
            floor.putDefaultForOnePiece(customer, 1);
        }
    } else if (kind == 2) {
        // A one-piece fills the top slot but covers the legs too, so it has to come off before a
        // separate bottom is worn, and a default takes its place.
        if (floor.isOnePiece(customer, kTop, floor.wornType(customer, kTop))) {
            floor.removeItem(customer, kTop);
            floor.putDefaultForOnePiece(customer, 2);
        }
    }
    floor.wear(customer, slot, type);
}
}  // namespace

void enterFittingRoom(GCharacter& customer, ShopFloor& floor) {
    const unsigned room = customer.getM_usingTarget();
    floor.map().dressRoomAniStart(int(room));
    floor.setAvatarVisible(customer, false);
    floor.loadAvatarAsync(customer);
    // Buying is the default. Up to level 2 it stands without a draw, and the piece is not tried
    // on; above that, a buy rate of 700 lets 700 draws out of 1,000 buy, and the rest have their
    // next state replaced.
    waitFor(customer, floor, 8'000, OutBuying);
    if (floor.playerLevel() > 2) {
        if (floor.random(0, 1000) < GameSceneAI::m_buyRatePerMil) {
            // Trying on hangs on the same draw as buying, so a customer that leaves without the
            // piece comes out in its old clothes.
            if (auto* piece = recordAt(*customer.getM_carryList(), 0)) tryOn(customer, floor, *piece);
        } else {
            customer.setM_nextAIState(OutWithoutBuying);
        }
    }
    floor.setLift(customer, 0);
    auto* pieces = floor.map().getM_furnitureMng();
    if (auto* furniture = pieces ? pieces->getFurniture(int(room)) : nullptr) {
        const int direction = furniture->getDirection();
        // The gauge is told only which of two ways the room faces: directions 0 and 2 give false,
        // the others true.
        floor.addDressRoomGauge(int(room), direction != 0 && direction != 2);
    }
    floor.playSound("Sound/door.mp3");
}

void outWithoutBuying(GCharacter& customer, ShopFloor& floor) {
    floor.map().dressRoomAniStart(int(customer.getM_usingTarget()));
    floor.setAvatarVisible(customer, true);
    // The customer keeps both the room and the piece for these 3 seconds; giveBackAfterTrying
    // returns them together.
    waitFor(customer, floor, 3'000, GiveBackAfterTrying);
    floor.animate(customer, 40, -1);
    floor.playSound("Sound/door.mp3");
    floor.showBubble(BubbleKind::Bad, customer);
}

void outBuying(GCharacter& customer, ShopFloor& floor) {
    floor.map().dressRoomAniStart(int(customer.getM_usingTarget()));
    // The next state is set before the early return below, so the customer goes on to Pay whether
    // or not a sale is reported.
    waitFor(customer, floor, 3'000, Pay);
    floor.setAvatarVisible(customer, true);
    floor.playSound("Sound/laugh.mp3");
    floor.animate(customer, floor.random(0, 1000) <= 499 ? 50 : 70, 1);
    floor.playSound("Sound/door.mp3");
    floor.showBubble(BubbleKind::Like, customer);

    auto* tile = floor.floorTileUnder(customer);
    auto* piece = recordAt(*customer.getM_carryList(), 0);
    if (!tile || floor.isVisiting() || !piece) return;
    const int count = piecesPerItem(floor);
    // The server prices the sale itself; the numbers shown are for the player only.
    const int price = intOf(*piece, "Price") * count, exp = intOf(*piece, "EXP") * count;
    // Gold and exp are sent as 0 here, unlike in rateOutfit, which reports its rewards in figures.
    // The licence and the count say what was sold.
    floor.reportActivity(0, 0, intOf(*piece, "LicenseNum"), true, count);
    floor.floatExp(exp, *tile);
    floor.floatGold(price, *tile);
}

void pay(GCharacter& customer, ShopFloor& floor) {
    // The room is returned only now, when the customer turns to go, so no one else can claim it
    // while the buyer is still shown in front of it.
    floor.map().returnTarget(ItemType::DressRoom, int(customer.getM_usingTarget()), 0);
    floor.playSound("Sound/cash.mp3");
    customer.setM_usingTargetKind(TargetKind::None);
    customer.setM_isShoppingBag(true);
    floor.setLift(customer, floor.hasWings() ? 19 : 5);
    auto& hands = *customer.getM_carryList();
    // The piece is sold, so it leaves the hands without going back to the stock, unlike in the
    // states where the customer gives up.
    if (!hands.empty()) hands.removeObjectAtIndex(0);
    switchTo(customer, Leave);
}

}  // namespace ai::customer
