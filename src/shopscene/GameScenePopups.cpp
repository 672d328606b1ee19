// The popup state, which says who has the screen, and the scene's own operations that open panels over the shop.
#include "decoration/list/GameSceneDecoList.h"
#include "net/PivSendData.h"
#include "production/GameSceneLicenses.h"
#include "production/materials/GameSceneMTRL.h"
#include "quests/CPannelTutorial.h"
#include "rewards/currency/CPannelAddAP.h"
#include "rewards/currency/CPannelAddAngel.h"
#include "rewards/currency/CPannelAddCashGold.h"
#include "shopfloor/GameSceneHanger.h"
#include "shopfloor/dressing/GameSceneCharac.h"
#include "shopfloor/mannequin/CPannelMannequin.h"
#include "shopfloor/staff/CPannelNPCPromotion.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/list/UIFriendList.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/questions/TwoButtonKind.h"

namespace {

// Keeps the number that says which panel has the screen, and opens panels over the shop by it. A
// typical opener checks the state, makes the panel, attaches it through addPanel with its
// PopupState value as child tag and calls setGamePopupState, which also hides the HUD. Panels that
// must be found again are held in members and read back through the getters at the end. The order
// of attaching, switching state and initWithScene differs between openers, so check each one
// before moving its lines.
constexpr int kPopupRewardTag = ShopChild::PopupReward;

}  // namespace

// The previous state is saved on every call, even when the state does not change: Playing,
// CashGold, CashGold leaves CashGold as the old state, and Playing is forgotten. The HUD is
// touched only when both flags are true and it exists.
void GameScene::setGamePopupState(unsigned state, bool updateHud, bool showHud) {
    m_gameOldPopupState = m_gamePopupState;
    m_gamePopupState = state;
    if (!updateHud || !showHud || !m_gameUI) return;
    switch (state) {
        case PopupState::Playing:
        case PopupState::Tutorial:
            // In interior mode the state still changes, but the HUD stays as it was.
            if (!m_isInteriorMode) {
                m_gameUI->hideSubUI();
                m_gameUI->showTopUI();
            }
            break;
        // These three lie over whatever is on screen, so the HUD keeps its visibility: hidden over
        // a panel, shown over play.
        case PopupState::OneButtonPopup:
        case PopupState::TwoButtonPopup:
        case PopupState::Screenshot: break;
        default:
            // Coming back to 1 does not show these again by itself.
            m_gameUI->setVisibleAllUI(false);
            break;
    }
}

// The kind alone is not enough: the state must also be TwoButtonPopup, so a question still held
// after the state has moved on does not count.
bool GameScene::isEndPopup() {
    auto* popup = getM_twoButtonPopup();
    return popup && m_gamePopupState == PopupState::TwoButtonPopup && popup->getKind() == POPUP_GAME_END;
}

// Only the scene's reference is dropped. The panel is not taken off the scene here, but
// getM_isAddCashGold returns null from now on.
void GameScene::CashGoldLayerRemove() {
    m_isAddCashGold = nullptr;
}

void GameScene::removeChildPannelInbox() {
    // Detach first: the member supplies the pointer that removeChild needs, so clearing it earlier
    // would leave the panel on the scene.
    if (m_pannelInbox) removeChild(m_pannelInbox.get(), true);
    m_pannelInbox = nullptr;
}

// Both arguments go straight to setVisible, so true shows and false hides: (false, true) hides the
// characters and keeps the map.
void GameScene::notDrawCharacterAndMap(bool showCharacters, bool showMap) {
    if (m_characterLayer) m_characterLayer->setVisible(showCharacters);
    if (m_layerMap) m_layerMap->setVisible(showMap);
}

// --- opening panels ---

void GameScene::addPanel(engine::Node* panel, int tag) {
    addChild(panel, ShopZOrder::Panel, tag);
}

// Opens from any state, since nothing is checked. No member keeps the panel, so there is no getter
// for it here.
void GameScene::onStartAddAngel() {
    auto panel = engine::make<CPannelAddAngel>();
    addPanel(panel.get(), PopupState::AddAngel);
    setGamePopupState(PopupState::AddAngel, true, true);
    panel->initWithScene(this);
}

void GameScene::onStartAddAP() {
    auto panel = engine::make<CPannelAddAP>();
    addPanel(panel.get(), PopupState::AddAP);
    setGamePopupState(PopupState::AddAP, true, true);
    panel->initWithScene(this);
}

void GameScene::onStartAddCashGold(bool cashSide) {
    if (auto* list = dynamic_cast<UIFriendList*>(getChildByTag(ShopChild::FriendList))) {
        // This reference keeps the list alive through the next two calls, either of which may
        // detach it from the scene.
        engine::RefPtr<UIFriendList> keep(list);
        list->BackToGamePlay();
        // BackToGamePlay may already have detached the list, so it is removed here only if the
        // scene is still its parent.
        if (list->getParent() == this) removeChild(list, false);
    }
    auto panel = engine::make<CPannelAddCashGold>();
    // Set before initWithScene, so getM_isAddCashGold already finds the panel while it is being
    // set up.
    m_isAddCashGold = panel;
    addPanel(panel.get(), PopupState::CashGold);
    setGamePopupState(PopupState::CashGold, true, true);
    panel->initWithScene(this);
    panel->CASHGOLDSprites(cashSide);
}

void GameScene::onStartCashShop() {
    // The check for Playing stands here and not in onStartAddCashGold, which can therefore also be
    // called over another panel.
    if (m_gamePopupState != PopupState::Playing) return;
    onStartAddCashGold(true);
}

// Unlike the other openers, this one initialises the list before attaching it and stores the
// member last, so during initWithScene getM_gameDecoList still gives the earlier value.
void GameScene::onStartDecoShopSub() {
    setGamePopupState(PopupState::DecoList, true, true);
    auto list = engine::make<GameSceneDecoList>();
    list->initWithScene(this);
    addPanel(list.get(), PopupState::DecoList);
    m_gameDecoList = list;
}

void GameScene::onStartEmployee() {
    if (m_gamePopupState != PopupState::Playing) return;
    // The staff-list reply opens the panel and sets its state.
    PivSendData::callStaffListForPopup();
}

void GameScene::onStartHanger() {
    if (m_gamePopupState != PopupState::Playing) return;
    setGamePopupState(PopupState::Hanger, true, true);
    // The hanger is made once and reused. It is reset with two nulls at each opening, and the
    // parent test below stops it from being added twice.
    if (!m_gameHanger) m_gameHanger = engine::make<GameSceneHanger>();
    auto* hanger = static_cast<GameSceneHanger*>(m_gameHanger.get());
    hanger->setVariableWithHanger(nullptr, nullptr);
    if (!hanger->getParent()) addPanel(hanger, PopupState::Hanger);
}

void GameScene::onStartMetetial() {
    if (m_gamePopupState != PopupState::Playing) return;
    auto panel = engine::make<GameSceneMTRL>();
    m_isGameSceneMTRL = panel;
    addPanel(panel.get(), PopupState::Material);
    setGamePopupState(PopupState::Material, true, true);
}

void GameScene::onStartQuest() {}

void GameScene::onstartMannequin() {
    if (m_gamePopupState != PopupState::Playing) return;
    // Reused like the hanger, but initWithScene runs at every opening, also on a panel that has
    // been shown before.
    if (!m_pannelMannequin) m_pannelMannequin = engine::make<CPannelMannequin>();
    auto* panel = static_cast<CPannelMannequin*>(m_pannelMannequin.get());
    if (!panel->getParent()) addPanel(panel, PopupState::Mannequin);
    setGamePopupState(PopupState::Mannequin, true, true);
    panel->initWithScene(this);
}

void GameScene::onStartLicenses(bool flag, int a, int b, bool keepFocus) {
    if (m_gamePopupState != PopupState::Playing) return;
    // The state changes before the book is constructed, so code in its constructor already sees
    // Licenses.
    setGamePopupState(PopupState::Licenses, true, true);
    auto book = engine::make<GameSceneLicenses>(flag, a, b, keepFocus);
    m_isGameLicenses = book;
    addPanel(book.get(), PopupState::Licenses);
}

void GameScene::onStartCharacScene() {
    if (m_gamePopupState != PopupState::Playing) return;
    engine::log("onStartCharacScene");
    auto room = engine::make<GameSceneCharac>();
    m_isGameCharac = room;
    addPanel(room.get(), PopupState::Charac);
    setGamePopupState(PopupState::Charac, true, true);
}

void GameScene::onStartNPCPromotion() {
    // Opens only from the staff panel, not from play. Employee thus becomes the old state when the
    // state switches below.
    if (m_gamePopupState != PopupState::Employee) return;
    auto panel = engine::make<CPannelNPCPromotion>();
    addPanel(panel.get(), PopupState::NpcPromotion);
    setGamePopupState(PopupState::NpcPromotion, true, true);
    panel->initWithScene(this);
}

void GameScene::onStartTutorial() {
    auto tutorial = engine::make<CPannelTutorial>();
    // Stored before initWithScene, so getM_isPannelTutorial already returns this overlay during
    // its set-up.
    m_isPannelTutorial = tutorial;
    addPanel(tutorial.get(), PopupState::Tutorial);
    // The overlay sets the popup state itself.
    tutorial->initWithScene(int(m_isCurrTutorialStep));
}

// --- what the scene holds ---

GameSceneTouch* GameScene::getM_isGameSceneTouch() {
    return m_isGameSceneTouch.get();
}
// The member is held as a base type. The cast gives null when it is empty or holds another type,
// so callers must test the result; the other casting getters below follow the same rule.
GameSceneHanger* GameScene::getM_gameHanger() {
    return dynamic_cast<GameSceneHanger*>(m_gameHanger.get());
}
CPannelMannequin* GameScene::getPannelMannequin() {
    return dynamic_cast<CPannelMannequin*>(m_pannelMannequin.get());
}
GameSceneLicenses* GameScene::getM_isGameLicenses() {
    return dynamic_cast<GameSceneLicenses*>(m_isGameLicenses.get());
}
CPannelAddCashGold* GameScene::getM_isAddCashGold() {
    return dynamic_cast<CPannelAddCashGold*>(m_isAddCashGold.get());
}
CPannelTutorial* GameScene::getM_isPannelTutorial() {
    return dynamic_cast<CPannelTutorial*>(m_isPannelTutorial.get());
}
GameSceneMTRL* GameScene::getM_isGameSceneMTRL() {
    return dynamic_cast<GameSceneMTRL*>(m_isGameSceneMTRL.get());
}
GameSceneCharac* GameScene::getM_isGameCharac() {
    return dynamic_cast<GameSceneCharac*>(m_isGameCharac.get());
}
GameSceneDecoList* GameScene::getM_gameDecoList() {
    return dynamic_cast<GameSceneDecoList*>(m_gameDecoList.get());
}
CleaningController* GameScene::getM_cleaningController() {
    return m_cleaningController.get();
}
DecoPop* GameScene::getM_decoPop() {
    return m_decoPop.get();
}
PopupTwoButton* GameScene::getM_twoButtonPopup() {
    return dynamic_cast<PopupTwoButton*>(m_twoButtonPopup.get());
}
CmainProccess* GameScene::getM_mainProccess() {
    return m_mainProccess.get();
}
