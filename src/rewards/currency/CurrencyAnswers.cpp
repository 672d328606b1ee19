// The currency panels' answers: gold for cash in the cash and gold shop (and its question's text, which names
// the cash it costs), action points or wings for cash, and OK on the messages of the wings and of too little cash.
#include "app/PivUtility.h"
#include "production/collection/CollectionAnswers.h"
#include "rewards/currency/CPannelAddAP.h"
#include "rewards/currency/CPannelAddAngel.h"
#include "rewards/currency/CPannelAddCashGold.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/popups/OneButtonAnswers.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/questions/TwoButtonAnswers.h"

namespace {
using ui::answer::state;

void goldForCashMessage(const TwoButtonMessage& text) {
    auto* scene = text.popup.shop();
    auto* panel = scene ? dynamic_cast<CPannelAddCashGold*>(scene->getChildByTag(int(PopupState::CashGold))) : nullptr;
    text.message =
        MakeStr(text.message.c_str(), panel ? panel->getChargeCash() : 0, "Kancing berkurang. Ingin isi ulang emas?");
}

// Kind 17: gold for cash in the cash and gold shop.
void answerGoldForCash(const TwoButtonAnswer& answer) {
    auto& popup = answer.popup;
    const bool yes = answer.yes;
    auto* scene = popup.shop();
    popup.click();
    popup.detach();
    popup.removePopupWindow();
    if (!scene) return;
    const unsigned old = scene->getGameOldPopupState();
    state(old);
    if (old != PopupState::CashGold) return;
    if (auto* cashGold = dynamic_cast<CPannelAddCashGold*>(popup.panel(int(PopupState::CashGold)))) {
        engine::RefPtr<CPannelAddCashGold> held(cashGold);
        cashGold->chargeCahsGold(yes);
    }
}

// Kinds 19 and 20: action points or wings for cash; the asking panel holds the popup and removes it itself.
void answerShopCurrency(const TwoButtonAnswer& answer) {
    auto& popup = answer.popup;
    const bool yes = answer.yes;
    auto* scene = popup.shop();
    popup.click();
    popup.detach();
    if (!scene) return;
    const unsigned old = scene->getGameOldPopupState();
    if (old == PopupState::AddAngel) {
        state(old);
        if (auto* wings = dynamic_cast<CPannelAddAngel*>(popup.panel(int(old)))) {
            engine::RefPtr<CPannelAddAngel> held(wings);
            wings->buyWing(yes);
            if (!yes) wings->setTouchLock(false);
        }
    } else if (old == PopupState::AddAP) {
        state(old);
        if (auto* ap = dynamic_cast<CPannelAddAP*>(popup.panel(int(old)))) {
            engine::RefPtr<CPannelAddAP> held(ap);
            ap->buyAP(yes);
            if (!yes) ap->setTouchLock(false);
        }
    } else {
        state(old);
    }
    popup.removePopupWindow();
}

template <class Panel>
Panel* panelWithTag(GameScene* scene, int tag) {
    return scene ? dynamic_cast<Panel*>(scene->getChildByTag(tag)) : nullptr;
}

void releaseWings(const OneButtonAnswer& answer) {
    if (auto* wings = panelWithTag<CPannelAddAngel>(answer.scene, int(PopupState::AddAngel)))
        wings->setTouchLock(false);
}

void answerWingsBought(const OneButtonAnswer& answer) {
    releaseWings(answer);
    ++CPannelAddCashGold::WingClickCount;
}

// Too little cash: the wings or action-point panel that asked takes touches again, and so does the collection
// detail.
void answerCashShort(const OneButtonAnswer& answer) {
    if (answer.previous == int(PopupState::AddAngel)) {
        releaseWings(answer);
    } else if (answer.state != int(PopupState::CashGold) && answer.previous == int(PopupState::AddAP)) {
        if (auto* ap = panelWithTag<CPannelAddAP>(answer.scene, int(PopupState::AddAP))) ap->setTouchLock(false);
    }
    collection::releaseDetail(answer);
}

const OneButtonAnswers::Entry kNotices[] = {
    {OneButtonStage::Second, OneButton::WingsBought, answerWingsBought},
    {OneButtonStage::Second, OneButton::FreeWingRefused, releaseWings},
    {OneButtonStage::Second, OneButton::CashShort, answerCashShort},
};
const TwoButtonMessages::Entry kMessages[] = {{POPUP_TWO_GOLD_FOR_CASH, goldForCashMessage}};
const TwoButtonAnswers::Entry kAnswers[] = {
    {POPUP_TWO_GOLD_FOR_CASH, answerGoldForCash},
    {POPUP_TWO_AP_FOR_CASH, answerShopCurrency},
    {POPUP_TWO_WINGS_FOR_CASH, answerShopCurrency},
};
}  // namespace
