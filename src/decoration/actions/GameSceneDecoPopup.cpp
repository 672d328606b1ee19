// The buy or sell question: amount, currency and window kind, the slot notices, and the answer.
#include "decoration/actions/GameSceneDecoPopup.h"

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "decoration/actions/GameSceneDecoProcess.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/list/GameSceneDecoList.h"
#include "decoration/mode/GameSceneDeco.h"
#include "shopscene/GameScene.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"

namespace {

// A row ties a popup action to the counter it concerns, a limit and the notice to push. Holding
// the getter as a member pointer lets one loop in SpritePopupSLOT read a different counter for
// each action.
struct SlotNotice {
    unsigned action;
    int (PivGameData::*owned)() const;
    int maximum;
    unsigned notice;
};

// The actions here are the same four that initWithItemInfo tests for. A new slot action has to go
// in both places: without a row SpritePopupSLOT ends without a notice, and without the test the
// action gets the two-button window.
constexpr SlotNotice kSlotNotices[] = {
    {DecoAction::SlotDressRoom, &PivGameData::getM_slotDressRoom, 5, OneButton::DressRoomSlotsFull},
    {DecoAction::SlotSewing, &PivGameData::getM_slotSewing, 7, OneButton::SewingSlotsFull},
    {DecoAction::SlotHanger, &PivGameData::getM_slotHanger, 7, OneButton::HangerSlotsFull},
    {DecoAction::SlotMannequin, &PivGameData::getM_slotMannequin, 7, OneButton::MannequinSlotsFull},
};

// Looks the controller up afresh on each call. The result is null when there is no scene or the
// scene has no controller, so callers fall back to DecoAction::Buy or return.
GameSceneDeco* controller() {
    GameScene* scene = PivUtility::getGameScenePtr();
    return scene ? scene->getM_gameDeco() : nullptr;
}

}  // namespace

GameSceneDecoPopup::~GameSceneDecoPopup() = default;

// Depends on nothing but its arguments. With none of the three prices set, the offer stays at
// amount 0 and money kind 0.
GameSceneDecoPopup::Offer GameSceneDecoPopup::offerOf(const engine::Dictionary* row, unsigned action, int shopSizeX,
                                                      int shopSizeY, unsigned exchangeRate) {
    Offer offer;
    const unsigned price = PivUtility::valueForKeyUInt("Price", row);
    const unsigned cash = PivUtility::valueForKeyUInt("Cash", row);
    const unsigned heart = PivUtility::valueForKeyUInt("heart", row);
    unsigned amount = 0;
    // The first nonzero column decides the currency, in the order Price, Cash, heart. A row with
    // Price 500 and Cash 3 is offered at 500 gold, and its cash price is ignored.
    if (price != 0) {
        amount = price;
        offer.moneyKind = 0;
    } else if (cash != 0) {
        amount = cash;
        offer.moneyKind = 1;
    } else if (heart != 0) {
        amount = heart;
        offer.moneyKind = 2;
    }
    // The multiplication comes after the currency is chosen, so it applies to any of the three. A
    // floor tile at 50 gold in a shop of 8 by 10 gives 50 * 80 = 4000.
    if (action == DecoAction::BuyWholeShop)
        amount *=
            GameSceneDecoProcess::quantityOf(action, PivUtility::valueForKeyInt("Kind", row), shopSizeX, shopSizeY);
    offer.amount = int(amount);
    // A sale shows a tenth of the price, with the fraction dropped: 1255 gold gives 125. Cash and
    // heart prices go through the exchange rate first, so 3 at a rate of 1000 gives 3000 / 10 =
    // 300.
    if (action == DecoAction::Sell) {
        if (price != 0)
            offer.amount = int(amount) / 10;
        else
            offer.amount = int(double(amount * exchangeRate) / 10.0);
    }
    return offer;
}

// The action is read from the controller, not passed in, so setM_popupAction must have been called
// before this.
GameSceneDecoPopup* GameSceneDecoPopup::initWithItemInfo(engine::Dictionary* record) {
    m_winSize = engine::Director::shared().getWinSize();
    m_pGameScene = PivUtility::getGameScenePtr();
    GameSceneDeco* deco = controller();
    const unsigned action = deco ? deco->getM_popupAction() : DecoAction::Buy;
    if (action == DecoAction::SlotDressRoom || action == DecoAction::SlotSewing || action == DecoAction::SlotHanger ||
        action == DecoAction::SlotMannequin) {
        // This path leaves m_pPopup and m_itemInfo unset, which is why showYesNoPopup and the
        // touch methods test the window for null.
        SpritePopupSLOT();
        return this;
    }
    // Must be stored before SpritePopupUI, which takes its prices and picture from m_itemInfo.
    m_itemInfo = record;
    m_pPopup = nullptr;
    SpritePopupUI();
    return this;
}

void GameSceneDecoPopup::SpritePopupUI() {
    GameSceneDeco* deco = controller();
    const unsigned action = deco ? deco->getM_popupAction() : DecoAction::Buy;
    PivGameData* data = PivGameData::sharedData();
    const int level = WZUserData::sharedWZUserData()->getServerLevel();
    const Offer offer = offerOf(m_itemInfo.get(), action, data->getM_shopSizeX(), data->getM_shopSizeY(),
                                unsigned(PivGameData::getExchangeRate(level)));
    m_moneyKind = offer.moneyKind;
    POPUP_TWO_TYPE kind;
    // The sale is tested before the currency, so a piece priced in cash or hearts also gets the
    // sell window.
    if (action == DecoAction::Sell)
        kind = POPUP_TWO_SELL_GOLD;
    else if (action == DecoAction::BuyWholeShop)
        kind = m_moneyKind == 0 ? POPUP_TWO_BUY_ALL_GOLD : POPUP_TWO_BUY_ALL_CASH;
    else if (m_moneyKind == 0)
        kind = POPUP_TWO_BUY_ITEM_GOLD;
    else if (m_moneyKind == 1)
        kind = POPUP_TWO_BUY_ITEM_CASH;
    else
        kind = POPUP_TWO_BUY_ITEM_HEART;
    engine::RefPtr<engine::String> image(PivUtility::valueForKeyString("ImgNum", m_itemInfo.get()));
    auto text = engine::String::format("%d", offer.amount);
    m_pPopup = engine::make<PopupTwoButton>();
    m_pPopup->initWithButtonText(kind);
    m_pPopup->initItemBuyWithID(image.get(), text.get());
}

void GameSceneDecoPopup::SpritePopupSLOT() {
    GameSceneDeco* deco = controller();
    const unsigned action = deco ? deco->getM_popupAction() : DecoAction::Buy;
    PivGameData* data = PivGameData::sharedData();
    for (const SlotNotice& slot : kSlotNotices) {
        if (slot.action != action) continue;
        if ((data->*slot.owned)() != slot.maximum) PopupManager::sharedManager()->pushPopupOneButton(slot.notice);
        return;
    }
}

void GameSceneDecoPopup::processTouchPopupBuySell(int answer) {
    // Clearing the controller's popup below can drop the last reference to this object, so one is
    // held until the method returns.
    engine::RefPtr<GameSceneDecoPopup> self(this);
    GameSceneDeco* deco = controller();
    // The state goes back to None at the end, so a second answer to the same question stops here.
    if (!deco || deco->getM_popupState() != DecoPopup::BuySell) return;
    engine::RefPtr<GameSceneDeco> keep(deco);
    if (answer == 0) {
        // The yes runs while the popup and its state are still set on the controller; they are
        // cleared afterwards for either answer.
        if (GameSceneDecoProcess* process = deco->getM_decoProcess()) process->processPopupSelectYes();
        if (m_pGameScene)
            if (GameSceneDecoList* list = m_pGameScene->getM_gameDecoList()) list->initLabelTTF();
    }
    deco->setM_decoPopup(nullptr);
    deco->setM_popupState(DecoPopup::None);
}

// Returns -1 while no button was hit, otherwise 0 for yes and 1 for no, the same values
// processTouchPopupBuySell takes.
int GameSceneDecoPopup::touchEndedPopupWithLocation(engine::Point point) {
    if (!m_pPopup) return -1;
    const int answer = m_pPopup->touchEndedWithLocation(point);
    if (answer != PopupTwoButton::kYes && answer != PopupTwoButton::kNo) return -1;
    m_pPopup->removePopupWindow();
    m_pPopup->removePopupItemBuy();
    if (answer == PopupTwoButton::kNo && m_pGameScene && m_pGameScene->getM_isTutorialMode()) BackToGamePlay();
    return answer == PopupTwoButton::kYes ? 0 : 1;
}

int GameSceneDecoPopup::touchEndedButtonWithLocation(engine::Point point) {
    if (!m_pPopup) return 0;
    engine::RefPtr<GameSceneDecoPopup> self(this);
    // The pointer is cleared after both removals because they go through it. Once it is null,
    // later touches end at the first test of either touch method.
    auto close = [this] {
        m_pPopup->removePopupWindow();
        m_pPopup->removePopupItemBuy();
        m_pPopup = nullptr;
        BackToGamePlay();
    };
    if (m_pPopup->touchEndedWithLocation(point) == PopupTwoButton::kYes) {
        close();
        return 0;
    }
    if (m_pPopup->touchEndedWithLocation(point) == PopupTwoButton::kNo) {
        close();
        return 1;
    }
    return 0;
}
