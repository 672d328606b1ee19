#include "net/PivSendDataQuest.h"

#include <string>

#include "app/PivNumber.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "quests/QuestManager.h"

namespace {

engine::RefPtr<engine::Object> ownId() {
    return engine::String::create(std::to_string(WZUserData::sharedWZUserData()->getServerID()));
}

void send(const char* word, engine::RefPtr<engine::Array> data, engine::RefPtr<engine::Array> rdata2) {
    engine::log("callGameQuestUpdate start");
    PivSendData::initSendData();
    engine::Dictionary& request = *PivSendData::getSendDictionary();
    request.setObject(engine::String::create(word), "mode");
    request.setObject(data, "data");
    if (rdata2) request.setObject(rdata2, "rdata2");
    PivSendData::callCommonProcess(ProcedureIndex::Json);
    engine::log("callGameQuestUpdate end");
}

}  // namespace

engine::RefPtr<engine::Array> PivSendDataQuest::packQuest(const QuestData& quest) {
    auto packed = engine::Array::create();
    for (int value : {quest.s_quest_type, quest.s_episode_num, quest.s_quest_no, quest.s_quest_read,
                      quest.story_quest_count[0], quest.story_quest_count[1], quest.s_reward_type, quest.s_reward_value,
                      quest.quest_reward_state, quest.quest_use_cash})
        packed->addObject(PivNumber::numberWithInt(value));
    return packed;
}

void PivSendDataQuest::callGameQuestUpdate(const QuestData* quest) {
    if (!quest) return;
    const auto data = [&] {
        auto list = engine::Array::create();
        list->addObject(ownId());
        list->addObject(packQuest(*quest));
        return list;
    };
    send("qupdate", data(), data());
}

void PivSendDataQuest::callGameQuestUpdateMulti(const std::vector<QuestData*>& quests) {
    auto packedList = engine::Array::create();
    for (const QuestData* quest : quests)
        if (quest) packedList->addObject(packQuest(*quest));
    auto data = engine::Array::create();
    data->addObject(ownId());
    data->addObject(packedList);
    send("qupdatem", data, nullptr);
}
