/*
 * Runs one coordination game for a shop customer, from the tap on it until it is handed back. The
 * tap holds the customer, sets the popup state to the title and stores the customer's index and
 * sex in the shared variables. The title, game and result windows are built one by one, and each
 * gets a pointer back to this controller. Ending the game removes them, brings the HUD back and
 * picks the customer's next behaviour from the stored reaction. initWithScene has to come first,
 * because it creates the variables the customer is stored in.
 */
#include "rewards/minigame/CmainProccess.h"

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/ai/AIState.h"
#include "rewards/minigame/CgameWindow.h"
#include "rewards/minigame/Cmaneq.h"
#include "rewards/minigame/CresultWindow.h"
#include "rewards/minigame/CtitleWindow.h"
#include "rewards/minigame/SmainVars.h"
#include "shopscene/GameScene.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/hud/GameSceneUI.h"

namespace {

// Together with kGoodScore this splits the scores into four bands: 0 or less, 1 to 69, 70 to 99,
// and 100 or more.
constexpr int kFullScore = 100;
constexpr int kGoodScore = 70;
constexpr double kGoodShare = 0.7;
// The customer's behaviour states at the end of a game: hold, play the reaction, walk on.
constexpr unsigned kHoldState = 3;
constexpr unsigned kReactionState = 117;
constexpr unsigned kWalkOnState = 9;

}  // namespace

// With a level that pays 25 gold, a score of 40 pays 12 (integer half), 85 pays 17 (17.5 cut) and
// 100 pays the full 25. The bands are tested from the lowest up, so each test relies on the ones
// before it having returned.
CmainProccess::Outcome CmainProccess::outcomeOf(int score, int level) {
    const int gold = PivGameData::getDPGameRewardGold(level);
    const int exp = PivGameData::getDPGameRewardExp(level);
    if (score <= 0) return {"Sound/woo.mp3", 315, 195, 0, 0, 0, 0};
    if (score < kGoodScore) return {"Sound/woo.mp3", 315, 195, gold / 2, exp / 2, 5, 1};
    // The share is taken in double precision and cut toward zero.
    if (score < kFullScore)
        return {"Sound/uhm.mp3", 310, 205, int(double(gold) * kGoodShare), int(double(exp) * kGoodShare), 7, 2};
    return {"Sound/wow.mp3", 320, 200, gold, exp, 10, 3};
}

CmainProccess::CmainProccess() = default;
CmainProccess::~CmainProccess() = default;

void CmainProccess::initWithScene(GameScene* scene) {
    m_winSize = engine::Director::shared().getWinSize();
    m_pScene = scene;
    initVariables();
}

void CmainProccess::initVariables() {
    // The old set goes first, and the stored customer with it, so setCharacterInfo has to be
    // called again after this.
    deleteVariables();
    m_pVars = engine::make<SmainVars>();
    m_pVars->initData();
}

void CmainProccess::deleteVariables() {
    m_pVars = nullptr;
}

void CmainProccess::setCharacterInfo(int charIndex, int sex) {
    if (m_pVars) m_pVars->setUser(engine::make<Suser>(charIndex, sex).get());
}

void CmainProccess::showTitleWindow() {
    m_bCancel = false;
    // exitCodyGame reads 0 as "no reaction to play", so a value left from the previous game must
    // not survive into this one.
    m_nReactionAni = 0;
    m_pTitleWindow = engine::make<CtitleWindow>();
    m_pTitleWindow->initWithScene(m_pScene, this);
    m_pTitleWindow->showWindow();
    if (m_pScene) m_pScene->addChild(m_pTitleWindow.get(), coordination::kWindowZ, int(coordination::kTitleState));
}

void CmainProccess::showGameWindow() {
    m_pGameWindow = engine::make<CgameWindow>();
    m_pGameWindow->initWithScene(m_pScene, this);
    m_pGameWindow->showWindow();
    // The mannequin puts itself on the scene and not on the window, so removing the window does
    // not take it away; releaseMannequin does. showMannequin draws only when the popup state is
    // already the game state.
    m_pManeq = engine::make<Cmaneq>();
    m_pManeq->initWithScene(m_pScene, this);
    m_pManeq->showMannequin();
    if (m_pScene) m_pScene->addChild(m_pGameWindow.get(), coordination::kWindowZ, int(coordination::kGameState));
}

void CmainProccess::releaseMannequin() {
    if (!m_pManeq) return;
    // The callbacks go before the node does, so that a picture arriving later does not redraw a
    // mannequin that has left the scene.
    PivUtility::removeDownloadCallBack(m_pManeq.get());
    m_pManeq->removeFromParentAndCleanup(true);
    m_pManeq = nullptr;
}

void CmainProccess::showResultWindow() {
    releaseMannequin();
    m_pResultWindow = engine::make<CresultWindow>();
    m_pResultWindow->initWithScene(m_pScene, this);
    m_pResultWindow->showWindow();
    if (m_pScene) m_pScene->addChild(m_pResultWindow.get(), coordination::kWindowZ, int(coordination::kResultState));
}

void CmainProccess::exitCodyGame() {
    // A window's button may end the game: the controller outlives the call.
    engine::RefPtr<CmainProccess> self(this);
    // A window that was not reached in this game is null and is skipped.
    for (CoordinationWindow* window :
         {static_cast<CoordinationWindow*>(m_pTitleWindow.get()), static_cast<CoordinationWindow*>(m_pGameWindow.get()),
          static_cast<CoordinationWindow*>(m_pResultWindow.get())})
        if (window) window->removeFromParentAndCleanup(true);
    // Released after this call, as the window whose button ended the game may still be running.
    engine::RefPtr<engine::Object> keep[] = {m_pTitleWindow, m_pGameWindow, m_pResultWindow};
    m_pTitleWindow = nullptr;
    m_pGameWindow = nullptr;
    m_pResultWindow = nullptr;
    releaseMannequin();
    if (m_pScene)
        if (GameSceneUI* hud = m_pScene->getGameUI()) {
            hud->showMainUI();
            hud->showTopUI();
            hud->showTopMyUI();
        }

    // The customer is found again through its stored index. With no variables, no user, a negative
    // index or an empty slot, the game still closes and no customer is changed.
    Suser* user = m_pVars ? m_pVars->user() : nullptr;
    GCharacterManager* characters = m_pScene ? m_pScene->getM_charManager() : nullptr;
    GCharacter* customer =
        user && characters && user->m_charIndex >= 0 ? characters->characterAt(unsigned(user->m_charIndex)) : nullptr;
    if (customer) {
        customer->setM_state(kHoldState);
        // A reaction of 0 leads to state 9, and any other value to state 117. The request flag
        // below is cleared in both cases.
        customer->setM_nextAIState(m_nReactionAni == 0 ? kWalkOnState : kReactionState);
        customer->setM_isCoordiRequest(false);
    }
}

void CmainProccess::UpdateDPGameExp() {
    if (m_pResultWindow) m_pResultWindow->UpdateDPGameExp();
}

// A customer with the question bubble asks for a coordination: it stands still while the game runs.
bool GameSceneTouch::tapCoordinationCustomer(GCharacter& customer) {
    CmainProccess* game = m_scene ? m_scene->getM_mainProccess() : nullptr;
    // Leaves before the customer is touched, so that it is not held for a game that cannot start.
    if (!game) return false;
    customer.setM_state(kHoldState);
    customer.setM_nextAIState(AIState::CoordinationGame);
    // The title window accepts touches only while the popup state is its own, and it is shown
    // after the customer is stored, so that the variables already name the player when it is
    // built.
    m_scene->setGamePopupState(coordination::kTitleState, true, true);
    game->setCharacterInfo(int(customer.getM_charIndex()), int(customer.getM_sex()));
    game->showTitleWindow();
    PivSoundManager::sharedData()->PlaySoundEffec("Sound/Mobile_click01.mp3");
    return true;
}
