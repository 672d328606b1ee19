/*
 * Builds the quest requests: a helper turns each quest into an array, which is placed behind the
 * player's id and sent under the request's own mode word. The single update puts the quest's array
 * directly after the id, while the multi update wraps all of them in one more list. The state
 * request carries the id alone.
 */
#include "net/PivSendDataQuest.h"

#include "net/JsonRequests.h"
#include "quests/QuestData.h"

using namespace jsonrequest;

namespace {

// The values have no keys, so their order is the format: the two progress counts must stay fifth
// and sixth.
engine::RefPtr<engine::Array> questArray(const QuestData& quest) {
    return array({integer(quest.s_quest_type), integer(quest.s_episode_num), integer(quest.s_quest_no),
                  integer(quest.s_quest_read), integer(quest.story_quest_count[0]), integer(quest.story_quest_count[1]),
                  integer(quest.s_reward_type), integer(quest.s_reward_value), integer(quest.quest_reward_state),
                  integer(quest.quest_use_cash)});
}

}  // namespace

void PivSendDataQuest::callGameQuestUpdateMulti(const std::vector<QuestData*>& quests) {
    engine::log("callGameQuestUpdate start");
    // The quests travel as one list after the player's id: [id, [quest, quest, ...]].
    auto list = engine::Array::create();
    // Null entries are skipped; if none is left, [id, []] is still sent.
    for (const QuestData* quest : quests) {
        if (quest) list->addObject(questArray(*quest));
    }
    send("qupdatem", array({ownId(), list}));
    engine::log("callGameQuestUpdate end");
}

void PivSendDataQuest::callGameQuestUpdate(const QuestData* quest) {
    engine::log("callGameQuestUpdate start");
    auto data = array({ownId()});
    // A null quest still sends a request, with [id] alone.
    if (quest) data->addObject(questArray(*quest));
    // The server gets the same array twice: "rdata2" comes back in the reply.
    send("qupdate", data, nullptr, data);
    engine::log("callGameQuestUpdate end");
}

void PivSendDataQuest::callGameQuestState() {
    engine::log("callGameQuestState start");
    send("qstatus", array({ownId()}));
    engine::log("callGameQuestState end");
}
