// The quest and ment files of each slot's line: loaded once per line, then the slot's current quest and its
// lines are found in them by number.
#include <string>

#include "app/PivUtility.h"
#include "engine/Engine.h"
#include "quests/QuestManager.h"

namespace {

using namespace QuestSlotState;

constexpr int kLastStorySlot = 3;
constexpr int kFirstExtraSlot = 4, kLastExtraSlot = 18;
constexpr int kEventSlot = 19;
constexpr int kEventCodeFactor = 1000000;

// The files of the story lines, by slot 1 to 3.
constexpr const char* kStoryQuestFiles[] = {"%s/Plist/story_quest1.plist", "%s/Plist/story_quest2.plist",
                                            "%s/Plist/story_quest3.plist"};
constexpr const char* kStoryMentFiles[] = {"%s/Plist/story_quest_ment1.plist", "%s/Plist/story_quest_ment2.plist",
                                           "%s/Plist/story_quest_ment3.plist"};
// Like the two tables above, indexed by slot - 1, so the slot must be checked against
// kLastStorySlot before use.
constexpr const char* kEpisodeFiles[] = {"%s/Plist/episode1.plist", "%s/Plist/episode2.plist",
                                         "%s/Plist/episode3.plist"};
constexpr const char* kExtraQuestFile = "%s/Plist/story_quest%d.plist";
constexpr const char* kExtraMentFile = "%s/Plist/story_quest_ment%d.plist";
constexpr const char* kEventQuestFile = "%s/Plist/event_quest%d.plist";
constexpr const char* kEventMentFile = "%s/Plist/event_quest_ment%d.plist";

// A file name of the resource root: a format of the root and, where it has one, a number.
engine::RefPtr<engine::Array> loadList(const char* format, int number = 0) {
    // The root fills the %s and the number the %d; the story formats have no %d and leave the
    // number unused.
    auto path = engine::String::format(format, PivUtility::resourceRootNoSlash().c_str(), number);
    return PivUtility::getListFromXml(path.get());
}

constexpr const char* kTitleKeys[] = {"story_quest01_title", "story_quest02_title"};
constexpr const char* kSubjectKeys[] = {"story_quest01_subject", "story_quest02_subject"};
constexpr const char* kKindKeys[] = {"story_quest01_kind", "story_quest02_kind"};
constexpr const char* kTargetKeys[] = {"story_quest01_target", "story_quest02_target"};
constexpr const char* kValueKeys[] = {"story_quest01_value", "story_quest02_value"};
constexpr const char* kCashKeys[] = {"story_quest01_cash", "story_quest02_cash"};
constexpr const char* kNpcKeys[] = {"npc_01", "npc_02", "npc_03", "npc_04"};
constexpr const char* kNpcNameKeys[] = {"npc_01_name", "npc_02_name", "npc_03_name", "npc_04_name"};
constexpr const char* kNpcMentKeys[] = {"npc_ment_01", "npc_ment_02", "npc_ment_03", "npc_ment_04"};

engine::Dictionary* rowAt(engine::Array* list, std::size_t index) {
    return list ? list->at<engine::Dictionary>(index) : nullptr;
}

// The row's value of a key, when the row has it.
bool readInt(engine::Dictionary& row, const char* key, int& out) {
    // The key is tested before reading so that a missing one leaves the -1 that means "not set".
    if (!PivUtility::valueForKey(key, &row)) return false;
    out = PivUtility::valueForKeyInt(key, &row);
    return true;
}
void readText(engine::Dictionary& row, const char* key, std::string& out) {
    if (const char* text = PivUtility::valueForKey(key, &row)) out = text;
}

// Copies only the keys the row has. Fields the row lacks keep the values of whatever quest the
// object held before.
void fillQuest(QuestData& quest, engine::Dictionary& row) {
    readInt(row, "story_no", quest.story_no);
    readText(row, "story_title", quest.story_title);
    readInt(row, "level", quest.level);
    readInt(row, "story_type", quest.story_type);
    readText(row, "story_thumb", quest.story_thumb);
    readText(row, "story_iconimg", quest.story_iconimg);
    readText(row, "story_image", quest.story_image);
    for (std::size_t i = 0; i < 2; ++i) {
        readText(row, kTitleKeys[i], quest.story_quest_title[i]);
        readText(row, kSubjectKeys[i], quest.story_quest_subject[i]);
        readInt(row, kKindKeys[i], quest.story_quest_kind[i]);
        readInt(row, kTargetKeys[i], quest.story_quest_target[i]);
        readInt(row, kValueKeys[i], quest.story_quest_value[i]);
        readInt(row, kCashKeys[i], quest.story_quest_cash[i]);
    }
    readInt(row, "reward_type", quest.reward_type);
    readInt(row, "reward_value", quest.reward_value);
    readText(row, "rwd_NPCname", quest.rwd_NPCname);
    readInt(row, "rwd_NPC", quest.rwd_NPC);
    readText(row, "rwd_ment", quest.rwd_ment);
}

}  // namespace

// The loaders below read a file only while its list is null. Call this when a slot moves to
// another line, or the old line's rows will go on being used.
void QuestManager::dropQuestLists(int slot) {
    if (!get_slot(slot)) return;
    m_questList[std::size_t(slot - 1)] = nullptr;
    m_mentList[std::size_t(slot - 1)] = nullptr;
    m_episodeList[std::size_t(slot - 1)] = nullptr;
}

QuestMentData* QuestManager::get_quest_ment(int slot) {
    return get_slot(slot) ? m_ment[std::size_t(slot - 1)].get() : nullptr;
}

// Creates the slot's ment object on first use and returns the same one afterwards, with its
// earlier texts still in it.
QuestMentData* QuestManager::makeQuestMent(int slot) {
    if (!get_slot(slot)) return nullptr;
    auto& ment = m_ment[std::size_t(slot - 1)];
    if (!ment) ment = std::make_unique<QuestMentData>();
    return ment.get();
}

// Loads a story line's quest and episode files, then fills in the current quest. True means that
// both lists are there, not that the quest was found: SetQuestData may have closed the slot.
bool QuestManager::LoadQuestFile(int slot, int number) {
    if (!get_slot(slot)) return false;
    const std::size_t at = std::size_t(slot - 1);
    set_cur_quest_state(slot, LoadingQuestFile);
    // The number must lie from 1 to one below the count, which is looked up by slot - 1. The slot
    // test also guards the file tables, which have three entries.
    if (number >= 1 && number < get_QUEST_MAX_PLUS_ONE_Count(slot - 1) && slot <= kLastStorySlot) {
        if (!m_questList[at]) m_questList[at] = loadList(kStoryQuestFiles[at]);
        if (!m_episodeList[at]) m_episodeList[at] = loadList(kEpisodeFiles[at]);
    }
    if (!m_questList[at] || !m_episodeList[at]) return false;
    // Set before SetQuestData, which changes the state to Closed when no row matches; set
    // afterwards, it would hide that.
    set_cur_quest_state(slot, MentFileDue);
    SetQuestData(slot);
    if (slot >= 2 && slot <= kLastStorySlot) SetEpisodeData(slot);
    return true;
}

// The code picks the file, so 402 reads story_quest402.plist. It counts only while no list is
// held; a later call with another code keeps the rows already loaded.
bool QuestManager::LoadExtraQuestFile(int slot, int number, int code) {
    if (!get_slot(slot)) return false;
    const std::size_t at = std::size_t(slot - 1);
    set_cur_quest_state(slot, LoadingQuestFile);
    // This line has no episode file, so any list left from earlier use of the slot is let go.
    m_episodeList[at] = nullptr;
    if (number >= 1 && number < get_QUEST_MAX_PLUS_ONE_Count(slot - 1) && !m_questList[at])
        m_questList[at] = loadList(kExtraQuestFile, code);
    if (!m_questList[at]) return false;
    set_cur_quest_state(slot, MentFileDue);
    SetQuestData(slot);
    return true;
}

// Takes the line itself for the file name, whereas LoadQuestMentFile takes the full event code and
// divides it.
bool QuestManager::LoadEventQuestFile(int slot, int number, int line) {
    if (!get_slot(slot)) return false;
    const std::size_t at = std::size_t(slot - 1);
    set_cur_quest_state(slot, LoadingQuestFile);
    m_episodeList[at] = nullptr;
    if (number >= 1 && number < get_QUEST_MAX_PLUS_ONE_Count(slot - 1) && !m_questList[at])
        m_questList[at] = loadList(kEventQuestFile, line);
    if (!m_questList[at]) return false;
    set_cur_quest_state(slot, MentFileDue);
    SetQuestData(slot);
    return true;
}

// Second step after a quest file is loaded. Without a list it returns false and the state stays at
// LoadingMentFile. MentsLoaded means that the file is in, even if it has no row for the current
// quest.
bool QuestManager::LoadQuestMentFile(int slot, int number, int code) {
    if (!get_slot(slot)) return false;
    const std::size_t at = std::size_t(slot - 1);
    set_cur_quest_state(slot, LoadingMentFile);
    if (number >= 1 && number < get_QUEST_MAX_PLUS_ONE_Count(slot - 1) && !m_mentList[at]) {
        if (slot <= kLastStorySlot)
            m_mentList[at] = loadList(kStoryMentFiles[at]);
        else if (slot <= kLastExtraSlot)
            m_mentList[at] = loadList(kExtraMentFile, code);
        else if (slot == kEventSlot)
            m_mentList[at] = loadList(kEventMentFile, code / kEventCodeFactor);
    }
    if (!m_mentList[at]) return false;
    // The object must exist first, because SetQuestMentData returns without doing anything when
    // there is none.
    makeQuestMent(slot);
    SetQuestMentData(slot);
    set_cur_quest_state(slot, MentsLoaded);
    return true;
}

// Looks up s_cur_quest_no in the slot's rows and copies the match into the current quest. Without
// a match, or without a list, the slot is closed.
void QuestManager::SetQuestData(int slot) {
    QuestStateData* state = get_slot(slot);
    QuestData* quest = get_cur_quest(slot);
    if (!state || !quest) return;
    engine::Array* list = m_questList[std::size_t(slot - 1)].get();
    bool found = false;
    for (std::size_t i = 0; list && i < list->count(); ++i) {
        engine::Dictionary* row = rowAt(list, i);
        // The search does not stop at a match, so if a number appears twice the later row
        // overwrites the earlier one and s_list_index points to it.
        if (!row || PivUtility::valueForKeyInt("story_no", row) != state->s_cur_quest_no) continue;
        fillQuest(*quest, *row);
        quest->s_list_index = int(i);
        quest->story_no = state->s_cur_quest_no;
        engine::log("story_no: ----------------------------[%d]", quest->story_no);
        engine::log("story_title:  ------------------------[%s]", quest->story_title.c_str());
        engine::log("tmp_cur_quest->story_quest_kind[0]:---[%d]", quest->story_quest_kind[0]);
        found = true;
    }
    if (!found) {
        if (state->s_cur_quest_new) engine::log("////////////////////////////////////////");
        engine::log("in SetQuestData() quest_type : %d ERROR", slot);
        if (state->s_cur_quest_new) engine::log("////////////////////////////////////////");
        set_cur_quest_state(slot, Closed);
        state->s_closed = true;
        return;
    }
    // A new quest starts unread, with zero counts and an uncollected reward taken from the file.
    // For other quests these fields are left alone, since overwriting them would lose the progress
    // already held.
    if (state->s_cur_quest_new) {
        quest->s_quest_type = slot;
        if (slot <= kLastStorySlot) quest->s_episode_num = 0;
        quest->s_quest_no = quest->story_no;
        quest->s_quest_read = 0;
        quest->story_quest_count = {0, 0};
        quest->s_reward_type = quest->reward_type;
        quest->s_reward_value = quest->reward_value;
        quest->quest_reward_state = 0;
        engine::log("story num : %d", quest->story_no);
    }
    // Comes last, when both the conditions from the file and the counts are in place.
    ComputeQuest(slot);
}

void QuestManager::SetQuestMentData(int slot) {
    QuestStateData* state = get_slot(slot);
    QuestMentData* ment = get_quest_ment(slot);
    engine::Array* list = state ? m_mentList[std::size_t(slot - 1)].get() : nullptr;
    if (!ment || !list) return;
    for (std::size_t i = 0; i < list->count(); ++i) {
        engine::Dictionary* row = rowAt(list, i);
        // As in SetQuestData, a later row with the same number wins. If none matches, the texts
        // and story_no of the earlier quest remain.
        if (!row || PivUtility::valueForKeyInt("story_no", row) != state->s_cur_quest_no) continue;
        ment->story_no = state->s_cur_quest_no;
        for (std::size_t n = 0; n < 4; ++n) {
            readText(*row, kNpcKeys[n], ment->npc[n]);
            readText(*row, kNpcNameKeys[n], ment->npc_name[n]);
            readText(*row, kNpcMentKeys[n], ment->npc_ment[n]);
        }
        readText(*row, "quest_ment_bef", ment->quest_ment_bef);
        readText(*row, "quest_ment_aft", ment->quest_ment_aft);
        engine::log("story_no ment:----quest_type[%d]----[%d]", slot, ment->story_no);
    }
}
