// The behaviour states of the shop's characters (GCharacter::m_AIState), by actor.
//
// The numbers are stored with the shop's characters and set from other folders (the map taps, the scene's
// made-item step, the panels), so they never change. A state with no name here has no behaviour at all.
#pragma once

namespace AIState {

inline constexpr unsigned kCount = 146;  // 0-145; a larger number does nothing

// Any character: walking to a goal or waiting for a time.
inline constexpr unsigned Moving = 0;

// Customers: arrival, first goal, leaving.
inline constexpr unsigned NewCustomer = 1;
inline constexpr unsigned AtDoor = 2;
inline constexpr unsigned TakePieceFromMannequin = 3;
inline constexpr unsigned Pay = 4;
inline constexpr unsigned ToEntrance = 5;
inline constexpr unsigned Remove = 6;
inline constexpr unsigned ChooseHanger = 7;
inline constexpr unsigned AtHanger = 8;
inline constexpr unsigned Leave = 9;
inline constexpr unsigned CallClerk = 10;
inline constexpr unsigned FindCallingPlace = 11;
inline constexpr unsigned TakeDeliveredPiece = 12;
inline constexpr unsigned GiveBackAfterTrying = 13;
inline constexpr unsigned RateOutfit = 14;
inline constexpr unsigned CoordinationWander = 19;
inline constexpr unsigned CoordinationOffer = 20;
inline constexpr unsigned CoordinationGame = 21;
inline constexpr unsigned IdleNoHandler = 28;  // has no body: the tutorial-notice customer idles out its wait here
inline constexpr unsigned WaitForMannequin = 80;
inline constexpr unsigned TryMannequinAgain = 81;
inline constexpr unsigned GiveUpMannequin = 82;
inline constexpr unsigned WaitForFittingRoom = 83;
inline constexpr unsigned TryFittingRoomAgain = 84;
inline constexpr unsigned GiveUpFittingRoom = 85;
inline constexpr unsigned LookAtMannequin = 100;
inline constexpr unsigned EnterFittingRoom = 110;
inline constexpr unsigned OutWithoutBuying = 111;
inline constexpr unsigned OutBuying = 112;
inline constexpr unsigned GiveUpWaiting = 113;
inline constexpr unsigned CoordinationUnanswered = 115;
inline constexpr unsigned CoordinationClosing = 117;
inline constexpr unsigned TutorialNoticeWander = 118;
inline constexpr unsigned TutorialNotice = 119;
inline constexpr unsigned AdmirerWander = 120;
inline constexpr unsigned Admire = 121;

// The delivery courier and the designer.
inline constexpr unsigned CourierToDoor = 86;
inline constexpr unsigned CourierIntoShop = 87;
inline constexpr unsigned CourierWait = 88;
inline constexpr unsigned DesignerToDoor = 143;
inline constexpr unsigned DesignerIntoShop = 144;
inline constexpr unsigned DesignerWait = 145;

// Counter clerks.
inline constexpr unsigned HangBack = 44;
inline constexpr unsigned WaitForHangerRoom = 45;
inline constexpr unsigned FindHangerForPiece = 46;
inline constexpr unsigned EndServing = 47;
inline constexpr unsigned GiveJobUp = 48;
inline constexpr unsigned ServingDecision = 49;
inline constexpr unsigned ClerkIdle = 51;
inline constexpr unsigned DressToHanger = 52;
inline constexpr unsigned DressTakePiece = 53;
inline constexpr unsigned DressWaitMannequin = 54;
inline constexpr unsigned DressTryMannequin = 55;
inline constexpr unsigned DressMannequin = 56;
inline constexpr unsigned ServeToHanger = 57;
inline constexpr unsigned ServeTakePiece = 58;
inline constexpr unsigned ServeHandOver = 59;
inline constexpr unsigned AnswerCall = 71;
inline constexpr unsigned LicenceBubble = 122;
inline constexpr unsigned GagFirst = 123;  // idle gags 123-127
inline constexpr unsigned GagLast = 127;
inline constexpr unsigned GagSorry = 128;
inline constexpr unsigned GagWhy = 129;
inline constexpr unsigned GagReturn = 140;

// Sewing clerks.
inline constexpr unsigned Sewing = 50;
inline constexpr unsigned MachineIdle = 70;
inline constexpr unsigned ProductionMade = 72;
inline constexpr unsigned ProductionAccepted = 73;
inline constexpr unsigned CarryToHanger = 77;
inline constexpr unsigned WaitHangerForMade = 78;
inline constexpr unsigned PutDownMade = 79;
inline constexpr unsigned ReactionFirst = 130;  // idle reactions 130-134
inline constexpr unsigned ReactionLast = 134;
inline constexpr unsigned ReactionSorry = 135;
inline constexpr unsigned ReactionWhy = 136;
inline constexpr unsigned ReactionReturn = 141;

}  // namespace AIState

// Kinds of the state bubbles the behaviour shows over characters.
namespace BubbleKind {
inline constexpr unsigned Like = 2;  // "b_like"
inline constexpr unsigned Call = 3;
inline constexpr unsigned Gift = 4;
inline constexpr unsigned Yes = 9;         // "b_yes"
inline constexpr unsigned LikeIt = 10;     // "b_like_it"
inline constexpr unsigned Complete = 11;   // "b_complete"
inline constexpr unsigned YesSir = 12;     // "b_yes_sir"
inline constexpr unsigned Question = 19;   // "question"
inline constexpr unsigned Good = 23;       // "b_good"
inline constexpr unsigned Excellent = 24;  // "b_excellent"
inline constexpr unsigned Mannequin = 25;  // "b_mannequin"
inline constexpr unsigned DressRoom = 26;  // "b_dressroom"
inline constexpr unsigned Collect = 27;
inline constexpr unsigned Bad = 28;  // "b_bad"
inline constexpr unsigned Parcel = 30;
inline constexpr unsigned SmallShop = 40;
inline constexpr unsigned WideShop = 41;
inline constexpr unsigned Licence = 43;  // "b_license"
inline constexpr unsigned Perfect = 44;  // "b_perfect"
inline constexpr unsigned Why = 45;      // "b_why"
}  // namespace BubbleKind
