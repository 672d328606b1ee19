/*
 * Draws the mystery-box shop and turns taps into a change of page or a hand-over to the contents
 * panel. ShowMagicBox fetches the box rows, sorts them by category and builds the frame, then the
 * page that m_category names: three tiles on the main page, or a scrolling list of cells for one
 * category. The parts of a page hang on m_pageParts, so a page can go while the frame stays.
 * Buttons are polled by loopCheckTouched, while tiles and cells are chosen through touchBegan and
 * touchEnded.
 */
#include "rewards/boxes/CPannelMagicBox.h"

#include "app/PivGameData.h"
#include "app/PivPlistManager.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "characters/GCharacterManager.h"
#include "rewards/boxes/CPannelMagicBoxDP.h"
#include "rewards/boxes/CPannelMagicBoxItem.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/lists/cUICustomScroll.h"

namespace {

constexpr int kPanelZ = 800;
constexpr const char* kFolder = "Image_UI_mbox/";
constexpr engine::Color3B kTextColour{119, 57, 72};
constexpr engine::Color3B kPromptColour{191, 76, 101};
constexpr float kTapDistance = 5;
constexpr float kListRight = 360;   // taps right of the list select nothing
constexpr float kLowestTouch = 50;  // touches this low are left to the panels below
constexpr float kCellPitch = 118;
// A category tile's "new" badge (its centre and half its height) and half the height of the category's name.
constexpr engine::Point kBadgeAt{21, 131};
constexpr float kBadgeHalfHeight = 7.5f, kLabelHalfHeight = 7.5f;
// The backdrop stands under the middle of the three tiles, which are spread evenly about it.
constexpr engine::Point kBackdropAt{181, 128};

struct Category {
    const char* tile;
    engine::Point at;
    const char* label;
    const char* title;
    const char* picture;
};
// The order follows BoxType less one, and m_boxes, m_tiles and m_category count the same way, so a
// category moved here must move there too. The tiles stand 118 apart: 181 - 118 = 63 and 181 + 118
// = 299.
constexpr Category kCategoryPages[CPannelMagicBox::kCategories] = {
    {"box_mystery_l", {63, 124}, "Lisensi", "title_license", "npc2"},
    {"box_mystery_f", {181, 124}, "Perabotan", "title_funiture", "npc3"},
    {"box_mystery", {299, 124}, "Seragam karyawan", "title_uniform", "npc4"},
};

bool inTutorial() {
    GameScene* scene = PivUtility::getGameScene();
    return scene && scene->getM_isTutorialMode();
}

}  // namespace

// The panel is made at the first call and kept, so a category set while it is closed is still
// there at the next ShowMagicBox.
CPannelMagicBox* GameScene::getM_pannelMagicBox() {
    if (!m_pannelMagicBox) {
        auto shop = engine::make<CPannelMagicBox>();
        shop->initWithScene(this);
        m_pannelMagicBox = shop;
    }
    return dynamic_cast<CPannelMagicBox*>(m_pannelMagicBox.get());
}

CPannelMagicBox::CPannelMagicBox() = default;

CPannelMagicBox::~CPannelMagicBox() {
    unschedule(&CPannelMagicBox::loopCheckTouched);
}

void CPannelMagicBox::initWithScene(GameScene* scene) {
    m_scene = scene;
    m_winSize = engine::Director::shared().getWinSize();
    m_category = 0;
}

// The popup state is set before anything is drawn, because GenerateSpriteIcon adds no icons under
// another state. The parent test keeps a panel already in the scene from being added twice.
void CPannelMagicBox::ShowMagicBox() {
    PivUtility::setGamePopupState(int(PopupState::MagicBox), true, true);
    if (m_scene && !getParent()) m_scene->addChild(this, kPanelZ, int(PopupState::MagicBox));
    m_boxList = cPivPlistManager::GetInstance().getBoxList();
    GenerateSpriteState();
    schedule(&CPannelMagicBox::loopCheckTouched);
}

// Sorts the rows into one array per category, in their listed order: BoxType 2 goes to m_boxes[1].
// The arrays are made anew each time, so a second opening doubles nothing, and without a list they
// are empty, not null. Rows of a type outside 1 to 3 are left out.
void CPannelMagicBox::MagicBoxList() {
    for (auto& boxes : m_boxes) boxes = engine::Array::create();
    if (!m_boxList) return;
    for (const auto& entry : *m_boxList) {
        auto* row = dynamic_cast<engine::Dictionary*>(entry.get());
        const int type = row ? PivUtility::valueForKeyInt("BoxType", row) : 0;
        if (type >= 1 && type <= kCategories) m_boxes[type - 1]->addObject(engine::RefPtr<engine::Object>(row));
    }
}

engine::Array* CPannelMagicBox::boxesOf(int category) const {
    return category >= 1 && category <= kCategories ? m_boxes[category - 1].get() : nullptr;
}

void CPannelMagicBox::GenerateSpriteState() {
    MagicBoxList();
    // The frame comes before the page, since both page builders hang their parts on m_background
    // and give up without it.
    GenerateSpriteUI();
    if (m_category == 0) {
        GenerateSpriteMBoxMain();
    } else {
        removeSpriteMainUI();
        GenerateSpriteMBoxShop();
    }
}

void CPannelMagicBox::GenerateSpriteUI() {
    addFrame();
    if (m_background) ui::addPicture(*m_background, std::string(kFolder) + "back_mysteryshop", kBackdropAt);
}

void CPannelMagicBox::GenerateSpriteMBoxMain() {
    m_category = 0;
    if (!m_background) return;
    m_pageParts = engine::Node::create();
    m_background->addChild(m_pageParts.get(), ZOrder::Top);
    ui::addPicture(*m_pageParts, std::string(kFolder) + "title_mystery", {240, 250});
    ui::addPicture(*m_pageParts, std::string(kFolder) + "npc1", {424, 126});
    for (int i = 0; i < kCategories; ++i) {
        const Category& page = kCategoryPages[i];
        m_tiles[i] =
            ui::addPicture(*m_pageParts, std::string(kFolder) + page.tile, page.at, ui::Anchor::Centre, ZOrder::Top);
        if (!m_tiles[i]) continue;
        // The name's centre is at 131 - 7.5 - 7.5 = 116, so its upper edge meets the badge's lower
        // edge at 123.5.
        auto& tile = *m_tiles[i];
        // The "new" badge takes the tile's top left corner: the category's name stands under it.
        ui::addFittedLabel(tile, page.label,
                           {CPannelMagicBoxDP::kCardMiddle, kBadgeAt.y - kBadgeHalfHeight - kLabelHalfHeight},
                           CPannelMagicBoxDP::kNameRoom, 9, kTextColour);
        engine::Array* boxes = m_boxes[i].get();
        if (!boxes || boxes->empty()) continue;
        // The last row listed counts as the category's newest box; a category without boxes keeps
        // just its tile and label.
        auto* newest = dynamic_cast<engine::Dictionary*>(boxes->lastObject());
        ui::addFittedLabel(tile, textOf(newest, "BoxName"), {CPannelMagicBoxDP::kCardMiddle, 14},
                           CPannelMagicBoxDP::kNameRoom, 9, kTextColour);
        if (newest && PivUtility::valueForKeyInt("New", newest) != 0)
            ui::addPicture(tile, std::string(kFolder) + "new", kBadgeAt);
    }
    GenerateSpriteIcon();
}

// Needs the tiles built and the arrays filled. A row whose Bimg is box7 asks for box7-hd.png.
void CPannelMagicBox::GenerateSpriteIcon() {
    if (PivUtility::getGamePopupState() != int(PopupState::MagicBox)) return;
    for (int i = 0; i < kCategories; ++i) {
        engine::Array* boxes = m_boxes[i].get();
        if (!m_tiles[i] || !boxes || boxes->empty()) continue;
        auto* newest = dynamic_cast<engine::Dictionary*>(boxes->lastObject());
        // A removed icon is never called back, so a download after the shop closed changes nothing.
        ui::add<ui::DownloadIcon>(*m_tiles[i], {CPannelMagicBoxDP::kCardMiddle, CPannelMagicBoxDP::kIconY},
                                  "/Mysteryshop", textOf(newest, "Bimg") + "-hd.png");
    }
}

void CPannelMagicBox::GenerateSpriteMBoxShop() {
    if (!m_background) return;
    m_pageParts = engine::Node::create();
    m_background->addChild(m_pageParts.get(), ZOrder::Top);
    auto& parts = *m_pageParts;
    const std::string folder = kFolder;
    ui::addPicture(parts, folder + "main_line", {m_winSize.width / 2, 269});
    ui::addLabel(parts, "Pilih kotak misteri yang akan dibeli!", {m_winSize.width / 2, 269}, 11, kPromptColour);
    // setCategory takes any number, so the index is held inside the table: 0 shows the first
    // category and 5 the last.
    const Category& page = kCategoryPages[std::clamp(m_category, 1, kCategories) - 1];
    ui::addPicture(parts, folder + page.title, {150, 285}, ui::Anchor::Left);
    ui::addPicture(parts, folder + page.picture, {424, 126});
    m_backButton = ui::addButton(
        parts, folder + "btn_theme.png", {428, 269}, [this] { onBtnBack(); }, "戻る", 11);
    GenerateSpritesScroll();
}

void CPannelMagicBox::GenerateSpritesScroll() {
    if (m_scroll) m_scroll->removeFromParentAndCleanup(true);
    m_scroll = engine::make<cUICustomScroll>(360, 200);
    m_scroll->initScroll(3, 0, 1, {0, 30});
    // Created and hidden: a list without its page indicator would refuse every touch.
    m_scroll->setUseSubScroll(false, false);
    m_scroll->setSubScrollVisible(false);
    m_scroll->loadItemFn(this, [this] { setDPList(); });
    if (m_pageParts) m_pageParts->addChild(m_scroll.get());
    resetDPList();
}

// Makes one cell per box, side by side: x is 5, 123, 241 and so on. The row is set before
// setDPList loads the cell, as a cell loaded without its row would stay blank.
void CPannelMagicBox::resetDPList() {
    if (!m_scroll) return;
    engine::Array* boxes = boxesOf(m_category);
    const int count = boxes ? int(boxes->count()) : 0;
    m_scroll->resizeScroll(count);
    for (int i = 0; i < count; ++i) {
        auto cell = engine::make<CPannelMagicBoxDP>();
        cell->initBox(m_background.get(), {float(i) * kCellPitch + 5, 19}, i);
        cell->setBox(boxes->at<engine::Dictionary>(std::size_t(i)));
        m_scroll->addItem(cell.get());
    }
    setDPList();
}

void CPannelMagicBox::setDPList() {
    if (!m_scroll) return;
    // Loads from the current page to the end; cells before it are left as they are. A page below 0
    // counts as 0, and a loaded cell returns at once, so repeated calls draw nothing twice.
    for (int i = std::max(m_scroll->getCurPage(), 0); i < m_scroll->getItemCount(); ++i)
        if (auto* cell = m_scroll->getItemIdx(i)) cell->loadSprite();
}

void CPannelMagicBox::ScrollEnable(bool enable) {
    if (m_scroll) m_scroll->setEnable(enable);
}

// Ends the page but keeps the frame. The members must become null as well: touchBegan hands the
// touch to the list whenever m_scroll is set, and tests the tiles that are not null.
void CPannelMagicBox::removeSpriteMainUI() {
    if (m_scroll) m_scroll->resizeScroll(0);
    m_scroll = nullptr;
    if (m_pageParts) m_pageParts->removeFromParentAndCleanup(true);
    m_pageParts = nullptr;
    for (auto& tile : m_tiles) tile = nullptr;
    m_backButton = nullptr;
}

// The page goes before the frame that carries it. With m_background null, the page builders do
// nothing until GenerateSpriteUI has run again.
void CPannelMagicBox::removeSpriteUI() {
    removeSpriteMainUI();
    if (m_background) m_background->removeFromParentAndCleanup(true);
    m_background = nullptr;
    m_keyLabel = m_cashLabel = nullptr;
    m_closeButton = nullptr;
}

void CPannelMagicBox::loopCheckTouched(float) {
    // A button's action can close the panel, so this reference keeps it alive until the pass ends.
    engine::RefPtr<CPannelMagicBox> self(this);
    if (PivUtility::getGamePopupState() != int(PopupState::MagicBox)) return;
    if (m_closeButton && m_closeButton->isSelected()) return;
    if (m_backButton) m_backButton->isSelected();
}

void CPannelMagicBox::onBtnX() {
    if (inTutorial()) return;
    ui::click();
    if (m_scene && m_scene->getM_charManager()) m_scene->getM_charManager()->gobackDesigner();
    BackToGamePlay();
}

// Returns to the main page and builds the frame anew too. The rows sorted by the last MagicBoxList
// are used again.
void CPannelMagicBox::onBtnBack() {
    if (inTutorial()) return;
    ui::click();
    m_category = 0;
    removeSpriteUI();
    GenerateSpriteUI();
    GenerateSpriteMBoxMain();
}

void CPannelMagicBox::BackToGamePlay() {
    engine::RefPtr<CPannelMagicBox> self(this);
    PivBaseLayer::BackToGamePlay();
    // The next opening starts on the main page unless setCategory is called in between, as the
    // contents panel's back button does.
    m_category = 0;
    removeSpriteUI();
    unschedule(&CPannelMagicBox::loopCheckTouched);
    leaveForPlay();
}

void CPannelMagicBox::onEnter() {
    TakesTouches::onEnter();
    schedule(&CPannelMagicBox::loopCheckTouched);
}

void CPannelMagicBox::onExit() {
    unschedule(&CPannelMagicBox::loopCheckTouched);
    TakesTouches::onExit();
}

// On a category page the list decides whether the touch is taken; on the main page a tile must lie
// under it. The start point is kept for touchEnded's tap test.
bool CPannelMagicBox::touchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    if ((m_scene && m_scene->getNetworkLock()) || PivUtility::getGamePopupState() != int(PopupState::MagicBox))
        return false;
    m_touchBegan = touch->getLocation();
    if (m_touchBegan.y <= kLowestTouch) return false;
    if (m_scroll) return m_scroll->touchBegan(touch, event);
    for (const auto& tile : m_tiles)
        if (tile && PivUtility::PtInRectToSpace(tile.get(), m_touchBegan)) return true;
    return false;
}

void CPannelMagicBox::touchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    if (m_scene && m_scene->getNetworkLock()) return;
    engine::RefPtr<CPannelMagicBox> self(this);
    // The list gets the end of the touch before the distance test, so a drag is finished there
    // too.
    if (m_scroll) m_scroll->touchEnded(touch, event);
    const engine::Point point = touch->getLocation();
    // A move of 3 across and 4 up makes 5, still a tap; 4 and 4 make about 5.7, a drag that
    // chooses nothing.
    if (std::hypot(point.x - m_touchBegan.x, point.y - m_touchBegan.y) > kTapDistance) return;
    touchEndedBoxWithLocation(point);
}

bool CPannelMagicBox::touchEndedBoxWithLocation(engine::Point point) {
    if (point.x >= kListRight) return false;
    if (m_category == 0) {
        for (int i = 0; i < kCategories; ++i) {
            if (!m_tiles[i] || !PivUtility::PtInRectToSpace(m_tiles[i].get(), point)) continue;
            ui::click();
            m_category = i + 1;
            removeSpriteMainUI();
            removeSpriteUI();
            GenerateSpriteState();
            return true;
        }
        return false;
    }
    if (!m_scroll) return false;
    for (int i = 0; i < m_scroll->getItemCount(); ++i) {
        auto* cell = dynamic_cast<CPannelMagicBoxDP*>(m_scroll->getItemIdx(i));
        if (!cell || !cell->m_enable || !cell->contains(point)) continue;
        // Held by reference because BackToGamePlay empties the list, and the cell that holds the
        // row goes with it.
        engine::RefPtr<engine::Dictionary> box(cell->getBox());
        engine::log("BoxNum : %d", box ? PivUtility::valueForKeyInt("BoxNum", box.get()) : 0);
        CPannelMagicBoxItem* contents = m_scene ? m_scene->getM_pannelMagicBoxItem() : nullptr;
        // Copied first, because BackToGamePlay sets m_category to 0.
        const int category = m_category;
        BackToGamePlay();
        if (contents) {
            // The type must be set before the panel is shown: it decides the item filter and the
            // button labels there.
            contents->setM_boxType(category);
            contents->ShowMagicBoxItem(box.get());
        }
        PivUtility::setGamePopupState(int(PopupState::MagicBoxItem), true, true);
        return true;
    }
    return false;
}
