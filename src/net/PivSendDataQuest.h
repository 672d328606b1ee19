// The quest builders: progress updates of one quest ("qupdate") or of several ("qupdatem"), JSON form. A quest
// travels as ten integers: slot, line code, quest number, read flag, the two counts, reward type and amount,
// reward state and cash used.
#pragma once

#include <vector>

#include "engine/Engine.h"

struct QuestData;

class PivSendDataQuest {
public:
    static void callGameQuestUpdate(const QuestData* quest);
    static void callGameQuestUpdateMulti(const std::vector<QuestData*>& quests);
    // The ten integers of a quest.
    static engine::RefPtr<engine::Array> packQuest(const QuestData& quest);
};
