// The quest column of the HUD: which slot stands at which place, when buttons and bubbles are shown, moved and
// hidden, and which page of three is on screen.
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "engine/Engine.h"
#include "quests/QuestManager.h"
#include "quests/hud/UIMenuQuest.h"
#include "quests/hud/UIQuestState.h"
#include "shopscene/GameScene.h"

namespace {

constexpr int kColumnZ = 5;
constexpr int kColumnTag = 92;
constexpr int kPerPage = 3;
constexpr int kLastPage = 6;
// A shift step works on one place and the one after it, so stopping at 20 keeps the second index
// within place 21.
constexpr int kLastShiftPosition = 20;
constexpr int kEventSlot = 19;
constexpr int kLastLevelledSlot = 18;
constexpr float kBubbleX = 30, kBubbleTopY = 237, kRowPitch = 52;

GameScene* scene() {
    return PivUtility::getGameScene();
}

// With no scene this answers false, as does decorating(), so callers need no null check of their
// own.
bool visiting() {
    GameScene* shop = scene();
    return shop && shop->getM_isVisiting();
}

bool decorating() {
    GameScene* shop = scene();
    return shop && shop->getGameState() == GameState::Decoration;
}

// Places count from 1 and pages from 0: places 1 to 3 are page 0, 4 to 6 are page 1, and place 21
// gives 20 / 3 = 6, which is kLastPage.
int pageOf(int position) {
    return (position - 1) / kPerPage;
}

}  // namespace

// Takes the first empty place, where 0 marks empty, and returns it counted from 1, or 0 when the
// column is full. It does not look for the slot first, so a slot that already has a place must be
// deleted before it is added again.
int QuestManager::add_quest_icon_slot(int slot) {
    for (int position = 1; position <= kSlotCount; ++position) {
        if (m_iconSlot[std::size_t(position - 1)] == 0) {
            m_iconSlot[std::size_t(position - 1)] = slot;
            return position;
        }
    }
    return 0;
}

int QuestManager::get_quest_icon_slot(int slot) {
    // Empty places hold 0, so without this test a search for slot 0 would report the first gap as
    // a match.
    if (slot <= 0) return 0;
    for (int position = 1; position <= kSlotCount; ++position)
        if (m_iconSlot[std::size_t(position - 1)] == slot) return position;
    return 0;
}

bool QuestManager::delete_quest_icon_slot(int slot) {
    const int position = get_quest_icon_slot(slot);
    if (position == 0) return false;
    // The place becomes a gap and the slots below stay where they are; closing the gap is left to
    // QuestShiftUp.
    m_iconSlot[std::size_t(position - 1)] = 0;
    return true;
}

// Makes a new button even when the slot already has one. Nothing happens until the quest is loaded
// and the player's level reaches the quest's. With withDial the bubble is reset and redrawn;
// adding noDial leaves it only reset.
void QuestManager::ShowMenuQuest(int slot, bool withDial, bool noDial) {
    QuestStateData* state = get_slot(slot);
    QuestData* quest = get_cur_quest(slot);
    GameScene* shop = scene();
    if (!state || !quest || !state->s_loaded || !shop) return;
    if (WZUserData::sharedWZUserData()->getServerLevel() < quest->level) return;
    const std::size_t at = std::size_t(slot - 1);
    // The old button leaves the column and the scene before m_menuHeld lets go of it. Both
    // s_menu_quest and s_menu_attached are cleared with it, because s_menu_quest is a plain
    // pointer and the attach step below runs only while the flag is false.
    if (UIMenuQuest* old = state->s_menu_quest) {
        delete_quest_icon_slot(slot);
        if (old->getParent()) old->removeFromParentAndCleanup(true);
        m_menuHeld[at] = nullptr;
        state->s_menu_quest = nullptr;
        state->s_menu_attached = false;
    }
    auto button = engine::make<UIMenuQuest>(slot);
    m_menuHeld[at] = button;
    state->s_menu_quest = button.get();
    if (!state->s_menu_attached) {
        state->s_menu_attached = true;
        state->s_menu_visible = true;
        shop->addChild(button.get(), kColumnZ, kColumnTag);
        if (withDial) {
            // Hiding sets s_dial_kind back to 0, which makes ShowMenuQuestDial work the kind out
            // afresh from the quest's progress.
            HideMenuQuestDial(slot);
            if (!noDial) ShowMenuQuestDial(slot);
        }
        button->setVisibleQuestBtn(state->s_menu_visible);
    }
    // This comes after the attach step, which sets s_menu_visible to true; in the other order a
    // button made during decoration or a visit would show.
    if (decorating() || visiting()) {
        state->s_menu_visible = false;
        button->setVisibleQuestBtn(false);
        if (visiting() && state->s_quest_dial) state->s_quest_dial->SetVisibleAllIcon(false);
    }
}

// Shows the bubble that matches the quest's progress beside its button. The button must exist and
// be visible, so the menu has to be shown first. Slots above 18 skip the level test.
void QuestManager::ShowMenuQuestDial(int slot) {
    QuestStateData* state = get_slot(slot);
    QuestData* quest = get_cur_quest(slot);
    GameScene* shop = scene();
    if (!state || !quest || !shop) return;
    if (slot <= kLastLevelledSlot && WZUserData::sharedWZUserData()->getServerLevel() < quest->level) return;
    if (shop->getM_isInteriorMode() || !state->s_menu_quest || !state->s_menu_quest->getVisibleQuestBtn() ||
        !state->s_loaded)
        return;
    const std::size_t at = std::size_t(slot - 1);
    // The bubble is made once and then reused: m_dialHeld keeps it alive while it is off the
    // scene, and s_quest_dial points to it.
    if (!state->s_quest_dial) {
        auto dial = engine::make<UIQuestState>(slot);
        dial->AddSprite(0);
        m_dialHeld[at] = dial;
        state->s_quest_dial = dial.get();
    }
    // The kind is derived only while it is 0: 1 for an unread quest, 2 while a condition is open,
    // 3 when all are done. A read quest with no first condition stays at 0 and gets no bubble.
    // With two conditions, one done and one open gives 2. A kind already set is kept, so call
    // HideMenuQuestDial first after progress changes.
    if (state->s_dial_kind == 0) {
        if (quest->s_quest_read != 1)
            state->s_dial_kind = 1;
        else if (quest->story_quest_kind[0] < 0)
            state->s_dial_kind = 0;
        else if (quest->story_quest_kind[1] == -1)
            state->s_dial_kind = quest->story_quest_done[0] ? 3 : 2;
        else
            state->s_dial_kind = (quest->story_quest_done[0] && quest->story_quest_done[1]) ? 3 : 2;
    }
    const int position = get_quest_icon_slot(slot);
    if (position == 0) engine::log("%d", slot);
    // The row is the place within its page: place 5 gives (5 - 1) % 3 = 1, so the bubble stands at
    // y = 237 - 52 = 185. A slot with no place is logged and uses row 0.
    const int row = position > 0 ? (position - 1) % kPerPage : 0;
    UIQuestState* dial = state->s_quest_dial;
    if (state->s_dial_kind >= 1 && state->s_dial_kind <= 3 &&
        dial->setMoveAni(state->s_dial_kind - 1, {kBubbleX, kBubbleTopY - kRowPitch * float(row)}, {0, 0}) &&
        !dial->getParent())
        shop->addChild(dial, kColumnZ, kColumnTag);
    dial->SetPosArrage(position);
    if (visiting()) dial->SetVisibleAllIcon(false);
}

// Slot 0 means every slot. The button only leaves the scene; m_menuHeld still holds it, so
// s_menu_quest stays valid.
void QuestManager::HideMenuQuest(int slot) {
    for (int s = 1; s <= kSlotCount; ++s) {
        if (slot != 0 && s != slot) continue;
        QuestStateData& state = *get_slot(s);
        if (state.s_menu_quest && state.s_menu_attached) {
            if (state.s_menu_quest->getParent()) state.s_menu_quest->removeFromParentAndCleanup(false);
            state.s_menu_attached = false;
        }
    }
}

void QuestManager::HideMenuQuestDial(int slot) {
    for (int s = 1; s <= kSlotCount; ++s) {
        if (slot != 0 && s != slot) continue;
        QuestStateData& state = *get_slot(s);
        if (!state.s_quest_dial || state.s_dial_kind < 1) continue;
        // Reset even when no animation is shown, so that the next ShowMenuQuestDial chooses the
        // kind again.
        state.s_dial_kind = 0;
        if (state.s_quest_dial->getShownKind() != 0) {
            state.s_quest_dial->stopAni();
            if (state.s_quest_dial->getParent()) state.s_quest_dial->removeFromParentAndCleanup(false);
        }
    }
}

// Stores the choice in s_menu_visible for each slot in the column, which later redraws obey.
// Bubbles also need their place to be on the current page. During a visit nothing changes, so the
// flags set for the visit stand.
void QuestManager::MenuQuestVisible(bool visible) {
    if (visiting()) return;
    for (int position = 1; position <= kSlotCount; ++position) {
        const int slot = m_iconSlot[std::size_t(position - 1)];
        QuestStateData* state = get_slot(slot);
        if (!state) continue;
        state->s_menu_visible = visible;
        if (state->s_menu_quest) state->s_menu_quest->setVisibleQuestBtn(visible);
        if (state->s_quest_dial) state->s_quest_dial->SetVisibleAllIcon(visible && pageOf(position) == m_nPage);
    }
}

// Unlike MenuQuestVisible this leaves s_menu_visible alone and only reads it, so bubbles can be
// hidden for a while and come back just for the buttons that are on.
void QuestManager::setQuestBubblesVisible(bool visible) {
    if (visiting()) return;
    for (int position = 1; position <= kSlotCount; ++position) {
        QuestStateData* state = get_slot(m_iconSlot[std::size_t(position - 1)]);
        if (state && state->s_quest_dial)
            state->s_quest_dial->SetVisibleAllIcon(visible && state->s_menu_visible && pageOf(position) == m_nPage);
    }
}

void QuestManager::redrawDial(int slot) {
    QuestStateData* state = get_slot(slot);
    if (!state) return;
    // Hiding comes first because it clears the kind; showing alone would keep the old one.
    HideMenuQuestDial(slot);
    if (state->s_menu_visible) ShowMenuQuestDial(slot);
}

// Moves slots one place down to free the first place. With places 4, 7, 0 and neither slot
// staying, 4 is lifted out, swapped with 7, and 7 lands in the gap, giving 0, 4, 7.
void QuestManager::shiftDown(bool completeStays, bool hideWhileVisiting) {
    int carried = m_iconSlot[0];
    m_iconSlot[0] = 0;
    for (int i = 1; i <= kLastShiftPosition; ++i) {
        // An empty place has absorbed the last moved slot, so everything below the first gap keeps
        // its place.
        if (carried == 0) break;
        const bool stays = carried == kEventSlot || (completeStays && IsQuestOK(carried));
        if (stays) {
            m_iconSlot[std::size_t(i - 1)] = carried;
            carried = m_iconSlot[std::size_t(i)];
            m_iconSlot[std::size_t(i)] = 0;
            continue;
        }
        const int taken = m_iconSlot[std::size_t(i)];
        // The new place is stored before redrawDial, since ShowMenuQuestDial finds the row by
        // searching m_iconSlot.
        m_iconSlot[std::size_t(i)] = carried;
        if (QuestStateData* state = get_slot(carried)) {
            if (state->s_menu_quest) state->s_menu_quest->SetPosArrage(i + 1);
            redrawDial(carried);
            // Runs after the redraw, which still reads s_menu_visible; clearing the flag here
            // keeps later redraws from showing the bubble.
            if (hideWhileVisiting && visiting()) {
                if (state->s_menu_quest) state->s_menu_quest->setVisibleQuestBtn(false);
                state->s_menu_visible = false;
                if (state->s_quest_dial) state->s_quest_dial->SetVisibleAllIcon(false);
            }
        }
        carried = taken;
    }
    engine::log("shift down");
}

void QuestManager::QuestShiftDown_Complete() {
    shiftDown(true, true);
}

void QuestManager::QuestShiftDown() {
    shiftDown(false, false);
}

// One pass from the top moves each slot up at most one place. A single gap travels down with it:
// 0, 4, 7 becomes 4, 0, 7 and then 4, 7, 0. Two gaps in a row need two passes.
void QuestManager::QuestShiftUp() {
    for (int p = 1; p <= kLastShiftPosition; ++p) {
        int& here = m_iconSlot[std::size_t(p - 1)];
        int& next = m_iconSlot[std::size_t(p)];
        if (here != 0 || next == 0) continue;
        here = next;
        next = 0;
        QuestStateData* state = get_slot(here);
        if (!state) continue;
        if (state->s_menu_quest) state->s_menu_quest->SetPosArrage(p);
        HideMenuQuestDial(here);
        // A slot that moves from place 4 to 3 enters page 0, so the page is tested with the new
        // place.
        if (pageOf(p) == m_nPage && state->s_menu_visible) ShowMenuQuestDial(here);
    }
    engine::log("shift donw");
}

void QuestManager::PageChange() {
    if (IsOnTutorial()) return;
    if (++m_nPage > kLastPage) m_nPage = 0;
    const int live = get_live_quest_count();
    // The last page that holds a live quest, from 0: 7 live quests give (7 - 1) / 3 = 2, while 3
    // give 0. Stepping past it returns to page 0.
    const int last = live >= 1 ? (live - 1) / kPerPage : 0;
    engine::log("라이브 퀘스트 겟수 %d 페이지수", live);
    if (m_nPage > last) m_nPage = 0;
    for (int position = 1; position <= kSlotCount; ++position) {
        const int slot = m_iconSlot[std::size_t(position - 1)];
        QuestStateData* state = get_slot(slot);
        if (!state || state->s_state < 1 || state->s_state >= 200) continue;
        if (state->s_menu_quest) state->s_menu_quest->SetPosArrage(position);
        if (state->s_quest_dial) state->s_quest_dial->SetPosArrage(position);
    }
}

void QuestManager::PageChangeUp() {
    if (IsOnTutorial()) return;
    const int live = get_live_quest_count();
    const int last = live >= 1 ? (live - 1) / kPerPage : 0;
    // Going back from page 0 wraps to the last filled page, so 7 live quests lead from page 0 to
    // page 2.
    if (--m_nPage < 0) m_nPage = last;
    for (int position = 1; position <= kSlotCount; ++position) {
        const int slot = m_iconSlot[std::size_t(position - 1)];
        QuestStateData* state = get_slot(slot);
        if (!state || state->s_state < 1 || state->s_state >= 200) continue;
        if (state->s_menu_quest) state->s_menu_quest->SetPosArrage(position);
        if (state->s_quest_dial) state->s_quest_dial->SetPosArrage(position);
    }
}
