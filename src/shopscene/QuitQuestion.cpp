// The shop's answer to its question whether to leave the game.
#include "rewards/currency/CPannelAddCashGold.h"
#include "shopscene/GameScene.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/questions/TwoButtonAnswers.h"

namespace {
using ui::answer::stateQuietly;

// Kind 32: leaving the game.
void answerQuit(const TwoButtonAnswer& answer) {
    auto& popup = answer.popup;
    popup.click();
    if (answer.yes) {
        engine::Director::shared().end();
        return;
    }
    // The kind changes before the window is removed, so code run by the removal no longer finds
    // POPUP_GAME_END.
    popup.setKind(POPUP_TWO_CASH_SHORT);
    popup.removePopupWindow();
    popup.detach();
    auto* scene = popup.shop();
    if (!scene) return;
    // A No restores the popup state that the scene remembers as the old one.
    stateQuietly(scene->getGameOldPopupState());
    // If the cash gold panel exists, it is unlocked and its list enabled, so the player can go on
    // there.
    if (auto* cashGold = scene->getM_isAddCashGold()) {
        engine::log("POPUP_GAME_END No -> CashGold touchOn");
        cashGold->setTouchLock(false);
        cashGold->setListEnable(true);
    }
}

const TwoButtonAnswers::Entry kAnswers[] = {{POPUP_GAME_END, answerQuit}};
}  // namespace
