// The state bodies of each actor, for the dispatch table. Each runs once, on the step its state is entered.
#pragma once

// Gives behaviour code one function shape, so that every state of every actor can sit in a single
// table as a plain function pointer of type StateBody. A body gets the character that entered the
// state and the shop floor, both by reference, and returns nothing, so its results have to show in
// what it changes. The namespaces keep the actors apart and let them reuse names. Forward
// declarations are enough here because both classes are only passed by reference.
class GCharacter;
class ShopFloor;

namespace ai {

using StateBody = void (*)(GCharacter&, ShopFloor&);

namespace customer {
// A new body needs exactly this parameter list and a void return, or its address won't convert to
// StateBody.
void moving(GCharacter&, ShopFloor&);
void arrive(GCharacter&, ShopFloor&);
void atDoor(GCharacter&, ShopFloor&);
void leave(GCharacter&, ShopFloor&);
void toEntrance(GCharacter&, ShopFloor&);
void remove(GCharacter&, ShopFloor&);
void coordinationWander(GCharacter&, ShopFloor&);
void coordinationOffer(GCharacter&, ShopFloor&);
void coordinationGame(GCharacter&, ShopFloor&);
void coordinationClosing(GCharacter&, ShopFloor&);
void tutorialNoticeWander(GCharacter&, ShopFloor&);
void tutorialNotice(GCharacter&, ShopFloor&);
void admirerWander(GCharacter&, ShopFloor&);
void admire(GCharacter&, ShopFloor&);
void waitForMannequin(GCharacter&, ShopFloor&);
void tryMannequinAgain(GCharacter&, ShopFloor&);
void giveUpMannequin(GCharacter&, ShopFloor&);
void lookAtMannequin(GCharacter&, ShopFloor&);
void rateOutfit(GCharacter&, ShopFloor&);
void takePieceFromMannequin(GCharacter&, ShopFloor&);
void chooseHanger(GCharacter&, ShopFloor&);
void atHanger(GCharacter&, ShopFloor&);
void findCallingPlace(GCharacter&, ShopFloor&);
void takeDeliveredPiece(GCharacter&, ShopFloor&);
void waitForFittingRoom(GCharacter&, ShopFloor&);
void tryFittingRoomAgain(GCharacter&, ShopFloor&);
void giveUpFittingRoom(GCharacter&, ShopFloor&);
void giveBackAfterTrying(GCharacter&, ShopFloor&);
void callClerk(GCharacter&, ShopFloor&);
void giveUpWaiting(GCharacter&, ShopFloor&);
void coordinationUnanswered(GCharacter&, ShopFloor&);
void enterFittingRoom(GCharacter&, ShopFloor&);
void outWithoutBuying(GCharacter&, ShopFloor&);
void outBuying(GCharacter&, ShopFloor&);
void pay(GCharacter&, ShopFloor&);
}  // namespace customer

namespace courier {
// The shared walk-in in VisitorWalkIn.h also takes a VisitorStates or a bubble and animation, so
// it doesn't fit StateBody itself; each visitor has functions of the table's shape instead.
void toDoor(GCharacter&, ShopFloor&);
void intoShop(GCharacter&, ShopFloor&);
void wait(GCharacter&, ShopFloor&);
}  // namespace courier

namespace designer {
// Same three names as in courier, so a table entry must be qualified.
void toDoor(GCharacter&, ShopFloor&);
void intoShop(GCharacter&, ShopFloor&);
void wait(GCharacter&, ShopFloor&);
}  // namespace designer

namespace counter {
void servingDecision(GCharacter&, ShopFloor&);
void idle(GCharacter&, ShopFloor&);
void licenceBubble(GCharacter&, ShopFloor&);
void endServing(GCharacter&, ShopFloor&);
void findHangerForPiece(GCharacter&, ShopFloor&);
void waitForHangerRoom(GCharacter&, ShopFloor&);
void hangBack(GCharacter&, ShopFloor&);
void giveJobUp(GCharacter&, ShopFloor&);
void gag(GCharacter&, ShopFloor&);
void gagReturn(GCharacter&, ShopFloor&);
void dressToHanger(GCharacter&, ShopFloor&);
void dressTakePiece(GCharacter&, ShopFloor&);
void dressWaitMannequin(GCharacter&, ShopFloor&);
void dressTryMannequin(GCharacter&, ShopFloor&);
void dressMannequin(GCharacter&, ShopFloor&);
void answerCall(GCharacter&, ShopFloor&);
void serveToHanger(GCharacter&, ShopFloor&);
void serveTakePiece(GCharacter&, ShopFloor&);
void serveHandOver(GCharacter&, ShopFloor&);
}  // namespace counter

namespace sewing {
void accepted(GCharacter&, ShopFloor&);
void sew(GCharacter&, ShopFloor&);
void made(GCharacter&, ShopFloor&);
// Distinct from counter::idle; only the namespace tells the two apart.
void idle(GCharacter&, ShopFloor&);
void carryToHanger(GCharacter&, ShopFloor&);
void waitHanger(GCharacter&, ShopFloor&);
void putDown(GCharacter&, ShopFloor&);
void reaction(GCharacter&, ShopFloor&);
void reactionReturn(GCharacter&, ShopFloor&);
}  // namespace sewing

}  // namespace ai
