// Social play's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "app/PivUtility.h"
#include "social/CCareMng.h"
#include "social/UIFriendAdd.h"
#include "social/UIFriendList.h"
#include "social/UIFriendProfile.h"
#include "social/UIFriendShop.h"
#include "social/UserPhotoManager.h"
#include "social/cFriendManager.h"

void UIFriendAdd::resetDPList() {
    NOT_BUILT();
}
void UIFriendAdd::onBtnFind(int) {
    NOT_BUILT();
}
void UIFriendAdd::socialConnetPopup(const std::string&, const std::string&, int) {
    NOT_BUILT();
}
void UIFriendAdd::socialCashRewardPopup() {
    NOT_BUILT();
}
