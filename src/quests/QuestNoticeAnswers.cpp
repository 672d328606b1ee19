// The confirm button of the quests' notices: the story text, the tutorial page and the quest completed each move
// the quest on before the shop plays again. Also a quest's texts and whether it is done, as the notices show them.
#include "quests/QuestData.h"
#include "quests/QuestManager.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/popups/PopupTables.h"
#include "ui/scripted/CPopupEffectSprite.h"
#include "ui/scripted/PopupXmlOneButton.h"
#include "ui/scripted/XmlOneButtonAnswers.h"

namespace {
constexpr int kQuestStateRetry = 9;  // a story confirmed before its quest is done

// The popup's first parameter carries the quest slot. The two branches order their calls
// differently on purpose of state: a finished quest runs Change_Quest_Now first, so RewardDue is
// written after it, while an unfinished one has the retry state in place before Change_Quest_Now
// runs. Keep both orders when editing.
void answerStory(const XmlOneButtonAnswer& answer) {
    auto* quests = QuestManager::sharedQuestManager();
    const int slot = answer.popup.getParam1();
    if (quests && quests->IsQuestOK(slot)) {
        quests->Change_Quest_Now();
        quests->set_cur_quest_state(slot, QuestSlotState::RewardDue);
    } else if (quests) {
        quests->set_cur_quest_state(slot, kQuestStateRetry);
        quests->Change_Quest_Now();
    }
    // Runs on every path, so the popup is handed back even when there is no quest manager.
    answer.popup.giveBack(PopupState::Playing);
}

void answerTutorialPage(const XmlOneButtonAnswer& answer) {
    auto* quests = QuestManager::sharedQuestManager();
    const int slot = answer.popup.getParam1();
    if (quests && quests->IsQuestOK(slot)) {
        quests->Change_Quest_Now();
        quests->set_cur_quest_state(slot, QuestSlotState::RewardDue);
    }
    // Both outcomes of the check above come through here: AfterUpdate is written first, and
    // Change_Quest_Read is called with that state already set.
    if (quests) {
        quests->set_cur_quest_state(slot, QuestSlotState::AfterUpdate);
        quests->Change_Quest_Read(slot);
    }
    // The main menu's touch handling is added back before the popup is given up; answers can
    // arrive without a HUD.
    if (answer.hud) answer.hud->addMainMenuTouchDelegate();
    answer.popup.giveBack(PopupState::Playing);
}

void answerQuestComplete(const XmlOneButtonAnswer& answer) {
    // The effect is taken down before the quest moves on; a popup without one skips this.
    if (auto* effect = answer.popup.getEffect()) {
        effect->removeEffect();
        effect->removeFromParentAndCleanup(true);
    }
    if (auto* quests = QuestManager::sharedQuestManager()) quests->Change_Quest_Complete(answer.popup.getParam1());
    answer.popup.giveBack(PopupState::Playing);
}

// An empty result means there is no quest manager, which callers can tell apart from false, a
// quest not yet done.
std::optional<bool> questDone(int slot) {
    auto* quests = QuestManager::sharedQuestManager();
    if (!quests) return std::nullopt;
    return quests->IsQuestOK(slot);
}

std::optional<ui::QuestNotice> questNotice(int slot) {
    auto* quests = QuestManager::sharedQuestManager();
    const QuestData* quest = quests ? quests->get_cur_quest(slot) : nullptr;
    // No manager and a slot without a quest end the same way, with an empty result.
    if (!quest) return std::nullopt;
    return ui::QuestNotice{.storyTitle = quest->story_title,
                           .storySubject = quest->story_quest_subject[0],
                           .storyImage = quest->story_image,
                           .rewardText = quest->rwd_ment,
                           .rewardType = quest->reward_type,
                           .rewardValue = quest->reward_value};
}

// Passes the two lookups to the popup tables, so the popups can ask about quests through function
// pointers.
const ui::PopupTables::Fill kFill{[](ui::PopupTables& tables) {
    tables.questDone = questDone;
    tables.questNotice = questNotice;
}};

const XmlOneButtonAnswers::Entry kAnswers[] = {
    {POPUP_XML_STORY, answerStory},
    {POPUP_XML_TUTORIAL, answerTutorialPage},
    {POPUP_XML_QUEST_COMPLETE, answerQuestComplete},
};
}  // namespace
