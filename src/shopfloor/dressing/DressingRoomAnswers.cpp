// The dressing room's answers: buying one clothes item or every worn item, too little money for them, and "not
// enough cash or gold" over the room.
#include "shopfloor/dressing/GameSceneCharac.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/questions/TwoButtonAnswers.h"

namespace {
using ui::answer::listOn;
using ui::answer::state;

// Kinds 13, 14 and 15: buying one clothes item, or every worn item, in the dressing room.
void answerClothes(const TwoButtonAnswer& answer) {
    auto& popup = answer.popup;
    const bool yes = answer.yes;
    auto* scene = popup.shop();
    popup.click();
    state(PopupState::Charac);
    popup.removePopupItemBuy();
    popup.removePopupWindow();
    popup.detach();
    engine::RefPtr<engine::Node> roomNode(scene ? scene->getChildByTag(int(PopupState::Charac)) : nullptr);
    auto* room = dynamic_cast<GameSceneCharac*>(roomNode.get());
    if (!room) return;
    if (!yes)
        listOn(room->getScroller());
    else if (popup.getKind() == POPUP_TWO_BUY_ALL_CLOTHES)
        room->initAllBuyChargePopup();
    else
        room->initBuyChargePopup();
}

// Kind 22: not enough cash or gold in the dressing room.
void answerDressRoomShort(const TwoButtonAnswer& answer) {
    auto& popup = answer.popup;
    const bool yes = answer.yes;
    auto* scene = popup.shop();
    engine::RefPtr<engine::Node> roomNode(scene ? scene->getChildByTag(int(PopupState::Charac)) : nullptr);
    if (yes) {
        if (roomNode) roomNode->removeFromParentAndCleanup(true);
    } else {
        popup.click();
        state(PopupState::Charac);
    }
    popup.removePopupItemBuy();
    popup.removePopupWindow();
    popup.detach();
    if (!scene) return;
    if (yes) {
        scene->onStartAddCashGold(true);
    } else if (auto* room = dynamic_cast<GameSceneCharac*>(roomNode.get())) {
        listOn(room->getScroller());
    }
}

void moneyShortOverRoom(const MoneyShortAnswer& answer) {
    if (answer.yes) {
        if (answer.asker) answer.asker->removeFromParentAndCleanup(true);
        answer.popup.removePopupWindow();
        answer.openShop();
        return;
    }
    state(answer.askedIn);
    if (auto* room = dynamic_cast<GameSceneCharac*>(answer.asker)) listOn(room->getScroller());
    answer.popup.removePopupWindow();
}

const TwoButtonAnswers::Entry kAnswers[] = {
    {POPUP_TWO_BUY_CLOTHES_GOLD, answerClothes},
    {POPUP_TWO_BUY_CLOTHES_CASH, answerClothes},
    {POPUP_TWO_BUY_ALL_CLOTHES, answerClothes},
    {POPUP_TWO_DRESSROOM_SHORT, answerDressRoomShort},
};
const MoneyShortAnswers::Entry kMoneyShortRows[] = {{PopupState::Charac, moneyShortOverRoom}};
}  // namespace
