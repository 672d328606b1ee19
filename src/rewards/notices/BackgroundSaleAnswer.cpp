// OK on the clothes sold while the shop stood empty: the takings are credited, the hangers asked for again, and
// the screen below the message takes touches again.
#include "app/PivGameData.h"
#include "net/PivSendData.h"
#include "production/collection/CPannelCollectionList.h"
#include "rewards/boxes/CPannelMagicBox.h"
#include "rewards/boxes/CPannelMagicBoxItem.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/popups/OneButtonAnswers.h"
#include "ui/popups/OneButtonKind.h"

namespace {
// Every step decides on the state and previous state carried by the answer. The experience and
// gold are credited before the HUD labels are refreshed, and a null hud or scene skips only the
// steps that need it, so the credit and the hanger request happen either way.
void answerBackgroundSale(const OneButtonAnswer& answer) {
    auto* scene = answer.scene;
    auto* hud = answer.hud;
    const int state = answer.state, previous = answer.previous;
    auto* data = PivGameData::sharedData();
    data->addEXP(data->getM_BGoundExp() + data->getM_BGoundBonusExp());
    data->addGold(data->getM_BGoundGold() + data->getM_BGoundBonusGold());
    if (hud) {
        hud->LabelTTFWithExp();
        hud->LabelTTFWithGold();
        // The HUD gets its touch handler back only if play was running before the message.
        if (previous == int(PopupState::Playing)) hud->addMainMenuTouchDelegate();
    }
    PivSendData::callHangerStackLoad();
    // The collection list is released on either value, while the two magic box panels below look
    // at the current state alone.
    if (state == int(PopupState::CollectionDetail) || previous == int(PopupState::CollectionDetail)) {
        if (auto* list = scene ? scene->getM_pannelCollectionList() : nullptr) list->setTouchEnable(true);
    }
    if (state == int(PopupState::MagicBox)) {
        if (auto* box = scene ? scene->getM_pannelMagicBox() : nullptr) box->ScrollEnable(true);
    }
    if (state == int(PopupState::MagicBoxItem)) {
        if (auto* panel = scene ? scene->getM_pannelMagicBoxItem() : nullptr) panel->ScrollEnable(true);
    }
}

const OneButtonAnswers::Entry kAnswers[] = {{OneButtonStage::First, OneButton::BackgroundSale, answerBackgroundSale}};
}  // namespace
