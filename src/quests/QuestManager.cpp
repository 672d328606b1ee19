// The quest slots and the counting of progress.
#include "quests/QuestManager.h"

#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "engine/Engine.h"
#include "net/PivSendDataQuest.h"
#include "production/GameSceneLicenses.h"
#include "shopscene/GameScene.h"

namespace {

bool validSlot(int slot) {
    return slot >= 1 && slot <= QuestManager::kSlotCount;
}

bool isVisiting() {
    GameScene* scene = PivUtility::getGameScene();
    return scene && scene->getM_isVisiting();
}

}  // namespace

// Puts the default values back into the same memory, so pointers to the record stay valid.
void QuestData::init() {
    *this = QuestData{};
}

// The story lines' lengths; the update loop sets those of the extra lines.
std::array<int, QuestManager::kSlotCount> QuestManager::QUEST_MAX{51, 48, 45};
// Kept one above QUEST_MAX, entry by entry; set_QUEST_MAX_Count writes both. Entries from the
// fourth on start at 0 in both tables, so Find_Next_Quest finds nothing there until a length is
// set.
std::array<int, QuestManager::kSlotCount> QuestManager::QUEST_MAX_PLUS_ONE{52, 49, 46};
QuestManager* QuestManager::m_mySingleton = nullptr;

QuestManager* QuestManager::sharedQuestManager() {
    if (!m_mySingleton) m_mySingleton = new QuestManager();
    return m_mySingleton;
}

QuestManager::QuestManager() {
    init();
}

// Resets the clock, the search flag and the lists of the last report. The slots keep their quests;
// ClearQuestState is what empties them.
void QuestManager::init() {
    m_fTime = 0;
    m_nTickCount = 0;
    m_nTickLimit = 1;
    m_bFindNewQuest = true;
    m_changeSlot.clear();
    m_updateQuest.clear();
}

// Slots count from 1, the array from 0. A number outside 1 to 21 gives null, which the setters and
// getters built on this turn into no action or a zero result.
QuestStateData* QuestManager::get_slot(int slot) {
    return validSlot(slot) ? &m_quest_state[std::size_t(slot - 1)] : nullptr;
}

QuestData* QuestManager::get_cur_quest(int slot) {
    QuestStateData* state = get_slot(slot);
    return state ? state->s_cur_quest.get() : nullptr;
}

// An invalid slot reads as 0, the same value as Empty.
int QuestManager::get_cur_quest_state(int slot) {
    QuestStateData* state = get_slot(slot);
    return state ? state->s_state : 0;
}

// Only one earlier state is remembered, so setting the same value twice overwrites it.
void QuestManager::set_cur_quest_state(int slot, int value) {
    if (QuestStateData* state = get_slot(slot)) {
        state->s_old_state = state->s_state;
        state->s_state = value;
    }
}

void QuestManager::set_story_type(int slot, int type) {
    if (QuestStateData* state = get_slot(slot)) state->s_story_type = type;
}

// Gives the slot a bare record in place of the old one. Unlike CreateQuest it sets no number and
// does not mark the quest as new.
void QuestManager::CreateQuestData(int slot) {
    if (QuestStateData* state = get_slot(slot)) state->s_cur_quest = std::make_unique<QuestData>();
}

// The slot must already have a record. The episode number is cleared here, so callers write theirs
// afterwards, and the new flag later makes the update loop report the quest to the server.
void QuestManager::startQuest(QuestStateData& state, int number) {
    QuestData& quest = *state.s_cur_quest;
    quest.s_episode_num = 0;
    quest.s_quest_no = number;
    quest.s_quest_read = 0;
    quest.story_quest_count = {0, 0};
    quest.s_reward_type = quest.s_reward_value = quest.quest_reward_state = 0;
    state.s_cur_quest_new = true;
}

// Destroys the slot's old record, so pointers to it become invalid; ResetQuest keeps the address
// instead. The result is 0 only for an invalid slot.
int QuestManager::CreateQuest(int slot, int number) {
    QuestStateData* state = get_slot(slot);
    if (!state) return 0;
    state->s_cur_quest = std::make_unique<QuestData>();
    startQuest(*state, number);
    return 1;
}

// A result of 0 tells startLine that there is no record to reset and that it has to create one.
int QuestManager::ResetQuest(int slot, int number) {
    QuestStateData* state = get_slot(slot);
    if (!state || !state->s_cur_quest) return 0;
    // The record stays the slot's own: whoever holds it sees the fresh quest.
    state->s_cur_quest->init();
    startQuest(*state, number);
    return 1;
}

// Destroys the slots' quests and clears their pointers to button and bubble. The nodes in
// m_menuHeld and m_dialHeld and the loaded lists are not touched.
void QuestManager::ClearQuestState() {
    for (QuestStateData& state : m_quest_state) state.init();
}

// Does not ask whether the quest is loaded, open or read, so a true here can still be followed by
// a report that moves nothing.
bool QuestManager::IsLiveQuestKind(QUEST_KIND kind) {
    for (const QuestStateData& state : m_quest_state) {
        const QuestData* quest = state.s_cur_quest.get();
        if (quest && state.s_cur_quest_no > 0 &&
            (quest->story_quest_kind[0] == kind || quest->story_quest_kind[1] == kind))
            return true;
    }
    return false;
}

// Reads the done flags and not the counts, so ComputeQuest or ReComputeQuest must have run since
// the last change. A second kind of -1 means there is one condition; a negative first kind means
// there is nothing to complete.
bool QuestManager::IsQuestOK(int slot) {
    const QuestData* quest = get_cur_quest(slot);
    if (!quest || quest->story_quest_kind[0] < 0) return false;
    if (quest->story_quest_kind[1] == -1) return quest->story_quest_done[0];
    if (quest->story_quest_kind[1] < -1) return false;
    return quest->story_quest_done[0] && quest->story_quest_done[1];
}

// Counts states 1 to 199, which leaves out Empty and Closed, and of these only loaded slots that
// the player's level does not lock.
int QuestManager::get_live_quest_count() {
    int count = 0;
    for (const QuestStateData& state : m_quest_state)
        if (state.s_state >= 1 && state.s_state < 200 && state.s_loaded && !state.s_level_locked) ++count;
    return count;
}

bool QuestManager::IsOnTutorial() {
    GameScene* scene = PivUtility::getGameScene();
    return scene && scene->getM_isTutorialMode();
}

// Offers one report to both conditions of each slot that may count. Inside the switch, continue
// skips to the next condition and so past the cap and the insert; only a condition that moved
// marks its slot. The done flags wait for the server's answer, when Response_OK calls
// ComputeQuest. The result is 0 in all cases.
int QuestManager::Change_Quest_Value(QUEST_KIND kind, int id, int amount) {
    m_changeSlot.clear();
    for (int index = 0; index < kSlotCount; ++index) {
        QuestStateData& state = m_quest_state[std::size_t(index)];
        QuestData* quest = state.s_cur_quest.get();
        if (!state.s_loaded || state.s_closed || !quest || quest->s_quest_read != 1) continue;
        for (std::size_t i = 0; i < 2; ++i) {
            if (quest->story_quest_kind[i] != kind) continue;
            int& count = quest->story_quest_count[i];
            const int goal = quest->story_quest_value[i];
            const int target = quest->story_quest_target[i];
            switch (kind) {
                case QUEST_KIND_AMOUNT:
                    if (count >= goal || target != id) continue;
                    count += amount;
                    break;
                case QUEST_KIND_TOTAL:
                    // A total moves only once it has reached the goal.
                    if (amount < goal || count >= goal || target != id) continue;
                    // The report carries the whole total, so it replaces the count instead of
                    // adding to it. With a goal of 500, a report of 320 is passed over and one of
                    // 600 is stored, then capped to 500.
                    count = amount;
                    break;
                case QUEST_KIND_SHOP_EXTENDED:
                    // Leaving here loses no progress: the reported kind is the same for all slots,
                    // so the first match returns before a count has moved.
                    if (isVisiting()) return 0;
                    [[fallthrough]];
                default:
                    // A target of 0 accepts any id. A condition at its goal is passed over, so it
                    // causes no further update.
                    if ((target != 0 && target != id) || count >= goal) continue;
                    count += amount;
                    break;
            }
            // Keeps the count within the goal: 8 of 10 plus 5 gives 13 and is stored as 10.
            count = std::min(count, goal);
            m_changeSlot.insert(index);
        }
    }
    if (!m_changeSlot.empty()) request_quest_update_multi();
    return 0;
}

// Sets flags and never clears them. The kind is not looked at, so an unused second condition may
// turn done as well; IsQuestOK ignores that flag when the second kind is -1.
void QuestManager::ComputeQuest(int slot) {
    QuestData* quest = get_cur_quest(slot);
    if (!quest) return;
    for (std::size_t i = 0; i < 2; ++i)
        if (quest->story_quest_count[i] >= quest->story_quest_value[i]) quest->story_quest_done[i] = true;
}

// Callers use this before they send, so that the answer finds the state it has to move the slot
// to.
void QuestManager::markSending(int slot, int nextState) {
    if (QuestStateData* state = get_slot(slot)) state->s_next_state = nextState;
    set_cur_quest_state(slot, QuestSlotState::Sending);
}

// Fills a count to its goal when the state it describes is already reached. The first condition
// that needs an update ends the call with 1, so a second one is looked at on the next call.
int QuestManager::ReComputeQuest(int slot) {
    QuestData* quest = get_cur_quest(slot);
    if (!quest) return 0;
    engine::log("s_quest_type %d", quest->s_quest_type);
    engine::log("story_quest_kind[0] %d", quest->story_quest_kind[0]);
    engine::log("story_quest_kind[1] %d", quest->story_quest_kind[1]);
    const int playerLevel = WZUserData::sharedWZUserData()->getServerLevel();
    for (std::size_t i = 0; i < 2; ++i) {
        const int kind = quest->story_quest_kind[i];
        const int target = quest->story_quest_target[i];
        int& count = quest->story_quest_count[i];
        const int goal = quest->story_quest_value[i];
        bool& done = quest->story_quest_done[i];
        if ((kind == QUEST_KIND_LICENSE_LEVEL_UP || kind == QUEST_KIND_LICENSE_LEARNED) && target > 0) {
            engine::log("License ID : %d", target);
            if (count >= goal) {
                done = true;
            } else if (GameSceneLicenses::isAcquireLicense(target)) {
                count = goal;
                markSending(slot, QuestSlotState::AfterUpdate);
                request_quest_update(slot);
                return 1;
            }
        } else if (kind == QUEST_KIND_SHOP_EXTENDED) {
            // During a visit the check stops here, and a condition after this one is not looked at
            // either.
            if (isVisiting()) return 0;
            if (target > 0) {
                // The shop-size table ends at its 14th entry; higher levels read the last one.
                const int size = PivGameData::shopExtendMapSIze(std::clamp(playerLevel, 0, kLastShopSize));
                engine::log("shop size : %d", size);
                if (count >= goal) {
                    done = true;
                } else if (size >= target) {
                    count = goal;
                    markSending(slot, QuestSlotState::AfterUpdate);
                    request_quest_update(slot);
                    return 1;
                }
            } else if (count >= goal) {
                done = true;
            }
        } else if (kind == QUEST_KIND_MALL) {
            // A mall condition is completed on the spot: the flag and the count are set without an
            // update being sent.
            if (target <= PivGameData::sharedData()->getM_cityNo()) {
                done = true;
                count = goal;
            }
        } else if (count >= goal) {
            done = true;
        }
    }
    return 0;
}

// The early return keeps a quest that was already read from being sent again. Reading matters
// beyond the display, because Change_Quest_Value counts only on read quests.
void QuestManager::Change_Quest_Read(int slot) {
    QuestData* quest = get_cur_quest(slot);
    if (!quest || quest->s_quest_read == 1) return;
    quest->s_quest_read = 1;
    request_quest_update(slot);
}

// quest_reward_state works as a latch: a second call finds 1 and sends nothing, so one completed
// quest is reported once.
void QuestManager::Change_Quest_Complete(int slot) {
    QuestData* quest = get_cur_quest(slot);
    if (!quest || quest->quest_reward_state == 1) return;
    quest->quest_reward_state = 1;
    request_quest_update(slot);
    HideMenuQuest(slot);
    HideMenuQuestDial(slot);
}

// Fills one condition to its goal and sends the price with the update; cond 1 and 2 stand for
// array entries 0 and 1. False means nothing was sent, as with a condition already at its goal,
// though the quest may have been marked as read by then.
bool QuestManager::Update_Quest_Cash(int slot, int cond) {
    QuestData* quest = get_cur_quest(slot);
    if (!quest || (cond != 1 && cond != 2)) return false;
    if (quest->s_quest_read != 1) quest->s_quest_read = 1;
    const std::size_t i = std::size_t(cond - 1);
    if (quest->story_quest_count[i] >= quest->story_quest_value[i]) return false;
    quest->story_quest_count[i] = quest->story_quest_value[i];
    quest->quest_use_cash = quest->story_quest_cash[i];
    // Kept until the answer, when Response_OK uses it to choose which condition the open window
    // stamps.
    get_slot(slot)->s_cash_cond = cond;
    markSending(slot, QuestSlotState::AfterCashFinish);
    request_quest_update(slot);
    // The price travels in this one update, whose echo the reply takes it from; a later update of the slot sent
    // before that reply must not charge it again.
    quest->quest_use_cash = 0;
    return true;
}

void QuestManager::request_quest_update(int slot) {
    if (const QuestData* quest = get_cur_quest(slot)) PivSendDataQuest::callGameQuestUpdate(quest);
}

// m_changeSlot holds zero-based indexes, while markSending takes slot numbers, hence index + 1.
// The set is sorted, so the quests go out in slot order. The list only borrows the records, which
// the slots own.
void QuestManager::request_quest_update_multi() {
    m_updateQuest.clear();
    for (int index : m_changeSlot) {
        // A finish for cash that is still out keeps its confirmation step, which stamps the window.
        const QuestStateData& state = m_quest_state[std::size_t(index)];
        const bool cashFinishOut =
            state.s_state == QuestSlotState::Sending && state.s_next_state == QuestSlotState::AfterCashFinish;
        markSending(index + 1, cashFinishOut ? QuestSlotState::AfterCashFinish : QuestSlotState::AfterUpdate);
        m_updateQuest.push_back(m_quest_state[std::size_t(index)].s_cur_quest.get());
    }
    PivSendDataQuest::callGameQuestUpdateMulti(m_updateQuest);
}

// Out of range gives 0, a length at which Find_Next_Quest refuses to go on.
int QuestManager::get_QUEST_MAX_Count(int index) {
    return (index >= 0 && index < kSlotCount) ? QUEST_MAX[std::size_t(index)] : 0;
}

int QuestManager::get_QUEST_MAX_PLUS_ONE_Count(int index) {
    return (index >= 0 && index < kSlotCount) ? QUEST_MAX_PLUS_ONE[std::size_t(index)] : 0;
}

// Writes both tables together, so the second stays one above the first. An index outside the slots
// is ignored.
void QuestManager::set_QUEST_MAX_Count(int index, int count) {
    if (index < 0 || index >= kSlotCount) return;
    QUEST_MAX[std::size_t(index)] = count;
    QUEST_MAX_PLUS_ONE[std::size_t(index)] = count + 1;
}
