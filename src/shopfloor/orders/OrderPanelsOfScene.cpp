// The shop scene's order panels, made on first use and kept for the scene's life, and the couriers' taps that
// open the panels of finished orders.
#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "characters/GCharacter.h"
#include "production/sewing/CPannelSewing.h"
#include "quests/CPannelTutorial.h"
#include "shopfloor/orders/CPannelOrder.h"
#include "shopfloor/orders/CPannelOrderCheck.h"
#include "shopfloor/orders/CPannelOrderCompleteO.h"
#include "shopfloor/orders/CPannelOrderCompleteR.h"
#include "shopfloor/orders/CPannelOrderManage.h"
#include "shopfloor/orders/CPannelOrderMessage.h"
#include "shopscene/GameScene.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/lists/cUICustomScroll.h"

namespace {

template <class Panel>
Panel* kept(engine::RefPtr<engine::Node>& slot, GameScene* scene) {
    if (!slot) {
        auto made = engine::make<Panel>();
        made->initWithScene(scene);
        slot = made;
    }
    return static_cast<Panel*>(slot.get());
}

}  // namespace

CPannelOrder* GameScene::getM_pannelOrder() {
    return kept<CPannelOrder>(m_pannelOrder, this);
}
CPannelOrderMessage* GameScene::getM_pannelOrderMessage() {
    return kept<CPannelOrderMessage>(m_pannelOrderMessage, this);
}
CPannelOrderManage* GameScene::getM_pannelOrderManage() {
    return kept<CPannelOrderManage>(m_pannelOrderManage, this);
}
CPannelOrderCheck* GameScene::getM_pannelOrderCheck() {
    return kept<CPannelOrderCheck>(m_pannelOrderCheck, this);
}
CPannelOrderCompleteO* GameScene::getM_pannelOrderCompleteO() {
    return kept<CPannelOrderCompleteO>(m_pannelOrderCompleteO, this);
}
CPannelOrderCompleteR* GameScene::getM_pannelOrderCompleteR() {
    return kept<CPannelOrderCompleteR>(m_pannelOrderCompleteR, this);
}

// A courier's tap clears its delivery kind, so that however its panel closes, the same courier opens it once.
bool GameSceneTouch::tapPlacedOrderCourier(GCharacter& courier) {
    courier.setM_deliveryType(0);
    CPannelOrderCompleteO* panel = m_scene->getM_pannelOrderCompleteO();
    m_scene->setGamePopupState(PopupState::OrderCompleteO, true, true);
    panel->setOrderList(PivGameData::sharedData()->getM_orderListO());
    panel->showOrderReach();
    if (!panel->getParent()) m_scene->addChild(panel, ShopZOrder::Panel, int(PopupState::OrderCompleteO));
    openedFromCourier();
    return true;
}

// The pick-up courier is called as soon as an order's sewing starts, so he may stand waiting before the clothes
// are made: while the sewing panel's tab is the order tab and sewing has started he takes nothing. The tab stays
// as it is once the clothes are made; what comes down is the started flag, when the clerk sits idle again.
bool GameSceneTouch::tapReceivedOrderCourier(GCharacter& courier) {
    if (CPannelSewing::m_currentKind == CPannelSewing::kOrderTab && m_scene->getM_isSewingStarted()) return false;
    if (m_scene->getM_isTutorialMode()) {
        CPannelTutorial* tutorial = m_scene->getM_isPannelTutorial();
        if (!tutorial || !tutorial->allowsCourierTap()) return false;
        tutorial->RemoveSpritesFromMain();
    }
    courier.setM_deliveryType(0);
    CPannelOrderCompleteR* panel = m_scene->getM_pannelOrderCompleteR();
    if (!panel->getParent()) m_scene->addChild(panel, ShopZOrder::Panel, int(PopupState::OrderCompleteR));
    m_scene->setGamePopupState(PopupState::OrderCompleteR, true, true);
    panel->setOrderList(PivGameData::sharedData()->getM_orderListR());
    panel->showOrderComplete();
    openedFromCourier();
    return true;
}

void GameSceneTouch::openedFromCourier() {
    PivSoundManager::sharedData()->PlaySoundEffec(PivSoundManager::kClick);
    if (GameSceneUI* hud = m_scene->getGameUI()) hud->addMainMenuTouchDelegate();
}
