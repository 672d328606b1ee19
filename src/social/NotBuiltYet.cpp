// Social play's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "app/PivUtility.h"
#include "social/cFriendManager.h"

cFriendManager* cFriendManager::sharedFriendManager() {
    NOT_BUILT();
    return nullptr;
}
void cFriendManager::addPhotoList(const std::string&, const std::string&) {
    NOT_BUILT();
}

// The ranking order reads the friend record, which comes with the friend model.
bool friendRankingCompareIsascending(const tFriendInfo*, const tFriendInfo*) {
    NOT_BUILT();
    return false;
}
void PivUtility::friendRankingSorting(std::vector<tFriendInfo*>*) {
    NOT_BUILT();
}
tFriendInfo* cFriendManager::GetFriendInfoByMemberNo(const std::string&) {
    NOT_BUILT();
    return nullptr;
}
