// The HUD's buttons, menus, bubbles and the show and hide operations that the scene and the panels call.
#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "production/GameSceneLicenses.h"
#include "production/collection/CPannelLicCollection.h"
#include "quests/QuestManager.h"
#include "quests/UIQuestArrow.h"
#include "rewards/boxes/CPannelMagicBox.h"
#include "rewards/inbox/CPannelInbox.h"
#include "shopscene/GameScene.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/cleaning/CleaningController.h"
#include "shopscene/cleaning/CleaningView.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/list/UIFriendList.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {
// Orders and friends open at level 4 and the box at level 5. The last value is compared with "less
// or equal", so the decoration shop opens from level 3.
constexpr int kOrdersLevel = 4, kBoxLevel = 5, kDecoShopAboveLevel = 2;
constexpr int kPriorityMenu = 1, kPriorityDecoSub = TouchPriority::Panel, kPriorityBubble = 0;
constexpr float kSideSlide = 68, kBottomRise = 60;
constexpr float kBubbleSeconds = 10.0f;
constexpr int kInboxPanelTag = 45, kQuestArrowTag = 53;

void popup(unsigned kind) {
    PopupManager::sharedManager()->pushPopupOneButton(kind);
}

// Buttons whose picture is missing are null, so adding and removing handlers both accept null.
void addHandler(PivSpriteTouch* button, int priority) {
    if (button) PivUtility::addTargetedDelegateSafely(button, priority, true);
}
void removeHandler(PivSpriteTouch* button) {
    if (button) engine::Director::shared().getTouchDispatcher().removeDelegate(button);
}
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

// False without a scene. The button callbacks rely on this: after a passed test they use m_scene
// without checking it again.
bool GameSceneUI::isPlaying() const {
    return m_scene && m_scene->getGamePopupState() == PopupState::Playing;
}
bool GameSceneUI::isTutorial() const {
    return m_scene && m_scene->getM_isTutorialMode();
}
bool GameSceneUI::isVisiting() const {
    return m_scene && m_scene->getM_isVisiting();
}
int GameSceneUI::level() const {
    return WZUserData::sharedWZUserData()->getServerLevel();
}
// A list that has not arrived yet counts as empty.
bool GameSceneUI::hasLetters() const {
    auto* letters = PivGameData::sharedData()->getM_inboxList();
    return letters && letters->count() > 0;
}
void GameSceneUI::click() {
    if (m_sound) m_sound->PlaySoundEffec(PivSoundManager::kClick);
}

engine::Node* GameSceneUI::menuButton() const {
    return m_btnMenu.get();
}
engine::Node* GameSceneUI::friendButton() const {
    return m_btnFriend.get();
}
engine::Node* GameSceneUI::inboxIcon() const {
    return m_iconInbox.get();
}
engine::Node* GameSceneUI::cashShopButton() const {
    return m_btnCashShop.get();
}

// Scheduled without an interval, so loopCheckTouched runs at every frame.
void GameSceneUI::ShowUI() {
    schedule(&GameSceneUI::loopCheckTouched);
}

// Does two jobs at each frame: it starts order notices that had to wait until the shop floor was
// free, and it closes a bubble that is being pressed. Both wait for the Playing state and stay off
// during the tutorial.
void GameSceneUI::loopCheckTouched(float) {
    if (!m_scene) return;
    if (isPlaying() && !isTutorial() && m_isOrderPending && !isVisiting()) {
        // Cleared before the timer is set; otherwise the next frame would schedule the notice
        // again and it would never be reached in peace.
        m_isOrderPending = false;
        m_isOrderNoticeScheduled = true;
        scheduleOnce(&GameSceneUI::showOrderNoticeTimer, 1.0f);
        m_isOrderNoticesStarted = true;
    }
    // The incoming-order card that waited for a panel to close comes a second after the shop floor is back.
    if (isPlaying() && !isTutorial() && m_isOrderCardWaiting && !isVisiting()) {
        m_isOrderCardWaiting = false;
        m_isOrderPopupScheduled = true;
        scheduleOnce(&GameSceneUI::showOrderPopupTimer, 1.0f);
    }
    if (!isPlaying() || isTutorial()) return;
    // Keep the buttons alive while their callbacks run: a callback may rebuild the HUD's elements.
    const engine::RefPtr<PivSpriteTouch> first[] = {m_btnOrderReject, m_btnOrderAccept, m_btnMenu,  m_btnFriend,
                                                    m_iconInbox,      m_iconOrder,      m_iconMbox, m_iconCollection};
    // A pressed button ends the check here, so a bubble lying under or beside it is not closed by
    // the same press.
    for (const auto& button : first)
        if (button && button->isSelected()) return;
    if (m_xpBubble && m_xpBubble->isSelected()) return hideXPGaugeUI();
    if (m_apBubble && m_apBubble->isSelected()) return hideAPGageUI();
    if (m_popularityBubble && m_popularityBubble->isSelected()) return hidePopularityGaugeUI();
    const engine::RefPtr<PivSpriteTouch> gauges[] = {m_profileFrame, m_expBack, m_apBack};
    for (const auto& button : gauges)
        if (button && button->isSelected()) return;
    if (m_isShopDecoSubMenuOpened) {
        const engine::RefPtr<PivSpriteTouch> deco[] = {m_btnShopEdit, m_btnShopDeco};
        for (const auto& button : deco)
            if (button && button->isSelected()) return;
    }
    if (m_isSubMenuOpened) {
        const engine::RefPtr<PivSpriteTouch> sub[] = {m_btnCashShop,       m_btnMtrl,     m_btnShopMode, m_btnLicense,
                                                      m_btnCollectionMenu, m_btnEmployee, m_btnOption};
        for (const auto& button : sub)
            if (button && button->isSelected()) return;
    }
}

// --- touch handler sets ---

void GameSceneUI::forEachMainMenuButton(const std::function<void(PivSpriteTouch*)>& each) const {
    // The collection button belongs to this set and to the sub menu's set as well. When the sets
    // are swapped, the old one must therefore be removed before the new one is added, or that
    // button would lose the handler it has just been given.
    for (auto* button : {m_btnMenu.get(), m_btnFriend.get(), m_iconOrder.get(), m_iconMbox.get(),
                         m_btnCollectionMenu.get(), m_iconCollection.get()})
        if (button) each(button);
}

void GameSceneUI::forEachSubMenuButton(const std::function<void(PivSpriteTouch*)>& each) const {
    for (auto* button : {m_btnCashShop.get(), m_btnMtrl.get(), m_btnShopMode.get(), m_btnLicense.get(),
                         m_btnCollectionMenu.get(), m_btnEmployee.get(), m_btnOption.get()})
        if (button) each(button);
}

void GameSceneUI::addMainMenuTouchDelegate() {
    // The flag keeps the handlers from being added twice; calls made while they are in place do
    // nothing.
    if (!m_isMainMenuTouchRemoved) return;
    forEachMainMenuButton([](PivSpriteTouch* button) { addHandler(button, kPriorityMenu); });
    m_isMainMenuTouchRemoved = false;
}

void GameSceneUI::removeMainMenuTouchDelegate() {
    forEachMainMenuButton(removeHandler);
    m_isMainMenuTouchRemoved = true;
}

// Unlike the main menu's set, this one has no flag, so callers must pair adding and removing
// themselves.
void GameSceneUI::addTargetTouchDelegate() {
    forEachSubMenuButton([](PivSpriteTouch* button) { addHandler(button, kPriorityMenu); });
}
void GameSceneUI::removeTargetTouchDelegate() {
    forEachSubMenuButton(removeHandler);
}

void GameSceneUI::addDecoSubTouchDelegate() {
    addHandler(m_btnShopEdit.get(), kPriorityDecoSub);
    addHandler(m_btnShopDeco.get(), kPriorityDecoSub);
}
void GameSceneUI::removeDecoSubTouchDelegate() {
    removeHandler(m_btnShopEdit.get());
    removeHandler(m_btnShopDeco.get());
}

// Brings the handler in line with m_isAPBubbleShown, so it has to be called after the bubble was
// shown or hidden, not before.
void GameSceneUI::ApBubbleTouchDelegate() {
    if (m_isAPBubbleShown)
        addHandler(m_apBubble.get(), kPriorityBubble);
    else
        removeHandler(m_apBubble.get());
}
void GameSceneUI::XpBubbleTouchDelegate() {
    if (m_isXPBubbleShown)
        addHandler(m_xpBubble.get(), kPriorityBubble);
    else
        removeHandler(m_xpBubble.get());
}

// A choice of the menu closes it, so the friend button, quiet while the menu is open, answers again once the chosen
// panel is gone: a panel that leaves the shop in sight (the collection) does not reset the flag on its way out.
void GameSceneUI::closeSubMenu() {
    m_isMenuOpened = false;
    // Only the sub menu's handlers go. Callers that open a panel over the shop take off the main
    // menu's set themselves.
    removeTargetTouchDelegate();
    hideSubUIAction();
}

// --- buttons ---

bool GameSceneUI::isMachineMaking() const {
    GameSceneTouch* touch = m_scene ? m_scene->getM_isGameSceneTouch() : nullptr;
    return touch && touch->IsSewingMachineMaking();
}

// Wider than isMachineMaking: it is also true once sewing has started in the scene, even if no
// machine reports work yet.
bool GameSceneUI::isSewing() const {
    return isMachineMaking() || (m_scene && m_scene->getM_isSewingStarted());
}

void GameSceneUI::onBtnMenu() {
    if (!isPlaying() || isTutorial()) return;
    // Set even when the sub menu is already open, and it silences the friend button until the menu
    // is closed.
    m_isMenuOpened = true;
    if (m_isSubMenuOpened) return;
    // The main set goes before the sub menu's set comes, because the collection button is in both.
    removeMainMenuTouchDelegate();
    addTargetTouchDelegate();
    click();
    showSubUI();
    m_isSubMenuOpened = true;
}

// The checks run in order: a running production gives its message first, an open menu then
// swallows the tap without a word, and only after that is the level tested. At level 3 the player
// gets the level message, at level 4 the list opens.
void GameSceneUI::onBtnFriend() {
    if (!isPlaying() || isTutorial()) return;
    if (isSewing()) return popup(OneButton::Producing);
    if (m_isMenuOpened) return;
    if (level() < kOrdersLevel) return popup(OneButton::FromLevel4);
    click();
    // A second tap must not stack another list on the first; BackToFriendList clears the flag.
    if (m_isFriendListOpened) return;
    m_isFriendListOpened = true;
    showFriendList();
    removeMainMenuTouchDelegate();
    show(m_btnFriend.get(), false);
    hideQuestArrow();
}

void GameSceneUI::onBtnOrder() {
    if (!isPlaying()) return;
    click();
    // The tutorial gets the same message as a level that is too low, whatever the real level is.
    if (level() < kOrdersLevel || isTutorial()) return popup(OneButton::FromLevel4);
    // The state changes first and the two order lists are asked for afterwards, so the shop floor
    // is already blocked while the answers are on their way.
    m_scene->setGamePopupState(PopupState::OrderManage, true, true);
    PivSendData::callOrderListR(0);
    PivSendData::callOrderListO();
    hideQuestArrow();
}

void GameSceneUI::onBtnInbox() {
    if (!isPlaying()) return;
    if (!m_iconInbox || !m_iconInbox->isVisible() || !hasLetters()) return;
    click();
    if (auto* panel = m_scene->getM_pannelInbox()) {
        panel->showInbox();
        // The scene keeps one inbox panel, so it is added only if it has no parent; a node must
        // not be added to a second parent or twice to the same one.
        if (!panel->getParent()) m_scene->addChild(panel, ShopZOrder::Panel, kInboxPanelTag);
    }
    m_scene->setGamePopupState(PopupState::Inbox, true, true);
    // The panel now owns the screen; the menu buttons get their handlers back when it closes.
    removeMainMenuTouchDelegate();
}

void GameSceneUI::onBtnMbox() {
    if (!isPlaying() || isTutorial()) return;
    click();
    m_scene->setGamePopupState(PopupState::MagicBox, true, true);
    if (auto* box = m_scene->getM_pannelMagicBox()) box->ShowMagicBox();
}

// Shared by the button in the menu and the icon at the side. From the menu, the menu has to be
// closed and the main handlers taken off; from the icon, bClicked_Tab is set instead. Both ways
// end with the collection map.
void GameSceneUI::onBtnCollection(bool fromMenu) {
    if (!isPlaying() || isTutorial()) return;
    click();
    if (fromMenu) {
        if (m_btnCollectionMenu) m_btnCollectionMenu->setUnselected();
        closeSubMenu();
        removeMainMenuTouchDelegate();
    } else {
        GameSceneLicenses::bClicked_Tab = true;
    }
    m_scene->setGamePopupState(PopupState::CollectionList, true, true);
    if (auto* collection = m_scene->getM_pannelLicCollection()) collection->ShowCollectMap();
}

// Closes the menu and takes the main handlers off before the shop starts, so the buttons below do
// not react while it is open. It has no tutorial check, unlike the friend and box buttons.
void GameSceneUI::onBtnCashShop() {
    if (!isPlaying()) return;
    click();
    if (m_btnCashShop) m_btnCashShop->setUnselected();
    closeSubMenu();
    removeMainMenuTouchDelegate();
    m_scene->onStartCashShop();
}

void GameSceneUI::onBtnMtrl() {
    if (!isPlaying()) return;
    click();
    closeSubMenu();
    m_scene->onStartMetetial();
}

void GameSceneUI::onBtnLicense() {
    if (!isPlaying()) return;
    click();
    closeSubMenu();
    // Passes on the category and list position that the scene remembers, so the list can open
    // where it was left.
    m_scene->onStartLicenses(false, m_scene->getM_licenseCategory(), m_scene->getM_licenseListIndex());
}

void GameSceneUI::onBtnEmployee() {
    if (!isPlaying()) return;
    click();
    closeSubMenu();
    m_scene->onStartEmployee();
}

void GameSceneUI::onBtnOption() {
    if (!isPlaying()) return;
    click();
    closeSubMenu();
    m_scene->onStartOption();
}

// Opens the small column with the two decoration buttons. The sub menu's buttons stay in sight but
// lose their handlers, and the open flag moves from the sub menu to the column, so the next tap
// beside it takes the second branch of touchEnded.
void GameSceneUI::onBtnShopMode() {
    if (!isPlaying()) return;
    click();
    removeTargetTouchDelegate();
    showShopDecoSubUI();
    addDecoSubTouchDelegate();
    m_isSubMenuOpened = false;
    m_isShopDecoSubMenuOpened = true;
}

void GameSceneUI::onBtnShopDeco() {
    if (!isPlaying()) return;
    m_isMenuOpened = false;
    click();
    m_isShopDecoSubMenuOpened = false;
    auto* machines = m_scene->get_allSewingMachine();
    // Both the production check and the level check count only if the shop has machines; a shop
    // without one reaches the decoration shop at any level.
    const bool hasMachines = machines && machines->count() > 0;
    if (hasMachines && isSewing()) {
        popup(OneButton::Producing);
        hideSubUI();
        hideShopDecoSubUI();
        return;
    }
    closeSubMenu();
    removeDecoSubTouchDelegate();
    hideShopDecoSubUI();
    // The menus are already closed here, so the message stands alone over the shop. Level 2 still
    // gets it, level 3 goes on.
    if (hasMachines && level() <= kDecoShopAboveLevel) return popup(OneButton::DecorationButton);
    m_scene->onStartDecoShop();
}

void GameSceneUI::onBtnShopEdit() {
    if (!isPlaying()) return;
    // Only working machines block moving things about; the wider test of isSewing is not used
    // here.
    if (isMachineMaking()) {
        popup(OneButton::Producing);
        hideShopDecoSubUI();
        return;
    }
    click();
    m_isShopDecoSubMenuOpened = false;
    removeDecoSubTouchDelegate();
    hideShopDecoSubUI();
    m_scene->startRelocateMode({0, 0});
}

// Opens or closes the experience bubble. The handler is set last, because XpBubbleTouchDelegate
// reads the flag that the show or hide call has just changed.
void GameSceneUI::onBtnExpBack() {
    if (!isPlaying() || isTutorial()) return;
    click();
    if (m_isXPBubbleShown)
        hideXPGaugeUI();
    else
        showXPGageUI();
    XpBubbleTouchDelegate();
}

void GameSceneUI::onBtnApBack() {
    if (!m_scene) return;
    const unsigned state = m_scene->getGamePopupState();
    // During the tutorial the AP bubble opens only in the Playing and Sewing states. Outside the
    // tutorial it opens in every state, but its text is refreshed only in Playing.
    if (isTutorial() && state != PopupState::Playing && state != PopupState::Sewing) return;
    click();
    if (m_isAPBubbleShown)
        hideAPGageUI();
    else
        showAPGageUI();
    ApBubbleTouchDelegate();
}

// --- show and hide ---

void GameSceneUI::showMainUI() {
    show(m_btnMenu.get(), true);
    show(m_btnFriend.get(), true);
    show(m_iconOrder.get(), true);
    // False does not mean hidden here: from the icon's level on, it makes the icon visible outside
    // the tutorial, while true would only set its place. The same goes for the box icon below.
    CollectionVisible(false);
    MBoxVisible(false);
    show(m_sewingHint.get(), true);
    show(m_orderNoticeIcon.get(), true);
    show(m_orderNoticeCount.get(), true);
    // Only ever shows the inbox icon; with an empty inbox its state is left alone.
    if (hasLetters()) show(m_iconInbox.get(), true);
    if (CleaningView* cleaning = cleaningView()) cleaning->showAllCleanUI();
}

// Besides the buttons it clears what hangs on them, the notice bubble and the order card, so
// nothing is left pointing at a hidden icon.
void GameSceneUI::hideMainUI() {
    show(m_btnMenu.get(), false);
    show(m_btnFriend.get(), false);
    show(m_iconOrder.get(), false);
    show(m_iconCollection.get(), false);
    show(m_iconMbox.get(), false);
    RemoveMNoticeBubble();
    show(m_sewingHint.get(), false);
    HideOrderPopup();
    if (CleaningView* cleaning = cleaningView()) cleaning->hideAllCleanUI();
    show(m_iconInbox.get(), false);
}

// The counter of a full cleaning stands with the main menu: hidden and shown again with it.
CleaningView* GameSceneUI::cleaningView() const {
    CleaningController* cleaning = m_scene ? m_scene->getM_cleaningController() : nullptr;
    return cleaning ? cleaning->getView() : nullptr;
}

void GameSceneUI::showTopUI() {
    show(m_infoPanel.get(), true);
    show(m_moneyPanel.get(), true);
    show(m_profilePicture.get(), true);
    setPopularityHeart();
    // Orders belong to the player's own shop, so a visit gets the panels without the order notice.
    if (!isVisiting()) showOrderNotice();
}

void GameSceneUI::hideTopUI() {
    show(m_infoPanel.get(), false);
    show(m_moneyPanel.get(), false);
    show(m_profilePicture.get(), false);
    QuestManager::sharedQuestManager()->MenuQuestVisible(false);
}

// Does nothing during a visit, so a panel that closes there does not bring the bar back through
// this method.
void GameSceneUI::showTopMyUI() {
    if (isVisiting()) return;
    setPopularityHeart();
    show(m_infoPanel.get(), true);
    show(m_moneyPanel.get(), true);
    show(m_profilePicture.get(), true);
}

void GameSceneUI::hideTopMyUI() {
    show(m_infoPanel.get(), false);
    show(m_moneyPanel.get(), false);
    show(m_profilePicture.get(), false);
    show(m_xpBubble.get(), false);
    show(m_apBubble.get(), false);
}

// Shows or hides the whole HUD for a window that needs the screen. Some elements do not simply
// follow the flag: the side icons also need their level, and the order card with its buttons is
// hidden in both cases.
void GameSceneUI::setVisibleAllUI(bool visible) {
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             m_orderNoticeIcon.get(), m_orderNoticeCount.get(), m_btnMenu.get(), m_btnFriend.get(), m_iconOrder.get(),
             m_infoPanel.get(), m_moneyPanel.get(), m_profilePicture.get(), m_inboxCard.get()})
        show(node, visible);
    show(m_iconMbox.get(), visible && level() >= kBoxLevel);
    show(m_iconCollection.get(), visible && level() >= kOrdersLevel);
    if (hasLetters()) show(m_iconInbox.get(), false);
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{m_orderCard.get(), m_orderFirstLine.get(), m_orderSecondLine.get(),
                                              m_btnOrderAccept.get(), m_btnOrderReject.get()})
        show(node, false);
    if (!visible) {
        hideAPGageUI();
        hideXPGaugeUI();
        setPopularityHeart();
        // The quest column, its page arrows and badge stand at the screen's left edge, which some windows leave
        // free: there they would peek out and take taps meant for the window. Play shows them again (`hideSubUI`).
        QuestManager::sharedQuestManager()->MenuQuestVisible(false);
        hideQuestArrow();
    }
    // Runs last on purpose: the list at the top may have just shown the order notice, and a visit
    // has to hide it again.
    if (isVisiting()) {
        show(m_orderNoticeIcon.get(), false);
        show(m_orderNoticeCount.get(), false);
    }
}

namespace {
// Side icons from their level on; below it they stay hidden.
void sideIconVisible(engine::Node* icon, bool flag, bool reached, bool tutorial) {
    if (!icon) return;
    if (reached) {
        if (flag)
            icon->setPosition({445, icon->getPositionY()});
        else
            icon->setVisible(!tutorial);
        return;
    }
    icon->setVisible(!(flag || tutorial));
}
}  // namespace

void GameSceneUI::CollectionVisible(bool flag) {
    if (isVisiting() || !m_scene) return;
    const bool tutorial = m_scene->getM_isTutorialMode() || m_scene->getM_isTutorialModeReady();
    sideIconVisible(m_iconCollection.get(), flag, level() >= kOrdersLevel, tutorial);
}

void GameSceneUI::MBoxVisible(bool flag) {
    if (isVisiting() || !m_scene) return;
    const bool tutorial = m_scene->getM_isTutorialMode() || m_scene->getM_isTutorialModeReady();
    sideIconVisible(m_iconMbox.get(), flag, level() >= kBoxLevel, tutorial);
}

namespace {
// The hop times of the seven sub-menu buttons from left to right; the hop-out runs right to left.
constexpr float kHopIn[7] = {0.35f, 0.38f, 0.41f, 0.44f, 0.47f, 0.5f, 0.53f};
// Indexed by a counter that goes up for each existing button in forEachSubMenuButton. An eighth
// button there needs an eighth time in both tables, or the read goes past the end; a missing
// button moves the later ones one time forward.
constexpr float kHopOut[7] = {0.67f, 0.63f, 0.59f, 0.55f, 0.51f, 0.47f, 0.43f};
}  // namespace

// Opens the menu bar and its buttons. The tutorial gets the bar at its final place at once,
// without movement, and otherwise showSubUIAction starts the hops.
void GameSceneUI::showSubUI() {
    if (m_menuBack) {
        if (isTutorial())
            m_menuBack->setPosition({0, 0});
        else
            showSubUIAction();
    }
    show(m_btnMenu.get(), false);
    show(m_btnFriend.get(), false);
    forEachSubMenuButton([](PivSpriteTouch* button) { button->setVisible(true); });
    show(m_menuBack.get(), true);
    QuestManager::sharedQuestManager()->MenuQuestVisible(false);
    hideQuestArrow();
}

void GameSceneUI::showSubUIAction() {
    if (m_menuBack) {
        // Ends a movement still under way, which would otherwise pull the bar against the new one.
        m_menuBack->stopAllActions();
        m_menuBack->runAction(engine::MoveTo::create(0.35f, {0, 0}).get());
    }
    int i = 0;
    forEachSubMenuButton([&i](PivSpriteTouch* button) {
        // Each button jumps 30 points up and lands where it stood, since the target is its own
        // position. The growing times let the left button land first, after 0.35 seconds, and the
        // right one last, after 0.53.
        button->runAction(engine::JumpTo::create(kHopIn[i++], button->getPosition(), 30, 1).get());
    });
}

// Puts the menu away at once and brings back the main menu. It is also the general reset: it
// clears the flags of both the sub menu and the decoration column, but the column's buttons are
// hidden separately by hideShopDecoSubUI.
void GameSceneUI::hideSubUI() {
    if (m_menuBack) {
        // Without this a running movement would carry the bar on after its position is set.
        m_menuBack->stopAllActions();
        m_menuBack->setPosition({0, -34});
    }
    forEachSubMenuButton([](PivSpriteTouch* button) { button->setVisible(false); });
    show(m_menuBack.get(), false);
    if (m_scene) m_scene->unschedule(&GameScene::TimerTickUI);
    m_isSubMenuOpened = false;
    m_isShopDecoSubMenuOpened = false;
    QuestManager::sharedQuestManager()->MenuQuestVisible(true);
    SetQuestArrow(true);
    // Called last, so the main buttons return when the menu is already gone; this includes the
    // inbox icon if there are letters.
    showMainUI();
}

void GameSceneUI::hideSubUIAction() {
    int i = 0;
    forEachSubMenuButton([&i](PivSpriteTouch* button) {
        // The offset is 0, so the button keeps its place and only dips by 40 points on the way.
        button->runAction(engine::JumpBy::create(kHopOut[i++], {0, 0}, -40, 1).get());
    });
    if (m_menuBack) m_menuBack->runAction(engine::MoveTo::create(0.7f, {0, -68}).get());
    if (m_scene) m_scene->scheduleOnce(&GameScene::TimerTickUI, 0.4f);
    // The animation is only started: the menu goes at once.
    hideSubUI();
}

void GameSceneUI::showShopDecoSubUI() {
    show(m_decoSubBack.get(), true);
    show(m_btnShopEdit.get(), true);
    show(m_btnShopDeco.get(), true);
}

void GameSceneUI::hideShopDecoSubUI() {
    show(m_decoSubBack.get(), false);
    show(m_btnShopEdit.get(), false);
    show(m_btnShopDeco.get(), false);
}

// The first call makes the arrow and adds it to the scene, and nothing more; later calls show the
// existing one.
void GameSceneUI::showQuestArrow() {
    if (!m_scene) return;
    if (!m_questArrow) {
        m_questArrow = engine::make<UIQuestArrow>();
        m_scene->addChild(m_questArrow.get(), ShopZOrder::Panel, kQuestArrowTag);
        return;
    }
    m_questArrow->ShowQuestArrow();
}
void GameSceneUI::hideQuestArrow() {
    if (m_questArrow) m_questArrow->HideQuestArrow();
}
void GameSceneUI::SetQuestArrow(bool flag) {
    if (m_questArrow) m_questArrow->VisibleQuestArrow(flag);
}

void GameSceneUI::showFriendList() {
    if (!m_scene) return;
    const unsigned state = m_scene->getGamePopupState();
    // The list opens from the player's shop floor or from a friend's shop. In other states nothing
    // is made, and the callers are not told.
    if (state != PopupState::Playing && state != PopupState::FriendShopPlaying) return;
    auto list = engine::make<UIFriendList>();
    // The scene learns of the list before it is filled. The local reference ends with this method,
    // and from then on the list lives as a child of the scene.
    m_scene->setM_friendList(list.get());
    list->resetDPList();
    PivUtility::MoveUiAnimation(list.get(), tUiMove::FromBelow, {0, 0});
    m_scene->addChild(list.get(), ShopZOrder::FriendList, ShopChild::FriendList);
}

// Closes the friend list and goes back to the shop. The flag must be cleared, or onBtnFriend would
// refuse to open the list again.
void GameSceneUI::BackToFriendList() {
    m_isFriendListOpened = false;
    if (m_scene) m_scene->removeChildByTag(ShopChild::FriendList, true);
    showMainUI();
    if (m_scene) m_scene->setGamePopupState(PopupState::Playing, true, true);
}

// Stops the timers that close bubbles, cards and notices. They run on the scene, not on the HUD,
// so they have to be taken off there.
void GameSceneUI::unscheduleAllUI() {
    if (!m_scene) return;
    m_scene->unschedule(&GameScene::TimerTickAP);
    m_scene->unschedule(&GameScene::TimerTickXP);
    m_scene->unschedule(&GameScene::TimerTickUI);
    m_scene->unschedule(&GameScene::TimerTickPopularity);
    m_scene->unschedule(&GameScene::TimerTickOrderPopup);
    m_scene->unschedule(&GameScene::TimerTickInboxNoticeHide);
    m_scene->unschedule(&GameScene::TimerTickInboxNoticeUpdate);
}

// --- bubbles ---

// The three bubbles hang from the top bar 15 points apart, taller than that: one shows at a time.
void GameSceneUI::showAPGageUI() {
    hideXPGaugeUI();
    hidePopularityGaugeUI();
    m_isAPBubbleShown = true;
    show(m_apBubble.get(), true);
    show(m_apChargeLabel.get(), true);
    // AP gained since the last refresh is added first, so the charge line starts from the present
    // amount.
    PivGameData::sharedData()->addAP();
    // Has to follow the line that shows the bubble, because the label is made visible only if its
    // bubble is.
    LabelTTFWithAPCharge();
    // The bubble closes by itself after ten seconds through the scene's timer.
    if (m_scene) m_scene->scheduleOnce(&GameScene::TimerTickAP, kBubbleSeconds);
}

// Safe to repeat is not assumed by callers of the show methods: the flag, the bubble, the charge
// line and the touch handler are all reset here together.
void GameSceneUI::hideAPGageUI() {
    m_isAPBubbleShown = false;
    show(m_apBubble.get(), false);
    show(m_apChargeLabel.get(), false);
    removeHandler(m_apBubble.get());
}

void GameSceneUI::showXPGageUI() {
    hidePopularityGaugeUI();
    hideAPGageUI();
    m_isXPBubbleShown = true;
    show(m_xpBubble.get(), true);
    if (m_scene) m_scene->scheduleOnce(&GameScene::TimerTickXP, kBubbleSeconds);
}

void GameSceneUI::hideXPGaugeUI() {
    m_isXPBubbleShown = false;
    show(m_xpBubble.get(), false);
    removeHandler(m_xpBubble.get());
}

void GameSceneUI::showPopularityGageUI() {
    // Comes first because it makes the two labels if they are missing, and the bubble opens only
    // when both exist.
    LabelTTFWithPopularity();
    hideXPGaugeUI();
    hideAPGageUI();
    m_isPopularityBubbleShown = true;
    if (m_popularityBubble && m_popularityLabel && m_guestsLabel) {
        m_popularityBubble->setVisible(true);
        // The bubble reaches down over the quest column's top bubble ("Baru!"), which waits until it closes.
        QuestManager::sharedQuestManager()->setQuestBubblesVisible(false);
        if (m_scene) m_scene->scheduleOnce(&GameScene::TimerTickPopularity, kBubbleSeconds);
    }
}

void GameSceneUI::hidePopularityGaugeUI() {
    // The quest bubbles are brought back only if this bubble had covered them. The hide method
    // also runs from initWithScene and before the other bubbles open, when nothing was covered.
    const bool wasShown = m_isPopularityBubbleShown;
    m_isPopularityBubbleShown = false;
    if (!m_popularityBubble || !m_popularityLabel || !m_guestsLabel) return;
    m_popularityBubble->setVisible(false);
    if (wasShown) QuestManager::sharedQuestManager()->setQuestBubblesVisible(true);
}

// --- the taps that the scene forwards ---

bool GameSceneUI::touchEnded(engine::Point point) {
    if (!isPlaying() || isTutorial()) return false;
    engine::log("Main menu touch ended start");
    m_isMenuOpened = false;
    if (m_isSubMenuOpened) {
        engine::log("sub menu hide");
        hideSubUIAction();
        // Removal comes before adding, because the collection button is in both sets and would
        // otherwise end up without a handler.
        removeTargetTouchDelegate();
        addMainMenuTouchDelegate();
        return true;
    }
    if (m_isShopDecoSubMenuOpened) {
        hideSubUI();
        hideShopDecoSubUI();
        removeDecoSubTouchDelegate();
        addMainMenuTouchDelegate();
        return true;
    }
    const auto on = [point](engine::Node* node) { return node && PivUtility::PtInRectToSpace(node, point); };
    if (on(m_goldLabel.get()) || on(m_goldIcon.get()) || on(m_cashLabel.get()) || on(m_cashIcon.get())) {
        // The first test only says that one of the four was hit; this one tells gold from cash,
        // which the scene needs to open the right side.
        const bool cash = on(m_cashLabel.get()) || on(m_cashIcon.get());
        if (m_isFriendListOpened) BackToFriendList();
        engine::log("Gold & Cash Label Touch");
        m_scene->onStartAddCashGold(cash);
        return true;
    }
    // All five stages lie at the same place, so one tap can hit several of them. Returning at the
    // first hit keeps the bubble from being opened and closed again by the same tap.
    for (int i = 0; i < 5; ++i) {
        if (on(m_popularityPictures[i].get()) || on(m_popularityTexts[i].get())) {
            click();
            if (m_isPopularityBubbleShown)
                hidePopularityGaugeUI();
            else
                showPopularityGageUI();
            return true;
        }
    }
    if (m_inboxCard && m_inboxCard->isVisible() && on(m_inboxButton.get())) {
        onTouchInboxCard();
        return true;
    }
    return false;
}

// Slides the HUD in from the edges after loading. The top bar is put 60 points too high and moved
// down by the same 60, so it ends at exactly 0.
void GameSceneUI::startAction() {
    if (m_topBar) {
        m_topBar->setPosition({0, kBottomRise});
        m_topBar->runAction(engine::MoveBy::create(0.3f, {0, -kBottomRise}).get());
    }
    if (!isVisiting()) {
        const auto place = [](cUIButtonAction* node, engine::Point at, engine::Point by) {
            if (!node) return;
            // Each slide is relative, so the starting place is set anew every time; otherwise a
            // second load would push the buttons further on. The order icon goes from 513 to 445,
            // the menu button from -29 to 31.
            node->setPosition(at);
            node->runAction(engine::MoveBy::create(0.3f, by).get());
        };
        place(m_iconOrder.get(), {513, 226}, {-kSideSlide, 0});
        place(m_btnMenu.get(), {33, -29}, {0, kBottomRise});
        place(m_btnFriend.get(), {447, -29}, {0, kBottomRise});
        place(m_iconCollection.get(), {513, 170}, {-kSideSlide, 0});
        place(m_iconMbox.get(), {513, 102}, {-kSideSlide, 0});
    }
    // Orders that came in during loading are announced a second later, after the slide of 0.3
    // seconds is over.
    if (m_isOrderPending) {
        m_isOrderPopupScheduled = m_isOrderNoticeScheduled = true;
        scheduleOnce(&GameSceneUI::showOrderPopupTimer, 1.0f);
        scheduleOnce(&GameSceneUI::showOrderNoticeTimer, 1.0f);
        m_isOrderNoticesStarted = true;
    }
}
