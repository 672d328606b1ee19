/*
 * Shows the overview of open orders, received and placed together, one row each with its delivery
 * status, a countdown where one runs, and a button to visit or add the other player.
 * showOrderManage counts the records into m_received and m_placed, builds the frame, then creates
 * the rows, fills them and starts the countdowns; each stage uses what the one before it left.
 * Touches act only in popup state OrderManageFromOrder, and a finished tap is passed to the tab,
 * close, help or row handler. Those that leave the panel go through BackToGamePlay, which drops
 * rows, sprites and kept records, so anything needed afterwards must be read or stored first.
 */
#include "shopfloor/orders/CPannelOrderManage.h"

#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendData.h"
#include "net/PivSendDataSocial.h"
#include "production/ClicenseData.h"
#include "quests/QuestManager.h"
#include "shopfloor/orders/CPannelOrder.h"
#include "shopfloor/orders/CPannelOrderCheck.h"
#include "shopfloor/orders/OrderLists.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/UserPhotoManager.h"
#include "social/cFriendManager.h"
#include "social/tFriendInfo.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/cUIButton.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/scripted/PopupTrainingQustion.h"

namespace {

constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kOrderFolder = "Image_UI_order/";
constexpr const char* kTabPlate = "Image_UI_ShopDeco/phone/furniture_tab_main_btn";
constexpr std::size_t kDateTimeLength = 12;  // YYMMDDhhmmss
constexpr int kHelpTopic = 50;
// Compared as text with a row's site id; a match gets a bundled picture instead of a photo lookup.
constexpr const char* kBuiltInMember = "1004";

GameScene* scene() {
    return PivUtility::getGameScene();
}

// Pads to two places, so 7 becomes "07" and 12 stays "12". countdownText passes it remainders of a
// time that its callers have already checked is not negative.
std::string twoDigits(std::int64_t value) {
    return value < 10 ? MakeStr("0%d", int(value)) : MakeStr("%d", int(value));
}

}  // namespace

// --- a row ---

CPannelOrderManageDP::Status CPannelOrderManageDP::statusOf(int orderState, int confirm, std::int64_t remaining,
                                                            bool finished) {
    // The order of the tests matters. Placed and Accepted ignore `confirm` and the time, while a
    // Sewing order needs confirm 1 or 2 before the time counts. `finished` is looked at only when
    // time is left: confirm 1 with 0 seconds is Delivered either way, and with 90 seconds it is
    // OnItsWay unless `finished` is set.
    if (orderState == OrderState::Placed || orderState == OrderState::Accepted) return Status::ReadyToSend;
    if (orderState != OrderState::Sewing) return Status::Nothing;
    if (confirm == 0) return Status::ReadyToSend;
    if (confirm != 1 && confirm != 2) return Status::Nothing;
    if (remaining <= 0) return Status::Delivered;
    return finished ? Status::DeliveredWhileCounting : Status::OnItsWay;
}

// Splits the seconds by division and remainder: 3725 gives 1 hour, 62 % 60 = 2 minutes and 5
// seconds, shown as "Sisa 01jam 02menit 05detik".
std::string CPannelOrderManageDP::countdownText(std::int64_t remaining) {
    const std::int64_t hours = (remaining / 3600) % 24, minutes = (remaining / 60) % 60, seconds = remaining % 60;
    const std::string h = twoDigits(hours), m = twoDigits(minutes), sec = twoDigits(seconds);
    return MakeStr("Sisa %sjam %smenit %sdetik", h.c_str(), m.c_str(), sec.c_str());
}

// A text shorter than a full date and time, the empty one included, counts as 0 seconds and never
// reaches the date calculation. For a confirmed Sewing order statusOf turns that 0 into Delivered.
std::int64_t CPannelOrderManageDP::remainingOf(const std::string& makeStartTime) {
    if (makeStartTime.size() < kDateTimeLength) return 0;
    return PivUtility::calcRemainTime(engine::String::create(makeStartTime).get());
}

CPannelOrderManageDP::~CPannelOrderManageDP() = default;

// Must run before setLicense, which draws nothing without a container. The starting position is
// kept twice: m_logical moves with the scrolling, while m_initial stays as the lower bound that
// movePos checks.
void CPannelOrderManageDP::initBox(engine::Node* container, engine::Point position, int index) {
    m_container = container;
    m_logical = m_initial = position;
    m_index = index;
}

int CPannelOrderManageDP::getOrderID() const {
    return PivUtility::valueForKeyInt("OrderID", m_record.get());
}

// Reads the record into the fields first, then builds the row's picture as a child of the
// container. The row object itself is not the parent of what is seen, which is why visibility and
// removal have to be passed on to m_box.
void CPannelOrderManageDP::setLicense(engine::Dictionary* record, int kind) {
    m_record = record;
    m_kind = kind;
    m_licence = PivUtility::valueForKeyInt("LicenseNum", record);
    m_state = PivUtility::valueForKeyInt("OrderState", record);
    m_confirm = PivUtility::valueForKeyInt("Confirm", record);
    m_orderUser = PivUtility::valueForKeyInt("OrderUser", record);
    m_receiveUser = PivUtility::valueForKeyInt("ReceiveUser", record);
    m_nickName = textOf(record, "NickName");
    m_siteId = PivUtility::valueForKeyLongLong("site_id", record);
    m_makeStartTime = textOf(record, "MakeStartTime");
    // Without a container the row still holds its data, but has no box, button or labels.
    if (!m_container) return;
    const bool received = kind == kReceived;
    m_box = ui::addPicture(*m_container, std::string(kOrderFolder) + (received ? "box_order_r" : "box_order_o"),
                           m_logical, {0, 0});
    if (!m_box) return;
    engine::Node& box = *m_box;
    ui::addPicture(box, std::string(kPhone) + "top_pic", {5, 5}, {0, 0});
    ui::addLabel(box, received ? "Kunjungan yang diterima" : "Daftarkan pesanan", {70, 36}, 10, ui::kNickname,
                 {0, 0.5f});
    ui::addLabel(box, "Status pengiriman", {70, 16}, 10, ui::kNickname, {0, 0.5f});
    m_button = ui::addPicture(
        box, received ? std::string(kOrderFolder) + "btn_order" : std::string(kPhone) + "btn_pink", {417, 32});
    // The row is about the other player: for a received order the one in OrderUser, for a placed
    // order the one in ReceiveUser.
    tFriendInfo* friendInfo =
        cFriendManager::sharedFriendManager()->GetFriendInfoByUserID(received ? m_orderUser : m_receiveUser);
    std::string main;
    // A known friend is shown with the nickname from the friend list and the licence name; a
    // missing licence name leaves the part after the slash empty. For anyone else the nickname
    // stored in the order is used.
    if (friendInfo) {
        const engine::String* name = ClicenseData::getLicenseName(m_licence);
        main = friendInfo->m_nickName + " / " + (name ? name->text() : std::string());
    } else {
        main = m_nickName;
    }
    if (m_button) {
        const auto size = m_button->getContentSize();
        // The caption follows the friend lookup by user id made here. A tap does its own lookup by
        // site id in touchEndedWithLocation, so the caption does not decide what the button does.
        m_caption = ui::addLabel(*m_button, friendInfo ? "Kunjungi toko teman" : "Tambah teman",
                                 {size.width / 2, size.height / 2}, friendInfo ? 9 : 11, ui::kBrown, {0.5f, 0.5f});
    }
    m_text = ui::addLabel(box, main, {206, 36}, received ? 10 : 9, ui::kRose, {0, 0.5f});
    m_status = ui::addLabel(box, "", {199, 16}, 10, ui::kRose, {0, 0.5f});
    // The time has to be worked out before the status is drawn, because statusOf depends on
    // m_remaining. The status label must exist by then too, as GenerateSpriteOrderType writes to
    // it unchecked.
    calcRemainTime(m_makeStartTime);
    GenerateSpriteOrderType(m_state);
    makeSpriteUserPhoto();
}

void CPannelOrderManageDP::calcRemainTime(const std::string& time) {
    m_remaining = remainingOf(time);
}

// Takes the old icon away first, so a repeated call does not stack icons. OnItsWay sets only the
// icon; its text comes from SprietTime when a countdown is started for the row.
void CPannelOrderManageDP::GenerateSpriteOrderType(int state) {
    if (!m_box) return;
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    m_icon = nullptr;
    switch (statusOf(state, m_confirm, m_remaining, m_finished)) {
        case Status::ReadyToSend: m_status->setString("Siap kirim"); break;
        case Status::Delivered:
            m_icon = ui::addPicture(*m_box, std::string(kOrderFolder) + "icon_delivery_box", {185, 20});
            m_status->setColor(ui::kWarning);
            m_status->setString("Pengiriman selesai");
            break;
        case Status::DeliveredWhileCounting:
            m_icon = ui::addPicture(*m_box, std::string(kOrderFolder) + "icon_delivery_box", {180, 15});
            m_status->setColor(ui::kWarning);
            break;
        case Status::OnItsWay:
            m_icon = ui::addPicture(*m_box, std::string(kOrderFolder) + "icon_delivery", {185, 20});
            break;
        case Status::Nothing: break;
    }
}

// Does nothing outside popup state OrderManageFromOrder, so that state must be set before the rows
// are filled or they get no photo. If neither the bundled picture nor the photo manager yields a
// sprite, the blank portrait is used.
void CPannelOrderManageDP::makeSpriteUserPhoto() {
    if (!m_box || PivUtility::getGamePopupState() != int(PopupState::OrderManageFromOrder)) return;
    if (m_photo) m_photo->removeFromParentAndCleanup(true);
    engine::RefPtr<engine::Sprite> photo;
    if (std::to_string(m_siteId) == kBuiltInMember)
        photo = PivUtility::initPivSprite("Image_UI/phone/Pic_39x39/pic_npc_1_32");
    else
        photo = UserPhotoManager::sharedManager()->getUserPhoto(m_siteId, 32);
    if (!photo) photo = PivUtility::initPivSprite("Image_UI/phone/Pic_39x39/pic_none_32");
    if (!photo) return;
    photo->setAnchorPoint({0, 0});
    photo->setPosition(14, 14);
    m_box->addChild(photo.get());
    m_photo = photo;
}

// Starts the countdown from a freshly calculated time. Only a negative time counts as over here: 0
// still shows "00jam 00menit 00detik", and the first tick takes it to -1 and ends it.
void CPannelOrderManageDP::SprietTime() {
    m_remaining = remainingOf(m_makeStartTime);
    if (m_remaining < 0) {
        m_finished = true;
        if (m_status) m_status->setString("Pengiriman selesai");
        return;
    }
    if (m_status) {
        m_status->setString(countdownText(m_remaining));
        m_status->setPosition(195, 15);
    }
    // Rows join the container as nodes only when they have a countdown to run; the visible box is
    // already there by itself. The parent check keeps a second call from adding the row twice.
    if (m_container && !getParent()) m_container->addChild(this);
    schedule(&CPannelOrderManageDP::timeTick, 1.0f);
}

// Counts down in memory by one per tick without reading the clock again; SprietTime is what
// calculates the time anew.
void CPannelOrderManageDP::timeTick(float) {
    // Leaving the container may give up a reference to this row, and m_status is still used after
    // that, so the row holds itself until the tick ends.
    engine::RefPtr<CPannelOrderManageDP> self(this);
    --m_remaining;
    if (m_remaining < 0) {
        m_finished = true;
        unschedule(&CPannelOrderManageDP::timeTick);
        if (getParent()) removeFromParentAndCleanup(true);
        if (m_status) m_status->setString("Pengiriman selesai");
        return;
    }
    if (m_status) m_status->setString(countdownText(m_remaining));
}

// Returns what the tap asks for and leaves the action to the panel. While sewing is running, a hit
// on the button only raises a notice and returns kNone, so neither a visit nor a friend request
// starts. Friendship is looked up at the moment of the tap.
int CPannelOrderManageDP::touchEndedWithLocation(engine::Point point) {
    if (!m_button || !ui::hits(m_button.get(), point)) return kNone;
    GameScene* shop = scene();
    if (shop && shop->getM_isSewingStarted()) {
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::Producing);
        return kNone;
    }
    return cFriendManager::sharedFriendManager()->GetFriendInfoByMemberNo(m_siteId) ? kVisit : kAddFriend;
}

// Switches the button to the friend caption after a request, with the same smaller font size that
// setLicense uses for that text.
void CPannelOrderManageDP::updateUI() {
    if (m_caption) {
        m_caption->setString("Kunjungi toko teman");
        m_caption->setFontSize(9);
    }
}

// Moves the row by one drag step; touchMoved gives every row the same `dy`, which keeps their
// spacing. A downward step that would take the box below its starting height is refused whole:
// with a start of 190 and the box at 200, a `dy` of -15 would give 185, so the box stays at 200.
void CPannelOrderManageDP::movePos(float dy, int total) {
    if (!m_box) {
        m_logical.y += dy;
        return;
    }
    // 0 stands for "not worked out yet", so the limit is calculated from the row count on the
    // first step and again after it has been cleared below.
    if (m_limit == 0) m_limit = float(total) * kRowHeight - 186;
    if (dy < 0 && m_box->getPositionY() + dy < m_initial.y) {
        m_offset = m_limit = 0;
        return;
    }
    m_offset += dy;
    // Once the summed steps reach the limit the box stops rising, although m_offset has already
    // taken in this step.
    if (m_offset >= m_limit) return;
    m_box->setPositionY(m_box->getPositionY() + dy);
    m_logical.y += dy;
}

// The box hangs on the container, not on this node, so hiding the row alone would leave its
// picture on the screen.
void CPannelOrderManageDP::setVisible(bool visible) {
    engine::Node::setVisible(visible);
    if (m_box) m_box->setVisible(visible);
}

// Stops the tick and takes both the row and its box out of the container. Button, icon, photo and
// labels are children of the box and go with it, so their pointers are cleared here. The caller
// must hold a reference to the row, as the container may give up its own.
void CPannelOrderManageDP::removeSprites() {
    unschedule(&CPannelOrderManageDP::timeTick);
    if (getParent()) removeFromParentAndCleanup(true);
    if (m_box) m_box->removeFromParentAndCleanup(true);
    m_box = m_button = m_icon = nullptr;
    m_photo = nullptr;
    m_caption = m_status = m_text = nullptr;
}

// --- the panel ---

void CPannelOrderManage::initWithScene(GameScene*) {
    m_total = 0;
    m_friendAdded = false;
}

bool CPannelOrderManage::isVisiting() const {
    GameScene* shop = scene();
    return shop && shop->getM_isVisiting();
}

// Rebuilds both lists from the player state, keeping records whose OrderState is below Closed; a
// null list or an entry that is not a dictionary is passed over. The panel holds its own
// references to the records. m_total always matches the two lists at this point, and ResetDpList
// relies on it for the number of rows.
int CPannelOrderManage::TotalOrderCount() {
    m_placed.clear();
    m_received.clear();
    PivGameData* state = PivGameData::sharedData();
    auto keep = [](engine::Array* list, std::vector<engine::RefPtr<engine::Dictionary>>& into) {
        if (!list) return;
        for (const auto& entry : *list) {
            auto* order = dynamic_cast<engine::Dictionary*>(entry.get());
            if (order && PivUtility::valueForKeyInt("OrderState", order) < OrderState::Closed) into.emplace_back(order);
        }
    };
    keep(state->getM_orderListO(), m_placed);
    keep(state->getM_orderListR(), m_received);
    m_total = int(m_placed.size() + m_received.size());
    engine::log("m_nTotalCount : %d", m_total);
    return m_total;
}

// The count comes first because the frame prints m_total and the rows are made from it. The frame
// comes before the rows because it creates the container they are placed in.
void CPannelOrderManage::showOrderManage() {
    TotalOrderCount();
    OrderManageSpritesUI();
    ResetDpList();
}

void CPannelOrderManage::OrderManageSpritesUI() {
    // Clearing first lets the panel be shown again without doubling its sprites or rows.
    RemoveSpritesFromScene();
    const auto window = engine::Director::shared().getWinSize();
    m_container = engine::make<CPannelOrderManageLayer>();
    addChild(m_container.get(), 1);
    m_back = ui::addPicture(*this, std::string(kPhone) + "main_back", {window.width / 2, window.height / 2});
    m_top = ui::addPicture(*this, std::string(kPhone) + "main_back_top", {0, window.height}, {0, 1}, 2);
    if (!m_top) return;
    engine::Node& top = *this;
    ui::addPicture(top, std::string(kPhone) + "main_line", {window.width / 2, 269}, {0.5f, 0.5f}, 3);
    m_close = ui::addPicture(top, std::string(kPhone) + "btn_x", {462, 302}, {0.5f, 0.5f}, 3);
    m_help = ui::addPicture(top, std::string(kPhone) + "question_mark", {432, 302}, {0.5f, 0.5f}, 3);
    // The two modes differ in layout and in where the other tab leads: the friend order panel
    // during a visit, the check of received orders in the player's own shop. onOtherTab makes the
    // same distinction.
    if (isVisiting()) {
        ui::addPicture(top, std::string(kPhone) + "tab_on", {141, 299}, {0.5f, 0.5f}, 3);
        ui::addPicture(top, std::string(kOrderFolder) + "order_sub_06", {106, 290}, {0, 0}, 4);
        m_otherTab = ui::addPicture(top, std::string(kPhone) + "tab_off", {48, 299}, {0.5f, 0.5f}, 3);
        m_otherCaption = ui::addPicture(top, std::string(kOrderFolder) + "order_sub_05", {13, 290}, {0, 0}, 4);
    } else {
        ui::addPicture(top, std::string(kOrderFolder) + "title_order", {8, 291}, {0, 0}, 3);
        m_otherTab = ui::addPicture(top, kTabPlate, {7, 253}, {0, 0}, 3);
        // Only the caption of the unselected tab stays visible; touchEndedButtonWithLocation
        // therefore accepts taps on the caption as well as on the plate.
        if (m_otherTab) m_otherTab->setVisible(false);
        m_otherCaption = ui::addPicture(top, std::string(kOrderFolder) + "order_sub_01", {18, 258}, {0, 0}, 4);
        ui::addPicture(top, kTabPlate, {82, 253}, {0, 0}, 3);
        ui::addPicture(top, std::string(kOrderFolder) + "order_sub_02", {94, 258}, {0, 0}, 4);
    }
    ui::addPicture(top, std::string(kOrderFolder) + "order_count", {373, 303}, {0.5f, 0.5f}, 3);
    m_count = ui::addLabel(
        top, MakeStr("Jumlah pesanan baju : %s / %d", (" " + std::to_string(m_total)).c_str(), kOrderLimit), {328, 297},
        9, ui::kBrown, {1, 0.5f}, {}, 3);
}

// Makes the rows empty at their places, the first at height 190 and each next one kRowHeight
// lower. setTime has to come after setOrderLicense, since the countdown needs the start time and
// the status label that setLicense provides.
void CPannelOrderManage::ResetDpList() {
    RemoveDPList();
    if (!m_container) return;
    for (int i = 0; i < m_total; ++i) {
        auto row = engine::make<CPannelOrderManageDP>();
        row->initBox(m_container.get(), {4, 190.0f - CPannelOrderManageDP::kRowHeight * float(i)}, i);
        m_rows.push_back(row);
    }
    setOrderLicense();
    setTime();
}

// Received orders fill the first rows in list order, then the placed ones follow from the end of
// their list. With 2 received and 3 placed, row 2 gets m_placed[2] and row 4 gets m_placed[0].
void CPannelOrderManage::setOrderLicense() {
    const std::size_t received = m_received.size();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (i < received) {
            m_rows[i]->setLicense(m_received[i].get(), CPannelOrderManageDP::kReceived);
        } else {
            const std::size_t placed = i - received;  // the latest placed order first
            if (placed < m_placed.size())
                m_rows[i]->setLicense(m_placed[m_placed.size() - 1 - placed].get(), CPannelOrderManageDP::kPlaced);
        }
    }
}

// Starts a countdown only for Sewing orders with Confirm equal to 1; other rows keep what
// setLicense drew. The mapping from row to record must stay the same as in setOrderLicense, or a
// row would be judged by another order's state.
void CPannelOrderManage::setTime() {
    const std::size_t received = m_received.size();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        engine::Dictionary* order = i < received ? m_received[i].get()
                                    : (i - received < m_placed.size())
                                        ? m_placed[m_placed.size() - 1 - (i - received)].get()
                                        : nullptr;
        if (order && PivUtility::valueForKeyInt("Confirm", order) == 1 &&
            PivUtility::valueForKeyInt("OrderState", order) == OrderState::Sewing)
            m_rows[i]->SprietTime();
    }
}

// Emptying the vector alone would leave the boxes in the container and the ticks scheduled, so
// each row is taken apart while the vector still holds it.
void CPannelOrderManage::RemoveDPList() {
    for (auto& row : m_rows) row->removeSprites();
    m_rows.clear();
}

// Rows go first, while their container is still there. Clearing the pointers matters afterwards:
// ResetDpList makes no rows when m_container is null.
void CPannelOrderManage::RemoveSpritesFromScene() {
    RemoveDPList();
    removeAllChildrenWithCleanup(true);
    m_container = nullptr;
    m_back = m_top = m_close = m_help = m_otherTab = m_otherCaption = nullptr;
    m_count = nullptr;
}

// Returns true on every path, even in another popup state, where touchMoved and touchEnded then
// ignore the touch. Buttons are only pressed visually here; actions wait for the end of the touch.
bool CPannelOrderManage::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (PivUtility::getGamePopupState() != int(PopupState::OrderManageFromOrder)) return true;
    const engine::Point point = touch->getLocation();
    if (ui::hits(m_close.get(), point)) ui::press(m_close.get());
    if (ui::hits(m_help.get(), point)) {
        ui::press(m_help.get());
        return true;
    }
    for (auto& row : m_rows)
        if (ui::hits(row->button(), point)) ui::press(row->button());
    // Scrolling is allowed only for a touch that began inside the list area, wherever the finger
    // goes later.
    m_dragging = kDragArea.contains(point);
    m_lastTouch = point;
    return true;
}

// Fewer than four rows are never scrolled. Each step is measured from the previous touch point: a
// finger going from 100 to 108 moves the rows by 8, and the next step counts from 108.
void CPannelOrderManage::touchMoved(engine::Touch* touch, engine::TouchEvent*) {
    if (PivUtility::getGamePopupState() != int(PopupState::OrderManageFromOrder) || !m_dragging || m_rows.size() < 4)
        return;
    const engine::Point point = touch->getLocation();
    const float dy = point.y - m_lastTouch.y;
    for (auto& row : m_rows) row->movePos(dy, int(m_rows.size()));
    m_lastTouch = point;
}

void CPannelOrderManage::touchEnded(engine::Touch* touch, engine::TouchEvent*) {
    if (PivUtility::getGamePopupState() != int(PopupState::OrderManageFromOrder)) return;
    // The row buttons are released before the tap is handled, because a handler can empty m_rows.
    for (auto& row : m_rows) ui::release(row->button());
    touchEndedButtonWithLocation(touch->getLocation());
}

// The first hit wins, in the order tab, close, help, rows. Several handlers take the panel out of
// the scene, so it holds a reference to itself until the call is over.
void CPannelOrderManage::touchEndedButtonWithLocation(engine::Point point) {
    engine::RefPtr<CPannelOrderManage> self(this);
    if (ui::hits(m_otherTab.get(), point) || PivUtility::PtInRectToSpace(m_otherCaption.get(), point, 1.1f, 1.2f))
        return onOtherTab();
    if (ui::hits(m_close.get(), point)) return onClose();
    if (ui::hits(m_help.get(), point)) return onHelp();
    for (auto& row : m_rows) {
        // A visit empties m_rows through BackToGamePlay while this row is still in use, so it is
        // held here. For the same reason the loop must return right after onRowButton: its
        // iterator may no longer be valid.
        engine::RefPtr<CPannelOrderManageDP> held = row;
        const int button = held->touchEndedWithLocation(point);
        if (button == CPannelOrderManageDP::kNone) continue;
        onRowButton(*held, button);
        return;
    }
}

// Leaves this panel and opens the one behind the other tab. The new popup state is set after
// BackToGamePlay, which during a visit sets FriendShopPlaying itself and would otherwise overwrite
// it.
void CPannelOrderManage::onOtherTab() {
    ui::click();
    GameScene* shop = scene();
    if (!shop) return;
    const bool visiting = isVisiting();
    BackToGamePlay();
    if (getParent() == shop) shop->removeChild(this, false);
    if (visiting) {
        CPannelOrder* order = shop->getM_pannelOrder();
        if (!order->getParent()) shop->addChild(order, ShopZOrder::Panel, int(PopupState::FriendOrder));
        PivUtility::setGamePopupState(int(PopupState::FriendOrder), true, true);
        order->OrderSprites();
        PivSendData::callOrderable(MakeStr("%d", WZUserData::sharedWZUserData()->getServerID()),
                                   MakeStr("%d", PivGameData::sharedData()->getCurrentFriendServerID()));
    } else {
        CPannelOrderCheck* check = shop->getM_pannelOrderCheck();
        if (!check->getParent()) shop->addChild(check, ShopZOrder::Panel, int(PopupState::OrderManage));
        PivUtility::setGamePopupState(int(PopupState::OrderManage), true, true);
        check->setOrderList(PivGameData::sharedData()->getM_orderListR());
        check->showOrderCheck();
    }
}

// The close button is released first, since BackToGamePlay clears m_close. Both modes reset the
// coming-from-overview mark on the panel that belongs to them; only the player's own shop gets its
// menu touches back and requests the placed orders again.
void CPannelOrderManage::onClose() {
    ui::release(m_close.get());
    ui::click();
    GameScene* shop = scene();
    if (!shop) return;
    const bool visiting = isVisiting();
    BackToGamePlay();
    if (visiting) {
        shop->getM_pannelOrder()->setComingFromOverview(false);
        PivUtility::setGamePopupState(int(PopupState::FriendShopPlaying), false, false);
        if (GameSceneUI* hud = shop->getGameUI()) hud->hideTopMyUI();
    } else {
        shop->getM_pannelOrderCheck()->setComingFromOverview(false);
        if (GameSceneUI* hud = shop->getGameUI()) hud->addMainMenuTouchDelegate();
        PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
        PivSendData::callOrderListO();
    }
}

void CPannelOrderManage::onHelp() {
    ui::release(m_help.get());
    ui::click();
    GameScene* shop = scene();
    if (!shop) return;
    // With this state set, the panel's own touch handlers do nothing while the help is open.
    PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), false, false);
    auto help = engine::make<PopupTrainingQustion>(kHelpTopic);
    shop->addChild(help.get(), ZOrder::Popup, PopupTrainingQustion::kTag);
}

// Handles kVisit, and treats any other button value as a request to add a friend. The caller has
// already filtered out kNone.
void CPannelOrderManage::onRowButton(CPannelOrderManageDP& row, int button) {
    ui::click();
    GameScene* shop = scene();
    if (!shop) return;
    if (button == CPannelOrderManageDP::kVisit) {
        if (auto* quests = QuestManager::sharedQuestManager()) quests->MenuQuestVisible(false);
        if (GameSceneUI* hud = shop->getGameUI()) hud->showLoadingUI(0);
        // The site id is stored before the panel closes, because the visit is started half a
        // second later without the row. FriendShopLoading is set only after BackToGamePlay, which
        // may set another state.
        PivGameData::sharedData()->SetCurrentFriendSocialLongLongID(row.getSiteId());
        BackToGamePlay();
        shop->finishCleaning();
        PivUtility::setGamePopupState(int(PopupState::FriendShopLoading), false, false);
        shop->scheduleOnce(&GameScene::visitFriendShopWithSiteID, 0.5f);
        return;
    }
    PivSendDataSocial::callAddFriend(MakeStr("%lld", static_cast<long long>(row.getSiteId())), 0);
    // The caption changes at once, without waiting for an answer. The flag leaves the reload of
    // the friend list to BackToGamePlay, so several requests in one showing cost a single reload.
    m_friendAdded = true;
    row.updateUI();
}

void CPannelOrderManage::BackToGamePlay() {
    // The panel may lose its parent's reference below and m_friendAdded is read after that, so it
    // keeps itself alive to the end.
    engine::RefPtr<CPannelOrderManage> self(this);
    PivBaseLayer::BackToGamePlay();
    RemoveSpritesFromScene();
    m_placed.clear();
    m_received.clear();
    GameScene* shop = scene();
    if (isVisiting()) {
        PivUtility::setGamePopupState(int(PopupState::FriendShopPlaying), false, false);
        if (shop)
            if (GameSceneUI* hud = shop->getGameUI()) hud->hideTopMyUI();
    }
    // Removed without cleanup and only if it is still the shop's child. onOtherTab repeats this
    // check after calling here, and it then simply finds no parent to leave.
    if (shop && getParent() == shop) shop->removeChild(this, false);
    if (m_friendAdded) {
        cFriendManager::sharedFriendManager()->Init();
        PMPManagerAndroid::getInstance()->reqFriendList();
        m_friendAdded = false;
    }
}
