// The licence book as a panel: opening and its slide-in, the tabs and the sort selector, the list of cards and
// where it starts, the book's taps, and closing.
#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "production/ClicenseData.h"
#include "production/CmyMtrlInven.h"
#include "production/GameSceneLicenses.h"
#include "production/LicenseRecipe.h"
#include "production/licensebook/CPannelLicenseDP.h"
#include "production/materials/GameSceneMTRL.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/scripted/PopupTrainingQustion.h"

namespace {

// The tabs and the sort selector (its entries open downwards) stand over the list's cards.
constexpr int kOverListZ = ZOrder::Top + 1;
constexpr int kTabCount = 6;
// Three cards of 158 points fill 474 of the list's 475, so loading four keeps one ready beyond the
// right edge.
constexpr int kCellsLoaded = 4;
// The cells start this far inside the list, clear of the screen's frame.
constexpr float kCellsFrom = 4;
constexpr int kTutorialLearn = 2;
constexpr int kHelpTopic = 3;
constexpr float kSlide = 0.2f;
// The tab row and the sort selector stand above the cards' top edge (249), which would cover their captions.
constexpr float kTabRowY = 259;
constexpr engine::Color3B kSelectorText{255, 106, 63};
constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kLicense = "Image_UI_license/phone/";
constexpr const char* kNotice = "Sound/Mobile_notice01.mp3";

// The mall a band of licence levels needs before it can be learnt, and the notice that says so.
struct MallNeed {
    int lowest, highest, mall;
    unsigned popup;
};
// The bands do not overlap, so at most one row can refuse a licence.
constexpr MallNeed kMallNeeds[] = {{16, 29, CityType::Luxurymall, OneButton::MoveToLuxury},
                                   {30, 45, CityType::Milano, OneButton::MoveToMilano},
                                   {46, 60, CityType::NewYork, OneButton::MoveToNewYork}};

void play(const char* sound) {
    PivSoundManager::sharedData()->PlaySoundEffec(sound);
}

}  // namespace

GameSceneLicenses::GameSceneLicenses() = default;

// The flags are stored before initWithScene, which builds the panel and may build the whole list
// within this constructor. The start value has two meanings: with focus it is a licence number
// that ResetDPList looks up, and without focus it is a position in the list.
GameSceneLicenses::GameSceneLicenses(bool free, int start, bool focus, bool keepFocus) {
    engine::log(">> GameSceneLicense Start!!");
    m_scene = PivUtility::getGameScene();
    // When a free book opens while an event alert is up, the popup state is set to that alert's
    // kind, two buttons or one, rather than left as it was.
    if (free && m_scene && m_scene->getM_isEventAlert())
        PivUtility::setGamePopupState(m_scene->getM_eventAlertKind() == EventAlertKind::QuestionOutside
                                          ? int(PopupState::TwoButtonPopup)
                                          : int(PopupState::OneButtonPopup),
                                      true, true);
    m_start = start;
    m_AddLicenseFree = free;
    m_focusMode = focus;
    // Known before the list is built: after the HUD's collection icon the book builds it at once.
    m_skipLevelJump = keepFocus;
    // With focus the start value names a licence to show.
    if (focus) m_focusLicense = -1;
    initWithScene();
}

// The category, free mode and sort are given to the views before showLicenses filters them. The
// category and sort come from the scene, so the book reopens on the player's last choice; without
// a scene the sort falls back to 0.
void GameSceneLicenses::initWithScene() {
    engine::log("License init");
    if (m_scene) {
        m_views.setCategory(m_scene->getM_licenseCategory());
    }
    m_tutorial = false;
    m_learnLicense = -1;
    m_Popup_State = kPopupNone;
    m_views.setFreeMode(m_AddLicenseFree);
    m_views.sortItem();
    m_views.changeLicenseSort(m_scene ? m_scene->getM_licenseSortView() : 0);
    m_heldMaterials = engine::Array::create();
    // A free book skips the preparation of the buy list and the sorting of the held materials.
    if (!m_AddLicenseFree) {
        GameSceneMTRL::ensureBuyBucketList();
        sortMtrlItem();
    }
    showLicenses();
    // The poll may run while the panel is still sliding in, but it does nothing until
    // FinishMainPopupAction sets m_ready.
    schedule(&GameSceneLicenses::loopCheckTouched);
}

// The scene is fetched afresh here instead of through m_scene, and both it and its HUD may be
// null. The HUD gets its menu touches back and redraws level, experience, gold and cash, which may
// have changed while the book was open.
GameSceneLicenses::~GameSceneLicenses() {
    engine::log(">> ~GameSceneLicenses start");
    GameScene* scene = PivUtility::getGameScene();
    if (GameSceneUI* hud = scene ? scene->getGameUI() : nullptr) {
        hud->addMainMenuTouchDelegate();
        engine::log(">> ~GameSceneLicenses #1");
        hud->LabelTTFWithLevel();
        hud->LabelTTFWithExp();
        hud->LabelTTFWithGold();
        hud->LabelTTFWithCash();
    }
    engine::log(">> ~GameSceneLicenses #2");
    // Callbacks registered under this address must go now, because the address is invalid once the
    // destructor ends.
    PivUtility::removeDownloadCallBack(this);
    if (m_Scroller && scene) scene->setM_licenseListIndex(m_Scroller->getCurPage());
    engine::log(">> ~GameSceneLicenses #3");
    engine::log(">> ~GameSceneLicenses end");
}

// --- opening ---

void GameSceneLicenses::showLicenses() {
    // A wanted licence resets the category and sort to 0 before filtering, because
    // FinishMainPopupAction later searches the filtered view for it.
    if (m_focusLicense >= 0) {
        m_views.setCategory(0);
        m_views.changeLicenseSort(0);
    }
    m_views.filterLicense();
    m_panel = engine::Node::create();
    addChild(m_panel.get(), ZOrder::PanelBack);
    if (m_AddLicenseFree)
        GenerateSpritesLevelUPBonus();
    else
        GenerateSprites();
    // The guard leaves a scroller that already exists in place; otherwise one is made here and
    // hung on the panel, so it slides in with it.
    if (!m_Scroller) {
        m_Scroller = engine::make<cUICustomScroll>(475, 252);
        m_Scroller->initScroll(2, 0, 1, {0, 0});
        m_Scroller->setRowsMargin(kCellsFrom);
        m_Scroller->setUseSubScroll(true, false);
        m_Scroller->setSubScrollVisible(false);
        // When the scroller calls back, setLicense usually finds m_start at 0 and loads cards from
        // the current page.
        m_Scroller->loadItemFn(this, [this] { setLicense(); });
        m_panel->addChild(m_Scroller.get(), ZOrder::Top);
    }
    // With this flag set the panel skips the slide, stays at the origin and fills its list at
    // once.
    if (bClicked_Tab) {
        FinishMainPopupAction();
        return;
    }
    const float width = PivUtility::getWindowSizeWidth();
    // The slide overshoots by 15 points and comes back. With a width of 480 the panel starts at
    // -480, moves 495 to reach 15, then moves back 15 to rest at 0.
    m_panel->setPosition(-width, 0);
    // The callback at the end of the sequence holds this reference, so the book cannot be
    // destroyed before the slide has finished with it. The cards are built only in that callback.
    engine::RefPtr<GameSceneLicenses> self(this);
    m_panel->runAction(
        engine::Sequence::create({engine::MoveBy::create(kSlide, {width + 15, 0}),
                                  engine::MoveBy::create(kSlide, {-15, 0}), engine::CallFunc::create([self] {
                                      self->finishActionMove(self->m_panel.get());
                                      self->FinishMainPopupAction();
                                  })})
            .get());
}

void GameSceneLicenses::GenerateSprites() {
    // At this tutorial step the book forces category 1 and sort 1, and m_tutorial then shuts off
    // closing, the tabs and the selector. This comes before the tab loop, which reads the category
    // to decide which tab is lit.
    if (m_scene && m_scene->getM_isTutorialMode() && int(m_scene->getM_isCurrTutorialStep()) == kTutorialLearn) {
        m_views.setCategory(1);
        m_views.changeLicenseSort(1);
        m_tutorial = true;
    }
    const float width = PivUtility::getWindowSizeWidth();
    ui::addPicture(*m_panel, std::string(kPhone) + "main_back", {0, 0}, ui::Anchor::BottomLeft, ZOrder::Top);
    ui::addPicture(*m_panel, std::string(kPhone) + "main_line", {width / 2, 268}, ui::Anchor::Centre, ZOrder::Top);
    ui::addPicture(*m_panel, std::string(kLicense) + "license_title", {8, 290}, ui::Anchor::BottomLeft, ZOrder::Top);
    // The buttons carry no callbacks. The book hit-tests help and close in touchBegan and
    // touchEnded, while loopCheckTouched polls the tabs and the selector.
    m_help =
        ui::addButton(*m_panel, std::string(kPhone) + "question_mark", {430, 302}, nullptr, nullptr, 12, ZOrder::Top);
    m_close = ui::addButton(*m_panel, std::string(kPhone) + "btn_x.png", {462, 302}, nullptr, nullptr, 12, ZOrder::Top);
    auto money = ui::MoneyHeader::addTo(*m_panel, {248, 302}, ZOrder::Top);
    m_goldLabel = money->goldLabel();
    m_cashLabel = money->cashLabel();
    // A free licence costs nothing: the book shows no money then.
    m_goldLabel->setVisible(!m_AddLicenseFree);
    m_cashLabel->setVisible(!m_AddLicenseFree);
    // Tab centres run from x 32 to x 327 in steps of 59. A tab's position in m_tabs is its
    // category number, which selectCategory relies on, so the order must not change.
    for (int i = 0; i < kTabCount; ++i) {
        const engine::Point at{32 + 59 * float(i), kTabRowY};
        auto tab = ui::addButton(*m_panel, std::string(kPhone) + "btn_tab.png", at, nullptr, nullptr, 12, kOverListZ);
        // Only the current category's tab is visible, yet a tap on a hidden one must still
        // register for the player to switch to it.
        tab->setForceTouch();
        tab->setVisible(i == m_views.category());
        m_tabs.push_back(tab);
        ui::addPicture(*m_panel, MakeStr("Image_UI/phone/mannequin_tab0%d", i), {at.x + 2, at.y}, ui::Anchor::Centre,
                       kOverListZ);
    }
    m_selector = ui::addButton(*m_panel, std::string(kPhone) + "item_select.png", {420, kTabRowY}, nullptr, nullptr, 12,
                               kOverListZ);
    // Open, the selector's button is hidden under the open image, and a tap on the same place closes it again.
    if (m_selector) m_selector->setForceTouch();
    m_selectorOpenImage = ui::addPicture(*m_panel, std::string(kPhone) + "item_select_down", {420, kTabRowY},
                                         ui::Anchor::Centre, kOverListZ);
    if (m_selectorOpenImage) m_selectorOpenImage->setVisible(false);
    // The three entries hang below the selector at y 241, 223 and 205, and the last uses the
    // picture with the bottom edge. An entry whose picture fails to load is left out, so
    // m_selectorEntries holds no null and toggleSelector needs no check.
    for (int i = 0; i < 3; ++i) {
        auto entry = ui::addPicture(*m_panel, std::string(kPhone) + (i == 2 ? "select_list_bottom" : "select_list"),
                                    {420, kTabRowY - 18 - 18 * float(i)}, ui::Anchor::Centre, kOverListZ);
        if (!entry) continue;
        ui::addLabel(*entry, LicenseBookViews::viewName(m_views.otherViews()[std::size_t(i)]),
                     {entry->getContentSize().width / 2, entry->getContentSize().height / 2}, 9, kSelectorText,
                     ui::Anchor::Centre, {}, kOverListZ);
        entry->setVisible(false);
        m_selectorEntries.push_back(entry);
    }
    m_selectorLabel = ui::addLabel(*m_panel, LicenseBookViews::viewName(m_views.view()), {414, kTabRowY}, 9,
                                   kSelectorText, ui::Anchor::Centre, {}, kOverListZ);
    LabelTTFWithGold();
    LabelTTFWithCash();
}

// Nothing happens in a free book or before the label exists, so a refresh can be asked for at any
// time. Gold is printed as a 64-bit number, cash as an int.
void GameSceneLicenses::LabelTTFWithGold() {
    if (m_AddLicenseFree || !m_goldLabel) return;
    ui::fitText(*m_goldLabel, MakeStr("%lld", static_cast<long long>(PivGameData::sharedData()->getM_gold())));
}

void GameSceneLicenses::LabelTTFWithCash() {
    if (m_AddLicenseFree || !m_cashLabel) return;
    ui::fitText(*m_cashLabel, MakeStr("%d", int(PivGameData::sharedData()->getM_cash())));
}

// Runs once the panel is in place. It turns a wanted licence into its position in the current
// view, builds the cards, and only then sets m_ready so the poll may act on them. If the licence
// is not in the view, m_start keeps its value.
void GameSceneLicenses::FinishMainPopupAction() {
    engine::log("License FinishMainPopupAction start");
    if (m_focusLicense >= 0) {
        engine::Array* view = currentView();
        for (std::size_t i = 0; view && i < view->count(); ++i) {
            auto* record = view->at<engine::Dictionary>(i);
            // An "it" licence is matched by lcMaxLicenseNum instead of LicenseNum; ResetDPList
            // makes the same choice for a focused one.
            const char* key = ClicenseData::isItLicense(m_focusLicense) ? "lcMaxLicenseNum" : "LicenseNum";
            if (record && PivUtility::valueForKeyInt(key, record) == m_focusLicense) {
                m_start = int(i);
                break;
            }
        }
    }
    engine::log("reset start");
    ResetDPList();
    m_ready = true;
    closeFreeModeIfEmpty();
    engine::log("License FinishMainPopupAction end");
}

// With no licence to offer at the player's level there is nothing to choose: the bonus book goes at once.
void GameSceneLicenses::closeFreeModeIfEmpty() {
    // A null view counts as empty. Outside free mode an empty list stays open, since another tab
    // may have cards.
    engine::Array* view = currentView();
    if (m_AddLicenseFree && (!view || view->count() == 0)) BackToGamePlay();
}

// --- the list ---

void GameSceneLicenses::ResetDPList() {
    if (!m_Scroller) return;
    engine::Array* view = currentView();
    const int count = view ? int(view->count()) : 0;
    m_Scroller->resizeScroll(count);
    m_focusIndex = -1;
    // The licence number in m_start has to become an index before setLicense runs, because that
    // clamps m_start as a position and then sets it to 0.
    if (m_focusMode && m_start >= 0) {
        const bool it = ClicenseData::isItLicense(m_start);
        for (int i = 0; i < count; ++i) {
            auto* record = view->at<engine::Dictionary>(std::size_t(i));
            engine::log("%s", record ? record->valueForKey("Name").c_str() : "");
            if (record && PivUtility::valueForKeyInt(it ? "lcMaxLicenseNum" : "LicenseNum", record) == m_start) {
                m_focusIndex = i;
                break;
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        // Cards stand side by side from x 4, so the first three begin at 4, 162 and 320.
        auto cell = engine::make<CPannelLicenseDP>();
        cell->initBox({kCellsFrom + CPannelLicenseDP::kSize * float(i), 9}, i, m_AddLicenseFree, m_focusIndex,
                      m_focusMode);
        cell->setLicense(view->at<engine::Dictionary>(std::size_t(i)));
        m_Scroller->addItem(cell.get());
    }
    setLicense();
    // The tutorial list is not moved on to the player's level.
    if (m_tutorial) return;
    // A book told to keep its focus moves to the focused card if it was found, and otherwise stays
    // where setLicense left it.
    if (m_skipLevelJump) {
        if (m_focusMode && m_focusIndex >= 0) setDPStartedByIndex(m_focusIndex);
        return;
    }
    const int level = WZUserData::sharedWZUserData()->getServerLevel();
    // Searching from the end finds the last card whose level the player has reached. With levels
    // 1, 3, 5, 8, 10 and a player at 6 it stops at index 2. Index 0 is not tried, since no move is
    // needed for it.
    for (int i = count - 1; i >= 1; --i) {
        auto* record = view->at<engine::Dictionary>(std::size_t(i));
        if (record && PivUtility::valueForKeyInt("Level", record) <= level) {
            setDPStartedByIndex(i);
            break;
        }
    }
}

// Loads up to four cards around the wanted position and scrolls there. It serves both the first
// filling of the list and the scroller's later requests for items.
void GameSceneLicenses::setLicense() {
    if (!m_Scroller) return;
    const int n = m_Scroller->getItemCount();
    if (n < kCellsLoaded) m_start = 0;
    // Holds the start at least three cards from the end. With 10 cards and m_start 9 it becomes 7;
    // lists of fewer than four cards start at 0.
    if (n >= kCellsLoaded && n - m_start < 3) m_start = n - 3;
    // A focused card takes precedence over m_start. A result of 0 means no particular position is
    // wanted, so loading begins at the page now shown.
    int first = m_focusMode && m_focusIndex >= 0 ? m_focusIndex : m_start;
    if (first < 1) first = m_Scroller->getCurPage();
    for (int i = first; i < first + kCellsLoaded && i < n; ++i) {
        if (auto* cell = cellAt(i)) {
            cell->loadSprite();
            cell->m_isUnloaded = false;
            cell->setVisible(true);
        }
    }
    if (m_focusMode && m_focusIndex > 0)
        m_Scroller->setMoveCurrentIndex(m_focusIndex);
    else if (m_start > 0)
        m_Scroller->setMoveCurrentIndex(m_start);
    // Used up, so a later call from the scroller follows the current page instead of pulling the
    // list back to this position.
    m_start = 0;
}

// Loads the card at the index and up to three after it, then scrolls there. Near the end it also
// loads earlier cards and stops sooner. With 10 cards and index 7, it loads 7 to 9, then 6, and
// moves to 6.
void GameSceneLicenses::setDPStartedByIndex(int index) {
    if (!m_Scroller) return;
    const int n = m_Scroller->getItemCount();
    for (int i = index; i <= index + 3 && i < n; ++i)
        if (auto* cell = cellAt(i)) {
            cell->loadSprite();
            cell->m_isUnloaded = false;
        }
    // For three cards or fewer this is 0 or less, so the branch for the end of the list is skipped
    // and the scroll goes straight to the index.
    const int lastStart = n - 3;
    if (index >= lastStart && lastStart > 0) {
        for (int i = lastStart - 1; i < index && i < n; ++i)
            if (auto* cell = cellAt(std::max(i, 0))) {
                cell->loadSprite();
                cell->m_isUnloaded = false;
            }
        m_Scroller->setMoveCurrentIndex(std::max(lastStart - 1, 0));
    } else {
        m_Scroller->setMoveCurrentIndex(index);
    }
}

// Gives null when there is no scroller or the item is not a licence card, so callers test the
// result before using it.
CPannelLicenseDP* GameSceneLicenses::cellAt(int index) const {
    return m_Scroller ? dynamic_cast<CPannelLicenseDP*>(m_Scroller->getItemIdx(index)) : nullptr;
}

int GameSceneLicenses::cellCount() const {
    return m_Scroller ? m_Scroller->getItemCount() : 0;
}

void GameSceneLicenses::listTouch(bool on) {
    if (m_Scroller) m_Scroller->setEnable(on);
}

// --- the poll ---

void GameSceneLicenses::loopCheckTouched(float) {
    // Polling stops altogether while a reward popup is up or the list is not built yet.
    if (PivUtility::getGamePopupState() == int(PopupState::PopupReward) || !m_ready) return;
    // An action below may close the book, and this reference keeps the object valid until the
    // function returns.
    engine::RefPtr<GameSceneLicenses> self(this);
    for (std::size_t i = 0; i < m_popupButtons.size() && i < m_popupActions.size(); ++i) {
        if (m_popupButtons[i] && m_popupButtons[i]->isSelected()) {
            // The action is copied before it runs, because it may clear m_popupActions and would
            // otherwise destroy the function being executed. Returning straight after also avoids
            // going on through vectors it may have changed.
            auto action = m_popupActions[i];
            action();
            return;
        }
    }
    // The book's own popup buttons were handled above in whatever state is set. The tabs and the
    // selector work only while the book itself holds the popup state, and not in the tutorial or a
    // free book.
    if (PivUtility::getGamePopupState() != int(PopupState::Licenses) || m_tutorial || m_AddLicenseFree) return;
    for (int i = 0; i < int(m_tabs.size()); ++i)
        if (m_tabs[std::size_t(i)]->isSelected()) return selectCategory(i);
    if (m_selector && m_selector->isSelected()) toggleSelector();
}

void GameSceneLicenses::selectCategory(int category) {
    for (auto& tab : m_tabs) tab->setVisible(false);
    m_tabs[std::size_t(category)]->setVisible(true);
    m_views.setCategory(category);
    // Kept on the scene, where initWithScene reads it the next time the book opens.
    if (m_scene) m_scene->setM_licenseCategory(category);
    // Filtering comes first because ResetDPList makes its cards from the filtered view.
    m_views.filterLicense();
    ResetDPList();
    play(PivSoundManager::kClick);
}

void GameSceneLicenses::toggleSelector() {
    m_selectorOpen = !m_selectorOpen;
    // The current view's name stays on the open image's top row, above the three others.
    if (m_selector) m_selector->setVisible(!m_selectorOpen);
    if (m_selectorOpenImage) m_selectorOpenImage->setVisible(m_selectorOpen);
    for (auto& entry : m_selectorEntries) entry->setVisible(m_selectorOpen);
}

// --- touches ---

bool GameSceneLicenses::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (PivUtility::getGamePopupState() != int(PopupState::Licenses)) return false;
    const engine::Point point = touch->getLocation();
    if (!m_tutorial && m_Popup_State == kPopupNone && ui::hits(m_close.get(), point)) {
        ui::press(m_close.get());
        return true;
    }
    if (m_Popup_State == kPopupNone && ui::hits(m_help.get(), point)) {
        ui::press(m_help.get());
        return true;
    }
    for (int i = 0; i < cellCount(); ++i) {
        CPannelLicenseDP* cell = cellAt(i);
        // Cards that are not loaded are passed over in the hit test.
        if (!cell || !cell->isLoaded()) continue;
        cUIButtonAction* button = cell->getM_isBtnLearn();
        if (ui::hits(button, point)) {
            // In the tutorial the card's button responds whatever m_Popup_State says.
            if (m_tutorial) {
                ui::press(button);
                play(kNotice);
                return true;
            }
            if (m_Popup_State != kPopupNone) return false;
            ui::press(button);
            return true;
        }
        // Material icons respond only on cards offering a level up. The bubble stays while the
        // finger is down, and touchEnded hides it.
        if (cell->buttonKind() == kBtnLevelUp) {
            for (int k = 0; k < CPannelLicenseDP::kMaterialSlots; ++k) {
                if (ui::hits(cell->materialIcon(k), point)) {
                    cell->selectMaterial(k);
                    cell->setMtrlBubbleVisibel(true);
                    return true;
                }
            }
        }
    }
    return false;
}

void GameSceneLicenses::touchEnded(engine::Touch* touch, engine::TouchEvent*) {
    if (PivUtility::getGamePopupState() != int(PopupState::Licenses)) return;
    // Closing takes the book off its parent, which may drop the last reference, yet members are
    // still used afterwards.
    engine::RefPtr<GameSceneLicenses> self(this);
    const engine::Point point = touch->getLocation();
    for (auto* button : {m_close.get(), m_help.get()}) ui::release(button);
    if (!m_tutorial && m_Popup_State == kPopupNone && ui::hits(m_close.get(), point)) {
        BackToGamePlay();
        if (m_scene && m_scene->getGameUI()) m_scene->getGameUI()->NoticeBubble();
        // Cleared so that the next opening slides in again.
        bClicked_Tab = false;
        play(PivSoundManager::kClick);
        return;
    }
    if (m_Popup_State == kPopupNone && ui::hits(m_help.get(), point)) {
        // Handing the popup state to the help popup makes the book's touch handlers ignore touches
        // until the state comes back.
        PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
        auto help = engine::make<PopupTrainingQustion>(kHelpTopic);
        if (m_scene) m_scene->addChild(help.get(), ZOrder::Popup, ShopChild::TwoButtonPopup);
        return;
    }
    // While the touch lock is held no card is examined, so a second tap cannot start another learn
    // or level up.
    for (int i = 0; i < cellCount() && !m_touchLock; ++i) {
        CPannelLicenseDP* cell = cellAt(i);
        if (!cell || !cell->isLoaded()) continue;
        cUIButtonAction* button = cell->getM_isBtnLearn();
        ui::release(button);
        if (ui::hits(button, point)) {
            if (m_tutorial) {
                cell->removeSpritesTuto();
                // The tutorial asks for licence 0 whichever card was tapped.
                setAddLicense(0, m_AddLicenseFree);
            } else if (m_Popup_State == kPopupNone) {
                // The lock is taken before the call, because onTouchLearn releases it when the tap
                // led to nothing.
                m_touchLock = true;
                onTouchLearn(cell, i);
            }
            return;
        }
        // Bubbles are hidden wherever the finger was lifted, so one opened by a press does not
        // stay after the finger slides off its icon.
        for (int k = 0; k < CPannelLicenseDP::kMaterialSlots; ++k) {
            cPivSprite* bubble = cell->materialBubble(k);
            if (bubble && bubble->isVisible()) {
                cell->selectMaterial(k);
                cell->setMtrlBubbleVisibel(false);
            }
        }
    }
}

// --- a learn or level-up tap ---

void GameSceneLicenses::onTouchLearn(CPannelLicenseDP* cell, int index) {
    if (!cell) return;
    const int licence = cell->getLicenseNum();
    engine::Dictionary* record = cell->getRecord();
    bool acted = false;
    switch (cell->buttonKind()) {
        case kBtnLearn:
            // Gold equal to the cost is enough: with 500 gold a cost of 500 goes on, while 501
            // opens the charge popup.
            if (PivGameData::sharedData()->getM_gold() < PivUtility::valueForKeyInt("LicenseCost", record)) {
                ShowChargePopup(false);
                acted = true;
            } else {
                engine::log("License LevelUp click");
                m_start = index;
                if (m_scene) m_scene->setM_licenseListIndex(index);
                setAddLicense(licence, m_AddLicenseFree);
                // setAddLicense can refuse because of the mall and put the choice back to -1. The
                // tap then counts as not acted on, and the buttons stay usable.
                acted = m_learnLicense >= 0 || m_Popup_State != kPopupNone;
            }
            play(kNotice);
            break;
        case kBtnLevelUp: {
            const int level = PivUtility::valueForKeyInt("LcLevel", record);
            // A licence not owned, or already at its top level, leaves without a sound or a
            // request.
            if (!isAcquireLicense(licence) || level >= ClicenseData::getLicenseMaxLevel(licence)) break;
            const auto codes = production::recipeMaterials(licence);
            CmyMtrlInven* inventory = GameScene::get_myMtrlInven();
            // Counts how many of the recipe's codes are in the inventory, where a negative result
            // means the code is absent. Amounts are not looked at here.
            int held = 0;
            for (const int code : codes)
                if (inventory && inventory->isExist(code) >= 0) ++held;
            // A recipe without its three codes cannot be levelled up at all.
            if (codes.size() < production::kRecipeMaterials) {
            } else if (held < int(production::kRecipeMaterials)) {
                // With at least one material missing, for example two of three held, the purchase
                // popup opens and no level up is sent.
                GenerateSpritesPopup_MtrlBuy(licence);
                acted = true;
            } else if (inventory && inventory->setLvLicense(licence)) {
                if (cell->hasLineBox()) {
                    cell->removeLineBox();
                    // Focus must end with its frame. Otherwise ResetDPList would read the position
                    // stored in m_start just below as a licence number.
                    m_focusMode = false;
                }
                // Stored here and on the scene so that the list can come back to this card when it
                // is rebuilt.
                m_start = index;
                if (m_scene) m_scene->setM_licenseListIndex(index);
                PivSendData::callMaterialLevelUp(licence);
                acted = true;
            }
            play(kNotice);
            break;
        }
        case kBtnBonus:
            setAddLicense(licence, m_AddLicenseFree);
            acted = true;
            play(kNotice);
            break;
        default: break;
    }
    // A tap that opened nothing and sent nothing leaves the buttons working.
    if (!acted) m_touchLock = false;
}

void GameSceneLicenses::setAddLicense(int licence, bool free) {
    // One choice is pending at a time. Since 0 is a real licence number, -1 is the value for none,
    // and resetAddLicense must restore it before another can be chosen.
    if (m_learnLicense >= 0) return;
    m_learnLicense = licence;
    m_learnFree = free;
    // A free licence is not held to the mall bands. A licence without a record counts as level 0,
    // which no band covers, so it is not refused either.
    if (!free) {
        auto* record = ClicenseData::recordAt(licence);
        const int level = record ? PivUtility::valueForKeyInt("Level", record) : 0;
        const int mall = PivGameData::sharedData()->getM_cityNo();
        for (const auto& need : kMallNeeds) {
            // A level 35 licence skips the first band and meets the second, and is refused there
            // if the mall number is below Milano.
            if (level < need.lowest || level > need.highest || mall >= need.mall) continue;
            PopupManager::sharedManager()->pushPopupOneButton(need.popup, nullptr);
            // The choice made above is undone and the touch lock released, so the player can tap
            // another card once the notice is gone.
            m_learnLicense = -1;
            m_touchLock = false;
            return;
        }
    }
    auto question = engine::make<PopupTwoButton>();
    question->initWithButtonText(POPUP_TWO_LEARN_LICENSE);
    PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
    if (m_scene) m_scene->addChild(question.get(), ZOrder::Popup, ShopChild::TwoButtonPopup);
    // The list stays off while the question is open; answerLicense turns it on again for either
    // answer, except a "no" in the tutorial, which leaves the question open.
    listTouch(false);
    m_Popup_State = kPopupQuestion;
}

// --- what the popups read and write ---

std::string GameSceneLicenses::GetLearnLicenseName() {
    return ClicenseData::nameOnOneLine(m_learnLicense >= 0 ? ClicenseData::recordAt(m_learnLicense) : nullptr);
}

void GameSceneLicenses::resetAddLicense() {
    m_learnLicense = -1;
    // A refused learn also takes its confirmation state away, or no button of the book would act again.
    if (m_Popup_State == kPopupQuestion) m_Popup_State = kPopupNone;
    m_touchLock = false;
}

cUICustomScroll* GameSceneLicenses::getM_Scroller() {
    return m_Scroller.get();
}

void GameSceneLicenses::setM_Popup_State(int state) {
    m_Popup_State = state;
}

int GameSceneLicenses::getLearnLicenseNum() {
    return m_learnLicense;
}

bool GameSceneLicenses::getLearnLicenseFree() {
    return m_learnFree;
}

// Only closing has an effect: it releases the touch lock. Passing true changes nothing.
void GameSceneLicenses::setPopupOpen(bool open) {
    if (!open) m_touchLock = false;
}

// Shares m_touchLock with the card taps, so true blocks the card loop in touchEnded until
// something releases it.
void GameSceneLicenses::setLearnInProgress(bool on) {
    m_touchLock = on;
}

void GameSceneLicenses::RemoveSpritesFromTutorial() {
    for (int i = 0; i < cellCount(); ++i)
        if (auto* cell = cellAt(i)) cell->removeSpritesTuto();
}

// --- closing ---

void GameSceneLicenses::BackToGamePlay() {
    engine::log("GameSceneLicenses::BackToGamePlay start");
    // removeFromParentAndCleanup below may drop the last outside reference, and the object is
    // still compared with the scene's book after that.
    engine::RefPtr<GameSceneLicenses> self(this);
    PivBaseLayer::BackToGamePlay();
    GameScene* scene = m_scene ? m_scene : PivUtility::getGameScene();
    if (!scene) return;
    // Closed from one of its own popups the book no longer holds the popup state, but it hid the shop all the same.
    scene->notDrawCharacterAndMap(true, true);
    if (!m_tutorial && scene->getGameUI()) {
        engine::log("GameSceneLicenses::BackToGamePlay addMainMenuTouchDelegate");
        scene->getGameUI()->addMainMenuTouchDelegate();
    }
    // A free book opened from a reward popup hands the state back to that popup; in the other
    // cases the shop returns to Playing.
    if (m_AddLicenseFree && scene->getGameOldPopupState() == PopupState::PopupReward)
        scene->setGamePopupState(PopupState::PopupReward, true, true);
    else
        scene->setGamePopupState(PopupState::Playing, true, true);
    // The poll is stopped before the book leaves the scene, so it cannot run on a closed book.
    unscheduleAllSelectors();
    engine::log("GameSceneLicenses::BackToGamePlay ~GameSceneLicenses() call");
    // The page is saved while the scroller is still in place.
    if (m_Scroller) scene->setM_licenseListIndex(m_Scroller->getCurPage());
    removeFromParentAndCleanup(true);
    // The scene forgets its book only if it is this one, so a different book it may already hold
    // is left alone.
    if (scene->getM_isGameLicenses() == this) scene->forgetLicenseBook();
}

// --- list operations that no screen uses ---

int GameSceneLicenses::getCurrentLicenseNum(int from) {
    constexpr unsigned kMostCopied = 4;
    m_scratchList->removeAllObjects();
    if (engine::Array* view = currentView()) {
        for (std::size_t i = std::size_t(std::max(from, 0)); i < view->count() && m_scratchList->count() < kMostCopied;
             ++i)
            m_scratchList->addObject(view->objectAt(i));
    }
    m_scratchCount += int(m_scratchList->count());
    return m_scratchCount;
}

// Appends an icon for each record to the caller's array. Records that are null or whose picture
// fails to load are skipped, so positions in the two arrays may differ.
void GameSceneLicenses::getLicenseIconWithArray(engine::Array* records, engine::Array* icons) {
    constexpr float kSmallDisplayScale = 0.7f;
    if (!records || !icons) return;
    for (std::size_t i = 0; i < records->count(); ++i) {
        auto* record = records->at<engine::Dictionary>(i);
        if (!record) continue;
        engine::RefPtr<cPivSprite> icon =
            PivUtility::initPivSprite(record->valueForKey("ImageName") + ".png", "Icon/phone/");
        if (!icon) continue;
        if (!PivUtility::isRetinaDisplay()) icon->setScale(kSmallDisplayScale);
        const bool it = PivUtility::valueForKeyInt("lcType", record) == 1;
        // An "it" licence the player does not own is hidden but still added, so it keeps its place
        // among the icons.
        if (it && !isAcquireLicense(PivUtility::valueForKeyInt("LicenseNum", record))) icon->setVisible(false);
        icons->addObject(icon);
    }
}
