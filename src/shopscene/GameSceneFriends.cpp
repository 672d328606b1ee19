// What the shop scene keeps of the friend screens: the visit bar over a friend's shop, the friend window, and the
// taps on care bubbles.
#include "shopscene/GameScene.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/PopupState.h"
#include "social/care/CCareBalloon.h"
#include "social/care/CCareMng.h"
#include "social/list/UIFriendList.h"
#include "social/visit/UIFriendShop.h"

UIFriendShop* GameScene::getFriendShopUI() {
    // A bar that has left the scene is no longer the scene's, whoever still holds it.
    auto* bar = dynamic_cast<UIFriendShop*>(m_friendShopUI.get());
    if (bar && bar->getParent() != this) {
        m_friendShopUI = nullptr;
        return nullptr;
    }
    return bar;
}

void GameScene::setFriendShopUI(UIFriendShop* bar) {
    m_friendShopUI = bar;
}

UIFriendList* GameScene::getM_friendList() {
    auto* list = dynamic_cast<UIFriendList*>(m_friendList.get());
    if (list && list->getParent() != this) {
        m_friendList = nullptr;
        return nullptr;
    }
    return list;
}

void GameScene::setM_friendList(UIFriendList* list) {
    m_friendList = list;
}

void GameScene::ProcessReward_Profile() {
    CCareMng::sharedMng()->ProcessReward_Profile();
}

bool GameSceneTouch::tapCareBalloons(engine::Point point) {
    CCareMng* care = CCareMng::sharedMng();
    CCareBalloon* balloon = care->balloonAt(point);
    if (!balloon) return false;
    engine::RefPtr<CCareBalloon> keep(balloon);
    const bool visiting = m_scene->getM_isVisiting();
    if (balloon->isCareBubble()) {
        if (!visiting || care->getM_isCareDone()) return false;
        balloon->onTouchBalloon();
    } else if (visiting) {
        balloon->getFriendProfile();
    } else {
        balloon->onTouchProfile();
    }
    return true;
}

// A friend's shop shows no owner's picture on its sign; the sign-in reply asks for it all the same.
void GameScene::getShopOwnerBitmapWithID(const std::string&, int) {}
