// The care answers: the cares of the shop on screen ("getcare", own shop or a friend's), the result of a care
// done in a friend's shop ("setcare") and the collection of helpers' rewards ("getcarereward").
#include <cstdlib>
#include <functional>

#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "map/CFurnitureMng.h"
#include "map/Furniture.h"
#include "map/FurnitureKind.h"
#include "quests/QuestManager.h"
#include "replies/HandlerSupport.h"
#include "replies/PivCallBack.h"
#include "replies/ReplyValues.h"
#include "social/cFriendManager.h"
#include "social/care/CCareBalloon.h"
#include "social/care/CCareMng.h"

namespace {

// "retCode" 0 is success; an answer without one counts as refused.
bool succeeded(const ReplyMap* reply) {
    return replies::numberOrText(*PivCallBack::sharedCallBack(), reply, "retCode", -1) == 0;
}

// Every main piece of the shop except the dressed mannequins, in the manager's order.
void forEachCareFurniture(const std::function<void(int kind, engine::Node* sprite, int size)>& visit) {
    engine::Array* pieces = CFurnitureMng::sharedMng()->getM_furnitureObjectIDList();
    if (!pieces) return;
    // The copy holds its own reference to each piece, so a visit that changes the manager's list
    // can neither upset this loop nor free a piece that is still to come.
    std::vector<engine::RefPtr<engine::Object>> snapshot;
    for (const auto& item : *pieces) snapshot.push_back(item);
    for (const auto& item : snapshot) {
        auto* piece = dynamic_cast<Furniture*>(item.get());
        if (!piece || piece->getKind() == FurnitureKind::Mannequin || !piece->isMainFurniture()) continue;
        // A piece without a sprite is passed over, so a visitor may use the sprite it is handed
        // without testing it.
        if (engine::Node* sprite = piece->getIso_Sprite()) visit(piece->getKind(), sprite, piece->getSize());
    }
}

// Reads "data" as a list of lists: position 0 is the member number, kept as text, and position 1
// the user id, read as a number. An entry holding 81 and 1305 becomes a record with m_memberNo
// "81" and m_userID 1305. A missing list gives an empty result and an entry that is not a list is
// skipped, so there can be fewer records than entries.
std::vector<tCareInfo> careRecords(const ReplyMap* reply) {
    PivCallBack* read = PivCallBack::sharedCallBack();
    std::vector<tCareInfo> records;
    const auto data = read->getValueListFromMap(reply, "data");
    if (!data) return records;
    for (unsigned i = 0; i < data->size(); ++i) {
        const auto entry = read->getElementListFromList(data.get(), i);
        if (!entry) continue;
        tCareInfo info;
        info.m_memberNo = read->getElementStringFromList(entry.get(), 0);
        info.m_userID = replies::numberOrText(*read, entry.get(), 1);
        records.push_back(info);
    }
    return records;
}

}  // namespace

void PivCallBackCare::callBackHomeCareList(ReplyMap* reply) {
    engine::log("%s start", "void PivCallBackCare::callBackHomeCareList(ReplyMap*)");
    // A refused answer leaves before anything is cleared, so the cares already held stay as they
    // were.
    if (!succeeded(reply)) return;
    const std::vector<tCareInfo> records = careRecords(reply);
    CCareMng* care = CCareMng::sharedMng();
    care->init();
    care->ClearBalloonList();
    care->ClearProfileList();
    care->ClearCareHomeList();
    for (const tCareInfo& info : records) care->addHomeCareInfo(info);
    // Without cares the manager stays emptied and no piece is offered for a profile; the furniture
    // is walked only after every record has been handed over.
    if (records.empty()) return;
    forEachCareFurniture(
        [care](int kind, engine::Node* sprite, int size) { care->addProfileWithKind(kind, sprite, size); });
}

void PivCallBackCare::callBackFriendCareList(ReplyMap* reply) {
    engine::log("%s start", "void PivCallBackCare::callBackFriendCareList(ReplyMap*)");
    if (!succeeded(reply)) return;
    const std::vector<tCareInfo> records = careRecords(reply);
    CCareMng* care = CCareMng::sharedMng();
    // The friend list's verdict for the shop being visited outlives the reset.
    const bool careDone = care->getM_isCareDone();
    care->init();
    care->setM_isCareDone(careDone);
    care->ClearBalloonList();
    care->ClearProfileList();
    care->ClearCareFriendList();
    const int self = WZUserData::sharedWZUserData()->getServerID();
    bool caredToday = false;
    for (const tCareInfo& info : records) {
        care->addFriendCareInfo(info);
        // One record with the player's own id is enough: with self 1305, carers 1200 and 1305 give
        // true. The loop still runs to its end because every record has to reach the manager.
        caredToday = caredToday || info.m_userID == self;
    }
    // Unlike the answer for the own shop, this walk also happens when the list of cares is empty.
    forEachCareFurniture(
        [care](int kind, engine::Node* sprite, int size) { care->addFriendProfileWithKind(kind, sprite, size); });
    const int visited = PivGameData::sharedData()->getCurrentFriendServerID();
    // Balloons are added only if the player is not among the carers and the friend manager reports
    // the visited shop as available. The profiles above are in place by then, whichever way this
    // goes.
    if (caredToday || !cFriendManager::sharedFriendManager()->getFriendAvailabilityForCare(visited)) return;
    forEachCareFurniture(
        [care](int kind, engine::Node* sprite, int size) { care->addBalloonWithKind(kind, sprite, size); });
}

void PivCallBackCare::callBackFriendCare(ReplyMap* reply) {
    engine::log("%s start", "void PivCallBackCare::callBackFriendCare(ReplyMap*)");
    PivCallBack* read = PivCallBack::sharedCallBack();
    // There may be no current balloon when the answer arrives. Each write to it is therefore
    // guarded, and the quest below is counted without depending on it.
    CCareBalloon* balloon = CCareMng::sharedMng()->getM_pCurBalloon();
    if (!succeeded(reply)) {
        // The balloon learns the outcome through its result: status -1 with no gold for a refusal,
        // status 1 with the gold for a success.
        if (balloon) balloon->result() = {.m_status = -1, .m_gold = 0};
        return;
    }
    const auto data = read->getValueListFromMap(reply, "data");
    // The gold is the first element of "data"; with no such list the care still succeeds, with 0
    // gold.
    const int gold = data ? replies::numberOrText(*read, data.get(), 0) : 0;
    if (balloon) balloon->result() = {.m_status = 1, .m_gold = gold};
    const auto echoed = read->getValueListFromMap(reply, "rdata");
    const int kind = echoed ? replies::numberOrText(*read, echoed.get(), 0) : 0;
    engine::log("케어 타켓 번호 : %d", kind);
    QuestManager* quests = QuestManager::sharedQuestManager();
    if (quests && quests->IsLiveQuestKind(QUEST_KIND_CARE)) {
        // The kind comes from the answer's "rdata" list, not from the balloon. A kind without a
        // row in the care table counts towards quest value 0, and the step is 1 in either case.
        const CCareMng::CareKind* row = CCareMng::careKind(kind);
        quests->Change_Quest_Value(QUEST_KIND_CARE, row ? row->questValue : 0, 1);
    }
}

void PivCallBackCare::callBackHomeCareReward(ReplyMap* reply) {
    if (succeeded(reply)) PivCallBack::sharedCallBack()->getValueListFromMap(reply, "data");
}
