// The hanger and mannequin panels' answers: "not enough cash or gold" over either (both answers give the panel its
// list back, and yes leaves it for the shop), and OK on the sale done from either.
#include "shopfloor/GameSceneHanger.h"
#include "shopfloor/mannequin/CPannelMannequin.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/PivBaseLayer.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/OneButtonAnswers.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/questions/TwoButtonAnswers.h"

namespace {
using ui::answer::listOn;
using ui::answer::state;

void moneyShortOverRack(const MoneyShortAnswer& answer) {
    state(answer.askedIn);
    if (auto* hanger = dynamic_cast<GameSceneHanger*>(answer.asker)) {
        listOn(hanger->getScroller());
        hanger->setPopupOpen(false);
    }
    if (auto* mannequin = dynamic_cast<CPannelMannequin*>(answer.asker)) {
        listOn(mannequin->getScroller());
        mannequin->setPopupOpen(false);
    }
    if (!answer.yes) return;
    if (auto* layer = dynamic_cast<PivBaseLayer*>(answer.asker)) layer->BackToGamePlay();
    answer.openShop();
}

// The sale is done: the panel it was made from takes touches again.
void answerSaleDone(const OneButtonAnswer& answer) {
    const int state = answer.state, previous = answer.previous;
    auto* scene = answer.scene;
    if (state == int(PopupState::Hanger) || previous == int(PopupState::Hanger)) {
        if (auto* hanger =
                scene ? dynamic_cast<GameSceneHanger*>(scene->getChildByTag(int(PopupState::Hanger))) : nullptr)
            hanger->setTouchLock(false);
    } else if (state == int(PopupState::Mannequin) || previous == int(PopupState::Mannequin)) {
        if (auto* mannequin =
                scene ? dynamic_cast<CPannelMannequin*>(scene->getChildByTag(int(PopupState::Mannequin))) : nullptr)
            mannequin->setTouchLock(false);
    }
}

const OneButtonAnswers::Entry kMessages[] = {{OneButtonStage::First, OneButton::SaleDone, answerSaleDone}};
const MoneyShortAnswers::Entry kMoneyShortRows[] = {
    {PopupState::Hanger, moneyShortOverRack},
    {PopupState::Mannequin, moneyShortOverRack},
};
}  // namespace
