#include "shopfloor/dressing/cCharacDP.h"

#include <algorithm>
#include <string>

#include "app/PivIcon.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "shopfloor/dressing/GameSceneCharac.h"
#include "shopscene/GameScene.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/questions/PopupTwoButton.h"

namespace {

constexpr const char* kCharacFolder = "Image_UI_charac/phone/";
constexpr const char* kIconFolder = "/Icon/CharacItem";
constexpr engine::Color3B kPriceColour{108, 67, 67};
constexpr engine::Color3B kLockColour{255, 70, 70};
// A shop cell, from its foot: the price's row (its caption, coin and figure), above it the earnings' row (caption,
// heart and figure) up to 38 points, the picture (48 points high at a fifth smaller), and the buy button (20 high)
// up to 104. The captions and the heart are placed by their left end's middle, the coins, the lock and the figures
// by their lower left corners, so that each keeps off the card's foot and thin rim and a caption ends before the coin
// or heart after it.
constexpr engine::Point kCostAt{11, 12}, kEarnsAt{11, 27}, kHeartAt{47, 27}, kPopularityAt{61, 23};
constexpr engine::Point kCoinAt{39, 7}, kPriceAt{55, 9}, kLockAt{2, 7}, kLockNoteAt{25, 12};
constexpr int kLockNoteSize = 11;
constexpr float kLockNoteRoom = 68;  // from the note's start to 7 points short of the card's right side, off its rim
// Every note of the room is written at one size, the one at which the note of the widest level fits its room, so
// that cards side by side do not carry notes of two sizes.
constexpr int kWidestNoteLevel = 99;
constexpr float kShopPictureY = 59.5f;
constexpr float kShopPictureScale = 0.8f;
constexpr engine::Point kBuyButtonAt{53, 94};

}  // namespace

cCharacDP::cCharacDP() {
    schedule(&cCharacDP::loopCheckTouched);
}

cCharacDP::~cCharacDP() {
    removeSprites();
}

bool cCharacDP::isCreateCell() const {
    GameScene* scene = PivUtility::getGameScene();
    return scene && scene->getM_isNewPlayer();
}

void cCharacDP::initDPBox(int index, engine::Point position) {
    m_index = index;
    setPosition(position);
}

void cCharacDP::setDBInfo(engine::Dictionary* row, int mode) {
    m_dbInfo = row;
    m_mode = mode;
}

void cCharacDP::loadSprite() {
    if (m_isLoaded) return;
    m_isLoaded = true;
    initUI();
    if (isCreateCell())
        initCreateModeSprite();
    else if (m_mode == kShop)
        initShopSprite();
    else
        initInvenSprite();
}

void cCharacDP::initUI() {
    m_box = ui::addPicture(*this, std::string(kCharacFolder) + "box", {0, 0}, ui::Anchor::BottomLeft);
    GenerateSpriteIcon();
}

void cCharacDP::GenerateSpriteIcon() {
    if (!m_box || !m_dbInfo) return;
    // The room fills its list before it takes the front (and a download may end under a popup): the icon is then
    // built by the per-frame poll once the room is in front, instead of leaving the box empty.
    if (PivUtility::getGamePopupState() != PopupState::Charac) {
        m_iconPending = true;
        return;
    }
    m_iconPending = false;
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    m_icon = engine::make<cPivIcon>();
    const bool shopCell = m_mode == kShop && !isCreateCell();
    // A shop cell holds its picture between the captions' two rows and the buy button inside its top seam, and
    // draws it a fifth smaller to fit there; the other cells centre it a little above the frame's middle.
    const engine::Size frame = m_box->getContentSize();
    const engine::Point centre{frame.width / 2.0f, shopCell ? kShopPictureY : frame.height / 2.0f + 8.0f};
    m_icon->setPosition(centre);
    const std::string file = m_dbInfo->valueForKey("ItemName") + ".png";
    const float scale = (PivUtility::isRetinaDisplay() ? 2.0f : 1.0f) * (shopCell ? kShopPictureScale : 1.0f);
    ui::showDownloaded(*m_icon, kIconFolder, file, scale, this, [this] { finishDownloadIconResource(); });
    m_box->addChild(m_icon.get(), ZOrder::Top);
}

void cCharacDP::finishDownloadIconResource() {
    if (m_isLoaded) GenerateSpriteIcon();
}

void cCharacDP::initShopSprite() {
    const std::string category = "Image_UI/phone/category/";
    m_costImage = ui::addPicture(*this, category + "cost", kCostAt, ui::Anchor::Left);
    m_earnsImage = ui::addPicture(*this, category + "earns", kEarnsAt, ui::Anchor::Left);
    m_popularIcon = ui::addPicture(*this, "Image_UI_main/phone/shopdeco_level_5", kHeartAt, ui::Anchor::Left);
    m_popularLabel = ui::addLabel(*this, MakeStr("%d", intOf(m_dbInfo.get(), "Popularity_Point")), kPopularityAt, 10,
                                  kPriceColour, ui::Anchor::BottomLeft);
    const bool gold = m_dbInfo && m_dbInfo->objectForKey("Price");
    m_moneyIcon = ui::addPicture(*this, gold ? "Image_UI_main/phone/icon_gold" : "Image_UI_main/phone/icon_cash",
                                 kCoinAt, ui::Anchor::BottomLeft);
    m_priceLabel = ui::addLabel(*this, MakeStr("%d", intOf(m_dbInfo.get(), gold ? "Price" : "Cash")), kPriceAt, 10,
                                kPriceColour, ui::Anchor::BottomLeft);
    const int level = intOf(m_dbInfo.get(), "Level");
    const bool locked = level > WZUserData::sharedWZUserData()->getServerLevel();
    auto show = [](engine::Node* node, bool visible) {
        if (node) node->setVisible(visible);
    };
    if (locked) {
        // At its full size the note would run past the card's side: it is written smaller, as every note is.
        m_lockIcon = ui::addPicture(*this, "Image_UI/phone/lock_s", kLockAt, ui::Anchor::BottomLeft);
        m_lockLabel = ui::addLabel(*this, MakeStr("Lebih dari level %d", level), kLockNoteAt, kLockNoteSize,
                                   kLockColour, ui::Anchor::BottomLeft);
        if (m_lockLabel) {
            const auto widest =
                engine::LabelTTF::create(MakeStr("Lebih dari level %d", std::max(level, kWidestNoteLevel)),
                                         m_lockLabel->getFontName(), float(kLockNoteSize));
            const float width = std::max(widest->getContentSize().width, m_lockLabel->getContentSize().width);
            m_lockLabel->setScale(width > kLockNoteRoom ? kLockNoteRoom / width : 1.0f);
        }
        for (engine::Node* node :
             std::initializer_list<engine::Node*>{m_moneyIcon.get(), m_priceLabel.get(), m_costImage.get(),
                                                  m_earnsImage.get(), m_popularIcon.get(), m_popularLabel.get()})
            show(node, false);
        return;
    }
    const bool popular = intOf(m_dbInfo.get(), "Popularity_Point") > 0;
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{m_earnsImage.get(), m_popularIcon.get(), m_popularLabel.get()})
        show(node, popular);
}

void cCharacDP::initInvenSprite() {
    m_popularIcon = ui::addPicture(*this, "Image_UI_Popularity/decopop_icon_mini", {39, 12});
    m_popularLabel = ui::addLabel(*this, MakeStr("%d", intOf(m_dbInfo.get(), "Popularity_Point")), {53, 12}, 10,
                                  kPriceColour, ui::Anchor::Left);
    m_countLabel = engine::LabelTTF::create(MakeStr("x%d", intOf(m_dbInfo.get(), "EA")), ui::kFont, 10, {50, 12},
                                            engine::TextHAlignment::Right);
    m_countLabel->setColor(kPriceColour);
    m_countLabel->setAnchorPoint({1, 1});
    m_countLabel->setPosition({100, 103});
    addChild(m_countLabel.get());
}

void cCharacDP::initCreateModeSprite() {
    m_moneyIcon = ui::addPicture(*this, "Image_UI/phone/gold_s", {27, 12});
    m_priceLabel = ui::addLabel(*this, "FREE", {40, 11}, 10, kPriceColour, ui::Anchor::Left);
}

void cCharacDP::initBuySprite() {
    removeBuySprite();
    m_selectBox =
        ui::addPicture(*this, std::string(kCharacFolder) + "box_select", {-3, -3}, ui::Anchor::BottomLeft, -1);
    if (m_mode != kShop || isCreateCell()) return;
    m_btnBuy = ui::addButton(*this, "Image_UI/phone/btn_category.png", kBuyButtonAt, nullptr, "Beli", 11, 2);
}

void cCharacDP::removeBuySprite() {
    if (m_selectBox) m_selectBox->removeFromParentAndCleanup(true);
    if (m_btnBuy) m_btnBuy->removeFromParentAndCleanup(true);
    m_selectBox = nullptr;
    m_btnBuy = nullptr;
}

int cCharacDP::getItemKind() const {
    const int kind = intOf(m_dbInfo.get(), "Kind");
    engine::log("Select Item Kind -> %d", kind);
    return kind;
}

int cCharacDP::getItemType() const {
    const int type = intOf(m_dbInfo.get(), "Type");
    engine::log("Select Item Type -> %d", type);
    return type;
}

int cCharacDP::touchEndedWithLocation(engine::Point point) {
    if (!m_box || !PivUtility::PtInRectToSpace(m_box.get(), point)) return 0;
    engine::RefPtr<cCharacDP> self(this);
    onCallFn();
    return 1;
}

void cCharacDP::loopCheckTouched(float) {
    if (PivUtility::getGamePopupState() != PopupState::Charac) return;
    if (m_iconPending && m_isLoaded) GenerateSpriteIcon();
    if (m_btnBuy && m_btnBuy->isSelected()) onbtnBuy();
}

void cCharacDP::onbtnBuy() {
    GameScene* scene = PivUtility::getGameScene();
    GameSceneCharac* room = scene ? scene->getM_isGameCharac() : nullptr;
    if (!room) return;
    // A batch still unanswered keeps its purchases for the next one, which would then pay for them again.
    if (scene->getNetworkLock()) return;
    ui::click();
    PopupTwoButton* popup = room->getM_chargePop();
    int price = 0;
    POPUP_TWO_TYPE kind = POPUP_TWO_BUY_CLOTHES_GOLD;
    if (room->getM_selectGold() >= 1) {
        price = room->getM_selectGold();
    } else if (room->getM_selectCash() >= 1) {
        price = room->getM_selectCash();
        kind = POPUP_TWO_BUY_CLOTHES_CASH;
    }
    PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
    popup->initWithButtonText(kind);
    scene->addChild(popup, ZOrder::Popup, ShopChild::TwoButtonPopup);
    popup->initItemBuyWithID(MakeCCString("%s", m_dbInfo->valueForKey("ItemName").c_str()).get(),
                             MakeCCString("%d", price).get(),
                             MakeCCString("%d", intOf(m_dbInfo.get(), "Popularity_Point")).get());
    if (cUICustomScroll* list = room->getScroller()) list->setEnable(false);
}

void cCharacDP::removeSprites() {
    if (!m_isLoaded) return;
    PivUtility::removeDownloadCallBack(this);
    for (auto* sprite : {&m_box, &m_selectBox, &m_moneyIcon, &m_lockIcon, &m_costImage, &m_earnsImage, &m_popularIcon})
        if (*sprite) {
            (*sprite)->removeFromParentAndCleanup(true);
            *sprite = nullptr;
        }
    for (auto* label : {&m_priceLabel, &m_lockLabel, &m_countLabel, &m_popularLabel})
        if (*label) {
            (*label)->removeFromParentAndCleanup(true);
            *label = nullptr;
        }
    if (m_btnBuy) m_btnBuy->removeFromParentAndCleanup(true);
    m_btnBuy = nullptr;
    m_icon = nullptr;
    m_iconPending = false;
    m_isLoaded = false;
}
