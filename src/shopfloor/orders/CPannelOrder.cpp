/*
 * Lists the licences that can be ordered as cards, lets the player pick one of three amounts on a
 * card, and passes the choice to the order message panel. setOrderList collects and sorts the
 * records into one list per tab, showOrder builds the panel and a cell for each record of the
 * current tab, and LoadLicenseSprite draws the cells near the current page. Touches below the
 * header go to the card list, the others to the buttons and tabs. A pressed card comes back
 * through onOrder, which closes this panel before it opens the next one. Closing empties the
 * records, so setOrderList has to be called again before each showOrder.
 */
#include "shopfloor/orders/CPannelOrder.h"

#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "production/ClicenseData.h"
#include "shopfloor/orders/CPannelOrderManage.h"
#include "shopfloor/orders/CPannelOrderMessage.h"
#include "shopfloor/orders/OrderCells.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/UserPhotoManager.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/cUIButton.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/scripted/PopupTrainingQustion.h"

namespace {

constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kSewing = "Image_UI_sewing/phone/";
constexpr const char* kOrderFolder = "Image_UI_order/";
constexpr int kLoadedAtOnce = 4;
constexpr float kHeaderY = 255;
constexpr int kHelpTopic = 14;
constexpr std::uint8_t kDimmed = 128;
constexpr engine::Color3B kEarnings{84, 26, 0};
constexpr float kCountFromRadio = 12;  // from a radio's centre to its count's left end

GameScene* scene() {
    return PivUtility::getGameScene();
}

}  // namespace

// --- a card ---

int CPannelOrderDP::optionCount(int buyType, int option) {
    // Buy type 1 reads the plain amounts and every other buy type the cash amounts.
    PivGameData* state = PivGameData::sharedData();
    return buyType == 1 ? state->getOrderManageViral(0, option) : state->getOrderManageCashViral(0, option);
}

long long CPannelOrderDP::optionGold(int count, int price, int lcType) {
    // The cast comes first so that the whole product is computed in 64 bits. A count of 4 at price
    // 1000 gives 4 * 1000 * 5 = 20000 for lcType 1 and 4 * 1000 * 3 = 12000 for the other types.
    return static_cast<long long>(count) * price * (lcType == 1 ? 5 : 3);
}

long long CPannelOrderDP::optionExp(int count, int exp, int lcType) {
    return static_cast<long long>(count) * exp * (lcType == 1 ? 5 : 3);
}

CPannelOrderDP::~CPannelOrderDP() {
    // The icon's download callback captures this cell as a bare pointer, so it has to be cancelled
    // before the cell is gone, even if the cell was never fully loaded.
    PivUtility::removeDownloadCallBack(this);
}

void CPannelOrderDP::initBox(engine::Node*, engine::Point position, int index) {
    m_index = index;
    setPosition(position);
}

void CPannelOrderDP::setLicense(engine::Dictionary* record) {
    m_record = record;
}

int CPannelOrderDP::getLicenseNum() const {
    return intOf(m_record.get(), "LicenseNum");
}

engine::Node* CPannelOrderDP::radio(int option) const {
    // The answer is null for an option outside 0 to 2, and also while the card is not loaded.
    return (option >= 0 && option < 3) ? m_radios[std::size_t(option)].get() : nullptr;
}

void CPannelOrderDP::loadSprite() {
    // A cell without a record stays unloaded, so setLicense must come first; a later call can
    // still load it.
    if (m_isLoaded || !m_record) return;
    engine::Dictionary* record = m_record.get();
    m_level = intOf(record, "Level");
    m_price = intOf(record, "Price");
    m_exp = intOf(record, "EXP");
    m_lcType = intOf(record, "lcType");
    m_userId = PivUtility::valueForKeyLongLong("UserID", record);
    m_buyType = intOf(record, "buyType");
    m_box = ui::addPicture(*this, std::string(kPhone) + "box_normal2", {0, 0}, {0, 0});
    if (!m_box) return;
    engine::Node& box = *m_box;
    m_orderButton = ui::addCaptionedPicture(box, std::string(kPhone) + "btn_normal_l", {79, 20}, "Pesan", 11);
    for (int i = 0; i < 3; ++i) {
        // The radios stand at x 14, 60 and 106, so their counts begin at 26, 72 and 118.
        const engine::Point at{14.0f + 46.0f * float(i), 80};
        m_radios[std::size_t(i)] = ui::addPicture(box, std::string(kSewing) + "btn_radio_check", at);
        // The count starts just right of its radio: centred 16 points right of the radio's centre, "X4" would cover
        // the radio's edge and "X12" begin inside it.
        ui::addLabel(box, MakeStr("X%d", optionCount(m_buyType, i)), {at.x + kCountFromRadio, at.y}, 11, ui::kBrown,
                     {0, 0.5f});
    }
    // Each load starts again at the first option, with the check mark on the radio at x 14. A
    // choice made before removeSprites is therefore not kept.
    m_option = 0;
    m_count = optionCount(m_buyType, 0);
    m_check = ui::addPicture(box, std::string(kSewing) + "btn_check", {14, 80}, {0.5f, 0.5f}, 1);
    m_time = ui::addLabel(box, MakeStr("%d jam", PivGameData::sharedData()->getOrderManageTime(0)), {61, 59}, 11,
                          ui::kBrown, {0.5f, 0.5f});
    const engine::String* name = ClicenseData::getLicenseName(getLicenseNum());
    PivUtility::setLabelTTFLine(name ? name->text() : "", nullptr, 14, {78, 216}, ui::kBrown, 12, &box);
    // A non-zero UserID blocks ordering: the button is dimmed to about half opacity and
    // touchEndedWithLocation refuses it. The radios still work, so the figures can be compared.
    m_disabled = m_userId != 0;
    if (m_disabled && m_orderButton) m_orderButton->setOpacity(kDimmed);

    m_icon = orders::licenceIcon(box, getLicenseNum(), 155, this, [this] { finishDownloadIconResource(); });

    // The delivery's bonus reads "Kirim x3" along one line, left of the orderer's photo.
    ui::addPicture(box, std::string(kPhone) + (m_lcType == 1 ? "category/earns_bonus" : "category/earns_bonus3"),
                   {72, 118});
    ui::addPicture(box, std::string(kPhone) + "category/delivery", {24, 118});
    ui::addPicture(box, std::string(kPhone) + "category/icon_time", {33, 59});
    // The earnings' row stands under the delivery's, its caption 4 points inside the card's seam and ending before
    // the coin, and its figures' boxes a point above the order button's plate.
    constexpr float kRowY = 42, kRowX = 2;
    ui::addPicture(box, std::string(kPhone) + "category/earns", {23 + kRowX, kRowY});
    ui::addPicture(box, std::string(kPhone) + "gold", {49 + kRowX, kRowY})->setScale(0.6f);
    m_gold = ui::addLabel(box, "", {59 + kRowX, kRowY}, 11, kEarnings, {0, 0.5f});
    ui::addPicture(box, std::string(kPhone) + "xp", {102 + kRowX, kRowY})->setScale(0.6f);
    m_expLabel = ui::addLabel(box, "", {112 + kRowX, kRowY}, 11, kEarnings, {0, 0.5f});
    // This fills the gold and experience labels and so has to follow their creation; while a label
    // is null its text is skipped.
    CheckRadioButton(0);

    if (auto frame = ui::addPicture(box, std::string(kPhone) + "top_pic", {98, 77}, {0, 0})) frame->setVisible(false);
    engine::RefPtr<engine::Sprite> photo;
    // A blocked card shows the photo that belongs to its UserID, the others a stock picture.
    if (m_userId != 0)
        photo = UserPhotoManager::sharedManager()->getUserPhoto(m_userId, 32);
    else
        photo = PivUtility::initPivSprite("Image_UI/phone/Pic_39x39/order_now_32");
    if (photo) {
        photo->setAnchorPoint({0, 0});
        photo->setPosition(112, 118);
        box.addChild(photo.get());
    }
    // Set last, so that an icon callback that arrives while the card is still being built is
    // turned away by finishDownloadIconResource.
    m_isLoaded = true;
}

void CPannelOrderDP::finishDownloadIconResource() {
    // The download may end after the player has left the panel or the card has been unloaded, and
    // then there is nothing to attach the icon to. Otherwise the current icon is removed and
    // licenceIcon is asked again.
    if (PivUtility::getGamePopupState() != int(PopupState::FriendOrder) || !m_isLoaded || !m_box) return;
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    m_icon = orders::licenceIcon(*m_box, getLicenseNum(), 155, this, [this] { finishDownloadIconResource(); });
}

// Rewrites the time, gold and experience for an option and remembers it. The check mark and
// m_count are left to the caller, which has to set them too.
void CPannelOrderDP::CheckRadioButton(int option) {
    if (m_time) m_time->setString(MakeStr("%d jam", PivGameData::sharedData()->getOrderManageTime(option)));
    m_option = option;
    const int count = optionCount(m_buyType, option);
    if (m_gold) m_gold->setString(MakeStr("%lld", optionGold(count, m_price, m_lcType)));
    if (m_expLabel) m_expLabel->setString(MakeStr("%lld", optionExp(count, m_exp, m_lcType)));
}

int CPannelOrderDP::touchBeganWithLocation(engine::Point point) {
    if (ui::hits(m_orderButton.get(), point)) ui::press(m_orderButton.get());
    return 0;
}

int CPannelOrderDP::touchEndedWithLocation(engine::Point point) {
    // Released before anything is tested, so the button does not stay pressed when the finger
    // lifts elsewhere.
    ui::release(m_orderButton.get());
    for (int i = 0; i < 3; ++i) {
        if (!ui::hits(m_radios[std::size_t(i)].get(), point)) continue;
        ui::click();
        m_count = optionCount(m_buyType, i);
        if (m_check) m_check->setPosition(m_radios[std::size_t(i)]->getPosition());
        CheckRadioButton(i);
        return 0;
    }
    // A licence that another order already holds cannot be ordered.
    if (m_disabled || !ui::hits(m_orderButton.get(), point)) return 0;
    if (m_onOrder) {
        // The handler closes the panel, which empties the list that holds this cell. The extra
        // reference keeps the cell alive until the method has returned.
        engine::RefPtr<CPannelOrderDP> self(this);
        m_onOrder(*this);
    }
    return kOrderPressed;
}

void CPannelOrderDP::removeSprites() {
    if (!m_isLoaded) return;
    PivUtility::removeDownloadCallBack(this);
    if (m_box) m_box->removeFromParentAndCleanup(true);
    // The parts are cleared along with the box, because the touch methods and CheckRadioButton
    // test these pointers and would otherwise work on sprites that are no longer on screen.
    m_box = m_orderButton = m_check = nullptr;
    for (auto& radio : m_radios) radio = nullptr;
    m_time = m_gold = m_expLabel = nullptr;
    m_icon = nullptr;
    m_isLoaded = false;
}

// --- the panel ---

void CPannelOrder::initWithScene(GameScene*) {
    m_kind = 0;
    m_shown = m_fromOverview = false;
    m_rememberedIndex = 0;
}

const std::vector<engine::RefPtr<engine::Dictionary>>& CPannelOrder::kindList(int kind) const {
    // An index outside the tabs is pulled to the nearest one: -1 gives the list of all records, a
    // too large one the last tab.
    return m_kinds[std::size_t(std::clamp(kind, 0, kKinds - 1))];
}

void CPannelOrder::OrderSprites() {
    m_kind = 0;
    m_rememberedIndex = 0;
    OrderSpritesUI();
}

void CPannelOrder::OrderSpritesUI() {
    // The old sprites go first, so building twice does not leave two panels on top of each other.
    RemoveSpritesFromScene();
    const auto window = engine::Director::shared().getWinSize();
    const engine::Point centre{window.width / 2, window.height / 2};
    // Opened directly, the panel starts one window width to the left and showOrder slides it in:
    // in a window 480 wide it starts at x -240 and a back picture of that width brings it to 240.
    // After a switch to the overview it is placed at the centre at once.
    m_back = ui::addPicture(*this, std::string(kPhone) + "main_back",
                            m_fromOverview ? centre : engine::Point{centre.x - window.width, centre.y});
    if (!m_back) return;
    engine::Node& back = *m_back;
    ui::addPicture(back, std::string(kPhone) + "main_line", {window.width / 2, 269});
    m_close = ui::addPicture(back, std::string(kPhone) + "btn_x", {462, 302});
    m_help = ui::addPicture(back, std::string(kPhone) + "question_mark", {432, 302});
    ui::addPicture(back, std::string(kPhone) + "tab_on", {48, 299});
    ui::addPicture(back, std::string(kOrderFolder) + "order_sub_05", {13, 290}, {0, 0}, 1);
    m_overviewTab = ui::addPicture(back, std::string(kPhone) + "tab_off", {141, 299});
    m_overviewCaption = ui::addPicture(back, std::string(kOrderFolder) + "order_sub_06", {106, 290}, {0, 0}, 1);
    for (int k = 0; k < kKinds; ++k) {
        // The tabs are 59 points apart, so tab 2 is centred at 32 + 118 = 150.
        const engine::Point at{32.0f + 59.0f * float(k), 264};
        m_highlights[std::size_t(k)] = ui::addPicture(back, std::string(kPhone) + "btn_tab", at);
        m_captions[std::size_t(k)] = ui::addPicture(back, std::string(kPhone) + MakeStr("mannequin_tab0%d", k),
                                                    {at.x + 2, at.y}, {0.5f, 0.5f}, 1);
    }
    HideAllCategory();
    ShowCategory(0);
    ui::addPicture(back, std::string(kOrderFolder) + "order_count", {373, 303});
    TotalOrderCount();
}

void CPannelOrder::TotalOrderCount() {
    GameScene* shop = scene();
    const int total = shop ? shop->getM_pannelOrderManage()->TotalOrderCount() : 0;
    const std::string text = MakeStr("Jumlah pesanan baju : %s / %d", (" " + std::to_string(total)).c_str(),
                                     CPannelOrderManage::kOrderLimit);
    // An existing label only gets a new text. It is anchored at its right end, so a longer number
    // grows to the left.
    if (m_count)
        m_count->setString(text);
    else if (m_back)
        m_count = ui::addLabel(*m_back, text, {328, 297}, 9, ui::kBrown, {1, 0.5f});
}

// Adds to the records already held, so repeated calls pile up until BackToGamePlay clears them.
// Entries that are not dictionaries are passed over, and a null array only sorts again.
void CPannelOrder::setOrderList(engine::Array* records) {
    if (records)
        for (const auto& entry : *records)
            if (auto* record = dynamic_cast<engine::Dictionary*>(entry.get())) m_all.emplace_back(record);
    sortItem();
}

void CPannelOrder::sortItem() {
    auto sorted = m_all;
    // Orders by lcType, then Level, then LicenseNum, each from high to low: lcType 2 at level 3
    // comes before lcType 1 at level 9. Full ties return false, as a strict ordering must, and the
    // stable sort keeps them in the order they were received.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        const int keys[][2] = {{intOf(a.get(), "lcType"), intOf(b.get(), "lcType")},
                               {intOf(a.get(), "Level"), intOf(b.get(), "Level")},
                               {intOf(a.get(), "LicenseNum"), intOf(b.get(), "LicenseNum")}};
        for (const auto& key : keys)
            if (key[0] != key[1]) return key[0] > key[1];
        return false;
    });
    for (auto& list : m_kinds) list.clear();
    for (const auto& record : sorted) {
        m_kinds[0].push_back(record);
        // Only the kinds 1 to 5 have a tab of their own.
        const int kind = intOf(record.get(), "Kind");
        if (kind >= 1 && kind < kKinds) m_kinds[std::size_t(kind)].push_back(record);
    }
}

void CPannelOrder::showOrder() {
    // The back has to exist before the list, since the list is attached to it and the slide below
    // moves both together.
    if (!m_back) OrderSpritesUI();
    if (!m_list) {
        m_list = orders::addCardList(m_back ? static_cast<engine::Node&>(*m_back) : *this, 1, this,
                                     [this] { LoadLicenseSprite(); });
    }
    ResetDpList();
    if (!m_fromOverview && m_back) m_back->runAction(engine::MoveBy::create(0.3f, {m_back->getContentSize().width, 0}));
    m_shown = true;
}

void CPannelOrder::ResetDpList() {
    if (!m_list || m_kind >= kKinds) return;
    const auto& records = m_kinds[std::size_t(m_kind)];
    m_list->resizeScroll(int(records.size()));
    // Every record gets a cell, but an undrawn one: its pictures are made when LoadLicenseSprite
    // reaches it, which keeps a long list cheap to open.
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto cell = engine::make<CPannelOrderDP>();
        cell->initBox(m_back.get(), {4.0f + float(CPannelOrderDP::kWidth) * float(i), 10}, int(i));
        cell->setLicense(records[i].get());
        cell->setOnOrder([this](CPannelOrderDP& pressed) { onOrder(pressed); });
        m_list->addItem(cell.get());
    }
    LoadLicenseSprite();
}

void CPannelOrder::LoadLicenseSprite() {
    if (!m_list) return;
    const int first = m_list->getCurPage();
    // Four cells from the current page on are loaded, so page 3 loads cells 3 to 6. Indexes
    // without a card are skipped, and loadSprite returns at once for a card already drawn.
    for (int i = first; i < first + kLoadedAtOnce; ++i)
        if (auto* cell = cellAt(i)) {
            cell->loadSprite();
            cell->setVisible(true);
        }
    m_rememberedIndex = 0;
}

CPannelOrderDP* CPannelOrder::cellAt(int index) const {
    return m_list ? dynamic_cast<CPannelOrderDP*>(m_list->getItemIdx(index)) : nullptr;
}

void CPannelOrder::HideAllCategory() {
    for (auto& highlight : m_highlights)
        if (highlight) highlight->setVisible(false);
}

void CPannelOrder::ShowCategory(int tab) {
    // The index is not checked, so it must be a valid tab; callers hide the other highlights
    // first.
    if (auto& highlight = m_highlights[std::size_t(tab)]) highlight->setVisible(true);
}

bool CPannelOrder::touchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    // Refusing the touch keeps the panel quiet while another popup state, such as the help
    // question's, is in force.
    if (PivUtility::getGamePopupState() != int(PopupState::FriendOrder)) return false;
    const engine::Point point = touch->getLocation();
    for (auto* button : {m_close.get(), m_help.get()})
        if (ui::hits(button, point)) ui::press(button);
    // Below the header the touch is the list's. The panel hands it over itself: the visit bar's buttons, made
    // while visiting, would otherwise be asked before the list.
    m_listHasTouch = point.y < kHeaderY && m_list && m_list->touchBegan(touch, event);
    return true;
}

void CPannelOrder::touchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    if (m_listHasTouch && m_list) m_list->touchMoved(touch, event);
}

void CPannelOrder::touchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    // The end of a touch can close the panel and take it out of the scene; this reference keeps it
    // alive until the method is done.
    engine::RefPtr<CPannelOrder> self(this);
    ui::release(m_close.get());
    ui::release(m_help.get());
    if (PivUtility::getGamePopupState() != int(PopupState::FriendOrder)) return;
    if (m_listHasTouch) {
        m_listHasTouch = false;
        // A card press may clear m_list while the list is still handling this touch, hence the
        // local reference.
        if (engine::RefPtr<cUICustomScroll> list = m_list) list->touchEnded(touch, event);
        return;
    }
    touchEndedButtonWithLocation(touch->getLocation());
}

void CPannelOrder::touchEndedButtonWithLocation(engine::Point point) {
    engine::RefPtr<CPannelOrder> self(this);
    GameScene* shop = scene();
    if (!shop) return;
    if (m_shown && (ui::hits(m_overviewTab.get(), point) || ui::hits(m_overviewCaption.get(), point))) {
        // BackToGamePlay leaves this flag alone, so it survives until the next opening, which then
        // appears without the slide; the close button resets it.
        m_fromOverview = true;
        BackToGamePlay();
        ui::click();
        CPannelOrderManage* overview = shop->getM_pannelOrderManage();
        if (!overview->getParent()) shop->addChild(overview, ShopZOrder::Panel, int(PopupState::OrderManageFromOrder));
        // This must follow BackToGamePlay, which sets the state to FriendShopPlaying and would
        // overwrite it.
        PivUtility::setGamePopupState(int(PopupState::OrderManageFromOrder), true, true);
        overview->showOrderManage();
        return;
    }
    if (ui::hits(m_close.get(), point)) {
        m_fromOverview = false;
        BackToGamePlay();
        ui::click();
        return;
    }
    if (ui::hits(m_help.get(), point)) {
        ui::click();
        // The panel stays open beneath the question; the changed state alone stops it from taking
        // touches.
        PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), false, false);
        auto help = engine::make<PopupTrainingQustion>(kHelpTopic);
        shop->addChild(help.get(), ZOrder::Popup, PopupTrainingQustion::kTag);
        return;
    }
    touchEndedCategoryWithLocation(point);
}

bool CPannelOrder::touchEndedCategoryWithLocation(engine::Point point) {
    for (int k = 0; k < kKinds; ++k) {
        if (!ui::hits(m_captions[std::size_t(k)].get(), point) && !ui::hits(m_highlights[std::size_t(k)].get(), point))
            continue;
        HideAllCategory();
        ShowCategory(k);
        // The tab has to be stored before the rebuild, because ResetDpList picks its records by
        // m_kind.
        m_kind = k;
        ResetDpList();
        ui::click();
        return true;
    }
    return false;
}

void CPannelOrder::onOrder(CPannelOrderDP& cell) {
    GameScene* shop = scene();
    if (!shop || PivUtility::getGamePopupState() != int(PopupState::FriendOrder)) return;
    engine::RefPtr<CPannelOrder> self(this);
    // Everything the message needs is copied out here, the name into a string of its own, because
    // BackToGamePlay drops the records and the cells.
    const int licence = cell.getLicenseNum();
    const char* name = PivUtility::valueForKey("Name", cell.getRecord());
    const std::string licenceName = name ? name : "";
    const int option = cell.getOption(), buyType = cell.getBuyType();
    BackToGamePlay();
    PivUtility::setGamePopupState(int(PopupState::Order), false, false);
    CPannelOrderMessage* message = shop->getM_pannelOrderMessage();
    if (!message->getParent()) shop->addChild(message, ShopZOrder::Panel, int(PopupState::Order));
    message->showOrderMessage(licence, licenceName, option, buyType);
    ui::click();
}

void CPannelOrder::RemoveSpritesFromScene() {
    if (m_list) {
        m_list->resizeScroll(0);
        m_list->removeFromParentAndCleanup(true);
    }
    if (m_back) m_back->removeFromParentAndCleanup(true);
    m_list = nullptr;
    m_back = m_close = m_help = m_overviewTab = m_overviewCaption = nullptr;
    for (auto& sprite : m_highlights) sprite = nullptr;
    for (auto& sprite : m_captions) sprite = nullptr;
    // The count label was a child of the back. Clearing the pointer makes the next TotalOrderCount
    // create a new label on the new back.
    m_count = nullptr;
}

void CPannelOrder::BackToGamePlay() {
    engine::RefPtr<CPannelOrder> self(this);
    PivBaseLayer::BackToGamePlay();
    m_all.clear();
    for (auto& list : m_kinds) list.clear();
    if (m_list) m_rememberedIndex = m_list->getCurPage();
    RemoveSpritesFromScene();
    GameScene* shop = scene();
    // Removed without cleanup, so the same panel object can be added to the scene again.
    if (shop && getParent() == shop) shop->removeChild(this, false);
    PivUtility::setGamePopupState(int(PopupState::FriendShopPlaying), false, false);
    // Back to the first tab, which is the one OrderSpritesUI highlights when showOrder builds the
    // panel again.
    m_kind = 0;
    m_shown = false;
    if (shop)
        if (GameSceneUI* hud = shop->getGameUI()) hud->hideTopMyUI();
}
