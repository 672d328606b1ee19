// Sewing clerks: accepting a production, sewing, announcing the made clothes, carrying them to a hanger and
// coming back to a free machine, idling at the machine and the idle reactions a tap cuts short.
#include "characters/GCharacter.h"
#include "characters/ai/AIState.h"
#include "characters/ai/Handovers.h"
#include "characters/ai/ShopFloor.h"
#include "characters/ai/StateBodies.h"
#include "map/CIsometricMap.h"
#include "map/FurnitureKind.h"
#include "map/IntPoint.h"
#include "shopscene/PopupState.h"

namespace ai::sewing {

namespace {

using namespace AIState;

// Accepting a production and returning to idle both call this, so that effects left on by an idle
// reaction don't run on into the next state.
void effectsOff(GCharacter& clerk) {
    clerk.setEnableZZZAni(false);
    clerk.setEnableNoteAni(false);
    clerk.setEnableTouchAni(false);
}

// Names a clerk in the first machine record that names `from`, or whose machine is `machineId`.
void rebindMachine(ShopFloor& floor, const char* key, int match, int clerk) {
    for (auto& entry : floor.sewingMachines()) {
        auto* record = dynamic_cast<engine::Dictionary*>(entry.get());
        // The key is tested before it is read, so records without it are passed over. Matching
        // "ClerkID" 7 with clerk 0 frees the machine of clerk 7; matching "SewingID" 3 with clerk
        // 7 gives machine 3 to that clerk.
        if (!record || !record->objectForKey(key) || intOf(*record, key) != match) continue;
        setInt(*record, "ClerkID", clerk);
        return;
    }
}

struct Reaction {
    std::int64_t delayMs;
    int pose;  // -1: unchanged
    int animation;
};
// Idle reactions 130-134, then the answers to a tap, 135 and 136.
constexpr Reaction kReactions[] = {
    {15'000, -1, 280}, {15'000, 12, 270}, {15'000, 13, 265}, {15'000, -1, 275},
    {15'000, -1, 255}, {1'100, 0, 285},   {1'100, 0, 285},
};

}  // namespace

void accepted(GCharacter& clerk, ShopFloor& floor) {
    // The flag stays up through the whole production, until made() or idle() finds no machine
    // making and lowers it.
    floor.setSewingStarted(true);
    waitFor(clerk, floor, 2'000, Sewing);
    effectsOff(clerk);
    floor.showBubble(BubbleKind::YesSir, clerk);
    floor.playSound("Sound/yes_sir.mp3");
    floor.animate(clerk, 125);
}

void sew(GCharacter& clerk, ShopFloor& floor) {
    // No timed wait: the scene's made-item step moves the clerk on.
    clerk.setM_delayTime(0);
    clerk.setM_state(MoveState::Wait);
    clerk.setM_AIState(Moving);
    floor.animate(clerk, 25);
    floor.playSound("Sound/sewing.mp3");
    floor.addSewingGauge(clerk);
}

void made(GCharacter& clerk, ShopFloor& floor) {
    // When the sewing panel is on its order tab the flag is left standing here, and idle() lowers
    // it later.
    if (!floor.isAnyMachineMaking() && floor.isSewingStarted() && !floor.isSewingTutorialTab())
        floor.setSewingStarted(false);
    // Only a clerk who is holding clothes has something to take to a hanger. Otherwise the clerk
    // goes straight back to idling.
    waitFor(clerk, floor, 3'000, clerk.getM_isLift() ? CarryToHanger : MachineIdle);
    floor.removeSewingGauges();
    floor.showBubble(BubbleKind::Complete, clerk);
    floor.playSound("Sound/complete.mp3");
    floor.animate(clerk, 120);
}

void idle(GCharacter& clerk, ShopFloor& floor) {
    if (!floor.isAnyMachineMaking() && floor.isSewingStarted() && floor.isSewingTutorialTab())
        floor.setSewingStarted(false);
    // The interval is in seconds, and up to 999 ms of chance are added so that clerks don't all
    // act together: an interval of 20 gives 20,000 to 20,999 ms. After it the state enters itself
    // again, unless a reaction is drawn below.
    const std::int64_t period = 1000 * std::int64_t(floor.interactionInterval()) + floor.random(0, 1000);
    waitFor(clerk, floor, period, MachineIdle);
    floor.animate(clerk, 105);
    if (!floor.isSewingNoticeShown() && !floor.isVisiting()) floor.showSewingNotice();
    floor.clearTutorialSewingClerk();
    floor.setClerkAway(true);
    clerk.setM_isReacting(false);
    effectsOff(clerk);
    // Reactions are drawn only during normal play. The timer and the idle display above are
    // renewed in any case.
    if (floor.popupState() != PopupState::Playing) return;
    const int r = floor.random(0, 200);
    // Makes the chance of a reaction about one in the number of staff, so a bigger staff doesn't
    // react more often in total. With 4 staff the share is 25 and the limit 50, so 51 of the 200
    // possible draws pass. With 1 staff the limit is 200 and every draw passes.
    const float share = (1.0f / float(floor.staffCount())) * 100.0f;
    // Replaces the next state set by waitFor(), so it must come after it. The upper bound is
    // exclusive, hence the + 1.
    if (float(r) <= share + share) clerk.setM_nextAIState(unsigned(floor.random(ReactionFirst, ReactionLast + 1)));
}

void carryToHanger(GCharacter& clerk, ShopFloor& floor) {
    // The machine is remembered now because the using target is overwritten with the hanger
    // further down.
    const unsigned machine = clerk.getM_usingTarget();
    auto point = IntPoint::create(0, 0);
    auto list = engine::Array::create();
    clerk.setM_subUsingTarget(unsigned(floor.map().getItemHangerPosition(
        ItemType::Hanger, point.get(), list.get(), int(clerk.getM_currTileX()), int(clerk.getM_currTileY()))));
    // A point still at (0, 0) means no hanger place was found. Leaving here, before the machine is
    // given back, lets the clerk keep it while waiting.
    if (point->x == 0 && point->y == 0) return switchTo(clerk, WaitHangerForMade);
    floor.map().returnTarget(ItemType::Sewing, int(machine), 0);
    rebindMachine(floor, "ClerkID", int(clerk.getM_charIndex()), 0);
    auto* id = list->at<engine::String>(0);
    clerk.setM_usingTarget(id ? id->uintValue() : 0);
    clerk.setM_usingTargetKind(TargetKind::Hanger);
    walkTo(clerk, unsigned(point->x), unsigned(point->y), PutDownMade);
}

// Together with carryToHanger() this forms a loop that looks for a free hanger place again every
// half second.
void waitHanger(GCharacter& clerk, ShopFloor& floor) {
    waitFor(clerk, floor, 500, CarryToHanger);
    floor.animate(clerk, 110);
}

void putDown(GCharacter& clerk, ShopFloor& floor) {
    auto& making = floor.makingItems();
    // Removes only the first production of this clerk and stops there, as removal shifts the
    // indexes of those behind it.
    for (std::size_t i = 0; i < making.count(); ++i) {
        auto* record = recordAt(making, i);
        if (record && unsigned(intOf(*record, "ClerkID")) == clerk.getM_charIndex()) {
            making.removeObjectAtIndex(i);
            break;
        }
    }
    dropFirstCarried(clerk, floor);
    // Gives back the hanger place that carryToHanger() stored in the two targets. This must happen
    // before the using target is replaced by the new machine.
    floor.map().returnTarget(ItemType::Hanger, int(clerk.getM_usingTarget()), int(clerk.getM_subUsingTarget()));
    auto tile = floor.map().getItemPosition(ItemType::Sewing, static_cast<int*>(nullptr));
    const int machine = floor.map().getItemTarget(ItemType::Sewing, false);
    clerk.setM_usingTarget(unsigned(machine));
    floor.refreshHangerLabel();
    if (machine == 0) {
        // Every machine was taken meanwhile: the clerk idles where it stands instead of walking off the map.
        clerk.setM_usingTargetKind(TargetKind::None);
        return switchTo(clerk, MachineIdle);
    }
    // Looked up by machine, because the clerk's old record was cleared on leaving and the free
    // machine may be a different one.
    rebindMachine(floor, "SewingID", machine, int(clerk.getM_charIndex()));
    clerk.setM_usingTargetKind(TargetKind::SewingMachine);
    walkTo(clerk, unsigned(tile->x), unsigned(tile->y), MachineIdle);
}

void reaction(GCharacter& clerk, ShopFloor& floor) {
    const unsigned state = clerk.getM_AIState();
    // The state must lie between ReactionFirst and the last tap answer, or the index leaves the
    // table. State 132 gives entry 2: pose 13, animation 265, 15 seconds.
    const Reaction& r = kReactions[state - ReactionFirst];
    waitFor(clerk, floor, r.delayMs, ReactionReturn);
    if (r.pose >= 0) floor.setLift(clerk, r.pose);
    if (state == ReactionFirst) clerk.setEnableZZZAni(true);
    if (state == ReactionLast - 1) clerk.setEnableNoteAni(true);
    // Marks only the idle reactions, not the answers to a tap. The mark is removed when idle()
    // runs again.
    if (state <= ReactionLast) clerk.setM_isReacting(true);
    if (state == ReactionSorry) {
        floor.playSound("Sound/sorry.mp3");
        clerk.setEnableZZZAni(false);
    }
    if (state == ReactionWhy) {
        clerk.setEnableNoteAni(false);
        floor.showBubble(BubbleKind::Why, clerk);
        floor.playSound("Sound/why.mp3");
    }
    floor.animate(clerk, r.animation);
}

void reactionReturn(GCharacter& clerk, ShopFloor& floor) {
    // No wait is added to the current time, so the clerk can go on to idle at once.
    clerk.setM_delayTime(floor.now());
    // Undoes the pose that a reaction such as 131 or 132 put on.
    floor.setLift(clerk, 0);
    floor.setClerkAway(false);
    clerk.setM_nextAIState(MachineIdle);
}

}  // namespace ai::sewing
