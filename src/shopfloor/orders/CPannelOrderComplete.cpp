#include "shopfloor/orders/CPannelOrderComplete.h"

#include "app/PivUtility.h"
#include "characters/GCharacterManager.h"
#include "net/PivSendData.h"
#include "quests/CPannelTutorial.h"
#include "shopfloor/orders/CPannelOrderCompleteO.h"
#include "shopfloor/orders/CPannelOrderCompleteR.h"
#include "shopfloor/orders/OrderCells.h"
#include "shopfloor/orders/OrderLists.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Widgets.h"
#include "ui/buttons/cUIButton.h"
#include "ui/lists/cUICustomScroll.h"

namespace {

constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kOrderFolder = "Image_UI_order/";
// The licence's icon, and a little lower the loading mark while the icon downloads.
constexpr orders::IconHeights kIconHeights{155, 150};
// The delivered line starts 6.5 points into the 156-point card, 2.5 clear of its stitched seam, and keeps as far
// from the seam at the right: written on one line, smaller where a count of two digits would reach the seam.
constexpr engine::Point kDeliveredAt{6.5f, 50};
constexpr float kDeliveredRoom = 143;
// The step kept once the tutorial's order has gone with the courier: a game ended before the guide's thanks
// (some seconds later) comes back after the courier, who will not come for it again.
constexpr unsigned kSavedAfterDelivery = 22;

GameScene* scene() {
    return PivUtility::getGameScene();
}

}  // namespace

// --- the cell ---

CPannelOrderCompleteDP::CPannelOrderCompleteDP(bool delivered)
    : OrderCard(delivered ? PopupState::OrderCompleteO : PopupState::OrderCompleteR, kIconHeights),
      m_delivered(delivered) {}

void CPannelOrderCompleteDP::loadSprite() {
    if (m_isLoaded || !m_record) return;
    m_box = ui::addPicture(*this, std::string(kPhone) + "box_order", {0, 0}, {0, 0});
    if (!m_box) return;
    engine::Node& box = *m_box;
    // The caption (34 points) is wider than an icon: centred at 15 it would lie over the card's rim. It stands 8
    // points in instead, as far as the order cards' caption, and ends before the coin. Each figure stands 15 points
    // right of its icon's middle.
    ui::addPicture(box, std::string(kPhone) + "category/earns", {25, 19});
    ui::addPicture(box, std::string(kPhone) + "gold_s", {51, 18});
    ui::addLabel(box, textOf(m_record.get(), "Gold"), {66, 14}, 10, ui::kRose, {0, 0});
    // The experience stands 8 points further right than the gold's spacing would put it, so that a gold figure
    // of five digits ends before its icon.
    ui::addPicture(box, std::string(kPhone) + "xp_s", {107, 18});
    ui::addLabel(box, textOf(m_record.get(), "Exp"), {122, 14}, 10, ui::kRose, {0, 0});
    addLicenceName(box);
    ui::addLabel(box, textOf(m_record.get(), "NickName"), {14, m_delivered ? 83.0f : 59.0f}, 10, ui::kNickname,
                 {0, 0.5f});
    if (m_delivered) {
        auto line = ui::addLabel(
            box, MakeStr("Pesanan baju %d set sudah tiba", PivUtility::valueForKeyInt("EA", m_record.get())),
            kDeliveredAt, 10, ui::kRose, {0, 0.5f});
        if (line) ui::shrinkToFit(*line, kDeliveredRoom);
    } else {
        orders::addSets(box, textOf(m_record.get(), "EA"), {14, 42});  // under the nickname's start
    }
    addPhoto(box, PivUtility::valueForKeyInt(m_delivered ? "ReceiveUser" : "OrderUser", m_record.get()));
    addLicenceIcon(box);
    m_isLoaded = true;
}

// --- both panels ---

void CPannelOrderComplete::initWithScene(GameScene*) {
    m_rememberedIndex = 0;
}

void CPannelOrderComplete::showPanel() {
    const auto window = engine::Director::shared().getWinSize();
    m_back =
        ui::addPicture(*this, std::string(kPhone) + "main_back", {window.width / 2 - window.width, window.height / 2});
    engine::Node& back = m_back ? static_cast<engine::Node&>(*m_back) : *this;
    ui::addPicture(back, std::string(kOrderFolder) + "title_order", {8, 291}, {0, 0});
    // The line runs under the tab, which would otherwise be crossed out by it.
    ui::addPicture(back, std::string(kPhone) + "main_line", {window.width / 2, 269});
    ui::addPicture(back, "Image_UI_ShopDeco/phone/furniture_tab_main_btn", {7, 253}, {0, 0});
    if (delivered())
        ui::addPicture(back, std::string(kOrderFolder) + "order_sub_04", {16, 258}, {0, 0});
    else
        ui::addPicture(back, std::string(kOrderFolder) + "order_sub_03", {18, 258}, {0, 0});
    m_button = ui::addPicture(back, std::string(kPhone) + "btn_pink_l", {429, 303});
    if (m_button) {
        const engine::Size plate = m_button->getContentSize();
        auto caption = ui::addLabel(*m_button, delivered() ? "Terima semua" : "Kirim semua",
                                    {plate.width / 2, plate.height / 2}, delivered() ? 13 : 11, ui::kBrown);
        // At 13 points "Terima semua" takes 87 of the button's 92, and the button can be no wider between its
        // centre at 429 and the window's seam: the caption is written smaller where it would reach over the
        // button's round ends.
        if (caption) ui::shrinkToFit(*caption, plate.width - plate.height / 2);
    }
    m_list = orders::addCardList(
        back, int(m_kept.size()), this, [this] { LoadLicenseSprite(); }, true, delivered());
    ResetDpList();
    addTutorialSprites();
    if (!m_back) return;
    const float width = m_back->getContentSize().width;
    m_back->runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.2f, {width + 15, 0}), engine::MoveBy::create(0.2f, {-15, 0})}));
}

void CPannelOrderComplete::ResetDpList() {
    if (!m_list) return;
    m_list->resizeScroll(int(m_kept.size()));
    const float y = delivered() ? 17 : 10;
    for (std::size_t i = 0; i < m_kept.size(); ++i) {
        engine::RefPtr<CPannelOrderCompleteDP> cell;
        if (delivered())
            cell = engine::make<CPannelOrderCompleteODP>();
        else
            cell = engine::make<CPannelOrderCompleteRDP>();
        cell->initBox(m_back.get(), {4.0f + float(CPannelOrderCompleteDP::kWidth) * float(i), y}, int(i));
        m_list->addItem(cell.get());
    }
    LoadLicenseSprite();
}

std::vector<engine::Dictionary*> CPannelOrderComplete::getCurrentOrderList(int start) const {
    std::vector<engine::Dictionary*> current;
    for (std::size_t i = std::size_t(std::max(start, 0)); i < m_kept.size() && int(current.size()) < kMaxLoaded; ++i)
        current.push_back(m_kept[i].get());
    return current;
}

void CPannelOrderComplete::LoadLicenseSprite() {
    int start = 0;
    if (m_rememberedIndex > 19)
        start = m_rememberedIndex - 15;
    else if (m_list && m_list->getCurPage() > 19)
        start = m_list->getCurPage() - 15;
    int index = start;
    for (engine::Dictionary* order : getCurrentOrderList(start)) {
        if (auto* cell = cellAt(index++)) {
            cell->setLicense(order);
            cell->loadSprite();
        }
    }
    m_rememberedIndex = 0;
}

CPannelOrderCompleteDP* CPannelOrderComplete::cellAt(int index) const {
    return m_list ? dynamic_cast<CPannelOrderCompleteDP*>(m_list->getItemIdx(index)) : nullptr;
}

engine::RefPtr<engine::Array> CPannelOrderComplete::getOrderIDs() {
    auto ids = engine::Array::create();
    for (const auto& order : m_kept) {
        auto entry = engine::Dictionary::create();
        entry->setString(textOf(order.get(), "OrderID"), "id");
        entry->setString("none", "msg");
        ids->addObject(entry);
    }
    return ids;
}

bool CPannelOrderComplete::touchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    if (PivUtility::getGamePopupState() != int(popupState())) return false;
    if (ui::hits(m_button.get(), touch->getLocation())) ui::press(m_button.get());
    if (m_list) m_list->touchBegan(touch, event);
    return true;
}

void CPannelOrderComplete::touchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    if (m_list) m_list->touchMoved(touch, event);
}

void CPannelOrderComplete::touchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    engine::RefPtr<CPannelOrderComplete> self(this);
    if (m_list) m_list->touchEnded(touch, event);
    ui::release(m_button.get());
    if (PivUtility::getGamePopupState() != int(popupState())) return;
    if (ui::hits(m_button.get(), touch->getLocation())) {
        ui::click();
        onAction();
    }
}

void CPannelOrderComplete::RemoveSpritesFromScene() {
    if (m_list) {
        m_list->resizeScroll(0);
        m_list->removeFromParentAndCleanup(true);
    }
    if (m_back) m_back->removeFromParentAndCleanup(true);
    m_list = nullptr;
    m_back = m_button = nullptr;
}

void CPannelOrderComplete::BackToGamePlay() {
    engine::RefPtr<CPannelOrderComplete> self(this);
    PivBaseLayer::BackToGamePlay();
    if (m_list) m_rememberedIndex = m_list->getCurPage();
    RemoveSpritesFromScene();
    GameScene* shop = scene();
    if (shop && getParent() == shop) shop->removeChild(this, false);
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
}

// --- the delivered orders ---

unsigned CPannelOrderCompleteO::popupState() const {
    return PopupState::OrderCompleteO;
}

void CPannelOrderCompleteO::setOrderList(engine::Array* orders) {
    m_kept.clear();
    if (!orders) return;
    for (const auto& entry : *orders) {
        auto* order = dynamic_cast<engine::Dictionary*>(entry.get());
        if (!order || PivUtility::valueForKeyInt("OrderState", order) != OrderState::Sewing ||
            PivUtility::valueForKeyInt("Confirm", order) != 1 || OrderLists::remainingSeconds(order) > 0)
            continue;
        m_kept.emplace_back(order);
    }
}

void CPannelOrderCompleteO::showOrderReach() {
    showPanel();
}

void CPannelOrderCompleteO::onAction() {
    GameScene* shop = scene();
    if (!shop) return;
    if (GCharacterManager* people = shop->getM_charManager()) people->gobackDelivery(0);
    // The clothes are on the hangers before the server answers.
    for (const auto& order : m_kept) {
        shop->addItemToHangerWithLicenseNum(PivUtility::valueForKeyInt("LicenseNum", order.get()),
                                            PivUtility::valueForKeyInt("EA", order.get()));
        if (GameSceneUI* hud = shop->getGameUI()) hud->LabelTTFWithHanger();
    }
    PivSendData::callConfirmCompleteOrder();
    BackToGamePlay();
}

// --- the orders to send ---

unsigned CPannelOrderCompleteR::popupState() const {
    return PopupState::OrderCompleteR;
}

void CPannelOrderCompleteR::setOrderList(engine::Array* orders) {
    if (!orders) return;
    for (const auto& entry : *orders) {
        auto* order = dynamic_cast<engine::Dictionary*>(entry.get());
        if (order && PivUtility::valueForKeyInt("OrderState", order) == OrderState::Sewing &&
            PivUtility::valueForKeyInt("Confirm", order) == 0)
            m_kept.emplace_back(order);
    }
}

void CPannelOrderCompleteR::showOrderComplete() {
    showPanel();
}

void CPannelOrderCompleteR::addTutorialSprites() {
    GameScene* shop = scene();
    CPannelTutorial* tutorial = shop ? shop->getM_isPannelTutorial() : nullptr;
    if (!shop || !shop->getM_isTutorialMode() || !tutorial || tutorial->getM_isTutorialStep() != kTutorialStep) return;
    // On the sliding background with the button it frames, so that the two come in together.
    engine::Node& back = m_back ? static_cast<engine::Node&>(*m_back) : static_cast<engine::Node&>(*this);
    m_tutorialBox = ui::addPicture(back, "Image_UI/phone/Tutorial/box5", {429, 303});
    m_tutorialArrow = ui::addPicture(back, "Image_UI/phone/Tutorial/arrow_down", {429, 268});
    if (m_tutorialArrow) {
        m_tutorialArrow->setScaleY(-1);
        m_tutorialArrow->runAction(engine::RepeatForever::create(engine::JumpBy::create(0.5f, {0, 0}, 15, 1)));
    }
}

void CPannelOrderCompleteR::onAction() {
    GameScene* shop = scene();
    if (!shop) return;
    if (GCharacterManager* people = shop->getM_charManager()) people->gobackDelivery(1);
    PivSendData::callConfirmCompleteReceive();
    CPannelTutorial* tutorial = shop->getM_isPannelTutorial();
    const bool tutorialStep =
        shop->getM_isTutorialMode() && tutorial && tutorial->getM_isTutorialStep() == kTutorialStep;
    if (tutorialStep) {
        PivSendData::callUpdateTutorialSetp(kSavedAfterDelivery);
        for (auto* sprite : {m_tutorialBox.get(), m_tutorialArrow.get()})
            if (sprite) sprite->removeFromParentAndCleanup(true);
        m_tutorialBox = m_tutorialArrow = nullptr;
    }
    BackToGamePlay();
    if (tutorialStep) {
        tutorial->setM_isTutorialStep(kTutorialStep + 1);
        tutorial->TutorialSprites();
    }
}

void CPannelOrderCompleteR::BackToGamePlay() {
    engine::RefPtr<CPannelOrderCompleteR> self(this);
    CPannelOrderComplete::BackToGamePlay();
    m_kept.clear();
}
