/*
 * Shows the player's stock as a scrolling row of cards, filtered by tabs, with gauges for AP and
 * hanger use. The scene's stock is sorted into one list per category, and ResetDPList makes cards
 * from the chosen list, while showItems loads pictures only around the current page. After the
 * stock changes, RefreshDPList runs the same path again and keeps the tab. Tabs answer to
 * touchBegan, buttons to the scheduled loop, and both stand still while m_busy is set or the popup
 * state is not Hanger.
 */
#include "shopfloor/GameSceneHanger.h"

#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivIcon.h"
#include "app/PivUtility.h"
#include "shopfloor/CPannelHangerDP.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/cPivSprite.h"
#include "ui/buttons/cUIButton.h"
#include "ui/lists/cUICustomScroll.h"

namespace {

constexpr int kListWidth = 475, kListHeight = 252;
// Three cells of 158 points take 474 of the list's 475.
constexpr int kVisibleCards = 3;
// A card's picture, 156 points wide and centred on its cell, leaves this much of the cell free at its left: the
// three cards of a page then fill the screen's frame to its inside edge.
constexpr float kCardMargin = 2;
// One more than fits on a page, so the card that slides in at the right already has its pictures.
constexpr int kCardsLoadedAtOnce = 4;
constexpr float kBubbleSeconds = 3.0f;
constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kSewing = "Image_UI_sewing/phone/";

engine::RefPtr<cPivSprite> picture(engine::Node& parent, const std::string& image, engine::Point at,
                                   engine::Point anchor = {0.5f, 0.5f}) {
    auto made = PivUtility::initPivSprite(image);
    if (!made) return nullptr;
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    parent.addChild(made.get(), ZOrder::Top);
    return made;
}

engine::RefPtr<cUIButtonAction> button(engine::Node& parent, const std::string& image, engine::Point at) {
    auto made = cUIButtonAction::createButton(image.c_str(), nullptr, 11, ui::kBrown);
    made->setPosition(at);
    parent.addChild(made.get(), ZOrder::Top);
    return made;
}

// The bars are anchored at their lower left corner, so scaling shortens them from the right end.
void setBar(cPivSprite* bar, float fraction) {
    if (bar) bar->setScaleX(fraction);
}

}  // namespace

GameSceneHanger::GameSceneHanger() {
    schedule(&GameSceneHanger::loopCheckTouched);
}

GameSceneHanger::~GameSceneHanger() = default;

engine::Array* GameSceneHanger::stock() const {
    GameScene* scene = PivUtility::getGameScene();
    return scene ? scene->getStackHanger() : nullptr;
}

// A category out of range is pulled to the nearest list: -1 gives list 0.
const std::vector<engine::RefPtr<engine::Dictionary>>& GameSceneHanger::categoryList(int category) const {
    return m_lists[std::size_t(std::clamp(category, 0, kCategories - 1))];
}

// The slack is a share of the edge's coordinate, not of the tab's width, so it grows to the right:
// an edge at 150 reaches to 165, one at 300 to 330. The left and bottom edges get none.
bool GameSceneHanger::isTabHit(engine::Rect tab, engine::Point point) {
    const float left = tab.origin.x, bottom = tab.origin.y;
    const float right = left + tab.size.width, top = bottom + tab.size.height;
    return left <= point.x && point.x <= right * 1.1f && bottom <= point.y && point.y <= top * 1.09f;
}

// 30 pieces of 40 give 0.75, 50 of 40 give 1, and a negative amount gives 0. A capacity of 0 or
// less returns early, which avoids the division.
float GameSceneHanger::hangerFraction(int amount, int capacity) {
    if (capacity <= 0) return 0;
    return std::min(1.0f, float(std::max(amount, 0)) / float(capacity));
}

void GameSceneHanger::setVariableWithHanger(engine::Object*, engine::Object*) {
    // sortItem only appends, so lists that were not emptied would show their records twice.
    for (auto& list : m_lists) list.clear();
    sortItem();
    showHanger();
}

void GameSceneHanger::sortItem() {
    engine::Array* records = stock();
    if (!records) return;
    for (int k = 0; k < kCategories; ++k) {
        for (const auto& entry : *records) {
            auto* record = dynamic_cast<engine::Dictionary*>(entry.get());
            if (!record) continue;
            // List 0 takes every record, and a record of kind 2 also goes into list 2. A kind
            // without a tab of its own is found in list 0 only.
            if (k == 0 || PivUtility::valueForKeyInt("Kind", record) == k) m_lists[std::size_t(k)].emplace_back(record);
        }
    }
}

void GameSceneHanger::showHanger() {
    HangerSprites();
    ResetDPList();
    // Set once the cards stand; until then, and again after BackToGamePlay, the loop ignores the
    // buttons.
    m_touchEnabled = true;
}

void GameSceneHanger::HangerSprites() {
    // The window is built once. A later showing keeps its nodes and only renews the numbers.
    if (m_back) return refreshLabels();
    const auto window = engine::Director::shared().getWinSize();
    m_back = picture(*this, std::string(kPhone) + "main_back", {0, 0}, {0, 0});
    if (!m_back) return;
    engine::Node& back = *m_back;
    m_close = button(back, std::string(kPhone) + "btn_x.png", {462, 302});
    m_title = picture(back, "Image_UI_license/phone/hanger_title", {8, 290}, {0, 0});
    m_line = picture(back, std::string(kPhone) + "main_line", {window.width / 2, 268});
    for (int k = 0; k < kCategories; ++k) {
        // The tabs' centres stand at 32, 91, 150 and so on, 59 points apart.
        const engine::Point at{32.0f + 59.0f * float(k), window.height / 2 + 104};
        m_tabHighlights[std::size_t(k)] = picture(back, std::string(kPhone) + "btn_tab", at);
        m_tabLabels[std::size_t(k)] =
            picture(back, std::string(kPhone) + MakeStr("mannequin_tab0%d", k), {at.x + 2, at.y});
    }
    m_apButton = button(back, std::string(kSewing) + "gage_back.png", {288, 302});
    m_apBar = picture(back, std::string(kSewing) + "gage_ap", {241, 294}, {0, 0});
    m_apIcon = picture(back, std::string(kSewing) + "icon_ap", {245, 304});
    m_apBubble = picture(back, std::string(kSewing) + "ap_bubble", {279, 279});
    m_apCharge = button(back, std::string(kSewing) + "btn_charge.png", {326, 272});
    m_hangerButton = button(back, std::string(kSewing) + "gage_back.png", {391, 302});
    m_hangerBar = picture(back, std::string(kSewing) + "gage_h", {344, 294}, {0, 0});
    m_hangerIcon = picture(back, std::string(kSewing) + "icon_h", {351, 303});
    m_apLabel = ui::addLabel(back, "", {290, 303}, 11, ui::kBrown, {0.5f, 0.5f}, {}, ZOrder::Top);
    m_hangerLabel = ui::addLabel(back, "", {396, 303}, 11, ui::kBrown, {0.5f, 0.5f}, {}, ZOrder::Top);
    if (m_apBubble) {
        m_apBubbleTitle = ui::addLabel(*m_apBubble, "AP", {12, 14}, 11, ui::kBrown, {0, 0.5f});
        m_apBubbleValue = ui::addLabel(*m_apBubble, "", {32, 14}, 11, ui::kBrown, {0, 0.5f});
    }
    // The highlights are created visible, so all are hidden before the current one is shown.
    HideAllCategory();
    ShowCategory(m_category);
    refreshLabels();
    hideAPBubble();
}

void GameSceneHanger::refreshLabels() {
    PivGameData* state = PivGameData::sharedData();
    const int ap = int(state->getM_AP()), limit = int(state->getM_APlimit());
    if (m_apLabel) m_apLabel->setString(MakeStr("%d / %d", ap, limit));
    if (m_apBubbleValue) m_apBubbleValue->setString(MakeStr("%d / %d", ap, limit));
    setBar(m_apBar.get(), limit > 0 ? float(ap) / float(limit) : 0);
    int amount = state->getM_amount();
    // The correction is written back to the game data, so other readers see 0 too and not just
    // this label.
    if (amount < 0) {
        amount = 0;
        state->setM_amount(0);
    }
    const int capacity = state->getM_hangerCapacity();
    if (m_hangerLabel) m_hangerLabel->setString(MakeStr("%d / %d", amount, capacity));
    setBar(m_hangerBar.get(), hangerFraction(amount, capacity));
}

void GameSceneHanger::HideAllCategory() {
    for (auto& highlight : m_tabHighlights)
        if (highlight) highlight->setVisible(false);
}

void GameSceneHanger::ShowCategory(int category) {
    if (auto& highlight = m_tabHighlights[std::size_t(category)]) highlight->setVisible(true);
}

// Makes the list on the first call and reuses it later. It is first sized for the whole stock,
// then cut to the chosen category before that category's cards are added.
void GameSceneHanger::ResetDPList() {
    if (!m_list) {
        int total = 0;
        if (engine::Array* records = stock()) total = int(records->count());
        m_list = engine::make<cUICustomScroll>(kListWidth, kListHeight);
        m_list->initScroll(kVisibleCards, total + 1, 1, {0, 0});
        m_list->setRowsMargin(kCardMargin);
        m_list->setUseSubScroll(false, false);
        m_list->setSubScrollVisible(false);
        m_list->loadItemFn(this, [this] { showItems(); });
        addChild(m_list.get(), ZOrder::PanelBack);
    }
    const auto& records = categoryList(m_category);
    m_list->resizeScroll(int(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto card = engine::make<CPannelHangerDP>();
        // The centres are 80, 238 and 396 for the first three cards. With a picture 156 points
        // wide the first starts at 80 - 78 = 2, which is kCardMargin, and the third ends at 474.
        card->initBox({80.0f + float(CPannelHangerDP::kWidth) * float(i), 126}, int(i));
        card->setLicense(records[i].get());
        m_list->addItem(card.get());
    }
    // New cards are bare until loaded, so the first page is filled here without waiting for a
    // scroll.
    showItems();
}

// From page 2 it loads cards 2 to 5. Cards already loaded return at once, and an index past the
// end yields null and is passed over.
void GameSceneHanger::showItems() {
    if (!m_list) return;
    const int first = m_list->getCurPage();
    for (int i = first; i < first + kCardsLoadedAtOnce; ++i)
        if (cUIScrollitem* card = m_list->getItemIdx(i)) card->loadSprite();
}

// For use after the stock changed, as by a sale. The list is emptied before the records are sorted
// anew; m_category stays, so the player remains on the same tab.
void GameSceneHanger::RefreshDPList() {
    if (m_list) m_list->resizeScroll(0);
    for (auto& list : m_lists) list.clear();
    sortItem();
    refreshLabels();
    ResetDPList();
}

void GameSceneHanger::setScrollEnable(bool enable) {
    if (m_list) m_list->setEnable(enable);
}

void GameSceneHanger::setTouchLock(bool locked) {
    m_busy = locked;
}

// Writes the same flag as setTouchLock, so the later call of either one decides.
void GameSceneHanger::setPopupOpen(bool open) {
    m_busy = open;
}

cUICustomScroll* GameSceneHanger::getScroller() {
    return m_list.get();
}

bool GameSceneHanger::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (PivUtility::getGamePopupState() != int(PopupState::Hanger) || m_busy) return false;
    const engine::Point point = touch->getLocation();
    for (int k = 0; k < kCategories; ++k) {
        cPivSprite* tab = m_tabHighlights[std::size_t(k)].get();
        // The tabs are children of m_back, so the touch is brought into its space before the test.
        if (!tab || !isTabHit(PivUtility::getRect(tab), m_back ? m_back->convertToNodeSpace(point) : point)) continue;
        // The current tab does not rebuild its own list, but the search goes on, so where two
        // stretched areas overlap its neighbour can still be chosen.
        if (k == m_category) continue;
        m_category = k;
        HideAllCategory();
        ShowCategory(k);
        ResetDPList();
        ui::click();
        return true;
    }
    return false;
}

void GameSceneHanger::loopCheckTouched(float) {
    if (PivUtility::getGamePopupState() != int(PopupState::Hanger) || m_busy || !m_touchEnabled) return;
    engine::RefPtr<GameSceneHanger> self(this);
    // Each action returns at once, because closing takes the panel off the scene and the later
    // buttons should not be polled then.
    if (m_close && m_close->isSelected()) return onBtnX();
    if (m_apButton && m_apButton->isSelected()) return onBtnAP();
    // The charge button counts only while the bubble is out.
    if (m_apCharge && m_apCharge->isVisible() && m_apCharge->isSelected()) return onBtnAPCharge();
    if (m_hangerButton) m_hangerButton->isSelected();
}

void GameSceneHanger::onBtnX() {
    BackToGamePlay();
    if (GameScene* scene = PivUtility::getGameScene())
        if (GameSceneUI* hud = scene->getGameUI()) hud->NoticeBubble();
}

void GameSceneHanger::onBtnAP() {
    GameScene* scene = PivUtility::getGameScene();
    if (scene && scene->getM_isTutorialMode()) return;
    ui::click();
    showAPBubble();
}

void GameSceneHanger::onBtnAPCharge() {
    GameScene* scene = PivUtility::getGameScene();
    if (!scene || scene->getM_isTutorialMode()) return;
    // BackToGamePlay takes the panel off the scene, and the AP screen opens only after the state
    // is back to Playing.
    engine::RefPtr<GameSceneHanger> self(this);
    BackToGamePlay();
    scene->onStartAddAP();
}

void GameSceneHanger::showAPBubble() {
    refreshLabels();
    // The charge button hangs on the window, not on the bubble, so it has to be shown and hidden
    // on its own.
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_apBubble.get()), static_cast<engine::Node*>(m_apCharge.get()),
          static_cast<engine::Node*>(m_apBubbleTitle.get()), static_cast<engine::Node*>(m_apBubbleValue.get())})
        if (node) node->setVisible(true);
    // The bubble and its charge button go away by themselves after three seconds.
    scheduleOnce(&GameSceneHanger::hideAPBubble, kBubbleSeconds);
}

void GameSceneHanger::hideAPBubble(float) {
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_apBubble.get()), static_cast<engine::Node*>(m_apCharge.get()),
          static_cast<engine::Node*>(m_apBubbleTitle.get()), static_cast<engine::Node*>(m_apBubbleValue.get())})
        if (node) node->setVisible(false);
}

void GameSceneHanger::BackToGamePlay() {
    // removeChild may give up the last other reference, and the function continues after it.
    engine::RefPtr<GameSceneHanger> self(this);
    PivBaseLayer::BackToGamePlay();
    m_touchEnabled = false;
    ui::click();
    GameScene* scene = PivUtility::getGameScene();
    // Removed without cleanup, and only when the scene is really the parent.
    if (scene && getParent() == scene) scene->removeChild(this, false);
    if (scene)
        if (GameSceneUI* hud = scene->getGameUI()) hud->addMainMenuTouchDelegate();
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
}
