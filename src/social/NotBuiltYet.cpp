// Social play's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "app/PivUtility.h"
#include "social/UIFriendAdd.h"
#include "social/UIFriendList.h"
#include "social/UIFriendProfile.h"
#include "social/UIFriendShop.h"
#include "social/UserPhotoManager.h"
#include "social/cFriendManager.h"

#include "social/CCareMng.h"
#include "social/UIFriendProfile.h"

void UIFriendProfile::SetDiaryMent(const std::string&) {
    NOT_BUILT();
}
void UIFriendProfile::resetMyProfilePic(engine::Texture2D*) {
    NOT_BUILT();
}
CCareMng* CCareMng::sharedMng() {
    NOT_BUILT();
    return nullptr;
}

void UIFriendList::resetDPList() {
    NOT_BUILT();
}
void UIFriendAdd::resetDPList() {
    NOT_BUILT();
}
void CCareMng::setM_isCareDone(bool) {
    NOT_BUILT();
}
void CCareMng::setVisibleProfileBalloon(bool) {
    NOT_BUILT();
}
engine::RefPtr<UIFriendShop> UIFriendShop::create() {
    NOT_BUILT();
    return nullptr;
}
