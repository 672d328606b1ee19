// The decoration list panel: set-up, the three scroll lists and their fills, the tabs, category buttons, talk
// bubble, money and popularity labels, the theme banner, and closing.
#include "decoration/list/GameSceneDecoList.h"

#include "app/PivGameData.h"
#include "app/PivIcon.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "decoration/actions/GameSceneDecoProcess.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/catalogue/ThemeItemManager.h"
#include "decoration/list/ShopDeocExtend.h"
#include "decoration/list/ShopItem.h"
#include "decoration/list/ThemeItem.h"
#include "decoration/mode/GameSceneDeco.h"
#include "decoration/popularity/DecoPop.h"
#include "map/CIsometricMap.h"
#include "net/PivSendData.h"
#include "quests/CPannelTutorial.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/cPivSprite.h"
#include "ui/buttons/cUIButton.h"
#include "ui/lists/cUICustomScroll.h"

namespace {

enum Folder { DecoFolder = 0, UIFolder = 3, PopularityFolder = 14 };

// An unknown kind gives an empty folder, so the name is then used as the path by itself.
const char* folderOf(int kind) {
    switch (kind) {
        case DecoFolder: return "Image_UI_ShopDeco/phone/";
        case UIFolder: return "Image_UI/phone/";
        case PopularityFolder: return "Image_UI_Popularity/";
        default: return "";
    }
}

constexpr const char* kFont = "meiryob_0.ttf";
constexpr engine::Color3B kBrown{84, 44, 44};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr int kListWidth = 480, kListHeight = 352;
constexpr int kStartColumns = 30;
constexpr int kItemPitch = 135;
// The shop's and the extensions' cells start this far inside the list, clear of the screen's frame.
constexpr float kCellsFrom = 4;
constexpr int kThemePitchX = 238, kThemePitchY = 59, kThemesPerColumn = 4;
constexpr int kExtendPitch = 158;
constexpr int kExtendCellsShown = 3;  // of 158 points in the panel's 480
constexpr float kGaugeWidth = 82;
constexpr int kTutorialStepOfList = 12;
constexpr int kTutorialMarkZ = 432;
// Table rows before this one get no cell, so cell i shows row i + 2.
constexpr int kFirstExtensionRow = 2;
constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideBack = 15;
constexpr float kThemeBackMargin = 10;  // points of the back-to-themes button left free around its caption

// The category buttons of a tab: tab 0 the production furniture, 1 the decorations, 4 the heart shop, and the
// others all nine.
constexpr int kTab0Buttons[] = {5, 6, 7, 8};
constexpr int kTab1Buttons[] = {0, 1, 2, 3, 4};
constexpr int kTab4Buttons[] = {1, 2};

// The argument is a slot in the row, which may differ from the button's own number once a tab has
// moved its buttons. Slot 4 is at x 206.
engine::Point categoryPosition(int button) {
    return {6.0f + 50.0f * float(button), 224};
}

engine::Point iconPosition(int button) {
    return {15.0f + 50.0f * float(button), 226};
}

}  // namespace

GameSceneDecoList::GameSceneDecoList() = default;

// createThemeBanner registers this object for downloads, so the registration ends here. m_spBack
// is a child of the scene and not of this node, so it has to be taken off the scene separately.
GameSceneDecoList::~GameSceneDecoList() {
    PivUtility::removeDownloadCallBack(this);
    if (m_spBack && m_spBack->getParent()) m_spBack->removeFromParentAndCleanup(true);
}

std::vector<int> GameSceneDecoList::buttonsOfTab(int tab) {
    switch (tab) {
        case DecoList::Shop: return {std::begin(kTab0Buttons), std::end(kTab0Buttons)};
        case DecoList::ShopCopy: return {std::begin(kTab1Buttons), std::end(kTab1Buttons)};
        case DecoList::Hearts: return {std::begin(kTab4Buttons), std::end(kTab4Buttons)};
        default: return {0, 1, 2, 3, 4, 5, 6, 7, 8};
    }
}

engine::Sprite* GameSceneDecoList::categoryOff(int button) const {
    return button >= 0 && button < kCategoryCount ? m_spCategoryOff[button].get() : nullptr;
}

engine::Sprite* GameSceneDecoList::categoryOn(int button) const {
    return button >= 0 && button < kCategoryCount ? m_spCategoryOn[button].get() : nullptr;
}

// A missing picture gives an empty sprite, so callers can use the result untested. The raw pointer
// outlives the local reference because m_spBack holds the sprite as a child; m_spBack must
// therefore exist before the first call.
engine::Sprite* GameSceneDecoList::addSprite(const char* name, int folder, engine::Point at, int z) {
    engine::RefPtr<engine::Sprite> sprite = PivUtility::initSprite(name, folderOf(folder));
    if (!sprite) sprite = engine::Sprite::create();
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(at);
    if (m_spBack) m_spBack->addChild(sprite.get(), z);
    return sprite.get();
}

// The order matters. initVariable fills m_categoryKind, which initMenuIcons already reads through
// setCategoryIconVisibility, and initMenuIcons makes m_spBack, to which the tabs, the scroll and
// the extension box are attached.
void GameSceneDecoList::initWithScene(GameScene* scene) {
    m_pGameScene = scene;
    m_winSize = engine::Director::shared().getWinSize();
    initVariable();
    initMenuIcons();
    initMenuIconsTab();
    initScroll();
    m_isThemeOpened = false;
    m_themeNum = -1;
    m_isLoading = false;
    m_isThemeListNext = false;
    m_isMyItemRequested = false;
    m_isCellSound = false;
    m_prevTab = 0;
    m_pSoundManager = PivSoundManager::sharedData();
    m_pSlotExtend = engine::make<ShopDeocExtend>();
    m_pSlotExtend->initBox(m_spBack.get());
}

// Must run before the labels are made. Clearing m_lblDecoPop later would make initLabelTTF create
// a second popularity label on top of the first.
void GameSceneDecoList::initVariable() {
    m_categoryKind = kCategoryKinds;
    m_page = 0;
    m_lblGold = m_lblCash = m_lblThemeBack = m_lblDecoPop = nullptr;
}

void GameSceneDecoList::initMenuIcons() {
    m_spBack = PivUtility::initSprite("main_back", folderOf(UIFolder));
    if (!m_spBack) m_spBack = engine::Sprite::create();
    m_spBack->setAnchorPoint({0, 0});
    m_spBack->setPosition({0, 0});
    if (m_pGameScene) m_pGameScene->addChild(m_spBack.get(), ZOrder::PanelBack);
    m_spTitle = addSprite("furniture_title", DecoFolder, {8, 291});
    m_btnHelp = cUIButtonAction::createButton("Image_UI/phone/question_mark.png", nullptr, 10, kWhite);
    if (m_btnHelp) {
        const engine::Size size = m_btnHelp->getContentSize();
        m_btnHelp->setPosition({85 + size.width / 2, 287 + size.height / 2});
        m_spBack->addChild(m_btnHelp.get());
    }
    m_btnClose = cUIButtonAction::createButton("Image_UI/phone/btn_x.png", nullptr, 10, kWhite);
    if (m_btnClose) {
        m_btnClose->setAnchorPoint({0.5f, 0.5f});
        m_btnClose->setPosition({462, 302});
        m_spBack->addChild(m_btnClose.get());
    }
    // The money box at the coin's place, both counts on the icons' line.
    auto money = ui::MoneyHeader::addTo(*m_spBack, {300, 306});
    m_spGoldBg = money->box();
    m_spGold = money->goldIcon();
    m_spCash = money->cashIcon();
    m_lblGold = money->goldLabel();
    m_lblCash = money->cashLabel();
    m_spGaugeBg = addSprite("decopop_gauge_bg", PopularityFolder, {198, 291});
    // The z of 1 keeps the icon above the gauge, which is added after it and would otherwise cover
    // it.
    m_spDecoPopIcon = addSprite("decopop_icon", PopularityFolder, {195, 294}, 1);
    m_spGauge = addSprite("decopop_gauge_s", PopularityFolder, {201, 295});
    m_spCategoryBar = addSprite("main_category", UIFolder, {0, 0});
    m_spLine = addSprite("main_line", UIFolder, {0, 251});
    m_spTalkBg = addSprite("furniture_notice_bg", DecoFolder, {5, 197});
    m_lblTalk = engine::LabelTTF::create("", kFont, 11);
    m_lblTalk->setAnchorPoint({0.5f, 0});
    m_lblTalk->setPosition({240, 198});
    m_lblTalk->setColor(kWhite);
    m_spBack->addChild(m_lblTalk.get());
    // These two come last because they write into what was made above: the first sets the talk
    // text, the second fills the money labels and the gauge.
    initMenuIconsCategory();
    initLabelTTF();
}

void GameSceneDecoList::initMenuIconsCategory() {
    for (int k = 0; k < kCategoryCount; ++k) {
        m_spCategoryOn[k] = addSprite("btn_menu_on", DecoFolder, categoryPosition(k));
        m_spCategoryOff[k] = addSprite("btn_menu_off", DecoFolder, categoryPosition(k));
        m_spCategoryIcon[k] = addSprite(MakeStr("btn_menu_%d", k), DecoFolder, iconPosition(k));
        // All three start hidden, since setCategoryIconVisibility shows the current tab's buttons
        // but does not hide those of other tabs.
        m_spCategoryOn[k]->setVisible(false);
        m_spCategoryOff[k]->setVisible(false);
        m_spCategoryIcon[k]->setVisible(false);
    }
    // The production buttons stand where the first four are.
    for (int k : kTab0Buttons) {
        // Button 5 takes slot 0 and button 8 takes slot 3, so their buttons stand at x 6 and 156.
        m_spCategoryOn[k]->setPosition(categoryPosition(k - 5));
        m_spCategoryOff[k]->setPosition(categoryPosition(k - 5));
        m_spCategoryIcon[k]->setPosition(iconPosition(k - 5));
    }
    setCategoryIconVisibility();
    showTalkVisible();
}

void GameSceneDecoList::initMenuIconsTab() {
    for (int i = 0; i < kTabCount; ++i) {
        // Tabs stand 75 points apart from x 7, so tab 1 is at 82; the inventory tab has a fixed
        // place away from that row.
        const float x = i == DecoList::Inventory ? 397 : 7.0f + 75.0f * float(i);
        m_spTabSelected[i] = addSprite("furniture_tab_main_btn", DecoFolder, {x, 253}, 1);
        m_spTabTitle[i] = addSprite(MakeStr("furniture_tab_main_0%d", i), DecoFolder, {x + 12, 259}, 1);
        m_spTabSelected[i]->setVisible(i == 0);
    }
}

// Replaces m_pScroll without detaching an earlier list, which would stay a child of m_spBack.
// RemoveScroll has to come first when a list is already there.
void GameSceneDecoList::newScroll(int viewColumns, int itemsPerColumn) {
    m_pScroll = engine::make<cUICustomScroll>(kListWidth, kListHeight);
    // The starting size is 30 columns: 30 items for a list with one item per column, 120 for the
    // themes with four. The fill methods then resize it to the real count.
    m_pScroll->initScroll(viewColumns, kStartColumns * itemsPerColumn, itemsPerColumn, {0, 0});
    m_pScroll->setUseSubScroll(true, false);
    m_pScroll->setSubScrollVisible(false);
    if (m_spBack) m_spBack->addChild(m_pScroll.get());
}

void GameSceneDecoList::initScroll() {
    newScroll(3, 1);
    // The scroll keeps this callback and the panel keeps the scroll. A weak pointer avoids a cycle
    // that would hold both alive, and makes a late call do nothing once the panel is gone.
    engine::WeakPtr<GameSceneDecoList> weak(this);
    m_pScroll->loadItemFn(this, [weak] {
        if (auto self = weak.lock()) self->LoadLicenseSprite();
    });
    // In the tutorial the list stays at its start, where the first cell carries the mark set by
    // showDPitems.
    if (m_pGameScene && m_pGameScene->getM_isTutorialMode()) m_pScroll->setDragEnable(false);
}

void GameSceneDecoList::initScrollTheme() {
    // One view column here holds four banners, so the scroll counts columns while the fill counts
    // themes.
    newScroll(1, kThemesPerColumn);
    engine::WeakPtr<GameSceneDecoList> weak(this);
    m_pScroll->loadItemFn(this, [weak] {
        if (auto self = weak.lock()) self->showThemeDPList();
    });
}

// --- list building ---

void GameSceneDecoList::LoadDPList() {
    engine::log(">> GameSceneDecoList::LoadDPList() start");
    // ResourceUpdate does nothing without this flag, so it has to be set first. The fill runs
    // within this call, and the list is ready when it returns.
    m_isLoading = true;
    ResourceUpdate();
    engine::log(">> GameSceneDecoList::LoadDPList() end");
}

// Picks the fill: m_isThemeListNext leads to the theme banners once, as ResetThemeDPList clears
// it, and otherwise the item cells are built.
void GameSceneDecoList::ResourceUpdate() {
    engine::log(">> GameSceneDecoList::ResourceUpdate() start");
    if (m_isLoading) {
        if (m_isThemeListNext)
            ResetThemeDPList();
        else
            ResetDPList();
        // Cleared here as well as in HideWaitingTime, because ResetDPList can return early (no
        // scroll, no catalogue, extension tab) without reaching that call.
        m_isLoading = false;
    }
    engine::log(">> GameSceneDecoList::ResourceUpdate() end");
}

void GameSceneDecoList::HideWaitingTime() {
    m_isLoading = false;
}

// Rebuilds the item list from the catalogue's current tab: sorts, settles the category, makes one
// cell per item, loads the pictures near the window and then scrolls to the player's level.
// Category and sorting have to be settled before the rows are fetched.
void GameSceneDecoList::ResetDPList() {
    engine::log(">> GameSceneDecoList::ResetDPList() start");
    CPannelDP* catalogue = m_pGameScene ? m_pGameScene->getM_pannelDP() : nullptr;
    if (!m_pScroll || !catalogue) return;
    const int tab = catalogue->m_curTab;
    catalogue->m_sortType = tab == DecoList::Hearts ? DecoSort::Hearts : DecoSort::All;
    catalogue->sortShopItem();
    if (tab == DecoList::Inventory) catalogue->sortMyItem();
    // A change of tab picks the new tab's starting category, unless the last tab was the
    // inventory. showShopCategory sets m_prevTab to the new tab beforehand, so that its chosen
    // category survives this step.
    if (tab != m_prevTab && m_prevTab != DecoList::Inventory) {
        if (tab == DecoList::Shop) catalogue->m_curCategory = 0;
        if (tab == DecoList::ShopCopy) catalogue->m_curCategory = 1;
        if (tab == DecoList::Hearts) catalogue->m_curCategory = 2;
    }
    // The extension tab gets its cells from ResetExtendDPList, so none are built here.
    if (tab == DecoList::Extension) return;
    engine::Array* current = catalogue->currentCategory();
    // The number of cells comes from currentCategory() and their data from
    // getCurrentFurnitureList(0). The same i is used for both, so the two lists must stay in step.
    const int n = current ? int(current->count()) : 0;
    engine::RefPtr<engine::Array> rows = catalogue->getCurrentFurnitureList(0);
    m_pScroll->resizeScroll(n);
    m_pScroll->setRowsMargin(kCellsFrom);
    for (int i = 0; i < n; ++i) {
        auto cell = engine::make<ShopItem>();
        // Cells stand 135 points apart from x 4, so cell 2 is at 274.
        cell->initShopItem({kCellsFrom + float(kItemPitch * i), 3}, i);
        cell->setStringWithInfo(rows ? rows->at<engine::Dictionary>(std::size_t(i)) : nullptr, tab);
        m_pScroll->addItem(cell.get());
    }
    showDPitems();
    // The scene needs no test here: without one the catalogue would be null and the method would
    // have returned above.
    const bool tutorial = m_pGameScene->getM_isTutorialMode();
    if (!tutorial && rows) {
        const unsigned level = unsigned(WZUserData::sharedWZUserData()->getServerLevel());
        // Searches from the end for the last row whose "SortNum" the player's level reaches. With
        // 1, 3, 5, 9 and level 6, row 3 fails and row 2 is taken. Row 0 is not tested, because the
        // list already stands at its start when nothing later matches.
        for (int j = n - 1; j >= 1; --j) {
            if (PivUtility::valueForKeyUInt("SortNum", rows->at<engine::Dictionary>(std::size_t(j))) <= level) {
                setDPStartedByIndex(j);
                break;
            }
        }
    }
    HideWaitingTime();
    engine::log(">> GameSceneDecoList::ResetDPList() end");
}

void GameSceneDecoList::LoadLicenseSprite() {
    showDPitems();
}

// Loads pictures for the cells around the current page instead of the whole list. It runs after
// each fill of the item list and again whenever the scroll calls back through LoadLicenseSprite.
void GameSceneDecoList::showDPitems() {
    engine::log(">> GameSceneDecoList::showDPitems() start");
    if (!m_pScroll) return;
    const int start = m_pScroll->getCurPage();
    const int count = m_pScroll->getItemCount();
    // Up to three cells are loaded together; a longer list loads six from the current page on. The
    // loop also stops at the end of the list: with 8 cells and page 5, cells 5, 6 and 7 are
    // loaded.
    const int window = count > 3 ? 6 : count;
    for (int i = 0; i < window && start + i < count; ++i)
        if (cUIScrollitem* cell = m_pScroll->getItemIdx(start + i)) cell->loadSprite();
    CPannelTutorial* tutorial = m_pGameScene ? m_pGameScene->getM_isPannelTutorial() : nullptr;
    if (m_pGameScene && m_pGameScene->getM_isTutorialMode() && tutorial &&
        tutorial->getM_isTutorialStep() == kTutorialStepOfList) {
        // The result is null for an empty list or another kind of cell, and then no mark is made.
        auto* first = dynamic_cast<ShopItem*>(m_pScroll->getItemIdx(0));
        engine::Sprite* background = first ? first->getM_spBackground() : nullptr;
        // One mark on the first cell, however often the list reloads or scrolls.
        if (background && !background->getChildByTag(kTutorialMarkZ)) {
            engine::RefPtr<engine::Sprite> box = PivUtility::spriteWithFile("Image_UI/phone/Tutorial/box6.png");
            engine::RefPtr<engine::Sprite> arrow = PivUtility::spriteWithFile("Image_UI/phone/Tutorial/arrow_down.png");
            if (box && arrow) {
                box->setAnchorPoint({0, 0});
                arrow->setAnchorPoint({0, 0});
                const engine::Size size = box->getContentSize();
                arrow->setPosition({size.width / 2 - 25, size.height / 2 + 60});
                // The box carries the tag that the test above looks for; the arrow needs none,
                // since the two are added together or not at all.
                background->addChild(box.get(), kTutorialMarkZ, kTutorialMarkZ);
                background->addChild(arrow.get(), kTutorialMarkZ);
                // A jump with no distance ends where it began, so the arrow bounces 15 points on
                // the spot, twice a second, without drifting.
                arrow->runAction(engine::RepeatForever::create(engine::JumpBy::create(0.5f, {0, 0}, 15, 1)));
            }
        }
    }
    engine::log(">> GameSceneDecoList::showDPitems() end");
}

// Moves the list to a cell and loads the pictures there, since showDPitems has loaded those around
// the former page. Near the end the list stops earlier: with 10 cells last is 7, so index 5 moves
// to 5, but index 8 moves to 6.
void GameSceneDecoList::setDPStartedByIndex(int index) {
    if (!m_pScroll) return;
    // Cells outside the list are skipped.
    auto load = [this](int i) {
        if (cUIScrollitem* cell = m_pScroll->getItemIdx(i)) cell->loadSprite();
    };
    for (int i = index; i <= index + 5; ++i) load(i);
    const int last = m_pScroll->getItemCount() - 3;
    if (index < last) {
        m_pScroll->setMoveCurrentIndex(index);
        return;
    }
    // The list stops before the wanted cell here, so the cells between the stop and that cell come
    // into view too. For index 8 of 10 these are cells 6 and 7.
    for (int i = last - 1; i <= index - 1; ++i) load(i);
    m_pScroll->setMoveCurrentIndex(last - 1);
}

void GameSceneDecoList::ResetThemeDPList() {
    // Cleared before the early return below, so that the next LoadDPList builds the item list even
    // if there is no scroll now.
    m_isThemeListNext = false;
    // Creates the manager again if it was removed, so the list follows the theme table held at
    // that time. A null table gives an empty list.
    engine::Array* themes = ThemeItemManager::sharedData()->getThemes();
    const int n = themes ? int(themes->count()) : 0;
    if (!m_pScroll) return;
    m_pScroll->resizeScroll(n);
    for (int i = 0; i < n; ++i) {
        auto cell = engine::make<ThemeItem>();
        // Themes fill a column from top to bottom before the next one starts. Theme 5 is in column
        // 1, row 1: x is 3 + 238 = 241 and y is 185 - 59 = 126.
        const engine::Point at{3.0f + float(kThemePitchX * (i / kThemesPerColumn)),
                               185.0f - float(kThemePitchY * (i % kThemesPerColumn))};
        cell->initTheme(m_spBack.get(), at, i, themes->at<engine::Dictionary>(std::size_t(i)));
        m_pScroll->addItem(cell.get());
    }
    showThemeDPList();
    HideWaitingTime();
}

// Loads every cell, unlike showDPitems with its window. The extension list uses it too, through
// showExtendDPList.
void GameSceneDecoList::showThemeDPList() {
    if (!m_pScroll) return;
    for (int i = 0; i < m_pScroll->getItemCount(); ++i)
        if (cUIScrollitem* cell = m_pScroll->getItemIdx(i)) cell->loadSprite();
}

// Builds one cell per table row from the third on, marks it done, locked or available, and opens
// the list at the first size the shop does not have yet. It needs the scroll that
// GenerateSpriteShopExtend has just made.
void GameSceneDecoList::ResetExtendDPList() {
    engine::Array* rows = PivGameData::sharedData()->getM_shopExtendTable();
    const int count = rows ? int(rows->count()) : 0;
    if (!m_pScroll) return;
    // A missing table or one with fewer than two rows would give a negative size, so the count is
    // held at 0.
    m_pScroll->resizeScroll(std::max(count - kFirstExtensionRow, 0));
    m_pScroll->setRowsMargin(kCellsFrom);
    PivGameData* data = PivGameData::sharedData();
    CIsometricMap* map = m_pGameScene ? m_pGameScene->getM_isometricManager() : nullptr;
    const int current = map ? map->getTempShopLevelX(data->getM_shopSizeX(), data->getM_shopSizeY()) : 0;
    const int level = WZUserData::sharedWZUserData()->getServerLevel();
    int firstToBuy = -1;
    for (int r = kFirstExtensionRow; r < count; ++r) {
        auto* row = rows->at<engine::Dictionary>(std::size_t(r));
        auto cell = engine::make<ShopDecoExtendDP>();
        // The cell's place counts from the first row shown, while the cell itself is given the
        // table row: row 4 is cell 2, at x 4 + 316 = 320.
        cell->initBox(m_spBack.get(), {kCellsFrom + float(kExtendPitch * (r - kFirstExtensionRow)), 9}, r);
        // Size is tested before level, so a size the shop already has is done even if its row asks
        // for a higher level. At shop level 3 and player level 8, a row with "ShopLevel" 3 is
        // done, one with 4 and "Level" 10 is locked, and one with 4 and "Level" 8 is available.
        int state = ShopDecoExtendDP::kAvailable;
        if (current >= PivUtility::valueForKeyInt("ShopLevel", row))
            state = ShopDecoExtendDP::kDone;
        else if (level < PivUtility::valueForKeyInt("Level", row))
            state = ShopDecoExtendDP::kLocked;
        cell->setShopExtend(row, state);
        m_pScroll->addItem(cell.get());
        // Holds a cell index, not a table row. A locked size counts as well, so the list may open
        // at one the player cannot buy yet.
        if (state != ShopDecoExtendDP::kDone && firstToBuy < 0) firstToBuy = r - kFirstExtensionRow;
    }
    // The list opens at the next size the shop can grow to, not at sizes it has long had: a list of done cells
    // alone would not show what there is to buy. Its end still fills the window.
    const int cells = count - kFirstExtensionRow;
    // With 8 cells and the first open size at cell 6, the list moves to 5, which leaves cells 5, 6
    // and 7 in the window. It stays at the start for cell 0 and for -1, when every size is done.
    if (firstToBuy > 0) m_pScroll->setMoveCurrentIndex(std::min(firstToBuy, std::max(cells - kExtendCellsShown, 0)));
    showExtendDPList();
}

void GameSceneDecoList::showExtendDPList() {
    showThemeDPList();
}

// Does nothing unless a slide is pending; FinishPopupAction clears the flag when the slide has
// ended.
void GameSceneDecoList::DecoPopupAction() {
    if (m_isSlideNext) StartPopupAction();
}

void GameSceneDecoList::StartPopupAction() {
    if (!m_spBack) return;
    const float width = m_spBack->getContentSize().width;
    engine::WeakPtr<GameSceneDecoList> weak(this);
    // The panel overshoots by 15 points and springs back, so the net move is exactly its own
    // width: a 480 point panel goes 495 right and 15 left. The list is changed by the last step,
    // after the movement, through a weak pointer in case the panel has gone by then.
    m_spBack->runAction(engine::Sequence::create({
        engine::MoveBy::create(kSlideSeconds, {width + kSlideBack, 0}),
        engine::MoveBy::create(kSlideSeconds, {-kSlideBack, 0}),
        engine::CallFunc::create([weak] {
            if (auto self = weak.lock()) self->FinishPopupAction();
        }),
    }));
}

// The old list and the category row are cleared before showShopExtend makes the extension list.
// The reverse order would remove the new list again.
void GameSceneDecoList::FinishPopupAction() {
    processAfterSelectBesides();
    showShopExtend();
    m_isSlideNext = false;
}

// The list is loaded before the buttons and the hint are refreshed, because ResetDPList may change
// the current category, which decides the highlighted button and the text.
void GameSceneDecoList::processAfterSelectShopOrInven() {
    RemoveScroll();
    initScroll();
    LoadDPList();
    if (m_spCategoryBar) m_spCategoryBar->setVisible(true);
    setCategoryPosition(m_prevTab);
    setCategoryIconVisibility();
    showTalkVisible();
}

void GameSceneDecoList::processAfterSelectThemeItem() {
    initScrollTheme();
    // With -1 this makes no banner and just records that no theme is chosen.
    GenerateSpriteThemeTap(-1);
    m_isThemeOpened = false;
    if (m_spCategoryBar) m_spCategoryBar->setVisible(false);
    setCategoryIconVisibilityHide();
    if (m_spTalkBg) m_spTalkBg->setVisible(false);
    if (m_lblTalk) m_lblTalk->setVisible(false);
    // Has to be set before LoadDPList, which would otherwise fill the theme scroll with item
    // cells.
    m_isThemeListNext = true;
    LoadDPList();
}

void GameSceneDecoList::processAfterSelectBesides() {
    RemoveScroll();
    if (m_spCategoryBar) m_spCategoryBar->setVisible(false);
    setCategoryIconVisibilityHide();
    if (m_spTalkBg) m_spTalkBg->setVisible(false);
    if (m_lblTalk) m_lblTalk->setVisible(false);
}

// The tab is set before setCategoryTabVisibility, which reads it to choose the highlighted title.
// The former list and theme banner are removed before the new scroll is made, so nothing is left
// behind it.
void GameSceneDecoList::showShopExtend() {
    if (m_pGameScene) m_pGameScene->setM_isRelocateMode(false);
    if (CPannelDP* catalogue = m_pGameScene ? m_pGameScene->getM_pannelDP() : nullptr)
        catalogue->m_curTab = DecoList::Extension;
    RemoveThemeTap();
    setCategoryTabVisibility();
    GenerateSpriteShopExtend();
}

// Makes the scroll and its callback first, since ResetExtendDPList returns without building
// anything when there is no scroll.
void GameSceneDecoList::GenerateSpriteShopExtend() {
    newScroll(2, 1);
    engine::WeakPtr<GameSceneDecoList> weak(this);
    m_pScroll->loadItemFn(this, [weak] {
        if (auto self = weak.lock()) self->showExtendDPList();
    });
    ResetExtendDPList();
}

// The cells drop their sprites while they can still be reached through the scroll. Setting
// m_pScroll to null afterwards makes the other list methods return at their own tests.
void GameSceneDecoList::RemoveScroll() {
    if (!m_pScroll) return;
    for (int i = 0; i < m_pScroll->getItemCount(); ++i)
        if (cUIScrollitem* cell = m_pScroll->getItemIdx(i)) cell->removeSprites();
    m_pScroll->removeFromParentAndCleanup(true);
    m_pScroll = nullptr;
}

// Takes down the list as well as the banner, the back button and its caption. The pointers are
// cleared so that a second call, or a banner download that ends later, does not remove them again.
void GameSceneDecoList::RemoveThemeTap() {
    RemoveScroll();
    if (m_spThemeBanner) m_spThemeBanner->removeFromParentAndCleanup(true);
    if (m_spThemeBack) m_spThemeBack->removeFromParentAndCleanup(true);
    if (m_lblThemeBack) m_lblThemeBack->removeFromParentAndCleanup(true);
    m_spThemeBanner = m_spThemeBack = nullptr;
    m_lblThemeBack = nullptr;
}

// --- display ---

void GameSceneDecoList::setCategoryTabVisibility() {
    // Without a scene or catalogue the first tab is shown as selected.
    const int tab = m_pGameScene && m_pGameScene->getM_pannelDP() ? m_pGameScene->getM_pannelDP()->m_curTab : 0;
    for (int i = 0; i < kTabCount; ++i)
        if (m_spTabSelected[i]) m_spTabSelected[i]->setVisible(i == tab);
}

// Works on the current tab's buttons and leaves the others alone, so a change of tab needs
// setCategoryIconVisibilityHide first or the old buttons stay visible.
void GameSceneDecoList::setCategoryIconVisibility() {
    CPannelDP* catalogue = m_pGameScene ? m_pGameScene->getM_pannelDP() : nullptr;
    if (!catalogue) return;
    for (int k : buttonsOfTab(catalogue->m_curTab)) {
        // Button number and category kind differ, so m_categoryKind translates. The on and off
        // pictures share one place and exactly one of them shows.
        const bool current = m_categoryKind[std::size_t(k)] == catalogue->m_curCategory;
        if (m_spCategoryIcon[k]) m_spCategoryIcon[k]->setVisible(true);
        if (m_spCategoryOff[k]) m_spCategoryOff[k]->setVisible(!current);
        if (m_spCategoryOn[k]) m_spCategoryOn[k]->setVisible(current);
    }
}

void GameSceneDecoList::setCategoryIconVisibilityHide() {
    for (int k = 0; k < kCategoryCount; ++k)
        for (auto* sprite : {m_spCategoryOn[k].get(), m_spCategoryOff[k].get(), m_spCategoryIcon[k].get()})
            if (sprite) sprite->setVisible(false);
}

// Puts the buttons in their own slots and then moves those of the current tab to the left end: the
// shop's buttons 5 to 8 go to slots 0 to 3, the heart shop's 1 and 2 to slots 0 and 1. It only
// sets places; visibility is handled separately.
void GameSceneDecoList::setCategoryPosition(int previousTab) {
    CPannelDP* catalogue = m_pGameScene ? m_pGameScene->getM_pannelDP() : nullptr;
    const int tab = catalogue ? catalogue->m_curTab : 0;
    auto place = [this](int button, int slot) {
        if (m_spCategoryOn[button]) m_spCategoryOn[button]->setPosition(categoryPosition(slot));
        if (m_spCategoryOff[button]) m_spCategoryOff[button]->setPosition(categoryPosition(slot));
        if (m_spCategoryIcon[button]) m_spCategoryIcon[button]->setPosition(iconPosition(slot));
    };
    // The layout table, not wherever the buttons were last: otherwise tab 5 shows them on top of each other.
    if (previousTab != DecoList::Inventory)
        for (int k = 0; k < kCategoryCount; ++k) place(k, k);
    if (tab == DecoList::Shop)
        for (int k : kTab0Buttons) place(k, k - 5);
    if (tab == DecoList::Hearts)
        for (int k : kTab4Buttons) place(k, k - 1);
}

void GameSceneDecoList::showShopCategory(int tab, int kind) {
    CPannelDP* catalogue = m_pGameScene ? m_pGameScene->getM_pannelDP() : nullptr;
    if (!catalogue) return;
    setCategoryIconVisibilityHide();
    // Read before the next line overwrites it, since setCategoryPosition needs the tab that was
    // left.
    const int previous = catalogue->m_curTab;
    catalogue->m_curTab = tab;
    catalogue->m_curCategory = kind;
    setCategoryTabVisibility();
    setCategoryPosition(previous);
    m_prevTab = tab;  // the category is chosen: the list must not go back to the tab's first
    setCategoryIconVisibility();
    showTalkVisible();
    ResetDPList();
}

void GameSceneDecoList::showTalkVisible() {
    if (m_lblTalk) {
        m_lblTalk->setString(talkText());
        m_lblTalk->setVisible(true);
    }
    if (m_spTalkBg) m_spTalkBg->setVisible(true);
}

// Builds the hint for the current category: pieces standing on the floor against the slots for
// them, such as "2 / 5", or a general hint for other categories. Without a map the count is 0.
std::string GameSceneDecoList::talkText() const {
    CPannelDP* catalogue = m_pGameScene ? m_pGameScene->getM_pannelDP() : nullptr;
    CIsometricMap* map = m_pGameScene ? m_pGameScene->getM_isometricManager() : nullptr;
    PivGameData* data = PivGameData::sharedData();
    const int category = catalogue ? catalogue->m_curCategory : 0;
    // Tested before the category, because the theme tab does not set one and m_curCategory may
    // still hold a kind from the tab before.
    if (catalogue && catalogue->m_curTab == DecoList::Themes) return "Coba hiasi toko sesuai dengan tema";
    if (category == CatalogueKind::SewingMachine)
        return MakeStr("Penataan ulang mesin jahit saat ini %d / %d", map ? map->getSewingCount() : 0,
                       data->getM_slotSewing());
    if (category == CatalogueKind::Mannequin)
        return MakeStr("Penataan ulang manekin saat ini %d / %d", map ? map->getMannequinCount() : 0,
                       data->getM_slotMannequin());
    if (category == CatalogueKind::Hanger)
        return MakeStr("Penataan ulang gantungan saat ini %d / %d", map ? map->getHangerCount() : 0,
                       data->getM_slotHanger());
    if (category == CatalogueKind::DressingRoom)
        return MakeStr("Penataan ulang ruang baju saat ini %d / %d", map ? map->getDressRoomCount() : 0,
                       data->getM_slotDressRoom());
    return "Tamu akan lebih banyak jika nilai dekorasi tinggi";
}

// Used both at set-up and to refresh the numbers later. The popularity label is made on the first
// call and only gets a new text afterwards, so repeated calls do not stack labels.
void GameSceneDecoList::initLabelTTF() {
    PivGameData* data = PivGameData::sharedData();
    DecoPop* pop = m_pGameScene ? m_pGameScene->getM_decoPop() : nullptr;
    // The money header made both counts with the panel.
    if (m_lblGold) ui::fitText(*m_lblGold, MakeStr("%lld", static_cast<long long>(data->getM_gold())));
    if (m_lblCash) ui::fitText(*m_lblCash, MakeStr("%u", data->getM_cash()));
    const int current = pop ? pop->getCurrentPopPoint() : 0;
    const int maximum = pop ? pop->getPopPointMax() : 0;
    const std::string popularity = MakeStr("%d/%d", current, maximum);
    if (m_lblDecoPop) {
        m_lblDecoPop->setString(popularity);
    } else {
        m_lblDecoPop = engine::LabelTTF::create(popularity, kFont, 11);
        m_lblDecoPop->setAnchorPoint({0.5f, 0});
        m_lblDecoPop->setPosition({246, 294});
        m_lblDecoPop->setColor(kWhite);
        if (m_spBack) m_spBack->addChild(m_lblDecoPop.get());
    }
    UpdateDecoPointGauge(pop ? pop->getPopPointPercent() : 0);
    // The hint counts what stands on the floor, which a purchase, a sale or a piece stored changes as much as the
    // money; whether the bubble shows stays the tab's affair.
    if (m_lblTalk) m_lblTalk->setString(talkText());
}

// Shows the filled part by cropping the picture, which keeps it undistorted where scaling would
// squeeze it. 50 percent gives 41 of the 82 points, anything above 100 gives 82, and a negative
// value gives 0.
void GameSceneDecoList::UpdateDecoPointGauge(int percent) {
    if (!m_spGauge) return;
    float width = percent > 100 ? kGaugeWidth : float(percent) / 100.0f * kGaugeWidth;
    width = std::min(width, kGaugeWidth);
    // The height comes from the present crop, which this method leaves unchanged, so repeated
    // calls are stable. A sprite without a texture falls back to its content size.
    const engine::Size size = m_spGauge->getTexture() ? m_spGauge->getTextureRect().size : m_spGauge->getContentSize();
    m_spGauge->setTextureRect({0, 0, std::max(width, 0.0f), size.height});
}

// Puts the chosen theme's banner and the button back to the themes above its list. The number is
// stored first, even for -1, because finishDownloadIconResource reads it later. Earlier sprites
// must have gone through RemoveThemeTap, as the pointers are simply replaced.
void GameSceneDecoList::GenerateSpriteThemeTap(int themeNum) {
    m_themeNum = themeNum;
    if (themeNum == -1) return;
    createThemeBanner(themeNum);
    m_spThemeBack = addSprite("btn_theme", DecoFolder, {371, 224});
    m_lblThemeBack = engine::LabelTTF::create("Lihat perabotan bertema lain", kFont, 11);
    m_lblThemeBack->setAnchorPoint({0.5f, 0});
    m_lblThemeBack->setPosition({423, 230});
    m_lblThemeBack->setColor(kBrown);
    // The caption is wider than its button, which stands at the window's edge: it is narrowed to the button.
    const float room = m_spThemeBack ? m_spThemeBack->getContentSize().width - kThemeBackMargin : 0;
    const float width = m_lblThemeBack->getContentSize().width;
    // With 90 points of room and a caption of 120 the scale is 0.75. The anchor is in the middle,
    // so the caption stays centred on its place while it narrows.
    if (room > 0 && width > room) m_lblThemeBack->setScaleX(room / width);
    if (m_spBack) m_spBack->addChild(m_lblThemeBack.get());
}

// Theme 7 uses "7_s-hd.png". If the file is not there yet, the method ends without a banner and
// the callback leads through finishDownloadIconResource back here for a second try.
void GameSceneDecoList::createThemeBanner(int themeNum) {
    const std::string name = MakeStr("%d_s-hd.png", themeNum);
    engine::WeakPtr<GameSceneDecoList> weak(this);
    const bool present = PivUtility::isExistResourceFile(
        "/Themebanner", name, false, this,
        [weak] {
            if (auto self = weak.lock()) self->finishDownloadIconResource();
        },
        true);
    if (!present) return;
    m_spThemeBanner = PivUtility::spriteWithFile(PivUtility::getResourceFilePath("/Themebanner", name));
    if (!m_spThemeBanner) return;
    m_spThemeBanner->setAnchorPoint({0, 0});
    m_spThemeBanner->setPosition({6, 224});
    if (m_spBack) m_spBack->addChild(m_spThemeBanner.get());
}

// A download can end after the player has moved on, so the banner is made only if the list is
// still open on the theme tab. It is made for the theme chosen now, which may not be the one that
// started the download.
void GameSceneDecoList::finishDownloadIconResource() {
    CPannelDP* catalogue = m_pGameScene ? m_pGameScene->getM_pannelDP() : nullptr;
    if (PivUtility::getGamePopupState() != int(PopupState::DecoList) || !catalogue ||
        catalogue->m_curTab != DecoList::Themes)
        return;
    if (m_spThemeBanner) m_spThemeBanner->removeFromParentAndCleanup(true);
    // Cleared because createThemeBanner may return without making a new sprite, and the removed
    // one would then still be held.
    m_spThemeBanner = nullptr;
    createThemeBanner(m_themeNum);
}

void GameSceneDecoList::showMenuIcons() {
    for (engine::Node* node : {static_cast<engine::Node*>(m_spBack.get()), static_cast<engine::Node*>(m_btnClose.get()),
                               static_cast<engine::Node*>(m_btnHelp.get())})
        if (node) node->setVisible(true);
}

void GameSceneDecoList::hideMenuIcons() {
    for (engine::Node* node : {static_cast<engine::Node*>(m_spBack.get()), static_cast<engine::Node*>(m_btnClose.get()),
                               static_cast<engine::Node*>(m_btnHelp.get())})
        if (node) node->setVisible(false);
}

void GameSceneDecoList::removeMenuIconsCategory() {
    // The loop takes the members' addresses so that the members themselves become null; copies of
    // the pointers would leave them set.
    for (int k = 0; k < kCategoryCount; ++k)
        for (auto* sprite : {&m_spCategoryOn[k], &m_spCategoryOff[k], &m_spCategoryIcon[k]}) {
            if (*sprite) (*sprite)->removeFromParentAndCleanup(true);
            *sprite = nullptr;
        }
}

void GameSceneDecoList::removeMenuIcons() {
    // m_spBack stays set after its removal, which is why the destructor also asks whether it still
    // has a parent.
    if (!m_spBack) return;
    m_spBack->removeAllChildrenWithCleanup(true);
    m_spBack->removeFromParentAndCleanup(true);
}

void GameSceneDecoList::callMyItemList() {
    // One request per panel: initWithScene clears the flag, and further calls do nothing.
    if (m_isMyItemRequested) return;
    m_isMyItemRequested = true;
    PivSendData::callMyItemList();
}

int GameSceneDecoList::getM_slotCode() {
    return m_pSlotExtend ? m_pSlotExtend->getM_fslotCode() : 0;
}

// Closes the panel and returns to play, in this order: cancel a piece not yet bought, finish the
// decoration mode, take down the sprites, then change the state and leave the scene. Without a
// scene nothing is closed.
void GameSceneDecoList::BackToGamePlay() {
    // Taking the panel off the scene at the end may drop its last other reference, so this one
    // keeps it alive until the method returns. The mode object below is held for the same reason.
    engine::RefPtr<GameSceneDecoList> self(this);
    engine::log("loopCheckTouched BackToGamePlay");
    GameScene* scene = m_pGameScene;
    if (!scene) return;
    if (GameSceneDeco* deco = scene->getM_gameDeco()) {
        engine::RefPtr<GameSceneDeco> keep(deco);
        // A piece still waiting to be bought is cancelled before the done action, which would
        // otherwise meet it unfinished.
        if (deco->isBeforeBuyItem())
            if (GameSceneDecoProcess* process = deco->getM_decoProcess()) process->processAfterCancelButton();
        deco->touchEndedButtonCompleteDP();
        // The done action stopped at one of its checks: the mode stays open with its list and buttons.
        if (scene->getGameState() == GameState::Decoration) return;
    }
    if (m_pSlotExtend) m_pSlotExtend->removeSprites();
    removeMenuIconsCategory();
    // Comes before removeMenuIcons, so that the cells can drop their sprites while the scroll is
    // still attached to the panel.
    RemoveThemeTap();
    removeMenuIcons();
    scene->setGamePopupState(PopupState::Playing, true, true);
    // Resets the tab in the catalogue, which outlives this panel, so the next visit does not begin
    // on the tab left open.
    if (CPannelDP* catalogue = scene->getM_pannelDP()) catalogue->m_curTab = 0;
    scene->removeChildByTag(int(PopupState::DecoList), true);
}

engine::Texture2D* GameSceneDecoList::initTextureWithFileName(const char* name) {
    return PivUtility::initTexture(MakeStr("%s%s", folderOf(DecoFolder), name));
}

void* DecoListThreadWaitingTime(void* argument) {
    return argument;
}
