// Switching what the shop screen does: showing a friend's shop, the event alert after loading, decoration mode and
// the relocation of one piece, and reward drops near the door.
#include <cstdlib>

#include "app/PivGameData.h"
#include "app/PivMath.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "app/patch/PatchManager.h"
#include "characters/GCharacterManager.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/list/GameSceneDecoList.h"
#include "decoration/mode/GameSceneDeco.h"
#include "decoration/popularity/DecoPop.h"
#include "map/AStar.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "net/EventManager.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendData.h"
#include "shopscene/GameScene.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/cleaning/CleaningController.h"
#include "shopscene/cleaning/CleaningView.h"
#include "shopscene/effects/CIconCollectingMng.h"
#include "shopscene/effects/EffectManager.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/questions/TwoButtonKind.h"

namespace {

constexpr const char* kAlertDateSetting = "EventSystemNoticeDate";
constexpr std::uint8_t kRelocatedOpacity = 192;

long long socialNumber(const std::string& id) {
    return std::strtoll(id.c_str(), nullptr, 10);
}

}  // namespace

void GameScene::visitFriendShopWithSiteID(float) {
    engine::log("GameScene::visitFriendShopWithSiteID() start");
    unschedule(&GameScene::visitFriendShopWithSiteID);
    if (m_gameUI) m_gameUI->setM_isFriendListOpened(false);
    if (cPatchManager* patches = cPatchManager::GetInstance()) {
        patches->removeAllReserveDownload();
        patches->resetDownloadCountCheck();
    }
    auto* state = PivGameData::sharedData();
    if (engine::Array* machines = state->getM_arrMachineForAP()) machines->removeAllObjects();
    engine::log(" visitFriendShopWithSiteID 1");
    if (m_isometricManager) m_isometricManager->setM_isFurnitureDrawn(false);
    if (m_gameUI) m_gameUI->setM_isOrderNoticesStarted(false);
    engine::log(" visitFriendShopWithSiteID 2");

    finishCleaning();
    DeleteSwingGuage();
    DeleteDressRoomGuage();
    DeleteStateBalloonForce();
    CIconCollectingMng::DeleteIconAll();
    deleteAllPlayer();
    m_passerByCount = 0;
    engine::log(" visitFriendShopWithSiteID 3");

    if (m_isometricManager) {
        m_isometricManager->MapDataInit();
        AStar::resetMapInfo();
        m_isometricManager->RemoveSpriteAllTileFurniture(true);
    }
    // The pieces of the shop left behind go with it: the next shop's walks and care bubbles must not find them.
    CFurnitureMng::sharedMng()->furnitureInit();
    engine::log(" visitFriendShopWithSiteID 4");
    for (auto* list : {m_mustServe.get(), m_mustDisplay.get(), m_dpInfoList.get(), m_furnitureSpare.get(),
                       m_sewingMachineData.get(), m_allSewingMachine.get(), m_WorkingSewing.get()})
        if (list) list->removeAllObjects();
    engine::log(" visitFriendShopWithSiteID 5");

    const std::string owner = state->getCurrentFriendSocialID();
    if (socialNumber(WZUserData::sharedWZUserData()->getSocialID()) == socialNumber(owner)) {
        if (m_isometricManager) m_isometricManager->ShopEdgeWithLevle(unsigned(state->getM_shopExtendedLevel()));
    } else {
        m_isVisiting = true;
    }
    engine::log(" visitFriendShopWithSiteID 6");
    if (m_isometricManager) {
        m_isometricManager->initDataStruct();
        m_isometricManager->deleteShopFurnitures();
    }
    engine::TextureCache::shared().removeAllTextures();
    engine::TextureCache::shared().removeUnusedTextures();
    engine::log(" visitFriendShopWithSiteID 7");

    PivSendData::callAppPlayFriendsInfo(owner, "");
    m_isVisitRequested = true;
    if (m_gameUI) m_gameUI->setM_isOrderPending(true);
    if (m_charManager) m_charManager->clearDeliveryIndex(2);
    engine::log("GameScene::visitFriendShopWithSiteID() end");
}

void GameScene::setEventSystemAlert(const std::string& title, const std::string& text, const std::string& url,
                                    const std::string& kind) {
    auto& defaults = engine::UserDefault::shared();
    const std::string followed = defaults.getStringForKey(kAlertDateSetting);
    if (followed.empty()) {
        m_isEventAlert = true;
    } else {
        auto* today = PivGameData::sharedData()->getTodayDate();
        auto before = engine::String::create(followed);
        const int seconds = today ? PivUtility::calcDateTimeInterval(before.get(), today) : 0;
        // Shown again when the hours since the link was followed are 7 to 23 past a whole day.
        m_isEventAlert = (seconds / 3600) % 24 > 6;
        if (!m_isEventAlert) return;
    }
    m_eventAlertTitle = engine::String::create(title);
    m_eventAlertText = engine::String::create(text);
    m_eventAlertUrl = engine::String::create(url);
    m_eventAlertKind = PivUtility::numberOfText(kind, "event alert kind");
}

bool GameScene::isEventAlertQuestion() const {
    return m_isEventAlert &&
           (m_eventAlertKind == EventAlertKind::QuestionOutside || m_eventAlertKind == EventAlertKind::QuestionInside);
}

void GameScene::returnScreenToEventAlert() const {
    if (!m_isEventAlert) return;
    PivUtility::setGamePopupState(int(isEventAlertQuestion() ? PopupState::TwoButtonPopup : PopupState::OneButtonPopup),
                                  true, true);
}

void GameScene::showEventSystemAlert() {
    if (m_eventAlertKind == EventAlertKind::Notice || m_eventAlertKind == EventAlertKind::PassingNotice) {
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::EventAlert);
    } else if (m_eventAlertKind == EventAlertKind::QuestionOutside ||
               m_eventAlertKind == EventAlertKind::QuestionInside) {
        auto question = engine::make<PopupTwoButton>();
        question->initWithButtonText(POPUP_TWO_EVENT_NOTICE);
        PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
        addChild(question.get(), ZOrder::Popup, ShopChild::TwoButtonPopup);
    }
}

void GameScene::alertView(int button) {
    if (button != 0) return;
    auto& defaults = engine::UserDefault::shared();
    engine::String* today = PivGameData::sharedData()->getTodayDate();
    const bool hasLink = m_eventAlertUrl && m_eventAlertUrl->length() > 0;
    if (m_eventAlertKind == EventAlertKind::QuestionOutside) {
        if (hasLink)
            if (PMPManagerAndroid* platform = PMPManagerAndroid::getInstance())
                platform->openUrl(m_eventAlertUrl->c_str());
        defaults.setStringForKey(kAlertDateSetting, today ? today->text() : std::string());
        defaults.flush();
    } else if (m_eventAlertKind == EventAlertKind::QuestionInside) {
        defaults.setStringForKey(kAlertDateSetting, today ? today->text() : std::string());
        defaults.flush();
        if (hasLink) EventManager::sharedEventManager().openEventUrl(m_eventAlertUrl->c_str(), true);
    }
}

void GameScene::openVisitBonus() {
    engine::log("openVisitBonus");
    PopupManager::sharedManager()->pushPopupOneButton(OneButton::VisitBonus);
}

void GameScene::addEffectRandomPosition(int type, int amount) {
    if (!m_isometricManager) return;
    const int row = 30 + PivMath::sharedMath()->randomWithMinMax(0, 3);
    PivSpriteMap* tile = m_isometricManager->getShopTilePivSpriteMap(10, row);
    EffectManager* effects = EffectManager::sharedMng();
    if (!tile || !effects) return;
    const engine::Point at = tile->getPosition();
    switch (type) {
        case 0: effects->addEffectActionGold(this, amount, at, {0, 0}); break;
        case 1: effects->addEffectActionExp(this, amount, at, {0, 0}); break;
        case 2: effects->addEffectActionMtrl(this, amount, at, {0, 0}); break;
        default: break;
    }
}

// --- decoration mode ---

void GameScene::initDeco() {
    auto deco = engine::make<GameSceneDeco>();
    if (!deco->init(m_isometricManager.get())) {
        m_gameDeco = nullptr;
    } else {
        m_gameDeco = deco;
        deco->setM_IsSpinMode(false);
    }
    if (!m_isRelocateMode) getM_gameDecoListSub();
}

GameSceneDecoListSub* GameScene::getM_gameDecoListSub() {
    if (!m_gameDecoListSub) {
        auto sub = engine::make<GameSceneDecoListSub>();
        sub->initWithScene(this);
        m_gameDecoListSub = sub;
    }
    return static_cast<GameSceneDecoListSub*>(m_gameDecoListSub.get());
}

void GameScene::openInteriorMode() {
    if (m_isInteriorMode) return;
    m_isInteriorMode = true;
    unscheduleStateBalloon();
    deleteAllPlayer();
    m_passerByCount = 0;
    CIconCollectingMng::DeleteIconAll();
    if (m_gameUI) {
        m_gameUI->hideSubUI();
        m_gameUI->hideMainUI();
        m_gameUI->hideOrderBubble();
        m_gameUI->hideXPGaugeUI();
        m_gameUI->hideAPGageUI();
        m_gameUI->hideTopMyUI();
        // The quest column goes with the top bar: over the floor it would stand on the pieces and their circle of
        // buttons and take their taps. Leaving the mode shows both again.
        m_gameUI->hideTopUI();
        m_gameUI->unscheduleAllUI();
        m_gameUI->hideQuestArrow();
        m_gameUI->removeMainMenuTouchDelegate();
        m_gameUI->removeTargetTouchDelegate();
    }
    m_gameState = GameState::Decoration;
    if (m_isRelocateMode) {
        if (GameSceneDeco* deco = getM_gameDeco()) deco->createCircleCursor();
        if (m_decoPop)
            if (DecoPopPoint* points = m_decoPop->getM_decoPopPoint()) points->showUI();
    } else if (GameSceneDecoList* list = getM_gameDecoList()) {
        list->LoadDPList();
        list->DecoPopupAction();
    }
    if (m_cleaningController) m_cleaningController->getView()->hideAllCleanUI();
    hideGiftBox();
}

void GameScene::startRelocateMode(engine::Point point) {
    m_isRelocateMode = true;
    initDeco();
    openInteriorMode();
    if (GameSceneDeco* deco = getM_gameDeco()) deco->setM_popupCategoryLocation(1);
    if (m_isometricManager) m_isometricManager->setSelectedFurnitureOpacity(kRelocatedOpacity);
    if (GameSceneDeco* deco = getM_gameDeco()) deco->touchBegan(point);
    DeleteDressRoomGuage();
}

void GameScene::onStartDecoShop() {
    if (m_gamePopupState != PopupState::Playing) return;
    if (m_gameDecoList) {
        removeChild(m_gameDecoList.get(), true);
        m_gameDecoList = nullptr;
    }
    if (!m_isTutorialMode) {
        // The free-slot reply opens the list.
        PivSendData::callGetFSlot();
        return;
    }
    setGamePopupState(PopupState::DecoList, true, true);
    openDecoList();
}

void GameScene::onStartDecoShopForMap() {
    if (m_gamePopupState != PopupState::Playing) return;
    if (m_gameDecoList) removeChild(m_gameDecoList.get(), true);
    m_gameDecoList = nullptr;
    setGamePopupState(PopupState::DecoList, true, true);
    openDecoList();
    if (auto* catalogue = getM_pannelDP()) catalogue->setM_listMode(3);
    if (GameSceneDecoList* list = getM_gameDecoList()) {
        list->RemoveThemeTap();
        list->setCategoryTabVisibility();
        list->processAfterSelectBesides();
        list->showShopExtend();
    }
}

void GameScene::openDecoList() {
    auto list = engine::make<GameSceneDecoList>();
    list->initWithScene(this);
    addPanel(list.get(), PopupState::DecoList);
    m_gameDecoList = list;
    m_isRelocateMode = false;
    initDeco();
    openInteriorMode();
}

void GameScene::releaseDeco() {
    m_gameDeco = nullptr;
    m_isRelocateMode = false;
    m_isInteriorMode = false;
}

CPannelDP* GameScene::getM_pannelDP() {
    return dynamic_cast<CPannelDP*>(m_pannelDP.get());
}

void GameScene::setM_pannelDP(CPannelDP* catalogue) {
    m_pannelDP = catalogue;
}
