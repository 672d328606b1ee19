// Quest, episode, story-quest and event-quest progress: 21 quest slots, the conditions they wait for, and the
// reports through which the rest of the game advances them.
#pragma once

#include "quests/QuestKind.h"

struct QuestData;

class QuestManager {
public:
    static QuestManager* sharedQuestManager();
    // One step of the quest timers; the shop's play step runs it from level 4 on.
    void quest_update(float dt);
    void request_quest_data();

    // True when a running quest slot has a condition of that kind; reporters ask before they report.
    bool IsLiveQuestKind(QUEST_KIND kind);
    void Change_Quest_Value(QUEST_KIND kind, int id, int amount);
    // Makes the next quest update step run at once.
    void Change_Quest_Now();
    // Mark the slot's quest read, or complete, once and send the update; a second call does nothing.
    void Change_Quest_Read(int slot);
    void Change_Quest_Complete(int slot);
    // The quest of slot 1 to 21; null below 1.
    QuestData* get_cur_quest(int slot);
    // Sets the slot's state, keeping the old one as its previous state.
    void set_cur_quest_state(int slot, int state);
    // True when both conditions of the slot's quest are fulfilled.
    bool IsQuestOK(int slot);
    // In popup state 1 only: the quest-complete notice of the slot, over the shop.
    void OpenReward(int slot);
};
