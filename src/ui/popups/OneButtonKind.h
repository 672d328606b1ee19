// The kinds of the one-button popup (0 to 94): their names, texts and layout groups.
#pragma once

#include <string>

namespace OneButton {
inline constexpr unsigned kKindCount = 95;

// Kinds that code names; callers use these names, and the others are shown only through the popup tables.
inline constexpr unsigned VisitBonus = 0;
inline constexpr unsigned WingsBought = 1;
inline constexpr unsigned FreeWingRefused = 2;
inline constexpr unsigned GoldBought = 4;
inline constexpr unsigned ApRefilled = 5;
inline constexpr unsigned Screenshot = 6;
inline constexpr unsigned SewingBusy = 7;
inline constexpr unsigned HangerTooSmall = 9;
inline constexpr unsigned NoSewingStaff = 10;
inline constexpr unsigned Furniture = 12;
inline constexpr unsigned DecorationButton = 14;  // "usable from level 3"
inline constexpr unsigned FromLevel4 = 15;
inline constexpr unsigned Downloading = 17;
inline constexpr unsigned NetworkFailure = 18;
inline constexpr unsigned ServiceUnstable = 19;
inline constexpr unsigned DatabaseType = 20;
inline constexpr unsigned ShopGrowsAtLevel = 21;
inline constexpr unsigned SignedInElsewhere = 22;
inline constexpr unsigned DatabaseSequence = 23;
inline constexpr unsigned DailyBonus = 24;
inline constexpr unsigned Coupon = 25;
inline constexpr unsigned CouponResult = 26;
inline constexpr unsigned Account = 27;
inline constexpr unsigned LevelUp = 28;
inline constexpr unsigned HangerSlotsFull = 29;
inline constexpr unsigned DressRoomSlotsFull = 30;
inline constexpr unsigned MannequinSlotsFull = 31;
inline constexpr unsigned SewingSlotsFull = 32;
inline constexpr unsigned CannotRearrange = 33;
inline constexpr unsigned StaffFixedWhileSewing = 34;
// The unsteady service's message whose OK only closes, over the panel or the shop: an answer to a received order
// that the server did not take as sent, a picture that the player waits for and that arrived damaged. The order
// limit's OK only closes as well.
inline constexpr unsigned TryAgainLater = 35;
inline constexpr unsigned OrderLimit = 36;
inline constexpr unsigned ExtensionSize = 44;
inline constexpr unsigned ExtensionAfterCityMove = 45;
inline constexpr unsigned BackgroundSale = 46;
inline constexpr unsigned CoordinationLevel = 47;
inline constexpr unsigned ExtensionLevel = 48;
inline constexpr unsigned OrderPlaced = 49;
inline constexpr unsigned CashShort = 52;
inline constexpr unsigned BackToTitle = 53;
inline constexpr unsigned ConnectionLost = 55;
inline constexpr unsigned SignIn56 = 56;
inline constexpr unsigned Producing = 57;
inline constexpr unsigned AccountWithdrawn = 58;
inline constexpr unsigned GameInfoMissing = 59;
inline constexpr unsigned MaterialBought = 60;
inline constexpr unsigned SaleDone = 62;
inline constexpr unsigned MaterialsChanged = 63;
inline constexpr unsigned EventAlert = 64;
inline constexpr unsigned EventOver = 65;
inline constexpr unsigned MoveToLuxury = 66;
inline constexpr unsigned MoveToMilano = 67;
inline constexpr unsigned MoveToNewYork = 68;
inline constexpr unsigned MapLuxury = 69;
inline constexpr unsigned MapMilano = 70;
inline constexpr unsigned MapNewYork = 71;
inline constexpr unsigned NeedLuxuryMall = 72;
inline constexpr unsigned NeedMilano = 73;
inline constexpr unsigned CollectionLicence = 75;
inline constexpr unsigned CollectionRewardTaken = 76;
inline constexpr unsigned CollectionRewardReceived = 77;
inline constexpr unsigned CollectionIncomplete = 78;
inline constexpr unsigned EventNotice = 79;
inline constexpr unsigned FurnitureLimit = 80;
inline constexpr unsigned NeedMachineAndHanger = 81;
inline constexpr unsigned GoldenKey = 82;
inline constexpr unsigned PurchaseError = 83;
inline constexpr unsigned KeysShort = 84;
inline constexpr unsigned MagicBox = 85;
inline constexpr unsigned LicenceOwned = 86;
inline constexpr unsigned KeysUsedUp = 87;
inline constexpr unsigned AllLicences = 88;
inline constexpr unsigned CashReward = 90;
inline constexpr unsigned GoldReward = 91;
inline constexpr unsigned FreeCash = 92;
inline constexpr unsigned KeysFull = 93;
inline constexpr unsigned ApFull = 94;  // a refill refused: the points are at their limit

enum class Layout { Small, Large, Key, None };

struct KindText {
    const char* title;
    const char* message;
};

// The fixed texts of a kind; formatted messages are filled in when the popup is built.
KindText textOf(unsigned kind);
Layout layoutOf(unsigned kind);
const char* buttonTextOf(unsigned kind);
// True for the kinds whose OK goes back to sign-in and leaves the popup on the stack.
bool returnsToSignIn(unsigned kind);
}  // namespace OneButton
