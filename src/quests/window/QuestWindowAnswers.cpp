// "Not enough cash or gold" over the quest window: yes marks the quest read and leaves the window for the shop;
// no hands the window back as any other screen is.
#include "quests/QuestManager.h"
#include "quests/window/GameSceneQuest.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/questions/TwoButtonAnswers.h"

namespace {
using ui::answer::state;

void moneyShortOverQuest(const MoneyShortAnswer& answer) {
    answer.popup.removePopupWindow();
    state(answer.askedIn);
    if (!answer.yes) return;
    auto* window = dynamic_cast<GameSceneQuest*>(answer.asker);
    if (auto* quests = QuestManager::sharedQuestManager(); quests && window)
        quests->set_cur_quest_state(window->getM_nSlot(), QuestSlotState::AfterUpdate);
    if (answer.asker) answer.asker->removeFromParentAndCleanup(true);
    state(PopupState::Playing);
    answer.openShop();
}

const MoneyShortAnswers::Entry kMoneyShortRows[] = {{PopupState::Quest, moneyShortOverQuest}};
}  // namespace
