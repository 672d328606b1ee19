// The names of the shop scene's popup states and game states.
//
// The popup state says who has the screen: 1 while the own shop is played, 31 in a friend's shop, 200 and 201
// for the popup stack and two-button questions, and otherwise the tag of the open panel. A panel's tag is its
// popup state, so any panel may bring a value of its own: the state is kept as a plain unsigned number and these
// names are the values that several places share.
#pragma once

namespace PopupState {
inline constexpr unsigned SalesCharge = 0;  // the sales panel's charge question
inline constexpr unsigned Playing = 1;      // nothing over the own shop
inline constexpr unsigned Charac = 2;       // dressing room
inline constexpr unsigned Licenses = 3;     // licence book
inline constexpr unsigned Employee = 4;     // staff panel
inline constexpr unsigned Material = 5;     // material shop
inline constexpr unsigned Option = 6;
inline constexpr unsigned DecoList = 8;  // decoration list
inline constexpr unsigned OrderManage = 11;
inline constexpr unsigned OrderCompleteO = 12;  // completed placed orders
inline constexpr unsigned OrderCompleteR = 13;  // completed received orders
inline constexpr unsigned FriendOrder = 14;     // order panel in a friend's shop
inline constexpr unsigned Order = 15;
inline constexpr unsigned Tutorial = 16;
// The coordination game's windows, one after the other: its title (as it starts on a customer), play, result.
inline constexpr unsigned CoordiTitle = 17;
inline constexpr unsigned CoordiGame = 18;
inline constexpr unsigned CoordiResult = 19;
inline constexpr unsigned Sewing = 20;
inline constexpr unsigned Hanger = 21;
inline constexpr unsigned Mannequin = 22;
inline constexpr unsigned CashGold = 23;
inline constexpr unsigned AddAP = 25;
inline constexpr unsigned AddAngel = 26;           // wings shop
inline constexpr unsigned FriendShopLoading = 30;  // a friend's shop is being loaded
inline constexpr unsigned FriendShopPlaying = 31;  // nothing over a friend's shop
inline constexpr unsigned GoingHome = 32;          // on the way back from a friend's shop
inline constexpr unsigned AllClean = 33;
inline constexpr unsigned PopupReward = 41;  // the reward panel over the licence book
inline constexpr unsigned Screenshot = 43;
inline constexpr unsigned Sales = 44;
inline constexpr unsigned Inbox = 45;
inline constexpr unsigned OrderManageFromOrder = 50;
inline constexpr unsigned Review = 51;
inline constexpr unsigned MapBoard = 60;
inline constexpr unsigned NpcPromotion = 61;
inline constexpr unsigned CollectionList = 70;
inline constexpr unsigned CollectionDetail = 71;
inline constexpr unsigned CollectionItem = 72;
inline constexpr unsigned MagicBox = 80;
inline constexpr unsigned MagicBoxItem = 81;
inline constexpr unsigned Quest = 91;
inline constexpr unsigned AddFriend = 101;
inline constexpr unsigned FriendBonus = 102;
inline constexpr unsigned FriendListTab = 103;
inline constexpr unsigned OneButtonPopup = 200;  // the popup stack, a reward or a notice
inline constexpr unsigned TwoButtonPopup = 201;  // a two-button question, the nickname or the help popup
inline constexpr unsigned CouponEntry = 206;
inline constexpr unsigned CouponReward = 207;
inline constexpr unsigned Account = 208;
}  // namespace PopupState

// The shop scene's game-loop states; any value above Decoration makes the state switch do nothing.
namespace GameState {
inline constexpr unsigned FirstFrame = 0;          // built, the first frame has not run
inline constexpr unsigned WaitingForUserInfo = 1;  // HUD built, login key requested
inline constexpr unsigned Loading = 2;             // user information received, resources downloading
inline constexpr unsigned Loaded = 3;              // shop drawn, waiting for the loading screen to close
inline constexpr unsigned Playing = 4;
inline constexpr unsigned Decoration = 5;
inline constexpr unsigned Leaving = 7;
}  // namespace GameState

// Tags of the running engine scene's children while the shop or the title runs.
namespace SceneTag {
inline constexpr int PlainLayer = 100;
inline constexpr int ShopScene = 101;
inline constexpr int MapLayer = 102;
inline constexpr int TitleLayer = 109;
}  // namespace SceneTag

// Tags and drawing orders of the shop scene's own children that several folders look up.
namespace ShopChild {
inline constexpr int Hud = 1;
inline constexpr int PopupReward = 41;
inline constexpr int FriendList = 100;  // UIFriendList
inline constexpr int AddFriend = 101;   // UIFriendAdd
inline constexpr int OneButtonPopup = 200;
inline constexpr int TwoButtonPopup = 201;  // also the nickname, help and profile popups
}  // namespace ShopChild

// The shop scene's own drawing orders; those every panel shares are in ui/Layering.h.
namespace ShopZOrder {
inline constexpr int Panel = 6;
inline constexpr int CharacterLayer = 4;  // on the map layer
inline constexpr int FriendList = 500;
}  // namespace ShopZOrder
