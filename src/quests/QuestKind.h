// The quest condition kinds that the game reports progress for.
#pragma once

enum QUEST_KIND : int {
    QUEST_KIND_LICENSE_LEVEL_UP = 1,
    QUEST_KIND_MATERIAL = 12,  // materials bought or taken free; id = the material's number
    QUEST_KIND_AMOUNT = 21,    // gains and losses: id 1 gold gained, 2 experience gained, 3 gold or experience lost
    QUEST_KIND_TOTAL = 23,     // running totals: id 1 gold, 2 experience, 5 hearts
    QUEST_KIND_MANNEQUIN_OUTFIT = 29,
};

// The ids of the amount and total kinds.
namespace QuestAmountId {
inline constexpr int GoldGained = 1;
inline constexpr int ExpGained = 2;
inline constexpr int Lost = 3;
}  // namespace QuestAmountId

namespace QuestTotalId {
inline constexpr int Gold = 1;
inline constexpr int Exp = 2;
inline constexpr int Hearts = 5;
}  // namespace QuestTotalId
