// The staff screen's answers: dismissing a staff member, and "not enough cash or gold" over the staff screen or
// the NPC promotion opened from it.
#include "shopfloor/staff/CGameSceneEmployee.h"
#include "shopfloor/staff/CPannelNPCPromotion.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/questions/TwoButtonAnswers.h"

namespace {
using ui::answer::state;

// Kind 28: dismissing a staff member.
void answerDismiss(const TwoButtonAnswer& answer) {
    auto& popup = answer.popup;
    const bool yes = answer.yes;
    auto* scene = popup.shop();
    popup.click();
    popup.detach();
    if (scene && scene->getGameOldPopupState() == PopupState::Employee) {
        state(PopupState::Employee);
        if (auto* staff = dynamic_cast<CGameSceneEmployee*>(popup.panel(int(PopupState::Employee)))) {
            engine::RefPtr<CGameSceneEmployee> held(staff);
            if (staff->getM_viewState() == CGameSceneEmployee::kClerks) {
                if (auto* clerks = staff->getM_clerkList()) {
                    // Kept: the list shows again and takes touches.
                    if (!yes) clerks->setVisible(true);
                    clerks->setTouchEnabled(true);
                }
                if (yes) staff->setPopupOpen(false);
            }
            if (yes) staff->EmployeeKick();
        }
    }
    popup.removePopupWindow();
}

// Yes closes the asking screen (and the staff screen under a promotion) for the shop.
void moneyShortYes(const MoneyShortAnswer& answer) {
    auto* asking = answer.asker;
    state(answer.askedIn);
    if (auto* staff = dynamic_cast<CGameSceneEmployee*>(asking)) staff->setPopupOpen(false);
    if (auto* promotion = dynamic_cast<CPannelNPCPromotion*>(asking)) promotion->setPopupOpen(false);
    answer.popup.removePopupWindow();
    if (auto* staff = dynamic_cast<CGameSceneEmployee*>(asking)) staff->RemoveSpritesFromScene();
    if (auto* promotion = dynamic_cast<CPannelNPCPromotion*>(asking)) promotion->RemoveSpriteUI();
    if (asking) asking->removeFromParentAndCleanup(true);
    // The promotion is opened from the staff screen, which goes with it.
    if (answer.askedIn == PopupState::NpcPromotion) {
        engine::RefPtr<engine::Node> staffNode(answer.popup.panel(int(PopupState::Employee)));
        if (auto* staff = dynamic_cast<CGameSceneEmployee*>(staffNode.get())) staff->RemoveSpritesFromScene();
        if (staffNode) staffNode->removeFromParentAndCleanup(true);
    }
    answer.backToPlaying();
    answer.openShop();
}

void moneyShortOverStaff(const MoneyShortAnswer& answer) {
    if (answer.yes) {
        moneyShortYes(answer);
        return;
    }
    state(answer.askedIn);
    answer.popup.removePopupWindow();
}

void moneyShortOverPromotion(const MoneyShortAnswer& answer) {
    if (answer.yes) {
        moneyShortYes(answer);
        return;
    }
    state(answer.askedIn);
    if (auto* promotion = dynamic_cast<CPannelNPCPromotion*>(answer.asker)) promotion->setPopupOpen(false);
    answer.popup.removePopupWindow();
}

const TwoButtonAnswers::Entry kAnswers[] = {{POPUP_TWO_DISMISS_STAFF, answerDismiss}};
const MoneyShortAnswers::Entry kMoneyShortRows[] = {
    {PopupState::Employee, moneyShortOverStaff},
    {PopupState::NpcPromotion, moneyShortOverPromotion},
};
}  // namespace
