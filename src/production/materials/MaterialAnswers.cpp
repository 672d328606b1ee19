// The materials panel's answers: buying the basket (asked over the panel or over the licence book), and "not
// enough cash or gold" over the panel.
#include "production/GameSceneLicenses.h"
#include "production/materials/GameSceneMTRL.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/questions/TwoButtonAnswers.h"

namespace {
using ui::answer::listOn;
using ui::answer::state;

// Kinds 3 and 4: buying the materials of the basket, asked over the materials panel or the licence book.
void answerMaterial(const TwoButtonAnswer& answer) {
    auto& popup = answer.popup;
    const bool yes = answer.yes;
    auto* scene = popup.shop();
    if (!scene) return;
    const unsigned old = scene->getGameOldPopupState();
    if (old != PopupState::Material && old != PopupState::Licenses) return;
    engine::RefPtr<engine::Node> materials(popup.panel(int(PopupState::Material)));
    auto* basket = dynamic_cast<GameSceneMTRL*>(materials.get());
    if (yes && old == PopupState::Licenses) {
        popup.detach();
    } else {
        popup.click();
        popup.detach();
    }
    state(old);
    if (old == PopupState::Material) {
        if (basket) {
            listOn(basket->getScroller());
            basket->setPopupOpen(0);
        }
    } else if (auto* book = dynamic_cast<GameSceneLicenses*>(popup.panel(int(PopupState::Licenses)))) {
        listOn(book->getM_Scroller());
        book->setM_Popup_State(0);
    }
    popup.removePopupWindow();
    // Over the licence book the materials panel is not open: there is no basket to empty.
    if (!basket) return;
    if (yes && old == PopupState::Material)
        basket->sendBuyBucketList();
    else
        basket->removeBuyBucketList();
}

void moneyShortOverMaterials(const MoneyShortAnswer& answer) {
    state(answer.askedIn);
    if (auto* materials = dynamic_cast<GameSceneMTRL*>(answer.asker)) {
        listOn(materials->getScroller());
        materials->setPopupOpen(0);
        if (answer.yes) materials->BackToGamePlay();
    }
    answer.popup.removePopupWindow();
    if (answer.yes) answer.openShop();
}

const TwoButtonAnswers::Entry kAnswers[] = {
    {POPUP_TWO_BUY_MATERIAL_CASH, answerMaterial},
    {POPUP_TWO_BUY_MATERIAL_GOLD, answerMaterial},
};
const MoneyShortAnswers::Entry kMoneyShortRows[] = {{PopupState::Material, moneyShortOverMaterials}};
}  // namespace
