// The quest loop: every half second it may start one new quest, then steps each slot through loading its files,
// showing it in the column, its windows, the server's confirmations and the next quest of its line.
#include <memory>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "engine/Engine.h"
#include "net/PivSendDataQuest.h"
#include "quests/QuestManager.h"
#include "quests/QuestTables.h"
#include "quests/StateManager.h"
#include "quests/window/CPannelQuestEpisode.h"
#include "quests/window/CPannelQuestNpcTalk.h"
#include "quests/window/GameSceneQuest.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/scripted/PopupXmlOneButton.h"

namespace {

using namespace QuestSlotState;

// The step of the quest clock. quest_update gathers frame time up to this length, and
// Change_Quest_Now fills the clock with it to bring on a pass in the next frame.
constexpr float kTick = 0.5f;  // seconds
constexpr int kMainSlot = 1;
constexpr int kFirstStorySlot = 2, kLastStorySlot = 3;
constexpr int kFirstExtraSlot = 4, kLastExtraSlot = 18;
constexpr int kEventSlot = 19;
constexpr int kMaxLiveQuests = 20;
constexpr int kEventLevel = 4242;  // the level value that marks event rows
constexpr int kEventCodeFactor = 1000000;
constexpr int kExtraCodeFactor = 100;
// The main line waits at its fifth quest until the player reaches level 3.
constexpr int kWaitingQuest = 5, kWaitUntilLevel = 3;
constexpr int kWaitForLevel = 1;

// The numbers are stored in QuestStateData::s_story_type as plain ints, so they must agree with
// the list there. MainStart marks a main line that make_next_quest has just started; the
// FromServer and LoadNextQuest steps give slot 1 the Story type.
enum StoryType { None = 0, MainStart = 1, Story = 2, Extra = 3, Event = 4 };

int playerLevel() {
    return WZUserData::sharedWZUserData()->getServerLevel();
}

GameScene* scene() {
    return PivUtility::getGameScene();
}

bool visiting() {
    GameScene* shop = scene();
    return shop && shop->getM_isVisiting();
}

bool isExtraSlot(int slot) {
    return slot >= kFirstExtraSlot && slot <= kLastExtraSlot;
}

// Does nothing without a scene or a window. The tag is the number of the popup state, so the
// window can be looked up in the scene by it. Once the caller's own reference goes out of scope,
// the scene is what keeps the window alive.
void openWindow(engine::Node* window) {
    GameScene* shop = scene();
    if (!shop || !window) return;
    shop->setGamePopupState(PopupState::Quest, true, true);
    shop->addChild(window, ShopZOrder::Panel, int(PopupState::Quest));
}

}  // namespace

// The flag lives in the StateManager's work state and not in this object, so init() and
// ClearQuestState() leave it as it is.
bool QuestManager::isReady() {
    return StateManager::sharedManager()->getWorkState().m_bReady;
}

void QuestManager::setReady(bool ready) {
    StateManager::sharedManager()->getWorkState().m_bReady = ready;
}

// Until this is called quest_update returns at once and no slot is stepped. init() does not clear
// the flag again.
void QuestManager::StartQuest() {
    m_bQuestStart = true;
}

// Fills both counters, so the next quest_update call passes both of its tests however short the
// frame: the time is already at kTick and the count goes one past the limit. It runs no pass
// itself, so stepSlot can call it from inside a pass.
void QuestManager::Change_Quest_Now() {
    m_fTime = kTick;
    m_nTickCount = m_nTickLimit;
}

void QuestManager::request_quest_data() {
    PivSendDataQuest::callGameQuestState();
}

// Two counters gate a pass: frame time up to kTick, then ticks past m_nTickLimit. With the limit
// at 1 every second tick runs the slots, about once a second; at 0 every tick does. Time beyond
// kTick is dropped, so a long frame causes one pass and no burst.
void QuestManager::quest_update(float dt) {
    if (!m_bQuestStart) return;
    m_fTime += dt;
    if (m_fTime < kTick) return;
    m_fTime = 0;
    if (++m_nTickCount <= m_nTickLimit) return;
    // Both counters are cleared before the slots are stepped. A step that calls Change_Quest_Now
    // fills them again, and clearing them after the loop would lose that request.
    m_nTickCount = 0;
    make_next_quest();
    for (int slot = 1; slot <= kSlotCount; ++slot)
        if (!get_slot(slot)->s_closed) stepSlot(slot);
}

// Starts at most one quest per call; the first free slot wins, in the order main line, story
// lines, extra lines, event line. A slot is free when its state is Empty, whatever s_closed says.
// The extra and event tables are searched only while m_bFindNewQuest is set.
void QuestManager::make_next_quest() {
    if (get_live_quest_count() > kMaxLiveQuests) return;
    // CreateQuest clears s_episode_num, so the extra and event branches write their code after
    // this call. The slot is left at QuestFileDue, and the slot loop that follows in the same pass
    // can already load its file.
    auto start = [this](int slot, int type) {
        set_story_type(slot, type);
        get_slot(slot)->s_cur_quest_no = 1;
        CreateQuest(slot, 1);
        set_cur_quest_state(slot, QuestFileDue);
        get_cur_quest(slot)->s_quest_type = slot;
    };
    if (get_cur_quest_state(kMainSlot) == Empty) return start(kMainSlot, MainStart);
    for (int slot = kFirstStorySlot; slot <= kLastStorySlot; ++slot)
        if (get_cur_quest_state(slot) == Empty) return start(slot, Story);
    if (m_bFindNewQuest) {
        for (int slot = kFirstExtraSlot; slot <= kLastExtraSlot; ++slot) {
            if (get_cur_quest_state(slot) != Empty) continue;
            const int level = playerLevel();
            const ExtQuestInfo* row =
                ExtQuestInfoManger::getInstance().getItemByLevelNext(level, get_Last_Extra_Quest_level(level));
            if (!row) {
                // The slot is closed but keeps the state Empty, so a later search can still take
                // it. The scan goes on to the other empty extra slots.
                get_slot(slot)->s_closed = true;
                continue;
            }
            engine::log("New Extra Quest: level:%d line:%d count:%d", row->lev, row->line, row->count);
            start(slot, Extra);
            get_cur_quest(slot)->s_episode_num = row->lev * kExtraCodeFactor + row->line;
            // The length table is zero-based, hence slot - 1. Find_Next_Quest reads this count to
            // know where the line ends.
            set_QUEST_MAX_Count(slot - 1, row->count);
            // An earlier search that found no row may have closed the slot. Left closed, it would
            // be passed over by quest_update and never load its file.
            get_slot(slot)->s_closed = false;
            return;
        }
    }
    if (get_cur_quest_state(kEventSlot) == Empty && m_bFindNewQuest) {
        const EventQuestInfo* row = EventQuestInfoManger::getInstance().getItemByLevel(kEventLevel, 1);
        if (row) {
            engine::log("New Event Quest: level:%d line:%d count:%d period:%d", row->lev, row->line, row->count,
                        row->period);
            // A period of 0 closes the slot without making a quest, as in Find_Next_EventQuest.
            if (row->period == 0) {
                get_slot(kEventSlot)->s_closed = true;
                return;
            }
            start(kEventSlot, Event);
            get_cur_quest(kEventSlot)->s_episode_num = row->line * kEventCodeFactor + row->period;
            engine::log("s_episode_num:%d", get_cur_quest(kEventSlot)->s_episode_num);
            set_QUEST_MAX_Count(kEventSlot - 1, row->count);
            get_slot(kEventSlot)->s_closed = false;
            return;
        }
        get_slot(kEventSlot)->s_closed = true;
    }
    // Reached when the extra slots started nothing and the event slot is taken or has no row. The
    // table searches then rest until the flag is set again, as init() does.
    m_bFindNewQuest = false;
}

// Takes the codes of the extra slots apart: with 701, 703 and 802 held, level 7 gives 3. A closed
// slot still counts while it keeps its quest record. The result is 0 when no slot holds a line of
// that level.
int QuestManager::get_Last_Extra_Quest_level(int level) {
    int line = 0;
    for (int slot = kFirstExtraSlot; slot <= kLastExtraSlot; ++slot) {
        const QuestData* quest = get_cur_quest(slot);
        if (quest && quest->s_episode_num / kExtraCodeFactor == level)
            line = std::max(line, quest->s_episode_num % kExtraCodeFactor);
    }
    engine::log("find_level:%d Max Quest line:%d", level, line);
    return line;
}

// Moves the slot's number on when the line has another quest: with a length of 51, 50 becomes 51,
// and at 51 the answer is false. After true the number is already changed, but the record and the
// file are still those of the old quest; Response_OK renews them.
bool QuestManager::Find_Next_Quest(int slot) {
    QuestStateData* state = get_slot(slot);
    if (!state || state->s_cur_quest_no <= 0 || state->s_cur_quest_no >= get_QUEST_MAX_Count(slot - 1)) return false;
    ++state->s_cur_quest_no;
    return true;
}

// Moves a slot whose line is finished to another extra line of the player's level. The old quest
// still carries its code here, so a line just finished at this level is counted as held. startLine
// clears that code and must therefore come after the search.
bool QuestManager::Find_Next_ExtraQuest(int slot) {
    QuestStateData* state = get_slot(slot);
    if (!state) return false;
    const int level = playerLevel();
    const ExtQuestInfo* row =
        ExtQuestInfoManger::getInstance().getItemByLevelNext(level, get_Last_Extra_Quest_level(level));
    if (!row) {
        state->s_closed = true;
        return false;
    }
    engine::log("Extra Quest: level:%d line:%d count:%d", row->lev, row->line, row->count);
    startLine(*state, slot, Extra, row->lev * kExtraCodeFactor + row->line, row->count);
    return true;
}

bool QuestManager::Find_Next_EventQuest(int slot) {
    QuestStateData* state = get_slot(slot);
    if (!state) return false;
    const EventQuestInfo* row = EventQuestInfoManger::getInstance().getItemByLevel(kEventLevel, slot - 18);
    if (!row || row->period == 0) {
        state->s_closed = true;
        return false;
    }
    engine::log("New Event Quest: level:%d line:%d count:%d period:%d", row->lev, row->line, row->count, row->period);
    startLine(*state, slot, Event, row->line * kEventCodeFactor + row->period, row->count);
    return true;
}

// A record the slot already has is reset in place, so pointers to it stay valid; a new one is made
// only when there is none. Both ways clear s_episode_num, so the code has to be written after
// them.
void QuestManager::startLine(QuestStateData& state, int slot, int type, int episode, int count) {
    set_story_type(slot, type);
    state.s_cur_quest_no = 1;
    if (!ResetQuest(slot, 1)) CreateQuest(slot, 1);
    get_cur_quest(slot)->s_episode_num = episode;
    get_cur_quest(slot)->s_quest_type = slot;
    set_QUEST_MAX_Count(slot - 1, count);
    set_cur_quest_state(slot, QuestFileDue);
    state.s_closed = false;
    // The loaded lists still belong to the line that has ended. They must be gone before the
    // QuestFileDue step loads the new line.
    dropQuestLists(slot);
}

// Runs one state per call, so a slot goes through its states over several passes. The slot number
// must be valid, since get_slot's result is not tested here. States without a case, such as
// Sending or WindowOpen, stay until Response_OK or another method changes them.
void QuestManager::stepSlot(int slot) {
    QuestStateData& state = *get_slot(slot);
    QuestData* quest = state.s_cur_quest.get();
    const int number = state.s_cur_quest_no;
    const int code = quest ? quest->s_episode_num : 0;
    switch (state.s_state) {
        // The story type and the line's length are worked out from the slot number and the code.
        // Story lines keep the lengths of the fixed table, and without a matching row an extra or
        // event line keeps the length it had.
        case FromServer:
            if (isExtraSlot(slot)) {
                set_story_type(slot, Extra);
                if (const ExtQuestInfo* row = ExtQuestInfoManger::getInstance().getItemByLevel(code / kExtraCodeFactor,
                                                                                               code % kExtraCodeFactor))
                    set_QUEST_MAX_Count(slot - 1, row->count);
            } else if (slot == kEventSlot) {
                set_story_type(slot, Event);
                if (const EventQuestInfo* row =
                        EventQuestInfoManger::getInstance().getItemByLevel(kEventLevel, code / kEventCodeFactor))
                    set_QUEST_MAX_Count(slot - 1, row->count);
            } else {
                set_story_type(slot, Story);
            }
            set_cur_quest_state(slot, QuestFileDue);
            if (m_bFastStart) Change_Quest_Now();
            break;
        // The extra loader gets the whole code, the event loader only the line: 1000015 is passed
        // on as 1. During a fast start this step and its neighbours ask for the next pass at once,
        // so loading does not wait for the clock.
        case QuestFileDue:
            engine::log("멀티[%d] 퀘스트 [%d] 튜토리얼 로딩 완료--111111---", slot, number);
            if (state.s_story_type == Extra)
                LoadExtraQuestFile(slot, number, code);
            else if (state.s_story_type == Event)
                LoadEventQuestFile(slot, number, code / kEventCodeFactor);
            else
                LoadQuestFile(slot, number);
            if (m_bFastStart) Change_Quest_Now();
            break;
        case MentFileDue:
            engine::log("멀티[%d] 퀘스트 [%d] 멘트파일 설정.--222222---", slot, number);
            LoadQuestMentFile(slot, number, code);
            if (m_bFastStart) Change_Quest_Now();
            break;
        case MentsLoaded:
            engine::log(
                "멀티[%d] 퀘스트 [%d] 퀘스트 멘트 로딩 완료--333333333---m_quest_state[idx].s_cur_quest_new[%d]", slot,
                number, int(state.s_cur_quest_new));
            // From here on the slot takes part in counting: Change_Quest_Value and
            // get_live_quest_count leave out slots that are not loaded.
            state.s_loaded = true;
            // A new quest is first reported to the server: the slot waits in Sending until
            // Response_OK moves it to s_next_state, here Ready. Other quests skip that round trip.
            // The test after SetQuestData keeps a slot that is Closed by then from sending and
            // from leaving that state.
            if (state.s_cur_quest_new) {
                SetQuestData(slot);
                if (state.s_state != Closed) {
                    request_quest_update(slot);
                    state.s_next_state = Ready;
                    set_cur_quest_state(slot, Sending);
                }
            } else {
                set_cur_quest_state(slot, Ready);
                Change_Quest_Now();
            }
            setReady(true);
            // The fast start ends with the first slot that gets this far; the others go on at the
            // pace of the clock.
            if (m_bFastStart) {
                Change_Quest_Now();
                m_bFastStart = false;
            }
            break;
        case Ready: {
            engine::log("state value %d", int(isReady()));
            if (!isReady() || !quest) break;
            // The event line is shown without a level test.
            if (state.s_story_type == Event) {
                state.s_level_locked = false;
                set_cur_quest_state(slot, Shown);
                QuestShiftDown();
                ShowMenuQuest(slot, true, false);
                break;
            }
            // The slot stays in Ready, so the level is tested again on each pass until it is high
            // enough. Meanwhile s_level_locked keeps the slot out of get_live_quest_count.
            if (playerLevel() < quest->level) {
                state.s_level_locked = true;
                break;
            }
            state.s_level_locked = false;
            set_cur_quest_state(slot, Shown);
            if (state.s_story_type == Story || state.s_story_type == Extra) {
                // The column shifts for a quest that is unread or already complete. A read quest
                // still in progress is shown without a shift.
                if (quest->s_quest_read != 1 || IsQuestOK(slot)) QuestShiftDown_Complete();
                ShowMenuQuest(slot, true, false);
            } else {
                ShowMenuQuest(slot, true, quest->s_quest_read == 1);
            }
            break;
        }
        case AfterUpdate:
            // After a confirmed update each half-second tick runs a pass, until init() sets the
            // limit back to 1.
            m_nTickLimit = 0;
            if (IsQuestOK(slot))
                Change_Quest_Now();
            else
                engine::log("9OUT SetArrowPosition");
            set_cur_quest_state(slot, Shown);
            break;
        case Shown:
            if (IsQuestOK(slot) && !state.s_complete_seen) state.s_complete_seen = true;
            break;
        // OpenReward leaves the state alone while another popup is open, so the slot stays here
        // and tries again on the next pass.
        case RewardDue: OpenReward(slot); break;
        case WaitLevel:
            if (state.s_wait_kind == kWaitForLevel && playerLevel() == state.s_wait_level) Response_OK(slot, 1);
            break;
        // Response_OK has set the story type to 0, so it is derived from the slot number again
        // before the file is loaded.
        case LoadNextQuest:
            if (isExtraSlot(slot)) {
                set_story_type(slot, Extra);
                LoadExtraQuestFile(slot, number, code);
            } else if (slot == kEventSlot) {
                set_story_type(slot, Event);
                LoadEventQuestFile(slot, number, code / kEventCodeFactor);
            } else {
                set_story_type(slot, Story);
                LoadQuestFile(slot, number);
            }
            Change_Quest_Now();
            break;
        default: break;
    }
}

// Finished moves on along the line; CloseLine and NextEvent end it or start it anew. Any other
// kind confirms an update: the slot goes to s_next_state, which was chosen before the answer came.
void QuestManager::Response_OK(int slot, int type) {
    QuestStateData* state = get_slot(slot);
    // An answer for a slot that holds no quest changes nothing.
    if (!state || !state->s_cur_quest) return;
    if (type == QuestAnswer::Finished) {
        if (Find_Next_Quest(slot)) {
            const int code = state->s_cur_quest->s_episode_num;
            // This replaces the record, so pointers taken from get_cur_quest earlier are no longer
            // valid. The code is carried over because later quests of an extra or event line find
            // their file by it.
            state->s_cur_quest = std::make_unique<QuestData>();
            state->s_cur_quest->s_episode_num = code;
            state->s_story_type = 0;
            state->s_state = state->s_old_state = state->s_next_state = 0;
            // Makes the MentsLoaded step report the quest to the server before it is shown.
            state->s_cur_quest_new = true;
            state->s_loaded = false;
            state->s_complete_seen = false;
            HideMenuQuest(slot);
            HideMenuQuestDial(slot);
            delete_quest_icon_slot(slot);
            QuestShiftUp();
            set_cur_quest_state(slot, LoadNextQuest);
            return;
        }
        delete_quest_icon_slot(slot);
        QuestShiftUp();
        if (slot == kMainSlot && state->s_cur_quest_no == kWaitingQuest && playerLevel() <= 2) {
            state->s_cur_quest_no = kWaitingQuest - 1;
            state->s_wait_kind = kWaitForLevel;
            state->s_wait_level = kWaitUntilLevel;
            set_cur_quest_state(slot, WaitLevel);
        } else if (isExtraSlot(slot)) {
            // On success startLine has already put the slot at QuestFileDue, so the state is
            // touched only on failure.
            if (!Find_Next_ExtraQuest(slot)) {
                set_cur_quest_state(slot, Closed);
                state->s_closed = true;
            }
        } else if (slot == kEventSlot) {
            if (!Find_Next_EventQuest(slot)) {
                set_cur_quest_state(slot, Closed);
                state->s_closed = true;
            }
        } else {
            set_cur_quest_state(slot, Closed);
            state->s_closed = true;
        }
        return;
    }
    // For NextEvent the test itself does the work: Find_Next_EventQuest starts the line, and its
    // true makes the whole condition false, so the return below ends the call.
    if (type == QuestAnswer::CloseLine || (type == QuestAnswer::NextEvent && !Find_Next_EventQuest(slot))) {
        set_cur_quest_state(slot, Closed);
        state->s_closed = true;
        return;
    }
    if (type == QuestAnswer::NextEvent) return;
    const int next = state->s_next_state;
    set_cur_quest_state(slot, next);
    // The done flags are set here, once the server has confirmed, and not when the progress was
    // counted. IsQuestOK reads those flags, so this must come first.
    ComputeQuest(slot);
    if (IsQuestOK(slot)) {
        Change_Quest_Now();
        HideMenuQuest(slot);
        HideMenuQuestDial(slot);
        if (visiting()) state->s_menu_visible = true;
        delete_quest_icon_slot(slot);
        QuestShiftDown_Complete();
        ShowMenuQuest(slot, true, false);
    }
    if (next == AfterUpdate) state->s_cur_quest->s_quest_read = 1;
    if (next == AfterCashFinish) {
        // The price is taken by the reply handler, from the cash the update carried.
        const int cond = state->s_cash_cond;
        if (GameScene* shop = scene())
            if (GameSceneUI* hud = shop->getGameUI()) hud->LabelTTFWithCash();
        state->s_cur_quest->quest_use_cash = 0;
        state->s_cash_cond = 0;
        state->s_next_state = AfterUpdate;
        if (GameSceneQuest* window = m_questWindow.get()) {
            // m_questWindow is a weak pointer, so this reference keeps the window alive should a
            // callback close it.
            engine::RefPtr<GameSceneQuest> held(window);
            if (cond == 1) window->onBtnCompleted1_CallBack();
            if (cond == 2) window->onBtnCompleted2_CallBack();
            set_cur_quest_state(slot, WindowOpen);
        } else {
            // Without an open window there is nothing to stamp, and the slot goes on as after a
            // plain update.
            set_cur_quest_state(slot, AfterUpdate);
        }
    }
}

// A tap while a sub menu is open only closes that menu; it takes another tap to open the quest.
// Slot 1 goes to its quest directly, while the other story slots show their episode panel first. A
// slot without a story type opens nothing.
void QuestManager::OpenQuestIconMenu(int slot) {
    m_nIconSelect = slot;
    GameScene* shop = scene();
    GameSceneUI* hud = shop ? shop->getGameUI() : nullptr;
    if (hud && (hud->getM_isSubMenuOpened() || hud->getM_isShopDecoSubMenuOpened())) {
        hud->hideSubUIAction();
        hud->removeTargetTouchDelegate();
        hud->addMainMenuTouchDelegate();
        PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
        return;
    }
    if (PivUtility::getGamePopupState() != int(PopupState::Playing)) return;
    const int type = get_slot(slot) ? get_slot(slot)->s_story_type : 0;
    if (type == MainStart || type == Story) {
        if (slot == kMainSlot)
            OpenQuestMenu(slot);
        else if (isReady())
            OpenEpisodeMenu(slot);
    } else if ((type == Extra || type == Event) && isReady()) {
        OpenQuestMenu(slot);
    }
}

void QuestManager::OpenQuestMenu(int slot) {
    if (visiting()) return;
    GameScene* shop = scene();
    if (GameSceneUI* hud = shop ? shop->getGameUI() : nullptr; hud && hud->getM_isFriendListOpened())
        hud->BackToFriendList();
    if (PivUtility::getGamePopupState() != int(PopupState::Playing) || !isReady()) return;
    const QuestData* quest = get_cur_quest(slot);
    if (!quest) return;
    // An unread quest begins with the talk, a read one goes straight to its window.
    if (quest->s_quest_read == 1)
        OpenStoryQuestMenu(slot);
    else
        OpenNpcTalk(slot);
}

void QuestManager::OpenStoryQuestMenu(int slot) {
    if (m_bQuestWindowLock || !get_cur_quest(slot)) return;
    const int mode = slot == kMainSlot                                 ? GameSceneQuest::kMainStory
                     : (slot >= kFirstExtraSlot && slot <= kEventSlot) ? GameSceneQuest::kSubStory
                                                                       : GameSceneQuest::kEpisode;
    auto window = engine::make<GameSceneQuest>(slot, mode);
    m_questWindow = window.get();
    openWindow(window.get());
    PivUtility::MoveUiAnimation(window.get(), tUiMove(1), {0, 0});
    // Change_Quest_Read sends its update without choosing a next state, so the answer uses the one
    // left here. The same holds for the talk and the episode panel below.
    get_slot(slot)->s_next_state = AfterUpdate;
    set_cur_quest_state(slot, WindowOpen);
}

void QuestManager::OpenNpcTalk(int slot) {
    if (!get_cur_quest(slot)) return;
    auto talk = engine::make<CPannelQuestNpcTalk>(slot);
    openWindow(talk.get());
    get_slot(slot)->s_next_state = WindowOpen;
    set_cur_quest_state(slot, TalkOpen);
}

void QuestManager::OpenEpisodeMenu(int slot) {
    if (!get_cur_quest(slot)) return;
    EpisodeData* episode = get_episode(slot);
    // Episodes take the three panel kinds in turn: 1, 2, 3, 4 give 0, 1, 2, 0. Adding 3 before the
    // second remainder keeps the result from being negative: episode 0 gives -1, then 2.
    const int kind = episode ? ((episode->ep_num - 1) % 3 + 3) % 3 : 0;
    auto panel = engine::make<CPannelQuestEpisode>(kind, slot);
    openWindow(panel.get());
    PivUtility::MoveUiAnimation(panel.get(), tUiMove(1), {0, 0});
    get_slot(slot)->s_next_state = Shown;
    set_cur_quest_state(slot, EpisodeOpen);
}

// Returns without touching the slot unless the game is in plain play, which lets the RewardDue
// step repeat the call.
void QuestManager::OpenReward(int slot) {
    if (PivUtility::getGamePopupState() != int(PopupState::Playing) || !get_cur_quest(slot)) return;
    GameScene* shop = scene();
    if (!shop) return;
    PivUtility::setGamePopupState(int(PopupState::OneButtonPopup), true, true);
    auto popup = engine::make<PopupXmlOneButton>(POPUP_XML_QUEST_COMPLETE, slot);
    shop->addChild(popup.get(), ZOrder::Question, PopupXmlOneButton::kTag);
    // Should a Stored answer arrive while the popup is open, the slot goes to Sending, which has
    // no step of its own, and waits there for the next answer.
    get_slot(slot)->s_next_state = Sending;
    set_cur_quest_state(slot, RewardOpen);
}
