/*
 * Shows what one mystery box may hold and sends the request to open it for keys or cash.
 * ShowMagicBoxItem filters the item rows for the box, then builds the frame, the two open buttons,
 * the item list and the box sprite. An open button first checks the player's keys and cash, then
 * plays the animation, and the purchase request goes out when that ends; m_isOpening drops button
 * taps meanwhile. The box type must be set before the panel is shown, since the filter and the
 * labels depend on it.
 */
#include "rewards/boxes/CPannelMagicBoxItem.h"

#include <cmath>

#include "app/PivGameData.h"
#include "app/PivPlistManager.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "characters/GCharacterManager.h"
#include "net/PivSendData.h"
#include "rewards/boxes/CPannelMagicBox.h"
#include "rewards/boxes/CPannelMagicBoxItemDP.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/scripted/FrameStrip.h"

namespace {

constexpr const char* kFolder = "Image_UI_mbox/";
constexpr engine::Color3B kTextColour{119, 57, 72};
constexpr engine::Color3B kHeadlineColour{191, 76, 101};
constexpr int kLicenceBox = 1;
constexpr float kCellPitch = 114;
constexpr float kListRight = 230;
// On an open button: the money icon's centre, half its width, the gap from it to the price, the price's size, and
// the rim along the button's foot.
constexpr engine::Point kIconAt{15, 30};
// The price thus starts at x = 15 + 8 + 7 = 30.
constexpr float kIconHalf = 8, kPriceGap = 7, kButtonRim = 2;
constexpr int kPriceSize = 13;

bool inTutorial() {
    GameScene* scene = PivUtility::getGameScene();
    return scene && scene->getM_isTutorialMode();
}

}  // namespace

CPannelMagicBoxItem* GameScene::getM_pannelMagicBoxItem() {
    if (!m_pannelMagicBoxItem) {
        auto contents = engine::make<CPannelMagicBoxItem>();
        contents->initWithScene(this);
        m_pannelMagicBoxItem = contents;
    }
    return dynamic_cast<CPannelMagicBoxItem*>(m_pannelMagicBoxItem.get());
}

// Gives the ItemLevel that licence rows must have for a level: 7 gives 1, 37 gives 30, 59 gives
// 50. From 60 on the level stands for itself, so 63 gives 63.
int CPannelMagicBoxItem::MBoxLicenseLevel(int level) {
    if (level < 10) return 1;
    if (level >= 60) return level;
    return level / 10 * 10;
}

CPannelMagicBoxItem::CPannelMagicBoxItem() = default;

CPannelMagicBoxItem::~CPannelMagicBoxItem() {
    unschedule(&CPannelMagicBoxItem::loopCheckTouched);
}

void CPannelMagicBoxItem::initWithScene(GameScene* scene) {
    m_scene = scene;
    m_winSize = engine::Director::shared().getWinSize();
    m_isOpening = false;
    m_moneyType = 0;
}

engine::Array* CPannelMagicBoxItem::getItemList() {
    return m_itemList.get();
}

int CPannelMagicBoxItem::getM_moneyType() {
    return m_moneyType;
}

// The order matters: the rows are filtered before the list that shows them is made, and
// GenerateSpriteUI makes the m_background that the later steps need. With a null box the item list
// stays empty and the open buttons are not built.
void CPannelMagicBoxItem::ShowMagicBoxItem(engine::Dictionary* box) {
    if (m_scene && !getParent()) m_scene->addChild(this, ShopZOrder::Panel, int(PopupState::MagicBoxItem));
    PivUtility::setGamePopupState(int(PopupState::MagicBoxItem), true, true);
    m_box = box;
    m_boxItems = cPivPlistManager::GetInstance().getBoxItems();
    MagicBoxItemList();
    GenerateSpriteUI();
    GenerateSpriteOpenUI();
    GenerateSpritesScroll();
    GenerateSpriteAnimation();
    schedule(&CPannelMagicBoxItem::loopCheckTouched);
}

void CPannelMagicBoxItem::MagicBoxItemList() {
    m_itemList = engine::Array::create();
    if (!m_boxItems || !m_box) return;
    const int boxId = PivUtility::valueForKeyInt("BoxID", m_box.get());
    const int band = MBoxLicenseLevel(WZUserData::sharedWZUserData()->getServerLevel());
    for (const auto& entry : *m_boxItems) {
        auto* row = dynamic_cast<engine::Dictionary*>(entry.get());
        if (!row || PivUtility::valueForKeyInt("BoxID", row) != boxId) continue;
        // Licence boxes alone depend on the level: at level 37 just the rows with ItemLevel 30 are
        // listed, while other boxes list their rows whatever the level.
        if (m_boxType == kLicenceBox && PivUtility::valueForKeyInt("ItemLevel", row) != band) continue;
        m_itemList->addObject(engine::RefPtr<engine::Object>(row));
    }
}

void CPannelMagicBoxItem::GenerateSpriteUI() {
    addFrame();
    if (!m_background) return;
    auto& back = *m_background;
    const std::string folder = kFolder;
    ui::addPicture(back, folder + "main_line", {240, 269});
    ui::addLabel(back, "Buka kotak! Item spesial keluar bersemburan!", {240, 269}, 11, kHeadlineColour);
    ui::addPicture(back, folder + "arrow", {243, 128});
    m_backButton = ui::addButton(
        back, folder + "btn_theme.png", {428, 269}, [this] { onBtnBack(); }, "Masuk", 11);
}

void CPannelMagicBoxItem::GenerateSpriteOpenUI() {
    if (!m_background || !m_box) return;
    auto& back = *m_background;
    ui::addPicture(back, std::string(kFolder) + "open_back", {367, 127});
    const char* name = PivUtility::valueForKey("BoxName", m_box.get());
    ui::addLabel(back, name ? name : "", {366, 239}, 9, kTextColour);
    // Both prices are read before the buttons are made; KeyButtonIcon, the tap handlers and
    // BuyBoxKey work with them later.
    m_keyPrice = PivUtility::valueForKeyInt("Price1", m_box.get());
    m_cashPrice = PivUtility::valueForKeyInt("Price2", m_box.get());
    const char* cashSubLabels[] = {"Peningkatan\nkemungkinan Lisensi", "Bayar perabotan\n100%",
                                   "Bayar seragam\nkaryawan 100%"};
    struct Open {
        const char* image;
        engine::Point at;
        int price;
        const char* subLabel;
        int subSize;
        std::function<void()> onTap;
    };
    // Keeps the sub-label index inside the table when the type is not 1 to 3.
    const int type = std::clamp(m_boxType, 1, 3);
    const Open opens[] = {
        {"Image_UI_mbox/btn_pink.png", {321, 37}, m_keyPrice, "Bayar Item acak", 9, [this] { onBtnKey(); }},
        {"Image_UI_mbox/btn_orange.png",
         {414, 37},
         m_cashPrice,
         cashSubLabels[type - 1],
         type == 1 ? 8 : 9,
         [this] { onBtnCash(); }},
    };
    for (int i = 0; i < 2; ++i) {
        auto button = ui::addButton(back, opens[i].image, opens[i].at, opens[i].onTap);
        const bool keyButton = i == 0;
        auto icon = ui::addPicture(*button, keyButton ? "Image_UI/phone/key_s" : "Image_UI/phone/cash_s", kIconAt);
        // The price and "Buka" are written one after the other, a blank apart.
        ui::addTextLine(*button, {{MakeStr("%d", opens[i].price), kTextColour}, {"Buka", kTextColour}},
                        {kIconAt.x + kIconHalf + kPriceGap, kIconAt.y}, kPriceSize);
        // Under the price only the foot of the button is free: the sub-label's lines stand close on its face.
        ui::addCloseLines(*button, opens[i].subLabel, {button->getContentSize().width / 2, kButtonRim},
                          opens[i].subSize, kTextColour);
        if (keyButton) {
            m_keyButton = button;
            m_keyIcon = icon;
        } else {
            m_cashButton = button;
        }
    }
    KeyButtonIcon();
}

// Shows how the key price would be paid: at a price of 3, three keys give the key icon and two
// give the cash icon. The number on the button is the same either way. The old icon is removed
// first, so the method can be called again.
void CPannelMagicBoxItem::KeyButtonIcon() {
    if (!m_keyButton) return;
    if (m_keyIcon) m_keyIcon->removeFromParentAndCleanup(true);
    const bool enoughKeys = PivGameData::sharedData()->getM_goldKey() >= m_keyPrice;
    m_keyIcon = ui::addPicture(*m_keyButton, enoughKeys ? "Image_UI/phone/key_s" : "Image_UI/phone/cash_s", kIconAt);
}

void CPannelMagicBoxItem::GenerateSpritesScroll() {
    if (m_scroll) m_scroll->removeFromParentAndCleanup(true);
    if (!m_background) return;
    m_scroll = engine::make<cUICustomScroll>(230, 252);
    m_scroll->initScroll(2, 0, 2, {0, 0});
    // Created and hidden: a list without its page indicator would refuse every touch.
    m_scroll->setUseSubScroll(false, false);
    m_scroll->setSubScrollVisible(false);
    m_scroll->loadItemFn(this, [this] { setDPList(); });
    m_background->addChild(m_scroll.get(), ZOrder::Top);
    resetDPList();
}

void CPannelMagicBoxItem::resetDPList() {
    if (!m_scroll || !m_itemList) return;
    const int count = int(m_itemList->count());
    m_scroll->resizeScroll(count);
    for (int i = 0; i < count; ++i) {
        auto cell = engine::make<CPannelMagicBoxItemDP>();
        // Fills two rows column by column: items 0 and 1 stand at x = 3, y = 135 and 18, items 2
        // and 3 at x = 117. Halving the index as an integer gives the column.
        const float x = float(i / 2) * kCellPitch + 3;
        cell->initBox(m_background.get(), {x, i % 2 == 0 ? 135.0f : 18.0f}, i);
        cell->setBox(m_itemList->at<engine::Dictionary>(std::size_t(i)));
        m_scroll->addItem(cell.get());
    }
    setDPList();
}

void CPannelMagicBoxItem::setDPList() {
    if (!m_scroll) return;
    for (int i = 0; i < m_scroll->getItemCount(); ++i)
        if (auto* cell = m_scroll->getItemIdx(i)) cell->loadSprite();
}

void CPannelMagicBoxItem::ScrollEnable(bool enable) {
    if (m_scroll) m_scroll->setEnable(enable);
}

void CPannelMagicBoxItem::GenerateSpriteAnimation() {
    if (!m_background) return;
    auto frames = ui::cutFrames(PivUtility::initTexture("Image_Ani/ani_box.png"), 4, 4);
    // Without frames no sprite or animation is made, and setEnableBoxAni then goes on without
    // them.
    if (frames.empty()) return;
    // The first frame is used before the frames are moved into the animation below.
    m_boxSprite = engine::Sprite::createWithSpriteFrame(frames.front().get());
    m_boxSprite->setPosition({366, 116});
    m_background->addChild(m_boxSprite.get(), ZOrder::Top);
    m_boxAnimation = engine::Animation::create(std::move(frames), kAnimationFrameSeconds);
    // The sprite goes back to the frame it had before, once the animation ends.
    m_boxAnimation->setRestoreOriginalFrame(true);
}

// Plays the box and then runs m_afterAnimation, which the caller must set beforehand; with false
// it takes the box away and ends the opening.
void CPannelMagicBoxItem::setEnableBoxAni(bool enable) {
    if (!enable) {
        removeBoxAnimation();
        return;
    }
    // removeBoxAnimation may have taken the sprite away, so it is built again here.
    if (!m_boxSprite || !m_boxAnimation) GenerateSpriteAnimation();
    m_isOpening = true;
    ScrollEnable(false);
    // A missing picture must not stop the purchase, so the step after the animation runs at once.
    if (!m_boxSprite || !m_boxAnimation) {
        if (m_afterAnimation) m_afterAnimation();
        return;
    }
    // The action keeps its own copy, so a later change of m_afterAnimation does not alter an
    // opening under way.
    auto after = m_afterAnimation;
    m_boxSprite->runAction(
        engine::Sequence::create({engine::Animate::create(m_boxAnimation), engine::CallFunc::create([after] {
                                      if (after) after();
                                  })})
            .get());
}

void CPannelMagicBoxItem::removeBoxAnimation() {
    if (m_boxSprite) {
        // This also cancels the callback at the end of the sequence, so a panel taken down during
        // the animation sends no purchase request.
        m_boxSprite->stopAllActions();
        m_boxSprite->removeFromParentAndCleanup(true);
    }
    m_boxSprite = nullptr;
    m_boxAnimation = nullptr;
    m_isOpening = false;
}

// Puts up the question shown when cash is short. Its state is set after the panel's; while it is
// the current one, this panel takes no touches or button taps. The list stays frozen until
// ScrollEnable is called with true.
void CPannelMagicBoxItem::ChargePopup() {
    ScrollEnable(false);
    PivUtility::setGamePopupState(int(PopupState::MagicBoxItem), true, true);
    PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
    auto question = engine::make<PopupTwoButton>();
    question->initWithButtonText(POPUP_TWO_CASH_SHORT);
    if (m_scene) m_scene->addChild(question.get(), ZOrder::Popup, ShopChild::TwoButtonPopup);
    m_isOpening = false;
}

// The keys are counted again when the animation has ended, and the payment follows that count: at
// a price of 3, three keys send kMoneyKeys and two send kMoneyKeyPriceInCash.
void CPannelMagicBoxItem::BuyBoxKey() {
    m_moneyType = PivGameData::sharedData()->getM_goldKey() < m_keyPrice ? kMoneyKeyPriceInCash : kMoneyKeys;
    PivSendData::callAddMagicBox(m_box ? PivUtility::valueForKeyInt("BoxID", m_box.get()) : 0, m_moneyType);
}

void CPannelMagicBoxItem::BuyBoxCash() {
    m_moneyType = kMoneyCash;
    PivSendData::callAddMagicBox(m_box ? PivUtility::valueForKeyInt("BoxID", m_box.get()) : 0, m_moneyType);
}

void CPannelMagicBoxItem::onBtnKey() {
    if (inTutorial()) return;
    ui::click();
    // Keys and cash are not added together. At a price of 3, one key and five cash go on and pay
    // in cash; one key and two cash lead to ChargePopup.
    auto* data = PivGameData::sharedData();
    // The key limit is the box's key price; with too few keys the price is paid in cash.
    if (data->getM_goldKey() < m_keyPrice && int(data->getM_cash()) < m_keyPrice) {
        ChargePopup();
        return;
    }
    // Set before setEnableBoxAni, which copies it for the end of the animation.
    m_afterAnimation = [this] { BuyBoxKey(); };
    setEnableBoxAni(true);
}

void CPannelMagicBoxItem::onBtnCash() {
    if (inTutorial()) return;
    ui::click();
    if (int(PivGameData::sharedData()->getM_cash()) < m_cashPrice) {
        ChargePopup();
        return;
    }
    m_afterAnimation = [this] { BuyBoxCash(); };
    setEnableBoxAni(true);
}

void CPannelMagicBoxItem::loopCheckTouched(float) {
    engine::RefPtr<CPannelMagicBoxItem> self(this);
    const std::initializer_list<cUIButtonAction*> buttons = {m_closeButton.get(), m_backButton.get(), m_keyButton.get(),
                                                             m_cashButton.get()};
    // A tap while a box opens is dropped: kept, it would open and pay for another box once the prize is seen.
    if (m_isOpening) {
        for (auto* button : buttons)
            if (button) button->setUnselected();
        return;
    }
    if (PivUtility::getGamePopupState() != int(PopupState::MagicBoxItem)) return;
    // The pass ends at the first tap taken: its action may have closed the panel and released the
    // other buttons in this list of plain pointers.
    for (auto* button : buttons)
        if (button && button->isSelected()) return;
}

void CPannelMagicBoxItem::onBtnX() {
    if (inTutorial()) return;
    ui::click();
    if (m_scene && m_scene->getM_charManager()) m_scene->getM_charManager()->gobackDesigner();
    BackToGamePlay();
}

void CPannelMagicBoxItem::onBtnBack() {
    if (inTutorial()) return;
    ui::click();
    engine::RefPtr<CPannelMagicBoxItem> self(this);
    CPannelMagicBox* shop = m_scene ? m_scene->getM_pannelMagicBox() : nullptr;
    // The category is set before ShowMagicBox, which builds the page it names: a furniture box,
    // type 2, leads back to the furniture page.
    if (shop) shop->setCategory(m_boxType);
    BackToGamePlay();
    if (shop) shop->ShowMagicBox();
    PivUtility::setGamePopupState(int(PopupState::MagicBox), true, true);
}

void CPannelMagicBoxItem::removeSpriteUI() {
    // The animation goes first, so no callback is left to run when the frame is gone.
    removeBoxAnimation();
    if (m_scroll) m_scroll->resizeScroll(0);
    m_scroll = nullptr;
    if (m_background) m_background->removeFromParentAndCleanup(true);
    m_background = m_keyIcon = nullptr;
    m_closeButton = m_backButton = m_keyButton = m_cashButton = nullptr;
    m_keyLabel = m_cashLabel = nullptr;
}

// m_box and m_itemList are kept here; the next ShowMagicBoxItem replaces them. The reference keeps
// the panel alive until leaveForPlay has returned.
void CPannelMagicBoxItem::BackToGamePlay() {
    engine::RefPtr<CPannelMagicBoxItem> self(this);
    PivBaseLayer::BackToGamePlay();
    removeSpriteUI();
    unschedule(&CPannelMagicBoxItem::loopCheckTouched);
    leaveForPlay();
}

void CPannelMagicBoxItem::onEnter() {
    TakesTouches::onEnter();
    schedule(&CPannelMagicBoxItem::loopCheckTouched);
}

void CPannelMagicBoxItem::onExit() {
    unschedule(&CPannelMagicBoxItem::loopCheckTouched);
    TakesTouches::onExit();
}

// Nothing but the list takes touches here, as the buttons are polled. Without a list, or when it
// refuses, the touch is not claimed.
bool CPannelMagicBoxItem::touchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    if ((m_scene && m_scene->getNetworkLock()) || PivUtility::getGamePopupState() != int(PopupState::MagicBoxItem))
        return false;
    m_touchBegan = touch->getLocation();
    return m_scroll && m_scroll->touchBegan(touch, event);
}

void CPannelMagicBoxItem::touchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    if (m_scene && m_scene->getNetworkLock()) return;
    engine::RefPtr<CPannelMagicBoxItem> self(this);
    if (!m_scroll) return;
    m_scroll->touchEnded(touch, event);
}
