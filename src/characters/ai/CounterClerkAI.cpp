// Counter clerks: the serving decision and the idle loop, the errands that bring a piece to a customer or dress a
// mannequin from the hanger stock, hanging clothes back, giving a job up, and the idle gags.
#include <cmath>

#include "app/PivMath.h"
#include "app/PivUtility.h"
#include "characters/GCharacter.h"
#include "characters/ai/AIState.h"
#include "characters/ai/GameSceneAI.h"
#include "characters/ai/Handovers.h"
#include "characters/ai/ShopFloor.h"
#include "characters/ai/StateBodies.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "map/FurnitureKind.h"
#include "map/IntPoint.h"

namespace ai::counter {

namespace {

using namespace AIState;

// A call is answered only once this long has passed since the customer called.
constexpr std::int64_t kAnswerDelayMs = 800;

// Takes the first call, oldest first, whose item hangs in the stock; false when none can be taken now.
bool takeServiceCall(GCharacter& clerk, ShopFloor& floor) {
    // Each clerk that looks at a call notes its distance on the record if it is nearer than the
    // one noted so far. The call then goes to the noted clerk, which need not be the one running
    // this, so true means that a call was handed out, not that this clerk got it.
    auto& calls = floor.mustServe();
    for (std::size_t i = 0; i < calls.count(); ++i) {
        // The counted reference keeps the record alive for the whole pass, whatever is done to the
        // list meanwhile.
        engine::RefPtr<engine::Dictionary> call(recordAt(calls, i));
        if (!call) continue;
        // Calls outlive the characters: a call whose customer is gone is dropped.
        GCharacter* customer = floor.character(unsigned(intOf(*call, "ID")));
        if (!customer) {
            // Stepping back before the loop's own step keeps the index on the record that moves
            // into this place. At index 0 the unsigned value wraps round, and ++i brings it back
            // to 0.
            calls.removeObjectAtIndex(i--);
            continue;
        }
        for (auto& entry : floor.stackHanger()) {
            auto* stock = dynamic_cast<engine::Dictionary*>(entry.get());
            if (!stock || !sameItem(*call, *stock)) continue;
            // The age must be above 800 ms: a call made at 10,000 is passed over at 10,800 and
            // considered from 10,801 on. A younger call stays in the list for a later pass.
            if (floor.now() - PivUtility::valueForKeyLongLong("CallTime", call.get()) <= kAnswerDelayMs) continue;
            setInt(*call, "ServeCheckCnt", intOf(*call, "ServeCheckCnt") + 1);
            const auto d =
                unsigned(PivMath::getDistance({float(customer->getM_currTileX()), float(customer->getM_currTileY())},
                                              {float(clerk.getM_currTileX()), float(clerk.getM_currTileY())}));
            // The fraction was cut off above, so distances of 4.2 and 4.9 both count as 4, and on
            // a tie the strict comparison leaves the call with the clerk noted first.
            if (int(d) < intOf(*call, "ServeDistance")) {
                setInt(*call, "ServeID", int(clerk.getM_charIndex()));
                setInt(*call, "ServeDistance", int(d));
            }
            if (floor.waitingClerkCount() == 0) continue;
            // A recorded clerk that has since left the shop counts as nobody.
            unsigned server = unsigned(intOf(*call, "ServeID"));
            if (server != 0 && !floor.character(server)) server = 0;
            // Nobody usable is noted, so this clerk takes the call itself, however far away it
            // stands.
            if (server == 0) {
                setInt(*call, "ServeID", int(clerk.getM_charIndex()));
                setInt(*call, "ServeDistance", int(d));
                server = clerk.getM_charIndex();
            }
            GCharacter* taker = floor.character(server);
            setInt(*call, "ServeCheckCnt", 0);
            // The two records cross over: the customer's ticket carries the clerk's index under
            // "ID", while the call given to the clerk keeps the customer's. Each side can find the
            // other this way, which giveUpWaiting and serveHandOver rely on.
            customer->getM_wantList()->addObject(itemRecord(*call, engine::String::format("%u", server).get()));
            taker->getM_wantList()->addObject(call);
            calls.removeObjectAtIndex(i);
            switchTo(*taker, AnswerCall);
            return true;
        }
    }
    return false;
}

// Takes the first display request whose piece is in the stock. Requests that cannot be met yet
// keep their place for a later pass; the one taken moves to the clerk's work list and is the
// record that the dressing states work from.
bool takeDisplayRequest(GCharacter& clerk, ShopFloor& floor) {
    auto& requests = floor.mustDisplay();
    for (std::size_t i = 0; i < requests.count(); ++i) {
        engine::RefPtr<engine::Dictionary> request(recordAt(requests, i));
        if (!request || !stockOf(floor, *request)) continue;
        clerk.getM_workList()->addObject(request);
        requests.removeObjectAtIndex(i);
        switchTo(clerk, DressToHanger);
        return true;
    }
    return false;
}

// Roams to a free floor tile, then `next`; with no tile found in the search it switches to `next` where it stands.
void roamThen(GCharacter& clerk, ShopFloor& floor, unsigned next) {
    wanderThen(clerk, floor, next, next);
}

// Display jobs are kept in the work list and service calls in the want list, so the two errands do
// not read each other's records. The result can be null, and the callers test for it.
engine::Dictionary* currentJob(GCharacter& clerk) {
    return recordAt(*clerk.getM_workList(), 0);
}

// Claims the mannequin named by the job's "ID" and sends the clerk there. On false the clerk's own
// target fields are untouched, so the caller can wait and try again.
bool reserveJobMannequin(GCharacter& clerk, ShopFloor& floor, const engine::Dictionary& job) {
    const int id = intOf(job, "ID");
    auto tile = floor.map().GetMannequinPos(id);
    if (!floor.map().setMannequinTarget(id)) return false;
    clerk.setM_usingTarget(unsigned(id));
    clerk.setM_usingTargetKind(TargetKind::Mannequin);
    walkTo(clerk, unsigned(tile->x), unsigned(tile->y), DressMannequin);
    return true;
}

// Kind, type and licence must all match, so the same type under another licence does not count. A
// null list holds nothing.
bool listHoldsItem(engine::Array* list, int kind, int type, int licence) {
    if (!list) return false;
    for (auto& entry : *list) {
        auto* record = dynamic_cast<engine::Dictionary*>(entry.get());
        if (record && intOf(*record, "Kind") == kind && intOf(*record, "Type") == type &&
            intOf(*record, "LicenseNum") == licence)
            return true;
    }
    return false;
}

// Ends the reservation but leaves the mannequin's number in the clerk's using target; a caller
// that wants it cleared does that afterwards.
void giveMannequinBack(GCharacter& clerk, ShopFloor& floor) {
    floor.map().returnTarget(ItemType::Mannequin, int(clerk.getM_usingTarget()), 0);
    clerk.setM_usingTargetKind(TargetKind::None);
}

// One row of the gag table. gag() finds a row by the distance of the state from GagFirst, so the
// order of the rows must follow the order of the states.
struct Gag {
    std::int64_t delayMs;
    int heldObject;  // -1: unchanged
    int animation;
    bool notes;
};
// Idle gags 123-127, then the answers to a tap, 128 and 129.
constexpr Gag kGags[] = {
    {15'000, 11, 305, false}, {15'000, 11, 300, false}, {15'000, -1, 235, true}, {15'000, 10, 230, false},
    {15'000, -1, 250, false}, {1'200, 0, 290, false},   {1'200, 0, 290, false},
};

}  // namespace

// Customers come before mannequins: while any call is open, display requests are not looked at,
// even if no call can be taken now. The clerk then goes idle and returns here after idle's 100 ms
// wait.
void servingDecision(GCharacter& clerk, ShopFloor& floor) {
    if (!floor.mustServe().empty()) {
        if (takeServiceCall(clerk, floor)) return;
        clerk.setM_state(MoveState::Arrived);
        if (floor.stackHanger().empty() && GameSceneAI::m_isEmptyHangerCall) {
            // The flag is raised by a customer that called while the stock was empty. Clearing it
            // here means that one clerk shows the licence bubble for it and the others simply go
            // idle.
            GameSceneAI::m_isEmptyHangerCall = false;
            clerk.setM_nextAIState(LicenceBubble);
        } else {
            clerk.setM_nextAIState(ClerkIdle);
        }
        return;
    }
    if (!floor.mustDisplay().empty() && takeDisplayRequest(clerk, floor)) return;
    switchTo(clerk, ClerkIdle);
}

void idle(GCharacter& clerk, ShopFloor& floor) {
    waitFor(clerk, floor, 100, ServingDecision);
    // Cleared before setIdleAnimation and read after it, so that a flag left from an earlier pass
    // does not start a gag.
    clerk.setM_isIdleGagDue(false);
    clerk.setEnableTouchAni(false);
    floor.setIdleAnimation(clerk);
    // This replaces the next state set by waitFor above, so it has to come after it. The draw
    // leaves out its upper bound, hence the + 1 that lets GagLast come up too.
    if (clerk.getM_isIdleGagDue()) clerk.setM_nextAIState(unsigned(floor.random(GagFirst, GagLast + 1)));
}

void licenceBubble(GCharacter& clerk, ShopFloor& floor) {
    waitFor(clerk, floor, 15'000, ClerkIdle);
    floor.showBubble(BubbleKind::Licence, clerk);
    floor.animate(clerk, 55, 1);
}

// --- hanging back and giving up ---

void endServing(GCharacter& clerk, ShopFloor& floor) {
    // A customer that gives up waiting switches its clerk here, so the errand may be at any stage.
    // A clerk with a piece in hand has to hang it back first; one without may still hold a place
    // at a hanger, which is freed.
    auto& jobs = *clerk.getM_wantList();
    if (!jobs.empty()) jobs.removeObjectAtIndex(0);
    if (clerk.getM_isLift()) return switchTo(clerk, FindHangerForPiece);
    freeHangerPlace(clerk, floor);
    switchTo(clerk, ServingDecision);
}

void findHangerForPiece(GCharacter& clerk, ShopFloor& floor) {
    // The sound plays on each try, also on those that follow a 500 ms wait for room. The piece
    // stays in hand through this loop until a hanger place is found.
    const bool found = walkToNearestHanger(clerk, floor, HangBack);
    floor.playSound("Sound/ahoh.mp3");
    if (!found) switchTo(clerk, WaitForHangerRoom);
}

void waitForHangerRoom(GCharacter& clerk, ShopFloor& floor) {
    waitFor(clerk, floor, 500, FindHangerForPiece);
    floor.animate(clerk, 110, 1);
}

void hangBack(GCharacter& clerk, ShopFloor& floor) {
    floor.map().returnTarget(ItemType::Hanger, int(clerk.getM_usingTarget()), int(clerk.getM_subUsingTarget()));
    clerk.setM_usingTargetKind(TargetKind::None);
    if (auto* piece = recordAt(*clerk.getM_carryList(), 0)) {
        engine::Dictionary* stock = stockOf(floor, *piece);
        // A piece without a stock record gets a new one that starts at 0, so the addition below
        // serves both cases: with 2 pieces per item, a new record ends at 2 and one that held 3
        // ends at 5. The stock list keeps the new record alive after this block.
        if (!stock) {
            auto record = itemRecord(*piece);
            record->setString("0", "EA");
            floor.stackHanger().addObject(record);
            stock = record.get();
        }
        setInt(*stock, "EA", intOf(*stock, "EA") + piecesPerItem(floor));
    }
    floor.refreshHangerLabel();
    dropFirstCarried(clerk, floor);
    switchTo(clerk, ServingDecision);
}

void giveJobUp(GCharacter& clerk, ShopFloor& floor) {
    auto& jobs = *clerk.getM_wantList();
    // The call goes back only if the customer still has its ticket. The ticket is withdrawn and
    // the call is put in front, so that it stays ahead of younger calls.
    if (engine::RefPtr<engine::Dictionary> call = recordAt(jobs, 0)) {
        GCharacter* customer = floor.character(unsigned(intOf(*call, "ID")));
        if (customer && !customer->getM_wantList()->empty()) {
            customer->getM_wantList()->removeObjectAtIndex(0);
            floor.mustServe().insertObject(call, 0);
        }
        // A call whose customer holds no ticket any more (it has left) is dropped, so that it is not served.
        jobs.removeObjectAtIndex(0);
    } else if (engine::RefPtr<engine::Object> request = clerk.getM_workList()->objectAt(0)) {
        floor.mustDisplay().insertObject(request, 0);
        clerk.getM_workList()->removeObjectAtIndex(0);
    }
    switchTo(clerk, ClerkIdle);
}

void gag(GCharacter& clerk, ShopFloor& floor) {
    const unsigned state = clerk.getM_AIState();
    // The state must lie within the seven rows that start at GagFirst. State 125, for example, is
    // 2 past 123 and picks the third row: 15 seconds, hand unchanged, animation 235, notes on.
    const Gag& g = kGags[state - GagFirst];
    if (state == GagSorry) floor.playSound("Sound/sorry.mp3");
    if (state == GagWhy) {
        floor.showBubble(BubbleKind::Why, clerk);
        floor.playSound("Sound/why.mp3");
    }
    waitFor(clerk, floor, g.delayMs, GagReturn);
    if (g.heldObject >= 0) floor.setLift(clerk, g.heldObject);
    if (g.notes) clerk.setEnableNoteAni(true);
    floor.animate(clerk, g.animation, 1);
}

void gagReturn(GCharacter& clerk, ShopFloor& floor) {
    // A delay that ends now leaves nothing to wait for. Hand and notes are reset after every gag,
    // whether or not its row changed them.
    clerk.setM_delayTime(floor.now());
    floor.setLift(clerk, 0);
    clerk.setEnableNoteAni(false);
    clerk.setM_nextAIState(ClerkIdle);
}

// --- dressing a mannequin ---

void dressToHanger(GCharacter& clerk, ShopFloor& floor) {
    // The errand runs on through DressTakePiece to DressMannequin, while DressWaitMannequin and
    // DressTryMannequin take turns as long as the mannequin is busy.
    if (!walkToNearestHanger(clerk, floor, DressTakePiece)) switchTo(clerk, GiveJobUp);
}

void dressTakePiece(GCharacter& clerk, ShopFloor& floor) {
    engine::RefPtr<engine::Dictionary> job(currentJob(clerk));
    // The piece is taken before the mannequin is claimed, so a request that cannot be met from the
    // stock does not block a mannequin.
    if (!job || takeFromStock(clerk, floor, *job, false) == StockTake::NotInStock) return switchTo(clerk, GiveJobUp);
    if (reserveJobMannequin(clerk, floor, *job)) return;
    // The mannequin is busy: with the piece in hand, step aside and try again. With nowhere to step the clerk
    // waits where it stands, so that the piece it holds still reaches the mannequin.
    wanderThen(clerk, floor, DressWaitMannequin, DressWaitMannequin);
}

void dressWaitMannequin(GCharacter& clerk, ShopFloor& floor) {
    // The tries are not counted: the clerk keeps the piece and asks for the mannequin again after
    // each 300 ms wait.
    waitFor(clerk, floor, 300, DressTryMannequin);
    floor.animate(clerk, 110);
}

void dressTryMannequin(GCharacter& clerk, ShopFloor& floor) {
    auto* job = currentJob(clerk);
    if (job && reserveJobMannequin(clerk, floor, *job)) return;
    switchTo(clerk, DressWaitMannequin);
}

void dressMannequin(GCharacter& clerk, ShopFloor& floor) {
    engine::RefPtr<engine::Dictionary> job(currentJob(clerk));
    auto* mannequin = floor.map().getMannequin(clerk.getM_usingTarget());
    const int lic = job ? intOf(*job, "LicenseNum") : 0, kind = job ? intOf(*job, "Kind") : 0;
    const int type = job ? intOf(*job, "Type") : 0;
    // The mannequin may have changed during the walk. The item must still be in its set list and
    // must not be among the pieces it wears now, or the same piece would be put on twice.
    const bool inSet = mannequin && listHoldsItem(mannequin->getSettedList(), kind, type, lic);
    const bool worn = mannequin && listHoldsItem(mannequin->getCurrentList().get(), kind, type, lic);
    if (!job || !inSet || worn) {
        // No longer wanted there: the piece in hand goes back to a hanger.
        if (job) clerk.getM_workList()->removeObject(job.get());
        giveMannequinBack(clerk, floor);
        return switchTo(clerk, FindHangerForPiece);
    }
    const int pose = intOf(*job, "Mpose");
    floor.map().changeMannequinCloth(int(clerk.getM_usingTarget()), type, floor.mannequinSlotOf(unsigned(kind), 0),
                                     pose);
    mannequin->addThisItem(lic, kind, type, intOf(*job, "Cost"), intOf(*job, "Price"), job->get<engine::String>("Name"),
                           pose, intOf(*job, "EXP"));
    mannequin->updateMannequin();
    floor.playSound("Sound/putin.mp3");
    clerk.getM_workList()->removeObject(job.get());
    giveMannequinBack(clerk, floor);
    clerk.setM_usingTarget(0);
    dropFirstCarried(clerk, floor);
    roamThen(clerk, floor, ClerkIdle);
}

// --- bringing a piece to a customer ---

void answerCall(GCharacter& clerk, ShopFloor& floor) {
    // First state of the errand handed out by takeServiceCall. The call stays at the front of the
    // want list until the piece is handed over or the errand ends early, and each later state
    // reads it from there.
    waitFor(clerk, floor, 1'000, ServeToHanger);
    floor.showBubble(BubbleKind::Yes, clerk);
    floor.playSound("Sound/yes.mp3");
    floor.animate(clerk, 115);
}

void serveToHanger(GCharacter& clerk, ShopFloor& floor) {
    if (!walkToNearestHanger(clerk, floor, ServeTakePiece)) switchTo(clerk, GiveJobUp);
}

void serveTakePiece(GCharacter& clerk, ShopFloor& floor) {
    engine::RefPtr<engine::Dictionary> call(recordAt(*clerk.getM_wantList(), 0));
    // Giving up is enough here because no piece has been taken yet. Past this line the clerk has
    // one in hand, so the ways out lead through EndServing, which sends it to a hanger.
    if (!call || takeFromStock(clerk, floor, *call, true) == StockTake::NotInStock) return switchTo(clerk, GiveJobUp);
    GCharacter* customer = floor.character(unsigned(intOf(*call, "ID")));
    // The customer has left meanwhile: the piece in hand goes back to a hanger.
    if (!customer) return switchTo(clerk, EndServing);
    walkTo(clerk, customer->getM_currTileX(), customer->getM_currTileY(), ServeHandOver);
}

void serveHandOver(GCharacter& clerk, ShopFloor& floor) {
    auto& jobs = *clerk.getM_wantList();
    auto* call = recordAt(jobs, 0);
    GCharacter* customer = call ? floor.character(unsigned(intOf(*call, "ID"))) : nullptr;
    if (!customer) return switchTo(clerk, EndServing);
    // The clerk's record is simply dropped, because the customer takes the piece over from its own
    // ticket in takeDeliveredPiece. The switch also ends the wait that would otherwise lead the
    // customer to GiveUpWaiting.
    dropFirstCarried(clerk, floor);
    switchTo(*customer, TakeDeliveredPiece);
    jobs.removeObjectAtIndex(0);
    roamThen(clerk, floor, ClerkIdle);
}

}  // namespace ai::counter
