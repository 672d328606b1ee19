// The friend list answer ("friends"), read into the friend model.
#include "replies/PivCallBack.h"
#include "replies/ReplyRows.h"
#include "replies/ReplyValues.h"
#include "social/cFriendManager.h"

namespace {

// "retCode" values that carry a friend list.
constexpr int kListCodes[] = {0, 131, 132};

}  // namespace

void PivCallBackSocial::callBackFriends(ReplyMap* reply) {
    engine::log("--------[%s start]---------", "callBackFriends");
    PivCallBack* read = PivCallBack::sharedCallBack();
    const int code = read->getValueIntegerFromMap(reply, "retCode");
    // Any code outside kListCodes leaves the friend model as it was, and the end line is not
    // logged.
    bool accepted = false;
    for (int listCode : kListCodes) accepted = accepted || code == listCode;
    if (!accepted) return;
    const std::unique_ptr<ReplyMap> data = read->getValueMapFromMap(reply, "data");
    // The rows are gathered into one reply first, so the manager receives the whole answer in a
    // single call.
    FriendListReply friends;
    friends.friends = replyrows::rowsAt(data.get(), "friends");
    friends.noinvite = replyrows::textsAt(data.get(), "noinvite");
    friends.recommand = replyrows::rowsAt(data.get(), "recommand");
    friends.todayinvite = replyrows::rowsAt(data.get(), "todayinvite");
    // The count is read only when there is a data map; a missing map or a negative count becomes
    // 0.
    const int invites = data ? read->getValueIntegerFromMap(data.get(), "totalinvitecnt") : 0;
    friends.totalinvitecnt = invites > 0 ? invites : 0;
    cFriendManager::sharedFriendManager()->applyFriendListReply(friends);
    engine::log("--------[%s end]---------", "callBackFriends");
}
