// The mystery boxes' answers: the messages of a box purchase and of the box opened, and "not enough cash or gold"
// over the item panel (yes leaves the panel for the shop, no lets its list scroll again); and the box's items
// for the message of a prize.
#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "rewards/boxes/CPannelMagicBox.h"
#include "rewards/boxes/CPannelMagicBoxItem.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/PivBaseLayer.h"
#include "ui/popups/OneButtonAnswers.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupTables.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/questions/TwoButtonAnswers.h"

namespace {
using ui::answer::state;

constexpr int kLicenceBoxType = 1;

void enableBoxItemScrolling(const OneButtonAnswer& answer) {
    if (auto* panel = answer.scene ? answer.scene->getM_pannelMagicBoxItem() : nullptr) panel->ScrollEnable(true);
}

void showBoxes(const OneButtonAnswer& answer) {
    PivUtility::setGamePopupState(int(PopupState::MagicBox), true, true);
    if (auto* box = answer.scene ? answer.scene->getM_pannelMagicBox() : nullptr) box->ShowMagicBox();
}

// The box was opened: a level reached meanwhile comes first; without keys left a licence box says so.
void afterBoxOpened(const OneButtonAnswer& answer) {
    auto* scene = answer.scene;
    auto* data = PivGameData::sharedData();
    engine::RefPtr<CPannelMagicBoxItem> panel(scene ? scene->getM_pannelMagicBoxItem() : nullptr);
    if (data->getM_isLevelUpPending()) {
        if (panel) panel->BackToGamePlay();
        data->LevelUp();
        data->setM_isLevelUpPending(false);
    } else if (data->getM_goldKey() > 0) {
        if (panel) panel->ScrollEnable(true);
    } else if (panel && panel->getM_moneyType() == kLicenceBoxType) {
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::KeysUsedUp, nullptr);
        panel->ScrollEnable(false);
    } else if (panel) {
        panel->ScrollEnable(true);
    }
}

void moneyShortOverBoxItems(const MoneyShortAnswer& answer) {
    if (answer.yes) {
        state(answer.askedIn);
        if (auto* box = dynamic_cast<PivBaseLayer*>(answer.asker)) box->BackToGamePlay();
        answer.openShop();
        return;
    }
    answer.popup.removePopupWindow();
    state(answer.askedIn);
    if (auto* box = answer.scene.getM_pannelMagicBoxItem()) box->ScrollEnable(true);
}

// The prizes a box opened may name are the items of the box panel open in the shop.
const ui::PopupTables::Fill kFill{[](ui::PopupTables& tables) {
    tables.boxItems = []() -> engine::Array* {
        auto* scene = PivUtility::getGameScene();
        auto* panel = scene ? scene->getM_pannelMagicBoxItem() : nullptr;
        return panel ? panel->getItemList() : nullptr;
    };
}};

const OneButtonAnswers::Entry kMessages[] = {
    {OneButtonStage::Second, OneButton::GoldenKey, showBoxes},
    {OneButtonStage::Second, OneButton::PurchaseError, enableBoxItemScrolling},
    {OneButtonStage::Second, OneButton::KeysShort, enableBoxItemScrolling},
    {OneButtonStage::Second, OneButton::LicenceOwned, enableBoxItemScrolling},
    {OneButtonStage::Second, OneButton::KeysUsedUp, enableBoxItemScrolling},
    {OneButtonStage::Second, OneButton::AllLicences, enableBoxItemScrolling},
    {OneButtonStage::AfterPop, OneButton::MagicBox, afterBoxOpened},
};
const MoneyShortAnswers::Entry kMoneyShortRows[] = {{PopupState::MagicBoxItem, moneyShortOverBoxItems}};
}  // namespace
