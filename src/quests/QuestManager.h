// Quest, episode, story-quest and event-quest progress: 21 quest slots, the conditions they wait for, and the
// reports through which the rest of the game advances them.
#pragma once

#include "quests/QuestKind.h"

class QuestManager {
public:
    static QuestManager* sharedQuestManager();

    // True when a running quest slot has a condition of that kind; reporters ask before they report.
    bool IsLiveQuestKind(QUEST_KIND kind);
    void Change_Quest_Value(QUEST_KIND kind, int id, int amount);
};
