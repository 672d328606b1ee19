// Social play's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "app/PivUtility.h"
#include "social/UIFriendAdd.h"
#include "social/UIFriendList.h"
#include "social/UIFriendProfile.h"
#include "social/UIFriendShop.h"
#include "social/UserPhotoManager.h"
#include "social/cFriendManager.h"

cFriendManager* cFriendManager::sharedFriendManager() {
    NOT_BUILT();
    return nullptr;
}
void cFriendManager::addPhotoList(const std::string&, const std::string&) {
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

std::string cFriendManager::GetSocialFriendStringList() {
    NOT_BUILT();
    return {};
}
UserPhotoManager* UserPhotoManager::sharedUserPhotoManager() {
    NOT_BUILT();
    return nullptr;
}
void UserPhotoManager::removeCache(std::int64_t) {
    NOT_BUILT();
}
void UIFriendList::resetDPList() {
    NOT_BUILT();
}
void UIFriendAdd::resetDPList() {
    NOT_BUILT();
}
engine::RefPtr<UIFriendShop> UIFriendShop::create() {
    NOT_BUILT();
    return nullptr;
}
