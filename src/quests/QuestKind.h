// The quest condition kinds that the game reports progress for, and the ids their reporters pass.
#pragma once

enum QUEST_KIND : int {
    QUEST_KIND_LICENSE_LEVEL_UP = 1,   // id = the licence
    QUEST_KIND_COLLECTION_REWARD = 2,  // id = the collection
    QUEST_KIND_DECORATION_BOUGHT = 3,  // id = the item's "Kind" + 1; amount = the quantity
    QUEST_KIND_SHOP_EXTENDED = 4,      // id = the shop size
    QUEST_KIND_MALL = 5,               // only re-checked: the player's mall
    QUEST_KIND_CLOTHES_DELIVERED = 6,  // id = the licence; amount = the pieces
    QUEST_KIND_STAFF_HIRED = 7,
    QUEST_KIND_CLOTHES_BOUGHT = 8,
    QUEST_KIND_SPECIAL_CUSTOMER = 9,
    QUEST_KIND_MATERIAL = 12,  // materials bought or taken free; id = the material's number
    QUEST_KIND_CLEANING_ENDED = 13,
    QUEST_KIND_VISIT_REWARD = 14,
    QUEST_KIND_ORDER_PLACED = 15,
    QUEST_KIND_FRIEND_ADDED = 16,
    QUEST_KIND_MINI_GAME = 17,
    QUEST_KIND_SPOT_CLEANED = 18,
    QUEST_KIND_CARE = 19,
    QUEST_KIND_LICENSE_LEARNED = 20,  // id = the licence
    QUEST_KIND_AMOUNT = 21,           // gains and losses: id 1 gold gained, 2 experience gained, 3 lost, 4 AP spent
    QUEST_KIND_TOTAL = 23,            // running totals: id 1 gold, 2 experience, 3 guests per hour, 4 hangers, 5 hearts
    QUEST_KIND_MANNEQUIN_OUTFIT = 29,  // one report per worn licence
    QUEST_KIND_CLOTHES_DELIVERED_2 = 31,
    QUEST_KIND_STAFF_DISMISSED = 36,
    QUEST_KIND_CLOTHES_KIND_DELIVERED = 37,  // id = the clothes' "Kind"
    QUEST_KIND_PROFILE_SAVED = 38,
    QUEST_KIND_SIMULATION_SAVED = 39,
};

// The ids of the amount and total kinds.
namespace QuestAmountId {
inline constexpr int GoldGained = 1;
inline constexpr int ExpGained = 2;
inline constexpr int Lost = 3;
inline constexpr int ApSpent = 4;
}  // namespace QuestAmountId

namespace QuestTotalId {
inline constexpr int Gold = 1;
inline constexpr int Exp = 2;
inline constexpr int GuestsPerHour = 3;
inline constexpr int HangerFill = 4;
inline constexpr int Hearts = 5;
}  // namespace QuestTotalId
