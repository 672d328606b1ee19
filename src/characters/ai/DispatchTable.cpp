// The one table from behaviour state to state body. States without a body do nothing.
#include <array>

#include "characters/GCharacter.h"
#include "characters/ai/AIState.h"
#include "characters/ai/GameSceneAI.h"
#include "characters/ai/ShopFloor.h"
#include "characters/ai/StateBodies.h"

namespace {

using namespace AIState;
using ai::StateBody;

// One row of the behaviour list below. Both ends of the run belong to it, so a state on its own is
// written twice, as in {Pay, Pay, ...}; a row whose first is above its last would fill nothing.
struct Entry {
    unsigned first, last;  // a run of states with one body
    // Called with the character and the shop it stands in. Bodies return nothing, so whatever they
    // decide shows in the character's fields or in the shop.
    StateBody body;
};

// Rows are matched by state value, not by position, so they can be grouped by kind of character.
// The first row serves clerks and visitors as well as customers: walkTo and waitFor put whoever
// they are given into Moving, and so the customer namespace's body runs for all of them. A new
// state needs a row here before it has any behaviour.
constexpr Entry kBodies[] = {
    {Moving, Moving, ai::customer::moving},
    // customers
    {NewCustomer, NewCustomer, ai::customer::arrive},
    {AtDoor, AtDoor, ai::customer::atDoor},
    {TakePieceFromMannequin, TakePieceFromMannequin, ai::customer::takePieceFromMannequin},
    {Pay, Pay, ai::customer::pay},
    {ToEntrance, ToEntrance, ai::customer::toEntrance},
    {Remove, Remove, ai::customer::remove},
    {ChooseHanger, ChooseHanger, ai::customer::chooseHanger},
    {AtHanger, AtHanger, ai::customer::atHanger},
    {Leave, Leave, ai::customer::leave},
    {CallClerk, CallClerk, ai::customer::callClerk},
    {FindCallingPlace, FindCallingPlace, ai::customer::findCallingPlace},
    {TakeDeliveredPiece, TakeDeliveredPiece, ai::customer::takeDeliveredPiece},
    {GiveBackAfterTrying, GiveBackAfterTrying, ai::customer::giveBackAfterTrying},
    {RateOutfit, RateOutfit, ai::customer::rateOutfit},
    {CoordinationWander, CoordinationWander, ai::customer::coordinationWander},
    {CoordinationOffer, CoordinationOffer, ai::customer::coordinationOffer},
    {CoordinationGame, CoordinationGame, ai::customer::coordinationGame},
    {WaitForMannequin, WaitForMannequin, ai::customer::waitForMannequin},
    {TryMannequinAgain, TryMannequinAgain, ai::customer::tryMannequinAgain},
    {GiveUpMannequin, GiveUpMannequin, ai::customer::giveUpMannequin},
    {WaitForFittingRoom, WaitForFittingRoom, ai::customer::waitForFittingRoom},
    {TryFittingRoomAgain, TryFittingRoomAgain, ai::customer::tryFittingRoomAgain},
    {GiveUpFittingRoom, GiveUpFittingRoom, ai::customer::giveUpFittingRoom},
    {LookAtMannequin, LookAtMannequin, ai::customer::lookAtMannequin},
    {EnterFittingRoom, EnterFittingRoom, ai::customer::enterFittingRoom},
    {OutWithoutBuying, OutWithoutBuying, ai::customer::outWithoutBuying},
    {OutBuying, OutBuying, ai::customer::outBuying},
    {GiveUpWaiting, GiveUpWaiting, ai::customer::giveUpWaiting},
    {CoordinationUnanswered, CoordinationUnanswered, ai::customer::coordinationUnanswered},
    {CoordinationClosing, CoordinationClosing, ai::customer::coordinationClosing},
    {TutorialNoticeWander, TutorialNoticeWander, ai::customer::tutorialNoticeWander},
    {TutorialNotice, TutorialNotice, ai::customer::tutorialNotice},
    {AdmirerWander, AdmirerWander, ai::customer::admirerWander},
    {Admire, Admire, ai::customer::admire},
    // the courier and the designer
    {CourierToDoor, CourierToDoor, ai::courier::toDoor},
    {CourierIntoShop, CourierIntoShop, ai::courier::intoShop},
    {CourierWait, CourierWait, ai::courier::wait},
    {DesignerToDoor, DesignerToDoor, ai::designer::toDoor},
    {DesignerIntoShop, DesignerIntoShop, ai::designer::intoShop},
    {DesignerWait, DesignerWait, ai::designer::wait},
    // counter clerks
    {HangBack, HangBack, ai::counter::hangBack},
    {WaitForHangerRoom, WaitForHangerRoom, ai::counter::waitForHangerRoom},
    {FindHangerForPiece, FindHangerForPiece, ai::counter::findHangerForPiece},
    {EndServing, EndServing, ai::counter::endServing},
    {GiveJobUp, GiveJobUp, ai::counter::giveJobUp},
    {ServingDecision, ServingDecision, ai::counter::servingDecision},
    {ClerkIdle, ClerkIdle, ai::counter::idle},
    {DressToHanger, DressToHanger, ai::counter::dressToHanger},
    {DressTakePiece, DressTakePiece, ai::counter::dressTakePiece},
    {DressWaitMannequin, DressWaitMannequin, ai::counter::dressWaitMannequin},
    {DressTryMannequin, DressTryMannequin, ai::counter::dressTryMannequin},
    {DressMannequin, DressMannequin, ai::counter::dressMannequin},
    {ServeToHanger, ServeToHanger, ai::counter::serveToHanger},
    {ServeTakePiece, ServeTakePiece, ai::counter::serveTakePiece},
    {ServeHandOver, ServeHandOver, ai::counter::serveHandOver},
    {AnswerCall, AnswerCall, ai::counter::answerCall},
    {LicenceBubble, LicenceBubble, ai::counter::licenceBubble},
    {GagFirst, GagWhy, ai::counter::gag},
    {GagReturn, GagReturn, ai::counter::gagReturn},
    // sewing clerks
    {Sewing, Sewing, ai::sewing::sew},
    {MachineIdle, MachineIdle, ai::sewing::idle},
    {ProductionMade, ProductionMade, ai::sewing::made},
    {ProductionAccepted, ProductionAccepted, ai::sewing::accepted},
    {CarryToHanger, CarryToHanger, ai::sewing::carryToHanger},
    {WaitHangerForMade, WaitHangerForMade, ai::sewing::waitHanger},
    {PutDownMade, PutDownMade, ai::sewing::putDown},
    {ReactionFirst, ReactionWhy, ai::sewing::reaction},
    {ReactionReturn, ReactionReturn, ai::sewing::reactionReturn},
};

// Spreads the rows into an array indexed by state, so a step finds its body with one lookup
// instead of a search. The braces start each slot as null, and a state that no row covers stays
// that way.
constexpr std::array<StateBody, kCount> makeTable() {
    std::array<StateBody, kCount> table{};
    // The inner loop includes e.last, which a one-state row needs to be stored at all. If two rows
    // covered the same state, the later one would win.
    for (const Entry& e : kBodies)
        for (unsigned s = e.first; s <= e.last; ++s) table[s] = e.body;
    return table;
}
// Built while compiling, so there is no start-up order to respect. It also checks the rows: a run
// that reached kCount or beyond would index outside the array, which a constant expression may not
// do, and the build would stop.
constexpr auto kTable = makeTable();

}  // namespace

// The step proper, reached from the pointer overload once that has wrapped the running scene in a
// ShopFloor. It runs at most one body.
void GameSceneAI::processAI(GCharacter& character, ShopFloor& floor) {
    // Read once, before the body runs. A body that changes the state affects the next call, not
    // this one.
    const unsigned state = character.getM_AIState();
    // The table has slots 0 to kCount - 1, so a number from kCount up is ignored rather than used
    // as an index. As the value is unsigned, this one test covers both ends.
    if (state >= kCount) return;
    if (StateBody body = kTable[state]) body(character, floor);
}
