// Social play's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "app/PivUtility.h"
#include "social/UIFriendAdd.h"
#include "social/UIFriendList.h"
#include "social/UIFriendProfile.h"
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

void UIFriendProfile::SetDiaryMent(const std::string&) {
    NOT_BUILT();
}
void UIFriendProfile::resetMyProfilePic(engine::Texture2D*) {
    NOT_BUILT();
}
void cFriendManager::AddSocialAppFriendList(const std::string&, const std::string&, const std::string&) {
    NOT_BUILT();
}
void cFriendManager::AddSocialNotAppFriendList(const std::string&, const std::string&, const std::string&) {
    NOT_BUILT();
}
void cFriendManager::Init() {
    NOT_BUILT();
}
tFriendInfo* cFriendManager::GetFriendInfoByMemberNo(const std::string&) {
    NOT_BUILT();
    return nullptr;
}
void UIFriendList::resetDPList() {
    NOT_BUILT();
}
void UIFriendAdd::resetDPList() {
    NOT_BUILT();
}
