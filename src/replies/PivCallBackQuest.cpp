// The replies of the quest procedures: the slots' states at sign-in, and the answers to single and multiple
// updates.
#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "engine/Engine.h"
#include "quests/QuestManager.h"
#include "quests/QuestTables.h"
#include "replies/HandlerSupport.h"
#include "replies/PivCallBack.h"
#include "replies/ReplyValues.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"

namespace {

// Takes the server's word on the player's quests and brings the quest manager in line with it. The
// sign-in reply fills a quest per slot in a first pass, answers the extra slots and the event slot
// in a second, once the whole list is stored, and then starts the quests. The two update replies
// follow a shorter path: find the slot, read its result, and answer Stored for a negative one or
// Finished otherwise. Slots count from 1 here, while the manager's count tables are indexed from
// 0, hence the slot - 1 in the calls to them.
constexpr int kFirstExtraSlot = 4, kLastExtraSlot = 18;
constexpr int kEventSlot = 19;
constexpr int kEventLevel = 4242;
constexpr int kEventCodeFactor = 1000000;
constexpr int kExtraCodeFactor = 100;
// A position the server sends for "the table's current period".
constexpr int kCurrentPeriod = 142026;
constexpr int kFirstQuestLevel = 4;
constexpr int kUsedCashField = 9;

// Positions in a sign-in entry, so their order is the order on the wire. RewardState has to stay
// last, because it sizes the value array and bounds the loop that fills it. The echoed record of
// an update also has its slot at 0, and its spent cash at 9, one past these.
enum Field { Slot, Code, Number, Read, Count1, Count2, RewardType, RewardValue, RewardState };
enum RewardKind { Gold = 0, Experience = 1, Cash = 2 };

PivCallBack& reader() {
    return *PivCallBack::sharedCallBack();
}

QuestManager& quests() {
    return *QuestManager::sharedQuestManager();
}

bool validSlot(int slot) {
    return slot >= 1 && slot <= QuestManager::kSlotCount;
}

bool refused(ReplyMap* reply) {
    return replies::numberOrText(reader(), reply, "retCode") != 0;
}

bool isExtraSlot(int slot) {
    return slot >= kFirstExtraSlot && slot <= kLastExtraSlot;
}

// Looks up the row by both halves of the code and stores its count as the slot's maximum. Without
// a matching row the earlier maximum stays.
void takeExtraCount(int slot, const QuestData& quest) {
    if (const ExtQuestInfo* row = ExtQuestInfoManger::getInstance().getItemByLevel(
            quest.s_episode_num / kExtraCodeFactor, quest.s_episode_num % kExtraCodeFactor))
        QuestManager::set_QUEST_MAX_Count(slot - 1, row->count);
}

// The event row of slot 19 and what it says of the stored period.
void takeEventRow(QuestData& quest, bool open) {
    const int line = quest.s_episode_num / kEventCodeFactor;
    if (line < 1) return;
    const EventQuestInfo* row = EventQuestInfoManger::getInstance().getItemByLevel(kEventLevel, line);
    if (!row) return;
    int period = quest.s_episode_num % kEventCodeFactor;
    if (open && period == kCurrentPeriod) {
        quest.s_episode_num = row->line * kEventCodeFactor + row->period;
        period = quest.s_episode_num % kEventCodeFactor;
    }
    // State 1 means that the table has no period or an older one than the quest, state 2 that it
    // has a newer one. The sign-in handler closes the line on 1 and moves to the next event on 2.
    if (row->period <= 0 || row->period < period)
        quest.s_event_state = 1;
    else if (row->period > period)
        quest.s_event_state = 2;
    if (period == 0) quest.s_event_state = row->period > 0 ? 2 : 1;
    QuestManager::set_QUEST_MAX_Count(kEventSlot - 1, row->count);
}

void nextOrClose(int slot, const QuestData& quest) {
    // With a limit of 5, quest 4 is answered Finished and quest 5 closes the line.
    const bool more = quest.s_quest_no < QuestManager::get_QUEST_MAX_PLUS_ONE_Count(slot - 1);
    quests().Response_OK(slot, more ? QuestAnswer::Finished : QuestAnswer::CloseLine);
}

// The slot's bubble is drawn again for what the quest now shows.
void redrawBubble(int slot) {
    // The old bubble goes first in any case. A new one comes only for a quest that is neither done
    // nor marked new.
    quests().HideMenuQuestDial(slot);
    QuestStateData* state = quests().get_slot(slot);
    if (!quests().IsQuestOK(slot) && state && !state->s_cur_quest_new) quests().ShowMenuQuestDial(slot);
}

}  // namespace

void PivCallBackQuest::callBackQuestState(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (refused(reply)) return;
    PivCallBack& in = reader();
    const auto entries = in.getValueListFromMap(reply, "data");
    const unsigned count = entries ? unsigned(entries->size()) : 0;
    for (unsigned i = 0; i < count; ++i) {
        const auto entry = in.getElementListFromList(entries.get(), i);
        if (!entry) continue;
        int values[RewardState + 1];
        for (unsigned f = 0; f <= RewardState; ++f) values[f] = in.getElementIntergerFromList(entry.get(), f);
        const int slot = values[Slot];
        // The slot is checked before CreateQuestData, since the quest and the state of that slot
        // are dereferenced below without a test.
        if (!validSlot(slot)) continue;
        quests().CreateQuestData(slot);
        QuestData& quest = *quests().get_cur_quest(slot);
        quest.s_quest_type = slot;
        quest.s_episode_num = values[Code];
        quest.s_quest_no = values[Number];
        quest.s_quest_read = values[Read];
        quest.story_quest_count = {values[Count1], values[Count2]};
        quest.s_reward_type = values[RewardType];
        quest.s_reward_value = values[RewardValue];
        quest.quest_reward_state = values[RewardState];
        engine::log("== quest_reward_state->[%d]", quest.quest_reward_state);
        QuestStateData& state = *quests().get_slot(slot);
        state.s_cur_quest_no = quest.s_quest_no;
        // The server's progress is what counts now, not a quest started earlier in this process.
        state.s_cur_quest_new = false;
        // A non-zero reward state marks a completed quest. Its icon goes at once, but slots 4 to
        // 19 only take their table counts here and are answered after the loop; the others, such
        // as slot 1, are answered right away.
        if (quest.quest_reward_state != 0) {
            engine::log("퀘스트가 완료된 상태 - 수금후 신규 퀘스트를 시작한다.");
            quests().delete_quest_icon_slot(slot);
            if (isExtraSlot(slot))
                takeExtraCount(slot, quest);
            else if (slot == kEventSlot)
                takeEventRow(quest, false);
            else
                nextOrClose(slot, quest);
        } else {
            quests().set_cur_quest_state(slot, QuestSlotState::FromServer);
            if (isExtraSlot(slot))
                takeExtraCount(slot, quest);
            else if (slot == kEventSlot)
                takeEventRow(quest, true);
        }
    }
    // Goes by the length of the list, not by the entries accepted, and visits the extra slots
    // whether or not this reply named them.
    if (count > 0) {
        for (int slot = kFirstExtraSlot; slot <= kLastExtraSlot; ++slot) {
            const QuestData* quest = quests().get_cur_quest(slot);
            if (quest && quest->quest_reward_state != 0) nextOrClose(slot, *quest);
        }
        if (const QuestData* quest = quests().get_cur_quest(kEventSlot)) {
            // The event state is looked at before the reward state, so an outdated event closes or
            // moves on even when its quest is unfinished.
            if (quest->s_event_state == 1)
                quests().Response_OK(kEventSlot, QuestAnswer::CloseLine);
            else if (quest->s_event_state == 2)
                quests().Response_OK(kEventSlot, QuestAnswer::NextEvent);
            else if (quest->quest_reward_state != 0)
                nextOrClose(kEventSlot, *quest);
        }
    } else {
        // An empty list is a player without stored quests: slot 1 is marked Empty from level 4 on,
        // outside the tutorial. With no scene the level alone decides.
        GameScene* scene = replies::shopScene();
        const bool tutorial = scene && scene->getM_isTutorialMode();
        if (!tutorial && WZUserData::sharedWZUserData()->getServerLevel() >= kFirstQuestLevel)
            quests().set_cur_quest_state(1, QuestSlotState::Empty);
    }
    quests().StartQuest();
    quests().m_bFastStart = true;
    quests().Change_Quest_Now();
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBackQuest::callBackGameQuestUpdate(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (refused(reply)) return;
    PivCallBack& in = reader();
    // The slot is not in the answer itself but in the request the server sends back, in the list
    // at position 1. If that is missing, the slot reads as 0 and the check below drops the reply.
    const auto echoed = in.getValueListFromMap(reply, "rdata2");
    const auto record = echoed ? in.getElementListFromList(echoed.get(), 1) : nullptr;
    const int slot = record ? in.getElementIntergerFromList(record.get(), Slot) : 0;
    // An answer for no slot of ours changes nothing.
    if (!validSlot(slot)) return;
    const auto data = in.getValueListFromMap(reply, "data");
    if (!data || data->size() == 0) {
        engine::log("GameQuestUpdate ERROR!");
        quests().Response_OK(slot, QuestAnswer::Stored);
        return;
    }
    const int result = in.getElementIntergerFromList(data.get(), 0);
    const long long amount = in.getElementLongLongFromList(data.get(), 1);
    PivGameData* player = PivGameData::sharedData();
    // A negative result means that progress was stored and nothing was earned; the cash the
    // request spent is taken off now. From 0 up, the result is the kind of reward, and an unlisted
    // kind such as 3 finishes the quest without paying.
    if (result < 0) {
        redrawBubble(slot);
        quests().Response_OK(slot, QuestAnswer::Stored);
        const int spent = record ? in.getElementIntergerFromList(record.get(), kUsedCashField) : 0;
        player->reduceCash(unsigned(std::max(0, spent)));
        if (GameSceneUI* hud = replies::shopHud()) hud->LabelTTFWithCash();
    } else {
        quests().Response_OK(slot, QuestAnswer::Finished);
        if (result == Gold) player->addGold(amount);
        if (result == Experience) player->addEXP(int(amount));
        // Clamped before the cast, because -5 as an unsigned number would be over four billion.
        if (result == Cash) player->addCash(unsigned(std::max(0LL, amount)));
        if (GameSceneUI* hud = replies::shopHud()) {
            hud->LabelTTFWithGold();
            hud->LabelTTFWithCash();
            hud->LabelTTFWithExp();
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivCallBackQuest::callBackGameQuestUpdateMulti(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (refused(reply)) return;
    PivCallBack& in = reader();
    const auto entries = in.getValueListFromMap(reply, "data");
    const unsigned count = entries ? unsigned(entries->size()) : 0;
    if (count == 0) engine::log("GameQuestUpdate ERROR!");
    for (unsigned i = 0; i < count; ++i) {
        const auto entry = in.getElementListFromList(entries.get(), i);
        if (!entry) continue;
        // These entries have their own layout, with the result at position 3, so the Field names
        // do not apply. No money is booked here; only the slots are answered.
        const int slot = in.getElementIntergerFromList(entry.get(), 0);
        const int result = in.getElementIntergerFromList(entry.get(), 3);
        if (!validSlot(slot)) continue;
        if (result < 0) {
            redrawBubble(slot);
            quests().Response_OK(slot, QuestAnswer::Stored);
        } else {
            quests().Response_OK(slot, QuestAnswer::Finished);
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}
