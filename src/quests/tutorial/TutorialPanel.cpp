// The tutorial overlay's step machine: the current step, its delay, the taps on its own buttons, the chapter
// bonuses and the server reports.
#include <optional>
#include <utility>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/list/GameSceneDecoList.h"
#include "engine/Engine.h"
#include "net/PivSendData.h"
#include "quests/CPannelTutorial.h"
#include "quests/tutorial/TutorialSteps.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/buttons/cUIButton.h"

namespace {

// The bonus goes out at once, with no licence.
constexpr unsigned kNoLicence = 99999;
// The category of the decoration list that holds the mirror.
constexpr int kMirrorCategory = 3;
constexpr unsigned kReceivedOrdersOnly = 0;
constexpr int kSaveStepDone = 0;
constexpr int kMannequinStep = 7;
constexpr int kCourierStep = 20;

std::optional<int> firstOrderState() {
    engine::Array* orders = PivGameData::sharedData()->getM_orderListR();
    if (!orders || orders->count() == 0) return std::nullopt;
    auto* first = dynamic_cast<engine::Dictionary*>(orders->objectAt(0));
    return first ? PivUtility::valueForKeyInt("OrderState", first) : 0;
}

}  // namespace

void CPannelTutorial::initWithScene(int step) {
    PivBaseLayer::init();
    m_winSize = engine::Director::shared().getWinSize();
    m_pGameScene = PivUtility::getGameScene();
    m_isTutorialStep = step;
    m_isWaitTime = false;
    m_isTargetReady = false;
    m_isFurnitureType = 0;
    m_sewingPermission = m_mannequinPermission = m_courierPermission = false;
    RemoveSpritesFromMain();
    m_pSoundManager = PivSoundManager::sharedData();
}

int CPannelTutorial::getM_isTutorialStep() {
    return m_isTutorialStep;
}

void CPannelTutorial::setM_isTutorialStep(int step) {
    m_isTutorialStep = step;
    m_sewingPermission = m_mannequinPermission = m_courierPermission = false;
    if (m_pGameScene) m_pGameScene->setM_isCurrTutorialStep(unsigned(step));
}

void CPannelTutorial::setM_isFurnitureType(int type) {
    m_isFurnitureType = type;
}

bool CPannelTutorial::takeSewingMachinePermission() {
    return m_sewingPermission && (m_isTutorialStep == 3 || m_isTutorialStep == 19);
}

bool CPannelTutorial::takeMannequinPermission() {
    return std::exchange(m_mannequinPermission, false) && m_isTutorialStep == kMannequinStep;
}

bool CPannelTutorial::allowsCourierTap() const {
    return m_courierPermission && m_isTutorialStep == kCourierStep;
}

void CPannelTutorial::TutorialSprites() {
    bool fastResume = false;
    if (m_isTutorialStep == 4 || m_isTutorialStep == 20) {
        fastResume = m_pGameScene && m_pGameScene->getM_isTutorialFastResume();
        if (m_pGameScene) m_pGameScene->setM_isTutorialFastResume(false);
    }
    m_isWaitTime = true;
    // A step drawn again replaces its earlier schedule.
    unschedule(&CPannelTutorial::TutorialSpritesWithMain);
    scheduleOnce(&CPannelTutorial::TutorialSpritesWithMain, tutorial::delayBefore(m_isTutorialStep, fastResume));
}

void CPannelTutorial::BackToGamePlay() {
    PivBaseLayer::BackToGamePlay();
    RemoveSpritesFromMain();
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
}

bool CPannelTutorial::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (PivUtility::getGamePopupState() != int(PopupState::Tutorial)) return false;
    if (m_pBtnConfirm && screenRectOf(m_pBtnConfirm.get()).contains(touch->getLocation()))
        m_pBtnConfirm->setScale(cUIButtonAction::kPressedScale);
    return true;
}

void CPannelTutorial::touchEnded(engine::Touch* touch, engine::TouchEvent*) {
    if (PivUtility::getGamePopupState() != int(PopupState::Tutorial) || m_isWaitTime) return;
    engine::RefPtr<CPannelTutorial> self(this);
    const engine::Point at = touch->getLocation();
    const tutorial::Step step = tutorial::stepOf(m_isTutorialStep);
    if (m_pBtnConfirm) {
        const bool hit = screenRectOf(m_pBtnConfirm.get()).contains(at);
        m_pBtnConfirm->setScale(1.0f);
        if (!hit) return;
        if (step.form == tutorial::Form::Bonus)
            grantBonus();
        else
            onConfirm();
        return;
    }
    engine::Node* target = m_isTutorialStep == 18 ? m_pMenuCopy.get() : m_pHighlightFrame.get();
    if (!target || !screenRectOf(target).contains(at)) return;
    onHighlightTap();
}

void CPannelTutorial::onConfirm() {
    BackToGamePlay();
    const int step = m_isTutorialStep;
    const int next = tutorial::nextAfterConfirm(step, step == 17 ? firstOrderState() : std::nullopt);
    setM_isTutorialStep(next);
    if (step == 6) {
        m_isTargetReady = false;
        if (m_pGameScene) m_pGameScene->setM_isTutoSMClerk(true);
    }
    TutorialSprites();
    if (step == 1 || step == 6 || step == 10 || step == 17)
        if (GameSceneUI* hud = m_pGameScene ? m_pGameScene->getGameUI() : nullptr) hud->RemoveSNoticeBubble();
    m_pSoundManager->PlaySoundEffec(PivSoundManager::kClick);
}

void CPannelTutorial::grantBonus() {
    const int step = m_isTutorialStep;
    const auto bonus = tutorial::bonusOf(step);
    if (!bonus) return;
    BackToGamePlay();
    PivSendData::saveActivity(bonus->gold, unsigned(bonus->exp), kNoLicence, true, 0, 0, 1);
    GameSceneUI* hud = m_pGameScene ? m_pGameScene->getGameUI() : nullptr;
    if (step == 16 && m_pGameScene) {
        m_pGameScene->setM_isTutoNotice(true);
        if (hud) hud->addMainMenuTouchDelegate();
    }
    if (step == tutorial::kLastStep && m_pGameScene) {
        m_pGameScene->setM_isTutoNotice(true);
        m_pGameScene->setM_isTutorialMode(false);
        m_pGameScene->setM_isTutorialModeReady(false);
        if (hud) {
            hud->addMainMenuTouchDelegate();
            hud->TutorialNoticeState();
        }
    }
    if (hud) {
        hud->LabelTTFWithGold();
        hud->LabelTTFWithCash();
        hud->LabelTTF();
    }
    PivSendData::callUpdateTutorialSetp(kSaveStepDone);
    m_pSoundManager->PlaySoundEffec(PivSoundManager::kClick);
    const bool hint = step == 16 || step == 23 || (step == 9 && m_pGameScene && !m_pGameScene->getM_isTutoSMClerk());
    if (hint && hud) hud->NoticeSBubble();
    // The day's first sign-in fell inside the tutorial, which held the attendance card back: it comes now, or the
    // day's card would be lost with the next sign-in of the same day.
    if (step == tutorial::kLastStep) PivGameData::sharedData()->checkDailyBonus();
}

void CPannelTutorial::onHighlightTap() {
    GameScene* scene = m_pGameScene;
    GameSceneUI* hud = scene ? scene->getGameUI() : nullptr;
    switch (m_isTutorialStep) {
        case 2:
            BackToGamePlay();
            if (hud) hud->hideSubUI();
            m_pSoundManager->PlaySoundEffec(PivSoundManager::kClick);
            if (scene) scene->onStartLicenses(false, 0, 0);
            break;
        case 11:
            if (hud) hud->showShopDecoSubUI();
            setM_isTutorialStep(12);
            TutorialSprites();
            m_pSoundManager->PlaySoundEffec(PivSoundManager::kClick);
            break;
        case 12:
            BackToGamePlay();
            m_pSoundManager->PlaySoundEffec(PivSoundManager::kClick);
            if (hud) {
                hud->hideSubUI();
                hud->hideShopDecoSubUI();
            }
            PivSendData::saveActivity(0, 0, kNoLicence, true, 0, 0, 1);
            if (!scene) break;
            scene->setM_isRelocateMode(false);
            scene->initDeco();
            scene->openInteriorMode();
            scene->onStartDecoShop();
            // The guide asks for a mirror among the floor decorations: the list opens on their tab and category.
            if (CPannelDP* catalogue = scene->getM_pannelDP()) catalogue->m_curCategory = kMirrorCategory;
            if (GameSceneDecoList* list = scene->getM_gameDecoList())
                list->showShopCategory(DecoList::ShopCopy, kMirrorCategory);
            break;
        case 18:
            if (!m_isTargetReady) break;
            if (hud) hud->hideMainUI();
            m_isTargetReady = false;
            PivUtility::setGamePopupState(int(PopupState::OrderManage), true, true);
            PivSendData::callOrderListR(kReceivedOrdersOnly);
            break;
        default: break;
    }
}

engine::Node* CPannelTutorial::getConfirmButton() const {
    return m_pBtnConfirm.get();
}
