// The questions of the two-button popup (`POPUP_TWO_TYPE`, 0 to 38): their names and fixed texts.
#pragma once

enum POPUP_TWO_TYPE : unsigned {
    POPUP_TWO_CASH_SHORT = 0,
    POPUP_TWO_GOLD_SHORT = 1,
    POPUP_TWO_AP_SHORT = 2,
    POPUP_TWO_BUY_MATERIAL_CASH = 3,
    POPUP_TWO_BUY_MATERIAL_GOLD = 4,
    POPUP_TWO_BUY_ITEM_HEART = 5,
    POPUP_TWO_BUY_ITEM_CASH = 6,
    POPUP_TWO_BUY_ITEM_GOLD = 7,
    POPUP_TWO_BUY_ALL_CASH = 8,
    POPUP_TWO_BUY_ALL_GOLD = 9,
    POPUP_TWO_EXTEND_CASH = 10,
    POPUP_TWO_EXTEND_HEART = 11,
    POPUP_TWO_SELL_GOLD = 12,
    POPUP_TWO_BUY_CLOTHES_GOLD = 13,
    POPUP_TWO_BUY_CLOTHES_CASH = 14,
    POPUP_TWO_BUY_ALL_CLOTHES = 15,
    POPUP_TWO_BLANK = 16,
    POPUP_TWO_GOLD_FOR_CASH = 17,
    POPUP_TWO_BLANK_18 = 18,  // answered as 16
    POPUP_TWO_AP_FOR_CASH = 19,
    POPUP_TWO_WINGS_FOR_CASH = 20,
    POPUP_TWO_FREE_ITEM = 21,
    POPUP_TWO_DRESSROOM_SHORT = 22,
    POPUP_TWO_LIMIT_HANGER = 23,
    POPUP_TWO_LIMIT_DRESSROOM = 24,
    POPUP_TWO_LIMIT_MANNEQUIN = 25,
    POPUP_TWO_LIMIT_SEWING = 26,
    POPUP_TWO_EXTEND_LEVEL = 27,
    POPUP_TWO_DISMISS_STAFF = 28,
    POPUP_TWO_SELL_CASH = 29,
    POPUP_TWO_LEARN_LICENSE = 30,
    POPUP_TWO_EVENT_NOTICE = 31,
    POPUP_GAME_END = 32,
    POPUP_TWO_MOVE_LUXURY = 33,
    POPUP_TWO_MOVE_MILANO = 34,
    POPUP_TWO_MOVE_NEWYORK = 35,
    POPUP_TWO_PREVIEW_LICENSE = 36,
    POPUP_TWO_SCREENSHOT = 37,
    POPUP_TWO_HANGERS_FULL = 38,
};

namespace TwoButton {
inline constexpr unsigned kKindCount = 39;

struct KindText {
    const char* title;
    const char* message;  // a printf format for the kinds whose message is formatted when built
    const char* okCaption;
    const char* noCaption;
};

// The texts of a kind; all empty for kinds without a row.
KindText textOf(unsigned kind);
// The city moves use the large window.
bool isLarge(unsigned kind);
// Kinds whose question stands higher in the window (the item and sale questions).
bool isItemQuestion(unsigned kind);
}  // namespace TwoButton
