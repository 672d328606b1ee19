/*
 * Sends the care requests, each a word plus an array led by an id; both list requests share
 * "getcare" and differ only in whose id they pass.
 */
#include "net/PivSendDataCare.h"

#include "net/JsonRequests.h"
#include "social/care/CareRecords.h"

using namespace jsonrequest;

void PivSendDataCare::callHomeCareReward(const std::vector<tProfileCareInfo*>& rewards) {
    auto ids = engine::Array::create();
    for (const tProfileCareInfo* reward : rewards) {
        // Null records are skipped; with none left, the request still goes out with an empty id
        // array.
        if (reward) ids->addObject(number(reward->m_userID));
    }
    send("getcarereward", array({ownId(), ids}));
}

void PivSendDataCare::callFriendCare(int friendId, int kind) {
    // The kind travels alone in a second array, apart from the two ids.
    send("setcare", array({ownId(), number(friendId)}), array({number(kind)}));
}

void PivSendDataCare::callFriendCareList() {
    send("getcare", array({shopId()}));
}

void PivSendDataCare::callHomeCareList() {
    send("getcare", array({ownId()}));
}
