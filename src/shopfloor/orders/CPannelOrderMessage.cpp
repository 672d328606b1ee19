/*
 * Asks the player to confirm a clothing order before it is sent to the visited friend, or states
 * why an order was refused. The show methods set the kind and, where needed, the friend or the
 * licence, then build the popup through OrderMessageSpritesUI, with two buttons for the question
 * and one for a refusal. Buttons act on release, in touchEndedButtonWithLocation, which has to use
 * the kind and the friend before BackToGamePlay resets both. Closing drops the sprites, takes the
 * layer off the shop scene and sets the popup state to FriendShopPlaying.
 */
#include "shopfloor/orders/CPannelOrderMessage.h"

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "net/PivSendData.h"
#include "shopfloor/orders/CPannelOrder.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/cFriendManager.h"
#include "social/tFriendInfo.h"
#include "ui/Widgets.h"
#include "ui/buttons/cUIButton.h"

namespace {

constexpr const char* kPopupFolder = "Image_UI_popup/phone/";
constexpr const char* kPhone = "Image_UI/phone/";
constexpr engine::Color3B kCountLine{183, 76, 101};
// The inner box stands between the buttons' tops and the window's seam under the title band, with room to each.
constexpr float kInnerBoxY = 94;

GameScene* scene() {
    return PivUtility::getGameScene();
}

// An id of -1 stands for no friend and is answered without asking the manager; callers must expect
// null for other ids too.
tFriendInfo* friendOf(int userId) {
    return userId == -1 ? nullptr : cFriendManager::sharedFriendManager()->GetFriendInfoByUserID(userId);
}

}  // namespace

void CPannelOrderMessage::initWithScene(GameScene*) {
    m_kind = kConfirm;
    m_friendId = -1;
    m_option = m_buyType = 0;
    m_confirm = m_cancel = nullptr;
}

// A buyType of 1 reads the first table and every other value the cash table, both at the row of
// the chosen option. The text of the question and the order that is sent both call this, so they
// agree on the number of sets.
int CPannelOrderMessage::chosenCount() const {
    PivGameData* state = PivGameData::sharedData();
    return m_buyType == 1 ? state->getOrderManageViral(0, m_option) : state->getOrderManageCashViral(0, m_option);
}

void CPannelOrderMessage::showOrderMessage(int licence, const std::string& name, int option, int buyType) {
    m_kind = kConfirm;
    m_friendId = PivGameData::sharedData()->getCurrentFriendServerID();
    m_licence = licence;
    m_licenceName = name;
    m_option = option;
    m_buyType = buyType;
    OrderMessageSprites();
}

// An id of -1 leaves the friend that is already stored, so a caller without an id does not wipe
// the name shown in the message.
void CPannelOrderMessage::showCantOrderMessage(int friendId) {
    m_kind = kPersonLimit;
    if (friendId != -1) m_friendId = friendId;
    OrderMessageSprites();
}

void CPannelOrderMessage::showCantFriendOrderMessage() {
    m_kind = kFriendLimit;
    OrderMessageSprites();
}

void CPannelOrderMessage::showCantMYOrderMessage() {
    m_kind = kOwnLimit;
    OrderMessageSprites();
}

void CPannelOrderMessage::showAlready_usedMessage() {
    m_kind = kAlreadyUsed;
    OrderMessageSprites();
}

void CPannelOrderMessage::OrderMessageSprites() {
    OrderMessageSpritesUI();
}

// The name in the person-limit text is m_nickName, which OrderMessageSpritesUI fills from the
// friend's record first.
std::string CPannelOrderMessage::messageText() const {
    switch (m_kind) {
        case kPersonLimit: return MakeStr("%s sudah melakukan pemesanan sebelumnya.", m_nickName.c_str());
        case kFriendLimit: return "Jumlah pesanan baju teman melebihi batas maksimum.";
        case kOwnLimit: return "Jumlah pesanan baju melebihi batas maksimum.";
        case kAlreadyUsed: return "Pesanan sudah pernah didaftarkan ke lisensi oleh teman lain.";
        default: return "";
    }
}

void CPannelOrderMessage::OrderMessageSpritesUI() {
    // Showing a second message while one is up must not stack two popups. This also nulls
    // m_cancel, which then stays null for a refusal.
    RemoveSpritesFromScene();
    // With no friend stored, the lookup is skipped and the popup is still built, as the refusals
    // other than the person limit do not name anyone.
    if (m_friendId != -1) {
        tFriendInfo* friendInfo = friendOf(m_friendId);
        if (!friendInfo) {
            // Without the friend there is nobody to order from: the panel must not hold the screen empty.
            engine::RefPtr<CPannelOrderMessage> self(this);
            BackToGamePlay();
            return;
        }
        m_nickName = friendInfo->m_nickName;
    }
    const auto window = engine::Director::shared().getWinSize();
    m_popup =
        ui::addPicture(*this, std::string(kPopupFolder) + "pop_s/popup_main", {window.width / 2, window.height / 2});
    if (!m_popup) return;
    // The popup starts small for the opening bounce at the end of this method. ScaleBy multiplies
    // the current scale: 0.4 * 3 = 1.2, then 1.2 * 0.84 = 1.008, about full size. Changing one of
    // the three numbers alone changes the final size.
    m_popup->setScale(0.4f);
    engine::Node& popup = *m_popup;
    const auto size = m_popup->getContentSize();
    ui::addPicture(popup, std::string(kPopupFolder) + "pop_s/box", {size.width / 2, kInnerBoxY});
    ui::addLabel(popup, "Info", {14, size.height - 16}, 12, ui::kWhite, {0, 0.5f});
    if (m_kind == kConfirm) {
        m_cancel =
            ui::addCaptionedPicture(popup, std::string(kPhone) + "btn_orange", {size.width / 2 - 50, 28}, "Batal", 13);
        m_confirm = ui::addCaptionedPicture(popup, std::string(kPhone) + "btn_pink", {size.width / 2 + 50, 28},
                                            "Konfirmasi", 13);
        ui::addLabel(popup, m_nickName + " melakukan pemesanan.", {size.width / 2, 116}, 14, ui::kRose, {0.5f, 0.5f});
        // The licence's name and the count are two texts: each has a line of its own.
        ui::addLabel(popup, m_licenceName + "\n" + MakeStr("Memberikan pemesanan %d set", chosenCount()),
                     {size.width / 2, 84}, 12, kCountLine, {0.5f, 0.5f}, {244, 40});
    } else {
        m_confirm =
            ui::addCaptionedPicture(popup, std::string(kPhone) + "btn_pink", {size.width / 2, 28}, "Konfirmasi", 13);
        ui::addLabel(popup, messageText(), {size.width / 2, 96}, 14, ui::kRose, {0.5f, 0.5f}, {261, 60});
    }
    m_popup->runAction(
        engine::Sequence::create({engine::ScaleBy::create(0.2f, 3), engine::ScaleBy::create(0.2f, 0.84f)}));
}

void CPannelOrderMessage::closeWithScale() {
    if (m_popup)
        m_popup->runAction(
            engine::Sequence::create({engine::ScaleBy::create(0.1f, 1.2f), engine::ScaleBy::create(0.2f, 0.3f)}));
}

bool CPannelOrderMessage::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (PivUtility::getGamePopupState() != int(PopupState::Order)) return false;
    const engine::Point point = touch->getLocation();
    for (auto* button : {m_confirm.get(), m_cancel.get()})
        if (ui::hits(button, point)) ui::press(button);
    // While the Order state lasts, touches that miss both buttons are claimed as well, so they do
    // not go on to what lies behind the popup.
    return true;
}

void CPannelOrderMessage::touchEnded(engine::Touch* touch, engine::TouchEvent*) {
    // Both buttons are released before the state is tested, so none stays pressed when the state
    // changed during the touch.
    ui::release(m_confirm.get());
    ui::release(m_cancel.get());
    if (PivUtility::getGamePopupState() != int(PopupState::Order)) return;
    touchEndedButtonWithLocation(touch->getLocation());
}

void CPannelOrderMessage::touchEndedButtonWithLocation(engine::Point point) {
    // BackToGamePlay can take this layer off the scene and with it the last reference; this one
    // keeps the object alive until the method returns.
    engine::RefPtr<CPannelOrderMessage> self(this);
    if (m_kind == kConfirm && ui::hits(m_cancel.get(), point)) {
        closeWithScale();
        BackToGamePlay();
        ui::click();
        return;
    }
    // A release beside the buttons leaves the popup open.
    if (!ui::hits(m_confirm.get(), point)) return;
    if (m_kind == kConfirm) {
        // A friend who is gone takes no order; nothing is sent.
        if (friendOf(m_friendId))
            PivSendData::callSaveOrder(MakeStr("%d", m_licence), chosenCount(), nullptr, m_option + 1);
        // This comes after the sending, because it sets m_friendId back to -1 and the friend could
        // no longer be looked up. The option goes out counted from one: option 0 is sent as 1.
        BackToGamePlay();
        ui::click();
        return;
    }
    // A refusal closes the order panel behind the popup as well, so the player is back in the
    // friend's shop and not in front of an order that cannot be placed.
    closeWithScale();
    BackToGamePlay();
    ui::click();
    if (GameScene* shop = scene())
        if (CPannelOrder* order = shop->getM_pannelOrder(); order->getParent() == shop) shop->removeChild(order, false);
}

// The buttons are children of the popup and leave with it; clearing the three references makes
// later hit tests and a second call find nothing.
void CPannelOrderMessage::RemoveSpritesFromScene() {
    if (m_popup) m_popup->removeFromParentAndCleanup(true);
    m_popup = m_confirm = m_cancel = nullptr;
}

// Resets the kind and the friend so that the next message does not inherit them. The layer is
// removed without cleanup, which lets the scene show the same object again.
void CPannelOrderMessage::BackToGamePlay() {
    engine::RefPtr<CPannelOrderMessage> self(this);
    PivBaseLayer::BackToGamePlay();
    RemoveSpritesFromScene();
    m_kind = kConfirm;
    m_friendId = -1;
    GameScene* shop = scene();
    if (shop && getParent() == shop) shop->removeChild(this, false);
    PivUtility::setGamePopupState(int(PopupState::FriendShopPlaying), false, false);
    if (shop)
        if (GameSceneUI* hud = shop->getGameUI()) hud->hideTopMyUI();
}
