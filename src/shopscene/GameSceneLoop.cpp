// The shop scene's frame: the game states, the play step, the network lock and the HUD's one-shot timers.
#include "app/PivGameData.h"
#include "app/PivIcon.h"
#include "app/WZUserData.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/avatar/CpivCharacter.h"
#include "characters/bubbles/CStateBalloon.h"
#include "decoration/popularity/DecoPop.h"
#include "net/PMPManagerAndroid.h"
#include "net/PVSsl.h"
#include "net/PivSendData.h"
#include "net/PivSendDataCare.h"
#include "production/ClicenseData.h"
#include "quests/CPannelTutorial.h"
#include "quests/QuestManager.h"
#include "rewards/currency/CPannelAddAP.h"
#include "rewards/currency/CPannelAddAngel.h"
#include "rewards/currency/CPannelAddCashGold.h"
#include "rewards/minigame/CmainProccess.h"
#include "shopscene/GameScene.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/cleaning/CleaningController.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

#include <cstdlib>

namespace {

constexpr const char* kIntroSetting = "INTRO_PLAY";
constexpr const char* kIntroFilm = "eplilog.mp4";
constexpr int kFirstQuestLevel = 4;

// gameLoop stands still in every other popup state, so an open panel pauses the game step.
bool isPlaying(unsigned popupState) {
    return popupState == PopupState::Playing || popupState == PopupState::FriendShopPlaying;
}

}  // namespace

// The frame's entry point. Only gameLoop stops for an open panel; cleaning, the decoration bonus,
// the wing labels and the network polling go on regardless. The frame time is stored first because
// gameLoop hands it to the touch handler.
void GameScene::update(float dt) {
    m_frameDelta = dt;
    gameLoop(dt);
    if (m_isCleaning && m_cleaningController) m_cleaningController->updateFrame(dt);
    if (m_isDecoBonus && m_decoPop) m_decoPop->getM_decoPopBonus()->updateFrame(dt);

    if (PivGameData::sharedData()->getM_remainWing() > 0) {
        switch (m_gamePopupState) {
            // Panels carry their popup state as the child tag. If no panel of the expected class
            // is found under it, the cast gives null and the label is left alone.
            case PopupState::AddAngel:
                if (auto* panel = dynamic_cast<CPannelAddAngel*>(getChildByTag(PopupState::AddAngel)))
                    panel->LabelTTFWithWing();
                break;
            case PopupState::AddAP:
                if (auto* panel = dynamic_cast<CPannelAddAP*>(getChildByTag(PopupState::AddAP)))
                    panel->LabelTTFWithWing();
                break;
            case PopupState::CashGold:
                // Other panels set this state too; only the gold shop has a wing label.
                if (auto* panel = dynamic_cast<CPannelAddCashGold*>(getChildByTag(PopupState::CashGold)))
                    panel->LabelTTFWithWing();
                break;
            default: break;
        }
    }

    PVSsl::sharedPVSsl()->pooling();

    // The shown flag keeps the message from being pushed again on each frame while the connection
    // stays down. The lock is released too, so the loading mark does not remain under the popup.
    if (!m_isNetworkOK && !m_isNetworkPopupShown) {
        m_isNetworkPopupShown = true;
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::ConnectionLost);
        setNetworkLock(false);
    }
}

void GameScene::gameLoop(float dt) {
    if (!isPlaying(m_gamePopupState)) return;
    // Touches on the scene are followed only in the player's own shop; the friend's shop passes
    // the gate above but not this test.
    if (m_gamePopupState == PopupState::Playing && m_isGameSceneTouch) m_isGameSceneTouch->updateFrame(m_frameDelta);

    switch (m_gameState) {
        case GameState::FirstFrame:
            // The one-time setup. It ends in WaitingForUserInfo, which has no case here, so the
            // loop idles until the state is changed from elsewhere, for example to Loaded by
            // initAfterDBLoad.
            if (!m_isFirstFrame) break;
            m_isFirstFrame = false;
            m_decoPop = engine::make<DecoPop>();
            m_decoPop->init();
            initUI();
            m_gameState = GameState::WaitingForUserInfo;
            // The id is kept as text and sent as a number. Text that does not start with digits,
            // or is empty, becomes 0.
            PivSendData::callMakeLoginKey(
                std::strtoll(WZUserData::sharedWZUserData()->getSocialID().c_str(), nullptr, 10));
            ClicenseData::getAllLicense();
            m_mainProccess = engine::make<CmainProccess>();
            m_mainProccess->initWithScene(this);
            break;
        case GameState::Loaded: finishLoading(); break;
        case GameState::Playing: gameStageProc(dt); break;
        case GameState::Decoration: gameDecoModeProc(); break;
        default: break;
    }
    // Runs in each state that gets past the gate, not just while playing.
    reorderObjectInShop(false);
    // A bubble follows its character and the map's scrolling, and stays on the screen.
    if (m_stateBalloons)
        for (const auto& entry : m_stateBalloons->items())
            if (auto* balloon = dynamic_cast<CStateBalloon*>(entry.get())) balloon->keepOnScreen();
}

// Called on every frame while the state is Loaded, until it sets Playing. An early return without
// that change therefore means "try again next frame".
void GameScene::finishLoading() {
    auto& defaults = engine::UserDefault::shared();
    // On the first start the film takes this frame and the setting is saved at once. The next call
    // finds it set and goes on with the loading.
    if (!defaults.getBoolForKey(kIntroSetting, false)) {
        engine::Audio::shared().playIntroMovie(kIntroFilm);
        defaults.setBoolForKey(kIntroSetting, true);
        defaults.flush();
        return;
    }
    // Waits here, frame after frame, until the HUD reports that its loading display is done.
    if (!m_gameUI || !m_gameUI->getM_isLoadingFinished()) return;

    // A visit ends here, before the promotion, the level-up, the daily bonus and the tutorial,
    // which belong to the player's own shop.
    if (m_isVisiting) {
        PivSendDataCare::callFriendCareList();
        m_gameUI->hideQuestArrow();
        m_gameState = GameState::Playing;
        m_passerByCount = 0;
        return;
    }

    if (auto* platform = PMPManagerAndroid::getInstance();
        platform && platform->getPromotionFlag() && platform->getControlFlag()) {
        platform->showPromotion();
        // Clearing the flag keeps the promotion from showing again at the next load.
        platform->setPromotionFlag(false);
    }
    if (m_isLevelUpPending) {
        // The level-up has the frame to itself: the daily bonus and the tutorial wait for the next load.
        m_isLevelUpPending = false;
        PivGameData::sharedData()->LevelUp();
    } else if (!PivGameData::sharedData()->checkDailyBonus() && m_isTutorialModeReady) {
        // Reached only when checkDailyBonus returned false. That check comes first in the
        // condition, so it runs even when no tutorial is ready, and a true result holds the
        // tutorial back.
        m_isTutorialMode = true;
        if (!m_isPannelTutorial) onStartTutorial();
        // Fetched again instead of reusing the earlier test, since onStartTutorial may just have
        // made the panel.
        if (auto* tutorial = getM_isPannelTutorial()) {
            tutorial->setM_isTutorialStep(int(m_isCurrTutorialStep));
            tutorial->TutorialSprites();
        }
        // While a one-button popup is up, the ready flag stays set, so the tutorial is still due
        // at the next load.
        if (m_gamePopupState != PopupState::OneButtonPopup) m_isTutorialModeReady = false;
    }
    PivSendDataCare::callHomeCareList();
    m_gameUI->showQuestArrow();
    m_gameState = GameState::Playing;
    m_passerByCount = 0;
}

// One frame of play: people arrive, are animated and leave, then finished goods and the HUD's
// figures follow. The order matters for characterDelete, which waits until the loop over the
// characters is over.
void GameScene::gameStageProc(float dt) {
    addPlayerByTimer(0);
    if (m_charManager) {
        for (auto& entry : *m_charManager->getM_charInstance()) {
            auto* character = dynamic_cast<GCharacter*>(entry.get());
            if (!character) continue;
            if (auto* avatar = character->getM_pivCharacter()) avatar->updateAniFrame(dt);
        }
        m_charManager->setWalkingSpeeds(GCharacterManager::kVerticalSpeed, GCharacterManager::kOtherSpeed);
    }
    characterDelete();
    addMadeItem();
    if (m_gameUI) {
        m_gameUI->LabelTTFWithAP();
        m_gameUI->WingGauge();
    }
    PivGameData::sharedData()->controlAmountNotice();
    // Quests advance only in the player's own shop, outside the tutorial and from level 4 on:
    // level 3 gets no update, level 4 does.
    if (!m_isVisiting && !m_isTutorialMode && WZUserData::sharedWZUserData()->getServerLevel() >= kFirstQuestLevel)
        if (QuestManager* quests = QuestManager::sharedQuestManager()) quests->quest_update(dt);
}

void GameScene::gameDecoModeProc() {}
void GameScene::AIProcess() {}
void GameScene::playerMove() {}

// Shows or removes the loading mark and records the lock. The mark is added only when going from
// unlocked to locked, so repeated locking does not add another. While resuming, no mark is put up.
void GameScene::setNetworkLock(bool lock) {
    if (!PivGameData::sharedData()->getM_isResuming() && m_gameUI) {
        if (lock && !m_isNetworkLock) {
            cPivIcon* icon = m_gameUI->getM_loadingIcon();
            // Holds the new icon until the end of this block, past the point where it is added to
            // the scene.
            engine::RefPtr<cPivIcon> made;
            if (!icon) {
                made = engine::make<cPivIcon>();
                m_gameUI->setM_loadingIcon(made.get());
                icon = made.get();
            }
            // The mark sits in the middle of the scene: a size of 1280 by 720 puts it at 640, 360.
            const engine::Size size = getContentSize();
            icon->initLoadingAni({size.width * 0.5f, size.height * 0.5f});
            if (!icon->getParent()) addChild(icon, ZOrder::Top);
        }
    }
    // Unlocking always takes a shown mark away, also while resuming: one left behind would be added a second
    // time by the next lock.
    if (!lock && m_gameUI) {
        if (cPivIcon* icon = m_gameUI->getM_loadingIcon()) {
            if (icon->getParent()) icon->getParent()->removeChild(icon, true);
            // With the field emptied, the next lock builds a fresh icon.
            m_gameUI->setM_loadingIcon(nullptr);
        }
    }
    // Recorded even when no mark could be shown, as while resuming or before the HUD exists.
    m_isNetworkLock = lock;
}

// --- the HUD's one-shot timers ---

bool GameScene::hudTimersAllowed() const {
    // A true result also guarantees the HUD exists, which is why the timers below use m_gameUI
    // without testing it.
    return !m_isInteriorMode && !m_isVisiting && m_gameUI;
}

void GameScene::TimerTickInboxNoticeHide(float) {
    // Unscheduling before the test makes this fire once whatever the outcome. If the HUD may not
    // be touched at that moment, the hiding is dropped, not put off. The timers below down to the
    // AP gauge work the same way.
    unschedule(&GameScene::TimerTickInboxNoticeHide);
    if (hudTimersAllowed()) m_gameUI->HideInbox();
}

void GameScene::TimerTickOrderPopup(float) {
    unschedule(&GameScene::TimerTickOrderPopup);
    if (hudTimersAllowed()) m_gameUI->RemoveOrderPopup();
}

void GameScene::TimerTickPopularity(float) {
    unschedule(&GameScene::TimerTickPopularity);
    if (hudTimersAllowed()) m_gameUI->hidePopularityGaugeUI();
}

void GameScene::TimerTickUI(float) {
    unschedule(&GameScene::TimerTickUI);
    if (hudTimersAllowed()) m_gameUI->hideSubUI();
}

void GameScene::TimerTickXP(float) {
    unschedule(&GameScene::TimerTickXP);
    if (hudTimersAllowed()) m_gameUI->hideXPGaugeUI();
}

void GameScene::TimerTickAP(float) {
    unschedule(&GameScene::TimerTickAP);
    if (hudTimersAllowed()) m_gameUI->hideAPGageUI();
}

void GameScene::TimerTickInboxNoticeUpdate(float) {
    // Waits, still scheduled, while a friend's shop shows or the inbox itself is open.
    if (m_isVisiting || m_gamePopupState == PopupState::Inbox) return;
    // In interior mode the notice is skipped, yet the timer still ends, unlike the early return
    // above, which leaves it running to try again.
    if (!m_isInteriorMode && m_gameUI) m_gameUI->ShowInbox();
    unschedule(&GameScene::TimerTickInboxNoticeUpdate);
}
