// The confirm button of the friends' notices: the reward for adding a friend and the friends removed today give
// the screen back, and the friend screens under them show their lists again. Also whether the shop visited is a
// friend's, for the visit bonus.
#include "app/PivGameData.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/add/UIFriendAdd.h"
#include "social/cFriendManager.h"
#include "social/list/UIFriendList.h"
#include "ui/Layering.h"
#include "ui/popups/PopupTables.h"
#include "ui/scripted/PopupXmlOneButton.h"
#include "ui/scripted/XmlOneButtonAnswers.h"

namespace {
void refreshFriendAdd(const XmlOneButtonAnswer& answer) {
    auto* shopLayer = answer.shopLayer;
    if (auto* add = shopLayer ? dynamic_cast<UIFriendAdd*>(shopLayer->getChildByTag(ShopChild::AddFriend)) : nullptr) {
        add->setControlEnable(true);
        add->resetDPList();
    }
}

void answerFriendReward(const XmlOneButtonAnswer& answer) {
    if (answer.popup.giveBack(answer.old) == PopupState::AddFriend) refreshFriendAdd(answer);
    if (answer.hud) {
        answer.hud->LabelTTFWithCash();
        answer.hud->LabelTTFWithGold();
    }
}

void answerFriendsRemoved(const XmlOneButtonAnswer& answer) {
    if (answer.popup.giveBack(answer.old) == PopupState::AddFriend) refreshFriendAdd(answer);
    auto* shopLayer = answer.shopLayer;
    if (auto* list = shopLayer ? dynamic_cast<UIFriendList*>(shopLayer->getChildByTag(ShopChild::FriendList)) : nullptr)
        list->resetDPList();
}

const ui::PopupTables::Fill kFill{[](ui::PopupTables& tables) {
    tables.visitedOwnerIsFriend = [] {
        auto* friends = cFriendManager::sharedFriendManager();
        return friends &&
               friends->GetFriendInfoByMemberNo(PivGameData::sharedData()->getCurrentFriendSocialID()) != nullptr;
    };
}};

const XmlOneButtonAnswers::Entry kAnswers[] = {
    {POPUP_XML_FRIEND_REWARD, answerFriendReward},
    {POPUP_XML_FRIENDS_REMOVED, answerFriendsRemoved},
};
}  // namespace
