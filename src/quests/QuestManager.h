// Quest, episode, story-quest and event-quest progress: 21 quest slots, the conditions they wait for, and the
// reports through which the rest of the game advances them.
//
// Slots are numbered 1 to 21: 1 the main story line, 2 and 3 the story lines with episodes, 4 to 18 the extra
// lines by player level, 19 the event line; 20 and 21 stay empty. A slot owns its current quest. A report counts
// only on loaded, open slots whose quest has been read; progress never passes a condition's goal, and one report
// sends at most one update, however many slots it moved.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Containers.h"
#include "engine/Node.h"
#include "quests/QuestData.h"
#include "quests/QuestKind.h"

class GameSceneQuest;
class UIMenuQuest;
class UIQuestState;

// Slot states that this part sets; the update loop knows the others.
namespace QuestSlotState {
inline constexpr int Empty = 0;
inline constexpr int FromServer = 1;  // known from the server; its line is still to be set up
inline constexpr int QuestFileDue = 2;
inline constexpr int LoadingQuestFile = 3;  // stays here when the file or the number is missing
inline constexpr int MentFileDue = 4;
inline constexpr int LoadingMentFile = 5;
inline constexpr int MentsLoaded = 6;
inline constexpr int Ready = 7;  // to be shown once the ready flag is up
inline constexpr int WindowOpen = 10;
inline constexpr int EpisodeOpen = 12;
inline constexpr int TalkOpen = 14;
inline constexpr int AfterUpdate = 20;      // taken when the server confirms a progress update
inline constexpr int AfterCashFinish = 25;  // taken when the server confirms an instant finish
inline constexpr int Shown = 30;            // in the quest column
inline constexpr int RewardDue = 50;
inline constexpr int RewardOpen = 60;
inline constexpr int WaitLevel = 80;
inline constexpr int LoadNextQuest = 90;
inline constexpr int Sending = 100;  // an update is out
inline constexpr int Closed = 200;
}  // namespace QuestSlotState

// Response_OK's kinds of server answer.
namespace QuestAnswer {
inline constexpr int Finished = 1;  // the quest is paid: on to the next one of the line
inline constexpr int CloseLine = 2;
inline constexpr int NextEvent = 3;
inline constexpr int Stored = -1;  // the update is stored
}  // namespace QuestAnswer

// One quest slot.
struct QuestStateData {
    void init() { *this = QuestStateData{}; }

    std::unique_ptr<QuestData> s_cur_quest;
    int s_story_type = 0;  // 0 none, 1 main line being started, 2 story, 3 extra, 4 event
    int s_cur_quest_no = 0;
    int s_state = 0;
    int s_old_state = 0;
    int s_next_state = 0;
    bool s_loaded = false;
    bool s_cur_quest_new = false;
    bool s_complete_seen = false;
    bool s_closed = false;
    bool s_menu_visible = false;
    int s_cash_cond = 0;
    int s_wait_kind = 0;
    int s_wait_level = 0;
    bool s_level_locked = false;
    UIMenuQuest* s_menu_quest = nullptr;  // the column button, held by the quest column
    bool s_menu_attached = false;
    UIQuestState* s_quest_dial = nullptr;  // the state bubble beside it
    int s_dial_kind = 0;
};

class QuestManager {
public:
    static constexpr int kSlotCount = 21;
    static constexpr int kLastShopSize = 13;  // the shop-size table holds 14 entries

    static QuestManager* sharedQuestManager();
    QuestManager();
    void init();
    // Shows or hides the quest menu button over the shop.
    void MenuQuestVisible(bool visible);
    // Shows or hides only the bubbles beside the quest buttons ("Baru!", "Selesai!", the progress): a bubble of the
    // top bar that opens over them puts them away while it shows. Shown again, a bubble keeps to its button's page
    // and to a column that is shown.
    void setQuestBubblesVisible(bool visible);

    // --- slots ---
    QuestData* get_cur_quest(int slot);
    QuestStateData* get_slot(int slot);
    int get_cur_quest_state(int slot);
    void set_cur_quest_state(int slot, int state);
    void set_story_type(int slot, int type);
    void CreateQuestData(int slot);
    int CreateQuest(int slot, int number);
    int ResetQuest(int slot, int number);
    void ClearQuestState();

    // --- questions ---
    // True when a slot's current quest has a condition of that kind; reporters ask before they report.
    bool IsLiveQuestKind(QUEST_KIND kind);
    bool IsQuestOK(int slot);
    int get_live_quest_count();
    bool IsOnTutorial();

    // --- counting ---
    int Change_Quest_Value(QUEST_KIND kind, int id, int amount);
    void ComputeQuest(int slot);
    // Re-checks the conditions that describe a state (licences owned, shop size, mall); 1 when it sent one.
    int ReComputeQuest(int slot);
    void Change_Quest_Read(int slot);
    // Counts the current quests again (after a reward popup closes).
    void Change_Quest_Now();
    // Shows the reward of the slot's completed quest.
    void OpenReward(int slot);
    void Change_Quest_Complete(int slot);
    bool Update_Quest_Cash(int slot, int cond);
    void request_quest_update(int slot);
    void request_quest_update_multi();
    // The slot's column button and its state bubble leave the quest column.
    void HideMenuQuest(int slot);
    // The per-frame step of the quest slots while the shop plays.
    void quest_update(float dt);
    // Asks the server for the quest states once the shop has loaded.
    void request_quest_data();
    void HideMenuQuestDial(int slot);
    // The zero-based indexes of the slots that the last report moved.
    const std::set<int>& changedSlots() const { return m_changeSlot; }

    // --- the update loop ---
    void StartQuest();
    void make_next_quest();
    bool Find_Next_Quest(int slot);
    bool Find_Next_ExtraQuest(int slot);
    bool Find_Next_EventQuest(int slot);
    int get_Last_Extra_Quest_level(int level);
    // Applies a server answer to a slot (QuestAnswer kinds).
    void Response_OK(int slot, int type);
    void OpenQuestIconMenu(int slot);
    void OpenQuestMenu(int slot);
    void OpenStoryQuestMenu(int slot);
    void OpenNpcTalk(int slot);
    void OpenEpisodeMenu(int slot);
    // The quest window opened last, while it is open.
    GameSceneQuest* getQuestWindow() const { return m_questWindow.get(); }
    // The ready flag: some slot has loaded its lines; slots are shown and windows opened only after it.
    static bool isReady();
    static void setReady(bool ready);

    // --- files ---
    bool LoadQuestFile(int slot, int number);
    bool LoadExtraQuestFile(int slot, int number, int code);
    bool LoadEventQuestFile(int slot, int number, int line);
    bool LoadQuestMentFile(int slot, int number, int code);
    void SetQuestData(int slot);
    void SetQuestMentData(int slot);
    QuestMentData* get_quest_ment(int slot);
    // The slot's lines, made empty on first use.
    QuestMentData* makeQuestMent(int slot);
    // Forgets the slot's loaded quest, line and episode files (a slot that changes line).
    void dropQuestLists(int slot);

    // --- episodes ---
    void SetEpisodeData(int slot);
    // Up to three numbers of a "4,5,6" text into out[0..2].
    static void parseStringToMtrl(int* out, const std::string& text);
    EpisodeData* get_episode(int slot);
    EpisodeSetData* get_episode_set(int slot);
    EpShopSet& get_ep_shop_set() { return m_epShopSet; }

    // --- the quest column ---
    int add_quest_icon_slot(int slot);
    int get_quest_icon_slot(int slot);
    bool delete_quest_icon_slot(int slot);
    void ShowMenuQuest(int slot, bool withDial, bool noDial);
    void ShowMenuQuestDial(int slot);
    void QuestShiftDown_Complete();
    void QuestShiftDown();
    void QuestShiftUp();
    void PageChange();
    void PageChangeUp();

    // --- lines ---
    static int get_QUEST_MAX_Count(int index);
    static int get_QUEST_MAX_PLUS_ONE_Count(int index);
    static void set_QUEST_MAX_Count(int index, int count);
    // Quests per line and that number plus one, per slot (zero-based); a quest number n is valid for a slot when
    // 1 <= n < QUEST_MAX_PLUS_ONE.
    static std::array<int, kSlotCount> QUEST_MAX;
    static std::array<int, kSlotCount> QUEST_MAX_PLUS_ONE;

    bool m_bQuestStart = false;
    bool m_bFastStart = false;
    bool m_bQuestWindowLock = false;
    bool m_bFindNewQuest = true;
    float m_fTime = 0;
    int m_nTickCount = 0;
    int m_nTickLimit = 1;
    int m_nIconSelect = 0;
    int m_nPage = 0;
    std::array<int, kSlotCount> m_iconSlot{};

private:
    static QuestManager* m_mySingleton;
    void markSending(int slot, int nextState);
    // The members a quest starts with in its slot.
    static void startQuest(QuestStateData& state, int number);
    // Opens the slot's next line at its first quest, of the story type, with its episode number and quest count.
    void startLine(QuestStateData& state, int slot, int type, int episode, int count);

    void stepSlot(int slot);
    void redrawDial(int slot);
    // The shift walk of the quest column; `stays` keeps an entry in place.
    void shiftDown(bool completeStays, bool hideWhileVisiting);

    std::array<QuestStateData, kSlotCount> m_quest_state;
    std::array<EpisodeData, kSlotCount> m_episode;
    std::array<EpisodeSetData, kSlotCount> m_episodeSet;
    EpShopSet m_epShopSet;
    std::array<engine::RefPtr<engine::Array>, kSlotCount> m_episodeList, m_questList, m_mentList;
    std::array<std::unique_ptr<QuestMentData>, kSlotCount> m_ment;
    engine::WeakPtr<GameSceneQuest> m_questWindow;
    // The column's buttons and bubbles are kept here between their turns on screen.
    std::array<engine::RefPtr<engine::Node>, kSlotCount> m_menuHeld, m_dialHeld;
    std::set<int> m_changeSlot;
    std::vector<QuestData*> m_updateQuest;  // in slot order
};
