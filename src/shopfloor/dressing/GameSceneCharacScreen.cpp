// The dressing room as a screen: its layout, the category and list tabs, switching between staff members, the
// preview avatar, the popularity gauge, closing, and the character creation of a new player.
#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivPlistManager.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "characters/GCharacter.h"
#include "characters/avatar/CpivCharacter.h"
#include "decoration/popularity/DecoPop.h"
#include "net/PivSendData.h"
#include "shopfloor/dressing/GameSceneCharac.h"
#include "shopfloor/dressing/cCharacDP.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/scripted/PopupCreateNickname.h"

using namespace dressing;

namespace {

// Each folder ends in a slash because path() only joins the two strings. Names given to
// ui::addPicture in this code have no extension, while those for ui::addButton and addTouchPicture
// end in .png.
constexpr const char* kUi = "Image_UI/phone/";
constexpr const char* kCharac = "Image_UI_charac/phone/";
constexpr const char* kPopularity = "Image_UI_Popularity/";
constexpr const char* kPopupFolder = "Image_UI_popup/phone/pop_s/";
constexpr engine::Color3B kPopupText{119, 57, 72};
constexpr int kListWidth = 330, kListHeight = 252;
// Ten cells are five columns of two. With three columns in view, the two columns after them
// already have their pictures when the list moves.
constexpr int kCellsLoadedAtOnce = 10;
// The totals' two buttons carry two lines each; at 9 points both stay on the small buttons' face, above their rim.
constexpr int kTotalButtonFont = 9;
constexpr int kTotalFont = 10;
constexpr int kColumnsInView = 3;
constexpr int kCellsPerColumn = 2;
constexpr float kColumnStep = 106, kFirstColumnX = 13, kTopRowY = 127, kBottomRowY = 9;
constexpr float kBubbleSeconds = 3.0f;
// The popularity bubble hangs under the name plate, over the top of the avatar's box, the one place near the gauge
// that it covers nothing tappable: at (349, 253), with its points at (349, 248), it covered the seventh category tab
// and the name arrow, and left of the plate it reached into the top cell of the list's third column. Its points are
// written on its body, below its tail.
constexpr engine::Point kBubblePlace{404, 211};
constexpr engine::Point kBubbleTextPlace{404, 207};
// The creation questions stack from here: the dim layer at this depth, the popup's back one above
// it, and its texts and buttons two above.
constexpr int kCreatePopupZ = 450;
// Unselected category tabs stay faint over the strip, which carries their captions in full; a faint tab still
// takes its taps.
constexpr std::uint8_t kIdleTabOpacity = 90;

std::string path(const char* folder, const std::string& name) {
    return std::string(folder) + name;
}

// Returns null when no sprite can be made for the image, so callers test the result before using
// it. The picture has no callback; loopCheckTouched finds a tap on it by reading isSelected.
engine::RefPtr<PivSpriteTouch> addTouchPicture(engine::Node& parent, const std::string& image, engine::Point at,
                                               int z = 0) {
    auto sprite = PivSpriteTouch::pivSpriteTouchWithfile(image.c_str());
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    parent.addChild(sprite.get(), z);
    return sprite;
}

// A button that is null or hidden counts as not pressed, so the poll can ask about buttons that
// the current mode never built.
bool polled(PivSpriteTouch* button) {
    return button && button->isVisible() && button->isSelected();
}

}  // namespace

// A known player gets the whole room at once. A new player gets only the gender question here, and
// the room itself is built in chooseGender once there is an answer.
GameSceneCharac::GameSceneCharac() {
    m_scene = PivUtility::getGameScene();
    // The catalogue has to exist first, because the wardrobe on the next line is constructed from
    // it.
    m_clothesTable = std::make_unique<ClothesCatalogue>(cPivPlistManager::GetInstance().getCharacItems());
    m_myItems = std::make_unique<Wardrobe>(*m_clothesTable);
    // Every mode and kind gets an empty array up front. The destructor empties them all without a
    // null test, so no entry may be left null.
    for (auto& lists : m_itemList)
        for (auto& list : lists) list = engine::Array::create();
    if (m_scene && m_scene->getM_isNewPlayer()) {
        // This flag must be set before the room is built: initUI reads it to choose the set of
        // controls, and showAssistant reads it to choose where the sex comes from.
        m_isCreateMode = true;
        m_createStep = kChooseGender;
        showGenderPopup();
    } else {
        // showUI comes before showAssistant because it creates m_mainBack, the preview avatar's
        // proper parent.
        showUI();
        showAssistant(0);
        UpdatePopularPointChar();
    }
    // The poll is started in both modes, since category tabs have to react during character
    // creation too.
    schedule(&GameSceneCharac::loopCheckTouched);
    engine::log("charac init");
}

// The loop over the member lists goes through their addresses, so it empties the members
// themselves and takes no extra references.
GameSceneCharac::~GameSceneCharac() {
    m_isUIReady = false;
    for (auto& lists : m_itemList)
        for (auto& list : lists) list->removeAllObjects();
    for (auto* list : {&m_wornClothList, &m_purchaseList, &m_invenChangeList, &m_removedList, &m_allClothes})
        (*list)->removeAllObjects();
}

// The base layer's init runs when the room enters the scene, so by then the constructor has
// already built the controls.
void GameSceneCharac::onEnter() {
    PivBaseLayer::init();
    TakesTouches::onEnter();
}

void GameSceneCharac::playClick() {
    ui::click();
}

// --- building ---

void GameSceneCharac::showUI() {
    // The inventory is loaded before anything is collected or sorted. The later steps are ordered
    // as well: resetDPList reads the arrays behind getM_itemList and fills the scroll that initUI
    // creates, and it does nothing without that scroll. m_isUIReady is set last, as it lets the
    // poll act on the shop's tabs and buttons.
    PivSendData::loadCharacterInvenData();
    engine::log("showUI");
    GetAllclothes();
    sortItem();
    initUI();
    resetDPList();
    m_isUIReady = true;
}

// The new player's counterpart of showUI, called from chooseGender. The steps and their order are
// the same, but no inventory data is loaded first.
void GameSceneCharac::firstShowUI() {
    GetAllclothes();
    sortItem();
    initUI();
    resetDPList();
    m_isUIReady = true;
}

// Builds the controls under m_mainBack, so their positions are relative to that picture. If it
// can't be made, the rest stays null, which is why the other methods test their members before
// use.
void GameSceneCharac::initUI() {
    const auto window = engine::Director::shared().getWinSize();
    m_mainBack = ui::addPicture(*this, path(kUi, "main_back"), {window.width / 2, window.height / 2});
    if (!m_mainBack) return;
    m_menuBack = ui::addPicture(*m_mainBack, path(kCharac, "menu_back"), {0, 250}, ui::Anchor::BottomLeft);
    m_charBack = ui::addPicture(*m_mainBack, path(kUi, "back_char"), {410, 142});
    for (int i = 0; i < kKindCount; ++i) {
        // The index picks the image and the place, and is also the tab number that the poll passes
        // on. Tab 2, for example, shows menu_2.png at x = 25 + 49 * 2 = 123.
        m_categoryTab[std::size_t(i)] =
            addTouchPicture(*m_mainBack, MakeStr("%smenu_%d.png", kCharac, i), {25.0f + 49.0f * float(i), 265}, 1);
        if (auto& tab = m_categoryTab[std::size_t(i)]) tab->setOpacity(kIdleTabOpacity);
    }
    // Creation mode has no close button, money header, name arrows, gauge or shop tabs. Those
    // members stay null there, so code that both modes reach must allow for it.
    if (!m_isCreateMode) {
        m_btnClose = ui::addButton(*m_mainBack, path(kUi, "btn_x.png"), {462, 302}, [this] { onBtnX(); });
        auto money = ui::MoneyHeader::addTo(*m_mainBack, {285, 294}, ZOrder::Top);
        m_goldBack = money->box();
        m_goldIcon = money->goldIcon();
        m_cashIcon = money->cashIcon();
        m_goldLabel = money->goldLabel();
        m_cashLabel = money->cashLabel();
        m_btnNameLeft = ui::addButton(*m_mainBack, path(kCharac, "arrow_name_left.png"), {365, 237},
                                      [this] { onBtnNameArrLeft(); });
        m_btnNameRight = ui::addButton(*m_mainBack, path(kCharac, "arrow_name_right.png"), {459, 237},
                                       [this] { onBtnNameArrRight(); });
        m_btnGauge =
            ui::addButton(*m_mainBack, path(kCharac, "gage_back.png"), {416, 270}, [this] { onBtnPopularGuage(); });
        m_gaugeBar = ui::addPicture(*m_mainBack, path(kCharac, "gage"), {360, 263}, ui::Anchor::BottomLeft, 1);
        m_btnGaugeIcon = ui::addButton(
            *m_mainBack, path(kPopularity, "decopop_get_icon.png"), {358, 270}, [this] { onBtnPopularGuageIcon(); },
            nullptr, 12, 2);
        m_popularIcon = ui::addPicture(*m_mainBack, path(kPopularity, "decopop_icon"), {392, 77});
        m_bubble = ui::addPicture(*m_mainBack, path(kCharac, "bubble"), kBubblePlace, ui::Anchor::Centre, ZOrder::Top);
        if (m_bubble) m_bubble->setVisible(false);
        initLabelGold();
        initLabelCash();
        initLabelName(m_curCharIndex);
        initshopSprite();
        initTab(kShopList);
    } else {
        m_createTabBack = ui::addPicture(*m_mainBack, path(kUi, "tab_on"), {48, 299});
        m_createTitleLabel =
            ui::addLabel(*m_mainBack, "Bentuk karakter", {48, 299}, 9, ui::kBrown, ui::Anchor::Centre, {}, 1);
        m_btnCreateSave = ui::addButton(
            *m_mainBack, path(kUi, "btn_pink_s.png"), {410, 19}, [this] { onBtnCreateSave(); }, "Simpan", 12);
        initLabelName(0);
    }
    // Besides lighting the tab, this sets m_curKind, which the resetDPList call that follows
    // initUI uses to pick its rows.
    showCategoryTab(m_selectedTab);

    m_scroll = engine::make<cUICustomScroll>(kListWidth, kListHeight);
    m_scroll->initScroll(kColumnsInView, 0, kCellsPerColumn, {0, 0});
    m_scroll->setUseSubScroll(false, false);
    m_scroll->setSubScrollVisible(false);
    // The scroll is given showDPitemList as its loader, so cells get their pictures by page and
    // not when resetDPList creates them.
    m_scroll->loadItemFn(this, [this] { showDPitemList(); });
    if (m_isCreateMode) m_scroll->setDragEnable(false);
    m_mainBack->addChild(m_scroll.get(), 2);

    if (!m_isCreateMode) {
        UpdatePopularPoint();
        // The layer is put one content width to the left, and the slide is given that same width.
        // The two must change together for the room to end in its place. Creation mode has no
        // slide.
        setPositionX(-getContentSize().width);
        PivUtility::MoveUiAnimation(this, tUiMove::FromLeft, {getContentSize().width, 0});
    }
}

// Which list is selected shows only in the choice of image, so a change of list rebuilds the tabs.
// Call removeTab first: the old sprites are children of m_mainBack and would stay on screen if the
// members were simply overwritten.
void GameSceneCharac::initTab(int mode) {
    if (!m_mainBack) return;
    m_tabShop = addTouchPicture(*m_mainBack, path(kUi, mode == kShopList ? "tab_on.png" : "tab_off.png"), {48, 297});
    m_tabMyInven =
        addTouchPicture(*m_mainBack, path(kUi, mode == kWardrobeList ? "tab_on.png" : "tab_off.png"), {141, 297});
    // The captions lie over the tabs and are touch pictures themselves, so the poll accepts a tap
    // on either one.
    m_tabShopLabel = addTouchPicture(*m_mainBack, path(kCharac, "character_tab_01.png"), {48, 297}, 1);
    m_tabMyInvenLabel = addTouchPicture(*m_mainBack, path(kCharac, "character_tab_02.png"), {141, 297}, 1);
}

void GameSceneCharac::removeTab() {
    ui::drop(m_tabShop);
    ui::drop(m_tabMyInven);
    ui::drop(m_tabShopLabel);
    ui::drop(m_tabMyInvenLabel);
}

// Keeps m_selectedTab, the tabs' opacity and m_curKind in step. It does not rebuild the list, so
// callers follow it with resetDPList.
void GameSceneCharac::showCategoryTab(int tab) {
    m_selectedTab = tab;
    for (std::size_t i = 0; i < m_categoryTab.size(); ++i)
        if (m_categoryTab[i]) m_categoryTab[i]->setOpacity(int(i) == tab ? 255 : kIdleTabOpacity);
    m_curKind = kindOfTab(tab);
}

void GameSceneCharac::initLabelGold() {
    // The cast to long long matches %lld whatever integer type the getter returns.
    if (m_goldLabel)
        ui::fitText(*m_goldLabel, MakeStr("%lld", static_cast<long long>(PivGameData::sharedData()->getM_gold())));
}

void GameSceneCharac::initLabelCash() {
    if (m_cashLabel) ui::fitText(*m_cashLabel, MakeStr("%d", int(PivGameData::sharedData()->getM_cash())));
}

void GameSceneCharac::initLabelName(int index) {
    std::string name;
    // Index 0 is the player, whose name comes from the user data. Other indexes are staff members,
    // with the nickname at position 1 of their record. If the record or the nickname is not there,
    // the name is empty.
    if (index == 0) {
        name = WZUserData::sharedWZUserData()->getServerNickName();
    } else if (engine::Array* record = staffRecord(index)) {
        if (auto* nickname = record->at<engine::String>(1)) name = nickname->text();
    }
    engine::log("initLabelName updatePopularPointChar start");
    changeLabelName(name);
}

void GameSceneCharac::changeLabelName(std::string name) {
    const std::string shown = shortName(name);
    // Only the first call adds the band and the label. Later calls change the text alone, so
    // switching members does not pile up bands.
    if (m_nameLabel) {
        m_nameLabel->setString(shown);
        return;
    }
    if (!m_mainBack) return;
    // White on a dark band, as every title.
    ui::addPicture(*m_mainBack, path(kCharac, "name_back"), {412, 239}, ui::Anchor::Centre, ZOrder::Top - 1);
    m_nameLabel = ui::addLabel(*m_mainBack, shown, {412, 239}, 12, ui::kWhite, ui::Anchor::Centre, {}, ZOrder::Top);
}

void GameSceneCharac::initshopSprite() {
    if (!m_mainBack) return;
    // Each total takes the room from its icon to what follows it (the cash icon, the window's rim at the screen's
    // edge), and a larger one is written smaller in it.
    constexpr float kGoldTotalRoom = 38, kCashTotalRoom = 36;
    // A zero height leaves only the width limited. The gold total runs from x = 371 to 409, short
    // of the cash icon centred at 423, and the cash total runs from 438 to 474.
    const ui::TextBox gold{{kGoldTotalRoom, 0}, engine::TextHAlignment::Left};
    const ui::TextBox cash{{kCashTotalRoom, 0}, engine::TextHAlignment::Left};
    m_totalGoldIcon = ui::addPicture(*m_mainBack, path(kUi, "gold"), {356, 49});
    m_totalCashIcon = ui::addPicture(*m_mainBack, path(kUi, "cash"), {423, 49});
    m_totalGoldLabel = ui::addLabel(*m_mainBack, "0", {371, 49}, kTotalFont, ui::kBrown, ui::Anchor::Left, gold);
    m_totalCashLabel = ui::addLabel(*m_mainBack, "0", {438, 49}, kTotalFont, ui::kBrown, ui::Anchor::Left, cash);
    m_btnAllBuy = ui::addButton(
        *m_mainBack, path(kUi, "btn_pink_s.png"), {377, 19}, [this] { onBtnAllBuy(); }, "Beli\nsemua",
        kTotalButtonFont);
    m_btnPrevious = ui::addButton(
        *m_mainBack, path(kUi, "btn_orange_s.png"), {444, 19}, [this] { onBtnPrevious(); }, "Kembali\nke asal",
        kTotalButtonFont);
    // The labels start as "0"; this puts the current sums from m_pending in them.
    showTotals();
}

void GameSceneCharac::showTotals() {
    if (m_totalGoldLabel) ui::fitText(*m_totalGoldLabel, MakeStr("%d", m_pending.totalGold), kTotalFont);
    if (m_totalCashLabel) ui::fitText(*m_totalCashLabel, MakeStr("%d", m_pending.totalCash), kTotalFont);
}

// The totals and their two buttons belong to the shop list only. resetDPList calls this on every
// rebuild, so a change of m_listMode takes effect here without further work by the caller.
void GameSceneCharac::shopImageVisible() {
    const bool shop = m_listMode == kShopList;
    // The list's type is spelled out because the pointers are of different classes, and a bare
    // braced list could not settle on one element type.
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{m_totalGoldIcon.get(), m_totalCashIcon.get(), m_btnAllBuy.get(),
                                              m_btnPrevious.get(), m_totalGoldLabel.get(), m_totalCashLabel.get()})
        if (node) node->setVisible(shop);
}

// --- the list ---

cUICustomScroll* GameSceneCharac::getScroller() {
    return m_scroll.get();
}

void GameSceneCharac::clearCellHighlights() {
    if (!m_scroll) return;
    // Items that are not cCharacDP cells come out of the cast as null and are skipped.
    for (int i = 0; i < m_scroll->getItemCount(); ++i)
        if (auto* cell = dynamic_cast<cCharacDP*>(m_scroll->getItemIdx(i))) cell->removeBuySprite();
}

void GameSceneCharac::resetDPList() {
    if (!m_scroll) return;
    // The rows depend on both m_listMode and m_curKind, so set both before calling this. A missing
    // array counts as an empty one, giving a list with no cells.
    engine::Array* rows = getM_itemList(m_listMode, m_curKind);
    const int count = rows ? int(rows->count()) : 0;
    m_scroll->resizeScroll(count);
    for (int i = 0; i < count; ++i) {
        auto cell = engine::make<cCharacDP>();
        // Cells fill each column from top to bottom, then move right. Index 3 is in column 3 / 2 =
        // 1, so x = 106 + 13 = 119, and its odd index puts it in the bottom row at y = 9.
        const float x = kColumnStep * float(i / kCellsPerColumn) + kFirstColumnX;
        cell->initDPBox(i, {x, i % kCellsPerColumn == 0 ? kTopRowY : kBottomRowY});
        cell->setDBInfo(rows->at<engine::Dictionary>(std::size_t(i)), m_listMode);
        cell->setCommand(this, [this](engine::Object* sender) { onSelectDPBox(dynamic_cast<cCharacDP*>(sender)); });
        cell->setCmdOff(0);
        m_scroll->addItem(cell.get());
    }
    // The previous selection belonged to the list just replaced, so it must not outlive it.
    m_selectedItem = nullptr;
    shopImageVisible();
    // The new cells have only their data so far; this loads the pictures for the page now in view.
    showDPitemList();
}

void GameSceneCharac::showDPitemList() {
    if (!m_scroll) return;
    // A page is one column here, so page 3 starts at cell 6. With 12 items the loop then covers
    // cells 6 to 11, as the item count cuts the block of ten short.
    const int first = m_scroll->getCurPage() * kCellsPerColumn;
    const int last = std::min(m_scroll->getItemCount(), first + kCellsLoadedAtOnce);
    for (int i = first; i < last; ++i)
        if (auto* cell = m_scroll->getItemIdx(i)) {
            cell->loadSprite();
            cell->m_isUnloaded = false;
        }
}

// --- the touch poll and the buttons ---

void GameSceneCharac::loopCheckTouched(float) {
    // The poll acts only while the dressing room holds the popup state. Opening the buy-all or
    // nickname popup changes that state, so tabs behind the popup don't react.
    if (PivUtility::getGamePopupState() != int(PopupState::Charac)) return;
    if (m_scene && m_scene->getM_isNewPlayer()) {
        // The buttons have their own callbacks; the poll only checks whether one is pressed, and
        // if so returns before a category tab can take the same touch.
        if (m_createStep == kChooseGender) {
            if (polled(m_btnCreateMale.get()) || polled(m_btnCreateFemale.get())) return;
        } else if (polled(m_btnCreateYes.get()) || polled(m_btnCreateNo.get()) || polled(m_btnCreateSave.get())) {
            return;
        }
    } else if (m_isUIReady) {
        if (polled(m_btnClose.get())) return;
        // A held finger can be seen by several polls in a row. The handlers return at once when
        // their list is already showing, so the list is rebuilt only once.
        if ((m_tabShop && m_tabShop->isSelected()) || (m_tabShopLabel && m_tabShopLabel->isSelected())) {
            onBtnShop();
            return;
        }
        if ((m_tabMyInven && m_tabMyInven->isSelected()) || (m_tabMyInvenLabel && m_tabMyInvenLabel->isSelected())) {
            onBtnMyInven();
            return;
        }
        for (auto* button : {m_btnNameLeft.get(), m_btnNameRight.get(), m_btnAllBuy.get(), m_btnPrevious.get(),
                             m_btnGauge.get(), m_btnGaugeIcon.get()})
            if (polled(button)) return;
    }
    // Both modes reach this loop. While the gender question is up, the tabs are not built yet and
    // the null test skips them.
    for (std::size_t i = 0; i < m_categoryTab.size(); ++i)
        if (m_categoryTab[i] && m_categoryTab[i]->isSelected()) {
            onBtnCategoryTab(int(i));
            return;
        }
}

void GameSceneCharac::onBtnCategoryTab(int tab) {
    // The poll may report the same tab again while it is held, and this keeps it from rebuilding
    // the list and repeating the click sound.
    if (tab == m_selectedTab) return;
    showCategoryTab(tab);
    resetDPList();
    playClick();
}

void GameSceneCharac::onBtnShop() {
    if (m_listMode == kShopList) return;
    // The mode is set first because resetDPList reads it. The category then returns to the first
    // tab, which sets m_curKind, and sortItem runs before the cells are built from the sorted
    // rows.
    m_listMode = kShopList;
    removeTab();
    initTab(kShopList);
    showCategoryTab(0);
    sortItem();
    resetDPList();
    resetPrice();
    UpdatePopularPointChar();
    playClick();
}

void GameSceneCharac::onBtnMyInven() {
    if (m_listMode == kWardrobeList) return;
    m_listMode = kWardrobeList;
    removeTab();
    initTab(kWardrobeList);
    showCategoryTab(0);
    // Unlike the way back to the shop, this switch also calls ResetCharacterClothInfo, and does so
    // before the lists are sorted and shown.
    ResetCharacterClothInfo();
    sortItem();
    resetDPList();
    resetPrice();
    UpdatePopularPointChar();
    playClick();
}

void GameSceneCharac::onBtnNameArrLeft() {
    switchMember(-1);
}

void GameSceneCharac::onBtnNameArrRight() {
    switchMember(+1);
}

void GameSceneCharac::switchMember(int step) {
    // Highlights and selected sums are cleared while m_curCharIndex still names the member being
    // left.
    clearCellHighlights();
    resetSelectedGoldCash();
    // At least one member is assumed, so the remainder below never divides by zero.
    const int members = std::max(1, staffCount());
    // The index wraps both ways. Adding the count matters because C++ gives a negative remainder
    // for a negative number: with 3 members, 0 - 1 gives -1, then -1 + 3 = 2, the last one. Going
    // right from 2 gives 0.
    m_curCharIndex = ((m_curCharIndex + step) % members + members) % members;
    initLabelName(m_curCharIndex);
    ResetCharacterClothInfo();
    resetPrice();
    sortItem();
    resetDPList();
    UpdatePopularPointChar();
    playClick();
}

void GameSceneCharac::onBtnAllBuy() {
    // Buying everything applies to the shop list only, whose totals the popup shows.
    if (m_listMode != kShopList) return;
    // As a cell's buy button: not while a batch is unanswered, whose purchases the next batch would repeat.
    if (m_scene && m_scene->getNetworkLock()) return;
    // Taking the popup state away from the room stops loopCheckTouched while the question is open.
    // The scroll handles its own touches, so it is switched off separately below.
    PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
    m_chargePop = engine::make<PopupTwoButton>();
    m_chargePop->initWithButtonText(POPUP_TWO_BUY_ALL_CLOTHES);
    m_chargePop->initItemAllBuyWithPrice(MakeCCString("%d", m_pending.totalGold).get(),
                                         MakeCCString("%d", m_pending.totalCash).get(),
                                         MakeCCString("%d", m_pending.totalPopularity).get());
    if (m_scene) m_scene->addChild(m_chargePop.get(), ZOrder::Popup, ShopChild::TwoButtonPopup);
    if (m_scroll) m_scroll->setEnable(false);
    playClick();
}

void GameSceneCharac::onBtnX() {
    if (PivUtility::getGamePopupState() != int(PopupState::Charac)) return;
    // Leaving the parent may release the last other reference to the room. This one keeps the
    // object alive, as members are still used after the removal.
    engine::RefPtr<GameSceneCharac> self(this);
    GameScene* scene = m_scene;
    if (getParent()) removeFromParentAndCleanup(true);
    if (GameSceneUI* hud = scene ? scene->getGameUI() : nullptr) {
        hud->LabelTTFWithGold();
        hud->LabelTTFWithCash();
        if (!scene->getM_isNewPlayer()) hud->addMainMenuTouchDelegate();
    }
    // The shop's popularity is brought up to date only when clothes were changed, so the flag may
    // be cleared only after this test.
    if (m_isClothesChanged && scene) scene->UpdatePopularPoint();
    playClick();
    m_isClothesChanged = false;
    if (GameSceneUI* hud = scene ? scene->getGameUI() : nullptr) hud->NoticeBubble();
    BackToGamePlay();
    // The state changes to Playing last, once the room is gone and the HUD has its labels and menu
    // back.
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
}

void GameSceneCharac::BackToGamePlay() {
    PivBaseLayer::BackToGamePlay();
}

// --- the preview avatar ---

void GameSceneCharac::showAssistant(int index) {
    m_curCharIndex = index;
    initLabelName(index);
    GCharacter* character = liveCharacter(index);
    CpivCharacter* real = character ? character->getM_pivCharacter() : nullptr;
    // Six slots, zeroed first, so kMainSlots may not have more than six entries. Without a live
    // character every slot is passed on as 0.
    int set[6] = {};
    for (std::size_t i = 0; i < kMainSlots.size(); ++i) set[i] = real ? real->getClothAt(kMainSlots[i]) : 0;
    // The former avatar is dropped before the new one is made, so repeated calls leave just one
    // preview.
    ui::drop(m_previewAvatar);
    m_previewAvatar = engine::make<CpivCharacter>();
    // During creation the sex is the one picked in the popup, where 1 is the male button and 0 the
    // female. Otherwise it is the live character's, or 0 when there is none.
    const int sex = m_isCreateMode ? m_createSex : (character ? int(character->getM_sex()) : 0);
    m_previewAvatar->readyToRender(sex, set, 0);
    m_previewAvatar->setPosition(358, 88);
    if (PivUtility::isRetinaDisplay()) m_previewAvatar->setScale(2);
    // Normally the avatar hangs on the back picture; if that could not be made, it goes on the
    // layer itself.
    if (m_mainBack)
        m_mainBack->addChild(m_previewAvatar.get(), 3);
    else
        addChild(m_previewAvatar.get(), 3);
    if (!m_isCreateMode) UpdatePopularPointChar();
    engine::log("showAssistant");
}

// --- popularity gauge ---

void GameSceneCharac::onBtnPopularGuage() {
    if (m_isPopularVisible)
        HidePopularVisible();
    else
        ShowPopularVisible();
}

void GameSceneCharac::onBtnPopularGuageIcon() {
    onBtnPopularGuage();
}

void GameSceneCharac::ShowPopularVisible() {
    if (m_bubble) m_bubble->setVisible(true);
    LabelTTFWithBubble();
    m_isPopularVisible = true;
    // Any hide still waiting is cancelled first, so each showing gets its full three seconds.
    unschedule(&GameSceneCharac::HidePopularVisible);
    scheduleOnce(&GameSceneCharac::HidePopularVisible, kBubbleSeconds);
}

// Serves both the gauge button and the timer. The timer explains the float parameter, whose value
// is not used.
void GameSceneCharac::HidePopularVisible(float) {
    if (PivUtility::IsGamePlaying()) {
        if (m_bubble) m_bubble->setVisible(false);
        if (m_bubbleLabel) m_bubbleLabel->setVisible(false);
        m_isPopularVisible = false;
    }
    unschedule(&GameSceneCharac::HidePopularVisible);
}

void GameSceneCharac::LabelTTFWithBubble() {
    ui::drop(m_bubbleLabel);
    DecoPop* pop = m_scene ? m_scene->getM_decoPop() : nullptr;
    const int point = pop ? pop->getCurrentPopPoint() : 0;
    // A maximum of at least 1 keeps the division below from dividing by zero, also when there is
    // no DecoPop.
    const int maximum = pop ? std::max(1, pop->getPopPointMax()) : 1;
    if (m_gaugeBar && m_btnGauge && m_gaugeBar->getTexture()) {
        const auto size = m_btnGauge->getContentSize();
        // The bar is cropped from the right to the share reached: 30 of 120 points on a gauge 100
        // wide gives 0.25 and a strip 25 wide. Points above the maximum fill the bar and no more,
        // while the label still shows the real figures.
        const float fraction = std::min(1.0f, float(point) / float(maximum));
        m_gaugeBar->setTextureRect({0, 0, float(int(fraction * size.width)), size.height});
    }
    if (!m_mainBack) return;
    m_bubbleLabel = ui::addLabel(*m_mainBack, MakeStr("%d / %d", point, maximum), kBubbleTextPlace, 10, ui::kBrown,
                                 ui::Anchor::Centre, {}, 417);
}

// --- character creation ---

void GameSceneCharac::showGenderPopup() {
    // This popup is placed on the layer itself, since m_mainBack does not exist until a gender has
    // been chosen.
    const auto window = engine::Director::shared().getWinSize();
    m_createDimLayer = engine::LayerColor::create({0, 0, 0, 120}, window.width, window.height);
    addChild(m_createDimLayer.get(), kCreatePopupZ);
    m_createPopupBack = ui::addPicture(*this, path(kPopupFolder, "popup_main"), {window.width / 2, window.height / 2},
                                       ui::Anchor::Centre, kCreatePopupZ + 1);
    m_createPopupTitle = ui::addLabel(*this, "Pilih jenis kelamin", {240, 236}, 12, ui::kWhite, ui::Anchor::Centre, {},
                                      kCreatePopupZ + 2);
    m_createPopupText = ui::addLabel(*this, "Silakan pilih jenis kelamin karakter", {240, 205}, 13, kPopupText,
                                     ui::Anchor::Centre, {}, kCreatePopupZ + 2);
    m_btnCreateMale = ui::addButton(
        *this, path(kPopupFolder, "man.png"), {185, 145}, [this] { onBtnCreateMale(); }, nullptr, 12,
        kCreatePopupZ + 2);
    m_btnCreateFemale = ui::addButton(
        *this, path(kPopupFolder, "woman.png"), {295, 145}, [this] { onBtnCreateFemale(); }, nullptr, 12,
        kCreatePopupZ + 2);
    m_createMaleLabel =
        ui::addLabel(*this, "Lelaki", {185, 95}, 13, kPopupText, ui::Anchor::Centre, {}, kCreatePopupZ + 2);
    m_createFemaleLabel =
        ui::addLabel(*this, "Perempuan", {295, 95}, 13, kPopupText, ui::Anchor::Centre, {}, kCreatePopupZ + 2);
}

void GameSceneCharac::onBtnCreateMale() {
    chooseGender(1);
}

void GameSceneCharac::onBtnCreateFemale() {
    chooseGender(0);
}

void GameSceneCharac::chooseGender(int sex) {
    // Only the first choice counts. Once the step has moved on, another tap must not build the
    // room a second time.
    if (m_createStep != kChooseGender) return;
    m_createSex = sex;
    // The popup is cleared before the step changes, because RemovespritesFromCreatePopup uses
    // m_createStep to decide which question's parts to drop.
    RemovespritesFromCreatePopup();
    m_createStep = kDressing;
    // The scene gets the chosen sex before showAssistant reads the clothes of live character 0.
    if (m_scene) m_scene->allUserCreate(true, unsigned(sex));
    firstShowUI();
    // This must follow firstShowUI, which creates the back picture that the avatar and the name
    // label are placed on.
    showAssistant(0);
    openNickName();
    playClick();
}

void GameSceneCharac::openNickName() {
    if (!m_scene || !m_scene->getM_isNewPlayer()) return;
    // With the popup state taken, the room's poll pauses until the state is Charac again.
    PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
    auto popup = engine::make<PopupCreateNickname>();
    // The name kept shows on the dressing room open then.
    popup->setOnNamed([](engine::Node* shopLayer, const std::string& name) {
        // The callback captures nothing and looks the room up by its tag when the name arrives, so
        // it holds no pointer to a room that may have closed. It works only if the room was added
        // to the shop layer with the PopupState::Charac tag.
        if (auto* room =
                shopLayer ? dynamic_cast<GameSceneCharac*>(shopLayer->getChildByTag(int(PopupState::Charac))) : nullptr)
            room->changeLabelName(name);
    });
    m_scene->addChild(popup.get(), ZOrder::Question, PopupCreateNickname::kTag);
}

void GameSceneCharac::onBtnCreateSave() {
    if (m_createPopupBack) return;  // the question is up already
    // This question reuses the gender popup's back, title and text members, which chooseGender has
    // already dropped.
    m_createPopupBack =
        ui::addPicture(*this, path(kPopupFolder, "popup_main"), {120, 80}, ui::Anchor::BottomLeft, kCreatePopupZ + 1);
    m_createPopupTitle =
        ui::addLabel(*this, "Info", {255, 246}, 12, ui::kWhite, ui::Anchor::Centre, {}, kCreatePopupZ + 2);
    m_createPopupText = ui::addLabel(*this, "Sudah selesai membuat karakter?", {255, 190}, 13, kPopupText,
                                     ui::Anchor::Centre, {}, kCreatePopupZ + 2);
    m_btnCreateYes = ui::addButton(
        *this, path(kUi, "btn_pink.png"), {200, 115}, [this] { onBtnCreateYes(); }, "Ya", 13, kCreatePopupZ + 2);
    m_btnCreateNo = ui::addButton(
        *this, path(kUi, "btn_orange.png"), {310, 115}, [this] { onBtnCreateNo(); }, "Tidak", 13, kCreatePopupZ + 2);
    playClick();
}

void GameSceneCharac::onBtnCreateNo() {
    // The step stays at kDressing, so the player goes on dressing and can press save again.
    RemovespritesFromCreatePopup();
    playClick();
}

void GameSceneCharac::onBtnCreateYes() {
    // The room removes itself below, so this reference keeps it alive until the method returns.
    engine::RefPtr<GameSceneCharac> self(this);
    m_isCreateMode = false;
    // The real character's clothes are changed before the calls that report the new character.
    ChangeClothesOfRealCharacter();
    PivSendData::callNewCharacMake();
    PivSendData::callDefaultTileInfo();
    if (GameSceneUI* hud = m_scene ? m_scene->getGameUI() : nullptr) hud->showLoadingUI(0);
    RemovespritesFromCreatePopup();
    playClick();
    PivSendData::callUpdateTutorialSetp(1);
    // The room hid the shop while it covered the screen, and the question over it holds the popup state now.
    if (m_scene) m_scene->notDrawCharacterAndMap(true, true);
    // The removal comes after the last use of the scene and the popup parts, and the state returns
    // to Playing only when the room is off the screen.
    if (getParent()) removeFromParentAndCleanup(true);
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
}

void GameSceneCharac::RemovespritesFromCreatePopup() {
    // The step tells which question is open: the gender choice with its dim layer, or the yes/no
    // question.
    if (m_createStep == kChooseGender) {
        ui::drop(m_btnCreateMale);
        ui::drop(m_btnCreateFemale);
        ui::drop(m_createMaleLabel);
        ui::drop(m_createFemaleLabel);
        ui::drop(m_createDimLayer);
    } else {
        ui::drop(m_btnCreateYes);
        ui::drop(m_btnCreateNo);
    }
    ui::drop(m_createPopupTitle);
    ui::drop(m_createPopupText);
    // onBtnCreateSave takes a set m_createPopupBack to mean that a question is open, so it has to
    // be dropped with the rest before the question can be asked again.
    ui::drop(m_createPopupBack);
}

// Drops the money, name, totals and gauge controls along with the close button. The back picture,
// the tabs, the scroll and the preview avatar are not touched. There is one loop per member type,
// as a braced list needs a single pointer type.
void GameSceneCharac::removeUI() {
    for (auto* sprite : {&m_goldIcon, &m_cashIcon, &m_goldBack, &m_totalGoldIcon, &m_totalCashIcon, &m_gaugeBar,
                         &m_bubble, &m_popularIcon})
        ui::drop(*sprite);
    for (auto* label : {&m_goldLabel, &m_cashLabel, &m_nameLabel, &m_totalGoldLabel, &m_totalCashLabel, &m_popularLabel,
                        &m_bubbleLabel})
        ui::drop(*label);
    for (auto* button :
         {&m_btnNameLeft, &m_btnNameRight, &m_btnAllBuy, &m_btnPrevious, &m_btnGauge, &m_btnGaugeIcon, &m_btnClose})
        ui::drop(*button);
}
