/*
 * Turns the shared list of received orders into a scrolling row of cards and carries the player's
 * answers back to the server. Filtered records give one cell each, but only a window of cells
 * around the current page receives its record and sprites. A press travels from the card through
 * its callback to the panel, which locks that order, sends the answer and waits. The later accept
 * or reject step finds the record by the locked ID, updates the list and releases the lock.
 * Closing destroys the sprites but keeps the panel, its orders and its scroll position for the
 * next showing.
 */
#include "shopfloor/orders/CPannelOrderCheck.h"

#include <algorithm>
#include <string>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "production/ClicenseData.h"
#include "production/GameSceneLicenses.h"
#include "quests/CPannelTutorial.h"
#include "quests/QuestManager.h"
#include "shopfloor/orders/CPannelOrderManage.h"
#include "shopfloor/orders/OrderCells.h"
#include "shopfloor/orders/OrderLists.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/cUIButton.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/scripted/PopupTrainingQustion.h"

namespace {

constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kOrderFolder = "Image_UI_order/";
constexpr const char* kTabPlate = "Image_UI_ShopDeco/phone/furniture_tab_main_btn";
constexpr float kHeaderY = 255;  // touches from here up belong to the panel's header
constexpr int kGuide = 11;       // the guide's orders are the tutorial's
constexpr int kHelpTopic = 11;
constexpr engine::Color3B kNotLearned{255, 101, 101};
constexpr engine::Color3B kAccepted{255, 124, 88};

// The check of an accepted order and its waiting text beside it, between the card's stitched seam (4 points inside
// its edge) and the bonus text: the check 3 points clear of the seam, the text's two lines as far from the seam
// below as from the bonus above, and its box up to the seam at the right.
constexpr engine::Point kCheckAt{16, 24};
constexpr engine::Point kAcceptedTextAt{27, 24};
constexpr engine::Size kAcceptedTextBox{122, 30};
// The bonus text's lines are centred on the card (and wrap inside its seam): the box starts at the text's place and
// leaves as much room at the card's right, as high as the two lines at the text's size.
constexpr ui::TextBox kBonusBox{143, 27}, kItBonusBox{143, 29};

GameScene* scene() {
    return PivUtility::getGameScene();
}

// Both lines of a text start at the same edge: the blanks at a line break are not drawn.
std::string withoutBlanksAtBreaks(std::string text) {
    // Erasing before the break moves the break itself one place left, so the index is lowered
    // together with the erase and still points at the newline when the blanks after it are
    // removed. For example "a \n b" has its break at 2; after the first erase it is at 1, and the
    // result is "a\nb".
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        while (at > 0 && text[at - 1] == ' ') text.erase(--at, 1);
        while (at + 1 < text.size() && text[at + 1] == ' ') text.erase(at + 1, 1);
    }
    return text;
}

}  // namespace

// --- the card ---

CPannelOrderCheckDP::CPannelOrderCheckDP() : OrderCard(PopupState::OrderManage) {}

int CPannelOrderCheckDP::getOrderUserID() const {
    return PivUtility::valueForKeyInt("OrderUser", m_record.get());
}

// A cell without a record stays undrawn and can be tried again later. A drawn cell returns at
// once, so setLicense() on the panel can run over the same window repeatedly; to show a changed
// record, call removeSprites() first, as AcceptOrder() does.
void CPannelOrderCheckDP::loadSprite() {
    if (m_isLoaded || !m_record) return;
    GenerateSpriteOrderCheck();
    m_isLoaded = true;
}

// Draws one of three layouts, chosen by the order's state and by whether its licence is learned.
// The name and icon of the licence are added in every layout, last, and so over the rest. The
// button members are filled only in the layout that has them.
void CPannelOrderCheckDP::GenerateSpriteOrderCheck() {
    const int licence = getLicenseNum();
    const int state = PivUtility::valueForKeyInt("OrderState", m_record.get());
    const bool it = ClicenseData::isItLicense(licence);
    m_box = ui::addPicture(*this, std::string(kPhone) + (it ? "box_it" : "box_order"), {0, 0}, {0, 0});
    if (!m_box) return;
    engine::Node& box = *m_box;
    const std::string button = std::string(kPhone) + (it ? "btn_it" : "btn_order");
    const std::string wideButton = std::string(kPhone) + (it ? "btn_it_l" : "btn_order_l");
    const bool learned = GameSceneLicenses::isAcquireLicense(licence);
    auto nickAndSets = [&] {
        ui::addLabel(box, textOf(m_record.get(), "NickName"), {13, 83}, 10, ui::kNickname, {0, 0.5f}, {156, 20});
        // The sets stand on their own line just above the nickname and centred with it, clear of the bonus text.
        orders::addSets(box, MakeStr("%d set", PivUtility::valueForKeyInt("EA", m_record.get())), {70, 105});
        if (it)
            ui::addLabel(box, "Terimalah emas dan experience point 5 kali lipat!", {6.5f, 50}, 10, ui::kRose, {0, 0.5f},
                         kItBonusBox);
        else
            ui::addLabel(box, withoutBlanksAtBreaks("Terimalah emas dan \n experiencepoint 3 kali lipat!"), {6.5f, 50},
                         9, ui::kRose, {0, 0.5f}, kBonusBox);
        // The photo goes on m_box, which is why the box must be assigned before this lambda runs.
        OrderCheckSpriteUserPhoto();
    };
    // Both answers are offered only for a licence already learned. The same order with an
    // unlearned licence falls to the next branch, which has the way to the licence book instead
    // and leaves out nickname, sets, bonus and photo.
    if (state == OrderState::Placed && learned) {
        m_accept = ui::addCaptionedPicture(box, button, {44, 25}, "Terima", 10);
        m_refuse = ui::addCaptionedPicture(box, button, {112, 25}, "Tolak", 10);
        nickAndSets();
    } else if (state == OrderState::Placed) {
        m_toLicence =
            ui::addCaptionedPicture(box, wideButton, {78, 25}, "Pindah lisensi yang bersangkutan", 11, ui::kBrown);
        ui::addPicture(box, std::string(kPhone) + "lock_s", {66, 64});
        ui::addLabel(box, "Perlu belajar lisensi!", {32, 45}, 10, kNotLearned, {0, 0});
    } else if (state == OrderState::Accepted) {
        ui::addPicture(box, std::string(kPhone) + "check", kCheckAt);
        // Beside the check, on two lines inside the card's seam.
        ui::addLabel(box, "Mohon produksi dengan meja jahit!", kAcceptedTextAt, 10, kAccepted, {0, 0.5f},
                     ui::leftAligned(kAcceptedTextBox));
        nickAndSets();
    }
    addLicenceName(box);
    addLicenceIcon(box);
}

void CPannelOrderCheckDP::OrderCheckSpriteUserPhoto() {
    if (m_box) addPhoto(*m_box, getOrderUserID());
}

// The base class takes the sprites down; the button references are dropped here as well, so that a
// card redrawn in another state does not keep answering for its former buttons.
void CPannelOrderCheckDP::removeSprites() {
    OrderCard::removeSprites();
    m_accept = m_refuse = m_toLicence = nullptr;
}

// At most one layout is drawn at a time, so kToLicence never competes with the other two; the
// buttons a layout lacks are null here.
int CPannelOrderCheckDP::buttonAt(engine::Point point) const {
    if (ui::hits(m_accept.get(), point)) return kAccept;
    if (ui::hits(m_refuse.get(), point)) return kRefuse;
    if (ui::hits(m_toLicence.get(), point)) return kToLicence;
    return kNone;
}

int CPannelOrderCheckDP::touchBeganWithLocation(engine::Point point) {
    // The button grows under the finger; the touch itself stays the list's, which may still drag.
    if (ui::hits(m_accept.get(), point)) ui::press(m_accept.get());
    if (ui::hits(m_refuse.get(), point)) ui::press(m_refuse.get());
    if (ui::hits(m_toLicence.get(), point)) ui::press(m_toLicence.get());
    return 0;
}

// Every button is released, not just the one under the finger, because the finger may have moved
// off the button it pressed. The point where the touch ends decides which button counts.
int CPannelOrderCheckDP::touchEndedWithLocation(engine::Point point) {
    for (auto* button : {m_accept.get(), m_refuse.get(), m_toLicence.get()}) ui::release(button);
    const int button = buttonAt(point);
    if (button != kNone && m_onButton) {
        // The callback may close the panel and empty the list that holds this card, so the card
        // keeps itself alive until the call has returned.
        engine::RefPtr<CPannelOrderCheckDP> self(this);
        m_onButton(*this, button);
    }
    return button;
}

// --- the panel ---

void CPannelOrderCheck::initWithScene(GameScene*) {
    // -1 stands for "no order locked" and "no card locked"; isLocked() tests the order's value
    // alone.
    m_lockedOrder = m_lockedCell = -1;
    m_fromOverview = m_tutorialMode = false;
    m_rememberedIndex = 0;
}

// Only the reference is exchanged. Cards already on screen stay as they are until showOrderCheck()
// or ResetDpList() builds them anew from the new array.
void CPannelOrderCheck::setOrderList(engine::Array* orders) {
    m_orders = orders;
}

// Asks the tutorial itself whether its order step is current. m_tutorialMode is the panel's own
// flag: it is set once the hints are drawn and holds until the guide's order is accepted.
bool CPannelOrderCheck::tutorialStep() const {
    GameScene* shop = scene();
    CPannelTutorial* tutorial = shop ? shop->getM_isPannelTutorial() : nullptr;
    return shop && shop->getM_isTutorialMode() && tutorial && tutorial->getM_isTutorialStep() == kTutorialStep;
}

// The returned pointers are borrowed from m_orders. Use them at once and don't keep them across a
// change to the array, such as the removal in RejectOrder().
std::vector<engine::Dictionary*> CPannelOrderCheck::FilterOrderList() const {
    std::vector<engine::Dictionary*> shown;
    if (!m_orders) return shown;
    for (const auto& entry : *m_orders) {
        auto* order = dynamic_cast<engine::Dictionary*>(entry.get());
        const int state = order ? PivUtility::valueForKeyInt("OrderState", order) : 0;
        if (state == OrderState::Placed || state == OrderState::Accepted) shown.push_back(order);
    }
    return shown;
}

std::vector<engine::Dictionary*> CPannelOrderCheck::GetCurrentOrderList(int start) const {
    std::vector<engine::Dictionary*> current;
    const auto shown = FilterOrderList();
    const bool guideOnly = tutorialStep();
    // The start counts places among the filtered orders, before the guide's are picked out, while
    // the limit counts only the orders taken. With 50 orders shown and a start of 10, places 10 to
    // 39 are returned. A negative start is taken as 0.
    for (std::size_t i = std::size_t(std::max(start, 0)); i < shown.size() && int(current.size()) < kMaxLoaded; ++i)
        if (!guideOnly || PivUtility::valueForKeyInt("OrderUser", shown[i]) == kGuide) current.push_back(shown[i]);
    return current;
}

// The order of the steps matters: the background comes first because the list hangs on it and
// slides with it, and the list must exist before ResetDpList(), which does nothing without one.
void CPannelOrderCheck::showOrderCheck() {
    OrderCheckSprites();
    m_list =
        orders::addCardList(m_back ? static_cast<engine::Node&>(*m_back) : *this, 1, this, [this] { setLicense(); });
    ResetDpList();
    if (tutorialStep()) OrderCheckSpritesTutorial();
    if (!m_fromOverview && m_back) {
        // The background starts one window width left of the centre and travels its own width, 15
        // points too far and back again. It ends centred if it is as wide as the window: at a
        // width of 480 its x goes from -240 to 255 and then to 240.
        const float width = m_back->getContentSize().width;
        m_back->runAction(engine::Sequence::create(
            {engine::MoveBy::create(0.1f, {width + 15, 0}), engine::MoveBy::create(0.2f, {-15, 0})}));
    }
}

void CPannelOrderCheck::OrderCheckSprites() {
    const auto window = engine::Director::shared().getWinSize();
    const engine::Point centre{window.width / 2, window.height / 2};
    // Coming from the overview, the panel replaces another one in place, so it is put at the
    // centre straight away and showOrderCheck() leaves out the slide.
    m_back = ui::addPicture(*this, std::string(kPhone) + "main_back",
                            m_fromOverview ? centre : engine::Point{centre.x - window.width, centre.y});
    if (!m_back) return;
    engine::Node& back = *m_back;
    ui::addPicture(back, std::string(kOrderFolder) + "title_order", {8, 291}, {0, 0});
    ui::addPicture(back, std::string(kPhone) + "main_line", {window.width / 2, 269});
    m_close = ui::addPicture(back, std::string(kPhone) + "btn_x", {462, 302});
    m_help = ui::addPicture(back, std::string(kPhone) + "question_mark", {432, 302});
    ui::addPicture(back, kTabPlate, {7, 253}, {0, 0});
    ui::addPicture(back, std::string(kOrderFolder) + "order_sub_01", {18, 258}, {0, 0});
    m_overviewTab = ui::addPicture(back, kTabPlate, {82, 253}, {0, 0});
    if (m_overviewTab) m_overviewTab->setVisible(false);
    m_overviewCaption = ui::addPicture(back, std::string(kOrderFolder) + "order_sub_02", {94, 258}, {0, 0});
}

// Rebuilds all cells from the filtered orders, so that a cell's index equals its order's place in
// that list. The cells are created empty here; the closing setLicense() gives records and sprites
// to those near the current page.
void CPannelOrderCheck::ResetDpList() {
    if (!m_list) return;
    if (m_empty) m_empty->removeFromParentAndCleanup(true);
    m_empty = nullptr;
    const auto shown = FilterOrderList();
    m_list->resizeScroll(int(shown.size()));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        auto cell = engine::make<CPannelOrderCheckDP>();
        cell->initBox(m_back.get(), {4.0f + float(CPannelOrderCheckDP::kWidth) * float(i), 10}, int(i));
        cell->setOnButton([this](CPannelOrderCheckDP& pressed, int button) { onCellButton(pressed, button); });
        m_list->addItem(cell.get());
    }
    if (shown.empty()) {
        const auto window = engine::Director::shared().getWinSize();
        m_empty = ui::addLabel(m_back ? static_cast<engine::Node&>(*m_back) : *this, "Tidak ada pesanan dari teman.",
                               {window.width / 2, window.height / 2 - 20}, 25, {116, 80, 64}, {0.5f, 0.5f});
    }
    setLicense();
}

void CPannelOrderCheck::setLicense() {
    if (!m_list) return;
    // Once the page passes 19 the window starts 15 cells before it, so that cells on both sides
    // are filled. Page 19 still starts at 0; page 25 starts at 10 and, with enough orders, fills
    // cells 10 to 39. A remembered index above 19 takes precedence over the list's page.
    int start = 0;
    if (m_rememberedIndex > 19)
        start = m_rememberedIndex - 15;
    else if (m_list->getCurPage() > 19)
        start = m_list->getCurPage() - 15;
    // The records fill the cells from the start on, in their order: in the tutorial only the guide's are
    // listed, so the guide's first order stands in the first cell, the one that answers there.
    const auto current = GetCurrentOrderList(start);
    for (std::size_t i = 0; i < current.size(); ++i) {
        auto* cell = cellAt(start + int(i));
        if (!cell) continue;
        cell->setLicense(current[i]);
        cell->loadSprite();
    }
    // The remembered place serves one load only; later loads follow the list's own page.
    m_rememberedIndex = 0;
}

CPannelOrderCheckDP* CPannelOrderCheck::cellAt(int index) const {
    return m_list ? dynamic_cast<CPannelOrderCheckDP*>(m_list->getItemIdx(index)) : nullptr;
}

void CPannelOrderCheck::LockOrder(int orderId) {
    // The first lock wins: a second call changes nothing until UnLockOrder().
    if (m_lockedOrder == -1) m_lockedOrder = orderId;
}

void CPannelOrderCheck::UnLockOrder() {
    m_lockedOrder = m_lockedCell = -1;
}

void CPannelOrderCheck::onCellButton(CPannelOrderCheckDP& cell, int button) {
    if (PivUtility::getGamePopupState() != int(PopupState::OrderManage)) return;
    // During the tutorial the panel answers to nothing but "Terima" on the first card.
    if (m_tutorialMode && (cell.getIndex() != 0 || button != CPannelOrderCheckDP::kAccept)) return;
    if (button == CPannelOrderCheckDP::kAccept || button == CPannelOrderCheckDP::kRefuse) {
        // One answer at a time: the reply is booked against the locked order and its card.
        if (isLocked()) return;
        // The cell's index is stored separately from the order's ID, and LockOrder() does not
        // guard it. It may therefore be written only after the isLocked() check above, or the pair
        // could name two different orders.
        m_lockedCell = cell.getIndex();
        LockOrder(cell.getOrderID());
        if (button == CPannelOrderCheckDP::kAccept)
            PivSendData::acceptOrder(cell.getOrderID());
        else
            PivSendData::callRefuseOder(cell.getOrderID());
        setLicense();
        ui::click();
        return;
    }
    if (button == CPannelOrderCheckDP::kToLicence) {
        ui::click();
        // Read before BackToGamePlay(), which empties the list the card belongs to.
        const int licence = cell.getLicenseNum();
        engine::RefPtr<CPannelOrderCheck> self(this);
        BackToGamePlay();
        // The book opens on that licence, without its jump to the player's level: its list starts at the
        // licence once it is built.
        GameScene* shop = scene();
        if (!shop) return;
        shop->onStartLicenses(false, licence, 1, true);
    }
}

// The order stays in the list with a new state, so no index shifts and redrawing its one card is
// enough. If the panel was closed in the meantime, the record is still updated and cellAt() gives
// null.
void CPannelOrderCheck::AcceptOrder() {
    if (!isLocked()) return;
    if (m_orders) {
        for (const auto& entry : *m_orders) {
            auto* order = dynamic_cast<engine::Dictionary*>(entry.get());
            if (order && PivUtility::valueForKeyInt("OrderID", order) == m_lockedOrder) {
                order->setString("2", "OrderState");
                if (auto* cell = cellAt(m_lockedCell)) {
                    cell->removeSprites();
                    cell->setLicense(order);
                    cell->loadSprite();
                }
                break;
            }
        }
    }
    if (m_tutorialMode) {
        RemoveSpritesFromTutorial();
        if (GameScene* shop = scene())
            if (CPannelTutorial* tutorial = shop->getM_isPannelTutorial()) {
                // Moves the tutorial from step 18 to 19, after which tutorialStep() is false and
                // the panel lists everybody's orders again.
                tutorial->setM_isTutorialStep(kTutorialStep + 1);
                tutorial->TutorialSprites();
            }
        m_tutorialMode = false;
        UnLockOrder();
        BackToGamePlay();
        return;
    }
    UnLockOrder();
}

// Removing a record moves all later orders one place forward, so the whole row is rebuilt instead
// of a single card. Without a locked order the call does nothing.
void CPannelOrderCheck::RejectOrder() {
    if (!isLocked()) return;
    if (m_orders) {
        for (std::size_t i = 0; i < m_orders->count(); ++i) {
            auto* order = m_orders->at<engine::Dictionary>(i);
            if (order && PivUtility::valueForKeyInt("OrderID", order) == m_lockedOrder) {
                m_orders->removeObjectAtIndex(i);
                break;
            }
        }
        // Keeps the view near the refused card after the rebuild. Cell 21 gives 20, and
        // setLicense() then starts at 5. Values up to 19 have no effect there, and the list's page
        // decides. This must be read before UnLockOrder() resets the cell to -1.
        if (m_orders->count() > 1 && m_lockedCell > 3) m_rememberedIndex = m_lockedCell - 1;
    }
    ResetDpList();
    UnLockOrder();
}

bool CPannelOrderCheck::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (PivUtility::getGamePopupState() != int(PopupState::OrderManage)) return false;
    const engine::Point point = touch->getLocation();
    for (auto* button : {m_close.get(), m_help.get()})
        if (ui::hits(button, point)) ui::press(button);
    // Only touches in the header are claimed; lower ones are left to the list and its cards.
    return point.y >= kHeaderY;
}

void CPannelOrderCheck::touchEnded(engine::Touch* touch, engine::TouchEvent*) {
    // Released ahead of the state check, so that a button pressed before another popup opened does
    // not stay enlarged.
    ui::release(m_close.get());
    ui::release(m_help.get());
    if (PivUtility::getGamePopupState() != int(PopupState::OrderManage) || m_tutorialMode) return;
    const engine::Point point = touch->getLocation();
    if (ui::hits(m_close.get(), point)) return onBtnX();
    if (ui::hits(m_help.get(), point)) return onBtnHelp();
    if (PivUtility::PtInRectToSpace(m_overviewCaption.get(), point, 1.1f, 1.2f)) return onBtnOverview();
}

void CPannelOrderCheck::onBtnOverview() {
    engine::RefPtr<CPannelOrderCheck> self(this);
    m_fromOverview = true;
    PivSendData::callOrderListR(0);
    PivSendData::callOrderListO();
    // Closing sets the popup state to Playing, so the overview's own state has to be set after
    // this call. The self reference above covers the removal from the scene.
    BackToGamePlay();
    ui::click();
    GameScene* shop = scene();
    if (!shop) return;
    if (CPannelOrderManage* overview = shop->getM_pannelOrderManage()) {
        if (!overview->getParent()) shop->addChild(overview, ShopZOrder::Panel, int(PopupState::OrderManageFromOrder));
        PivUtility::setGamePopupState(int(PopupState::OrderManageFromOrder), true, true);
        overview->showOrderManage();
    }
}

void CPannelOrderCheck::onBtnX() {
    engine::RefPtr<CPannelOrderCheck> self(this);
    // The next opening slides in from the left again.
    m_fromOverview = false;
    BackToGamePlay();
    ui::click();
    PivSendData::callOrderListO();
    if (GameScene* shop = scene())
        if (GameSceneUI* hud = shop->getGameUI()) hud->addMainMenuTouchDelegate();
}

void CPannelOrderCheck::onBtnHelp() {
    GameScene* shop = scene();
    if (!shop) return;
    ui::click();
    // While this state is set, touchBegan() and onCellButton() turn everything away, so the panel
    // beneath the help does not react.
    PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), false, false);
    auto help = engine::make<PopupTrainingQustion>(kHelpTopic);
    shop->addChild(help.get(), ZOrder::Popup, PopupTrainingQustion::kTag);
}

void CPannelOrderCheck::OrderCheckSpritesTutorial() {
    m_tutorialMode = true;
    GameScene* shop = scene();
    if (CPannelTutorial* tutorial = shop ? shop->getM_isPannelTutorial() : nullptr) tutorial->RemoveSpritesFromMain();
    // These two hang on the panel itself and not on the background, so they stand still while it
    // slides in, and removing the background does not take them along. RemoveSpritesFromTutorial()
    // has to do that.
    m_tutorialBox = ui::addPicture(*this, "Image_UI/phone/Tutorial/box3", {82, 127});
    m_tutorialArrow = ui::addPicture(*this, "Image_UI/phone/Tutorial/arrow_down", {50, 70});
    if (m_tutorialArrow)
        m_tutorialArrow->runAction(engine::RepeatForever::create(engine::JumpBy::create(0.5f, {0, 0}, 15, 1)));
}

void CPannelOrderCheck::RemoveSpritesFromTutorial() {
    if (m_tutorialBox) m_tutorialBox->removeFromParentAndCleanup(true);
    if (m_tutorialArrow) m_tutorialArrow->removeFromParentAndCleanup(true);
    m_tutorialBox = m_tutorialArrow = nullptr;
}

// The pointers to children of the background are cleared together with it, so that no later hit
// test reaches a button that has left the screen. Running it twice is harmless, as each removal
// checks its pointer.
void CPannelOrderCheck::RemoveSpritesFromScene() {
    RemoveSpritesFromTutorial();
    if (m_list) {
        m_list->resizeScroll(0);
        m_list->removeFromParentAndCleanup(true);
    }
    if (m_back) m_back->removeFromParentAndCleanup(true);
    m_list = nullptr;
    m_back = m_close = m_help = m_overviewTab = m_overviewCaption = nullptr;
    m_empty = nullptr;
}

// The lock is left as it is, so a reply that arrives after closing still finds its order.
void CPannelOrderCheck::BackToGamePlay() {
    engine::RefPtr<CPannelOrderCheck> self(this);
    PivSendData::callOrderListR(0);
    PivBaseLayer::BackToGamePlay();
    // Must come before RemoveSpritesFromScene(), which drops the list. The next setLicense() uses
    // this page to choose its window.
    if (m_list) m_rememberedIndex = m_list->getCurPage();
    RemoveSpritesFromScene();
    GameScene* shop = scene();
    // The scene may hold the last other reference to the panel; the self reference at the top
    // keeps it valid for the remaining lines.
    if (shop && getParent() == shop) shop->removeChild(this, false);
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
    if (auto* quests = QuestManager::sharedQuestManager()) quests->MenuQuestVisible(true);
    if (shop)
        if (GameSceneUI* hud = shop->getGameUI()) hud->showQuestArrow();
}
