// The quests' operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "quests/CPannelTutorial.h"
#include "quests/GameSceneQuest.h"
#include "quests/QuestManager.h"
#include "quests/UIQuestArrow.h"

int CPannelTutorial::getM_isTutorialStep() {
    NOT_BUILT();
    return 0;
}
void CPannelTutorial::setM_isTutorialStep(int) {
    NOT_BUILT();
}
void CPannelTutorial::TutorialSprites() {
    NOT_BUILT();
}
void CPannelTutorial::RemoveSpritesFromMain() {
    NOT_BUILT();
}
void CPannelTutorial::setM_isFurnitureType(int) {
    NOT_BUILT();
}
void CPannelTutorial::BackToGamePlay() {
    NOT_BUILT();
}
void QuestManager::Change_Quest_Now() {
    NOT_BUILT();
}
int GameSceneQuest::getM_nSlot() {
    NOT_BUILT();
    return 0;
}
void QuestManager::OpenReward(int) {
    NOT_BUILT();
}
void QuestManager::HideMenuQuest(int) {
    NOT_BUILT();
}
void QuestManager::HideMenuQuestDial(int) {
    NOT_BUILT();
}
void QuestManager::MenuQuestVisible(bool) {}
void QuestManager::quest_update(float) {
    NOT_BUILT();
}

void CPannelTutorial::initWithScene(int) {
    NOT_BUILT();
}

bool CPannelTutorial::takeSewingMachinePermission() {
    NOT_BUILT();
    return false;
}

void QuestManager::request_quest_data() {}
void UIQuestArrow::ShowQuestArrow() {
    NOT_BUILT();
}
void UIQuestArrow::HideQuestArrow() {
    NOT_BUILT();
}
void UIQuestArrow::VisibleQuestArrow(bool) {
    NOT_BUILT();
}
