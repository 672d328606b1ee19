// The quest procedures' request builders, in the JSON form. A quest travels as ten integers: its slot, line code,
// number, read flag, the progress of both conditions, reward type and value, reward state and the cash of an
// instant finish.
#pragma once

#include <vector>

struct QuestData;

class PivSendDataQuest {
public:
    static void callGameQuestUpdateMulti(const std::vector<QuestData*>& quests);
    static void callGameQuestUpdate(const QuestData* quest);
    static void callGameQuestState();
};
