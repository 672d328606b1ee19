// Taps on the decoration list panel: the buttons, the tabs, the category buttons, the theme banners, the
// extension tab (a larger shop or one more slot) and, through the companion node, the item cells.
#include <cmath>

#include "app/PivGameData.h"
#include "app/PivIcon.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/list/GameSceneDecoList.h"
#include "decoration/list/ShopDeocExtend.h"
#include "decoration/list/ThemeItem.h"
#include "decoration/mode/GameSceneDeco.h"
#include "decoration/popularity/DecoPop.h"
#include "map/CIsometricMap.h"
#include "rewards/boxes/CPannelMBox.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/Layering.h"
#include "ui/buttons/cUIButton.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/scripted/PopupTrainingQustion.h"
#include "ui/scripted/PopupXmlOneButton.h"

namespace {

// Decides for each finished touch whether it was a tap and what the tap opens, buys or picks. A
// touch is taken only while the list is the scene's popup; its start is remembered and the scroll
// list follows it, and at the end a short sideways distance makes it a tap. Taps are offered to
// the buttons, then the tabs, then the content of the current tab. A nonzero answer means the tap
// was used up and the scroll list doesn't get the end of the touch; zero lets it finish its own
// gesture. Purchases stop at a question whose purpose is left with the decoration controller.
constexpr float kPressedScale = 1.1f;
constexpr int kHelpTopic = 8;
// The level bounds are inclusive: player level 3 is still refused an extension, level 4 passes
// this test.
constexpr int kLastLevelBeforeExtension = 3;
constexpr int kLastLevelBeforeCity = 15;
constexpr int kLastShopLevelBeforeCity = 6;
// The value of a cell's price field that marks an extension paid in hearts; any other value is
// charged in cash.
constexpr int kPaidInHearts = 3;

void click() {
    PivSoundManager::sharedData()->PlaySoundEffec(PivSoundManager::kClick);
}

}  // namespace

bool GameSceneDecoList::touchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    if (!m_pGameScene || m_pGameScene->getGamePopupState() != PopupState::DecoList) return false;
    const engine::Point point = touch->getLocation();
    m_touchBeganPos = point;
    if (m_btnClose && PivUtility::PtInRectToSpace(m_btnClose.get(), point)) m_btnClose->setScale(kPressedScale);
    if (m_btnHelp && PivUtility::PtInRectToSpace(m_btnHelp.get(), point)) {
        // The help button claims the touch by itself, so the scroll list never sees it begin. A
        // press on the close button still goes on to the list.
        m_btnHelp->setScale(kPressedScale);
        return true;
    }
    // With no list the touch is claimed all the same, or its end would not arrive and the tabs
    // could not be tapped.
    if (!m_pScroll) return true;
    // A local reference keeps the list alive through the call even if the panel replaces its own
    // meanwhile.
    engine::RefPtr<cUICustomScroll> scroll = m_pScroll;
    return scroll->touchBegan(touch, event);
}

void GameSceneDecoList::touchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    if (engine::RefPtr<cUICustomScroll> scroll = m_pScroll) scroll->touchMoved(touch, event);
}

void GameSceneDecoList::touchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    // A tap can close the panel and remove it from the scene; this reference keeps the object
    // valid until the method returns.
    engine::RefPtr<GameSceneDecoList> self(this);
    const engine::Point point = touch->getLocation();
    // Only the sideways distance counts, since the list scrolls horizontally. The fraction is cut
    // off first, so 20.9 points is still a tap and 21 is not.
    if (int(std::fabs(m_touchBeganPos.x - point.x)) <= kTapSlack && touchEndedDecoListWithLocation(point) != 0) return;
    if (m_btnClose) m_btnClose->setScale(1.0f);
    if (m_btnHelp) m_btnHelp->setScale(1.0f);
    if (engine::RefPtr<cUICustomScroll> scroll = m_pScroll) scroll->touchEnded(touch, event);
}

// Returns 1 when the tap was used and 0 when the scroll list should still hear of it. Nothing is
// accepted while the panel is loading.
int GameSceneDecoList::touchEndedDecoListWithLocation(engine::Point point) {
    if (m_isLoading || !m_pGameScene) return 0;
    if (touchEndedDecoListWithLocationButton(point) != 0) return 1;
    CPannelDP* catalogue = m_pGameScene->getM_pannelDP();
    if (!catalogue) return 0;
    const bool tutorial = m_pGameScene->getM_isTutorialMode();
    for (int j = 0; j < kTabCount; ++j) {
        const bool hit = (m_spTabSelected[j] && PivUtility::PtInRectToSpace(m_spTabSelected[j].get(), point)) ||
                         (m_spTabTitle[j] && PivUtility::PtInRectToSpace(m_spTabTitle[j].get(), point));
        if (!hit) continue;
        // In the tutorial a hit on a tab ends the search without switching, so the player stays on
        // the tab the tutorial needs.
        if (tutorial) return 0;
        const int current = catalogue->m_curTab;
        if (j == current) return 1;
        // The old tab is cleared while the catalogue still names it as current. The theme tab is
        // left out because it shows no category buttons to hide.
        if (current == DecoList::Extension) {
            if (m_pSlotExtend) m_pSlotExtend->removeSprites();
        } else if (current != DecoList::Themes) {
            setCategoryIconVisibilityHide();
        }
        RemoveThemeTap();
        m_prevTab = current;
        // The new tab must be stored before the display and list calls below, which work from the
        // catalogue's current tab.
        catalogue->m_curTab = j;
        setCategoryTabVisibility();
        switch (j) {
            case DecoList::Themes:
                processAfterSelectThemeItem();
                click();
                break;
            case DecoList::Extension:
                processAfterSelectBesides();
                showShopExtend();
                click();
                break;
            case DecoList::Hearts:
                click();
                processAfterSelectShopOrInven();
                break;
            default:
                // These tabs need the inventory. If it was already requested the tab is shown
                // directly; otherwise the request goes out first and the cells follow when the
                // answer arrives.
                if (m_isMyItemRequested)
                    processAfterSelectShopOrInven();
                else
                    callMyItemList();
                click();
                break;
        }
        return 1;
    }
    const int tab = catalogue->m_curTab;
    // Hands the tap to the companion node and answers 0, so the scroll list gets the end of the
    // touch whether or not a cell was picked.
    auto itemCells = [&] {
        if (GameSceneDecoListSub* sub = m_pGameScene->getM_gameDecoListSub())
            sub->touchEndedDecoListSubWithLocation(point);
        return 0;
    };
    if (tab == DecoList::Themes) {
        // Once a theme is opened the list holds its items instead of banners, and taps are treated
        // as on the item tabs.
        if (m_isThemeOpened || !m_pScroll || m_pScroll->getItemCount() == 0) return itemCells();
        for (int i = 0; i < m_pScroll->getItemCount(); ++i) {
            auto* cell = dynamic_cast<ThemeItem*>(m_pScroll->getItemIdx(i));
            if (!cell || cell->m_isUnloaded || !cell->touchEndedWithLocation(point)) continue;
            // The theme number is copied out before the list is rebuilt, as the cell may be gone
            // afterwards. It goes to the heading, while the catalogue gets the banner's position
            // i; the two need not be equal.
            const int theme = cell->getThemeIndex();
            m_isThemeOpened = true;
            catalogue->m_curTheme = i;
            RemoveThemeTap();
            GenerateSpriteThemeTap(theme);
            initScroll();
            LoadDPList();
            if (m_spCategoryBar) m_spCategoryBar->setVisible(true);
            showTalkVisible();
            click();
            return 1;
        }
        return itemCells();
    }
    if (tab == DecoList::Extension) {
        if (m_pScroll) {
            for (int i = 0; i < m_pScroll->getItemCount(); ++i) {
                auto* cell = dynamic_cast<ShopDecoExtendDP*>(m_pScroll->getItemIdx(i));
                if (!cell || cell->m_isUnloaded) continue;
                m_isCellSound = false;
                if (!cell->touchEndedWithLocation(point)) continue;
                // Only the first cell hit is considered, and the slot box is not asked after it.
                // The tap counts as used even if the check turns the extension down.
                shopExtensionCheck(cell);
                return 1;
            }
        }
        m_isCellSound = false;
        if (m_pSlotExtend && m_pSlotExtend->touchEndedWithLocation(point)) slotPurchase();
        return 1;
    }
    // The tutorial leaves out the category buttons, so the category can't change under it.
    if (tutorial) return itemCells();
    m_prevTab = tab;
    for (int k : buttonsOfTab(tab)) {
        const bool hit = (m_spCategoryOff[k] && PivUtility::PtInRectToSpace(m_spCategoryOff[k].get(), point)) ||
                         (m_spCategoryIcon[k] && PivUtility::PtInRectToSpace(m_spCategoryIcon[k].get(), point));
        if (!hit) continue;
        // The button index is not the category number: button 5 stands for kind 0 and button 8 for
        // kind 9.
        const int kind = m_categoryKind[std::size_t(k)];
        // A tap on the lit category only clicks. For a new one the catalogue is changed first,
        // since the icons, the hint and the list are all refreshed from it.
        if (kind != catalogue->m_curCategory) {
            catalogue->m_curCategory = kind;
            setCategoryIconVisibility();
            showTalkVisible();
            LoadDPList();
        }
        click();
        return 1;
    }
    return itemCells();
}

// Handles the theme heading, close and help, which come before the tabs. All three are dead in the
// tutorial and while loading.
int GameSceneDecoList::touchEndedDecoListWithLocationButton(engine::Point point) {
    GameScene* scene = m_pGameScene;
    if (!scene || scene->getM_isTutorialMode() || m_isLoading) return 0;
    if (m_spThemeBack && PivUtility::getRectInScale(m_spThemeBack.get()).contains(point)) {
        if (CPannelDP* catalogue = scene->getM_pannelDP()) catalogue->m_curTab = DecoList::Themes;
        RemoveThemeTap();
        setCategoryTabVisibility();
        processAfterSelectThemeItem();
        click();
        return 1;
    }
    if (m_btnClose && PivUtility::PtInRectToSpace(m_btnClose.get(), point)) {
        // Leaving play mode removes the list, so the panel holds itself until the rest of this
        // branch has run.
        engine::RefPtr<GameSceneDecoList> self(this);
        const bool interior = scene->getM_isInteriorMode();
        if (interior) {
            // Interior mode is switched off before leaving, and the earlier value is remembered so
            // that it can be put back if leaving fails.
            scene->setM_isInteriorMode(false);
            if (CPannelMBox* box = scene->getM_pannelMBox()) box->showBoxUI();
        }
        BackToGamePlay();
        // A done action that stopped at its checks leaves the mode open: interior mode with it.
        if (interior && scene->getGameState() == GameState::Decoration) scene->setM_isInteriorMode(true);
        click();
        return 1;
    }
    if (m_btnHelp && PivUtility::PtInRectToSpace(m_btnHelp.get(), point)) {
        // The panel takes touches only in its own popup state, so the state is changed before the
        // box appears and the list stays still beneath it.
        PivUtility::setGamePopupState(GameSceneDeco::kTwoButtonTag, true, true);
        auto help = engine::make<PopupTrainingQustion>(kHelpTopic);
        PivUtility::setPopupAnimation(help.get(), {0, 0});
        scene->addChild(help.get(), ZOrder::Popup, GameSceneDeco::kTwoButtonTag);
        return 1;
    }
    return 0;
}

// The test for the start of a touch: it asks the same cells as the end does but opens and buys
// nothing. On the extension tab it answers 1 whatever was hit.
int GameSceneDecoList::touchBeganDecoListWithLocation(engine::Point point) {
    CPannelDP* catalogue = m_pGameScene ? m_pGameScene->getM_pannelDP() : nullptr;
    if (m_isLoading || !catalogue || !m_pScroll) return 0;
    if (catalogue->m_curTab == DecoList::Themes && !m_isThemeOpened) {
        for (int i = 0; i < m_pScroll->getItemCount(); ++i) {
            auto* cell = dynamic_cast<ThemeItem*>(m_pScroll->getItemIdx(i));
            if (cell && !cell->m_isUnloaded && cell->touchEndedWithLocation(point)) return 1;
        }
        return 0;
    }
    if (catalogue->m_curTab == DecoList::Extension) {
        for (int i = 0; i < m_pScroll->getItemCount(); ++i) {
            auto* cell = dynamic_cast<ShopDecoExtendDP*>(m_pScroll->getItemIdx(i));
            if (!cell || cell->m_isUnloaded) continue;
            m_isCellSound = false;
            if (cell->touchEndedWithLocation(point)) return 1;
        }
        if (m_pSlotExtend) m_pSlotExtend->touchEndedWithLocation(point);
        return 1;
    }
    return 0;
}

// Sorts a tapped extension into silence, a notice or a purchase question. Size already reached
// comes first, then order and level, then the city limit, and only then payment. The cell's
// figures are copied first because the level and price are read later through the panel's
// accessors, after the question is answered.
void GameSceneDecoList::shopExtensionCheck(ShopDecoExtendDP* cell) {
    GameScene* scene = m_pGameScene;
    PivGameData* data = PivGameData::sharedData();
    m_extDeco = cell->getRequiredDecoCount();
    m_extShopLevel = cell->getShopLevel();
    m_extLevel = cell->getLevel();
    m_extCash = cell->getCashCount();
    m_extHeart = cell->getHeartCount();
    m_extPrice = cell->getPrice();
    CIsometricMap* map = scene->getM_isometricManager();
    const int current = map ? map->getTempShopLevelX(data->getM_shopSizeX(), data->getM_shopSizeY()) : 0;
    const int applied = data->getM_shopExtendedLevel();
    const int level = WZUserData::sharedWZUserData()->getServerLevel();
    // A shop level of 0 always ends here, so the subtraction below can't go under zero.
    if (unsigned(current) >= unsigned(m_extShopLevel)) return;
    // Extensions go one step at a time: with 2 applied, size 3 passes (2 > 2 is false) but size 4
    // is refused (3 > 2) and the notice is given size 3. With none applied the order is not
    // checked, only the player's level.
    if ((unsigned(m_extShopLevel - 1) > unsigned(applied) && applied != 0) || level <= kLastLevelBeforeExtension) {
        data->setM_shopExtendSize(m_extShopLevel - 1);
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::ExtensionSize);
        return;
    }
    if (level <= kLastLevelBeforeCity && applied == kLastShopLevelBeforeCity) {
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::ExtensionAfterCityMove);
        return;
    }
    GameSceneDeco* deco = scene->getM_gameDeco();
    if (!deco) return;
    // A negative price leaves the amount off the box. The purpose stored in the controller tells
    // it what a confirmation stands for.
    auto question = [&](POPUP_TWO_TYPE kind, int price, unsigned purpose) {
        if (m_pScroll) m_pScroll->setEnable(false);
        auto popup = engine::make<PopupTwoButton>();
        popup->initWithButtonText(kind);
        if (price >= 0) popup->initItemBuyWithID(nullptr, engine::String::format("%d", price).get());
        deco->setM_popupTwoButton(popup.get());
        deco->setM_popupState(purpose);
        PivUtility::setGamePopupState(GameSceneDeco::kTwoButtonTag, true, true);
        scene->addChild(popup.get(), ZOrder::Popup, GameSceneDeco::kTwoButtonTag);
    };
    auto notice = [&](tPopXmlOneBtn kind) {
        if (m_pScroll) m_pScroll->setEnable(false);
        auto popup = engine::make<PopupXmlOneButton>(kind, 0, 0, 0, 0);
        // Nothing waits for this notice: decoration mode stays usable once it closes.
        deco->setM_popupState(DecoPopup::None);
        PivUtility::setGamePopupState(GameSceneDeco::kOneButtonTag, true, true);
        scene->addChild(popup.get(), ZOrder::Popup, GameSceneDeco::kOneButtonTag);
    };
    if (m_extPrice == kPaidInHearts) {
        DecoPop* pop = scene->getM_decoPop();
        // Popularity is tested before hearts, so a player short of both hears about popularity. An
        // exact amount is enough in either test, and a missing popularity display counts as 0.
        if ((pop ? pop->getCurrentPopPoint() : 0) < m_extDeco)
            notice(POPUP_XML_DECO_SCORE_SHORT);
        else if (data->getSocialHeart() < m_extHeart)
            notice(POPUP_XML_HEARTS_SHORT);
        else
            question(POPUP_TWO_EXTEND_HEART, m_extHeart, DecoPopup::ExtensionShop);
        return;
    }
    if (data->getM_cash() < unsigned(m_extCash)) {
        // This box offers no extension, hence no price and no purpose: confirming it must not be
        // taken for a purchase of the shop size.
        question(POPUP_TWO_CASH_SHORT, -1, DecoPopup::None);
        return;
    }
    question(POPUP_TWO_EXTEND_CASH, m_extCash, DecoPopup::ExtensionShop);
}

// Asks before buying one more slot. The box is of the same kind as for a shop extension paid in
// cash, so only the purpose stored below tells the two apart. The price follows from the slot kind
// the box currently shows.
void GameSceneDecoList::slotPurchase() {
    GameScene* scene = m_pGameScene;
    GameSceneDeco* deco = scene ? scene->getM_gameDeco() : nullptr;
    if (!deco || !m_pSlotExtend) return;
    if (m_pScroll) m_pScroll->setEnable(false);
    auto popup = engine::make<PopupTwoButton>();
    popup->initWithButtonText(POPUP_TWO_EXTEND_CASH);
    const int price = ShopDeocExtend::GetKindWithCash(m_pSlotExtend->getM_slotKind());
    popup->initItemBuyWithID(nullptr, engine::String::format("%d", price).get());
    deco->setM_popupTwoButton(popup.get());
    deco->setM_popupState(DecoPopup::ExtensionSlot);
    PivUtility::setGamePopupState(GameSceneDeco::kTwoButtonTag, true, true);
    scene->addChild(popup.get(), ZOrder::Popup, GameSceneDeco::kTwoButtonTag);
}
