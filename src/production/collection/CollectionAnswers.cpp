// The collections' answers: previewing a licence of a collection for cash, "not enough gold" for a city over
// the collection list, which asks in popup state 4, and OK on the licence added to a collection.
#include "production/collection/CollectionAnswers.h"

#include "net/PivSendData.h"
#include "production/collection/CPannelCollection.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/PivBaseLayer.h"
#include "ui/popups/OneButtonAnswers.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/questions/TwoButtonAnswers.h"

namespace {
using ui::answer::state;

// Kind 36: previewing a licence of a collection for cash.
void answerPreview(const TwoButtonAnswer& answer) {
    auto& popup = answer.popup;
    const bool yes = answer.yes;
    popup.clickAndClose();
    state(PopupState::CollectionItem);
    auto* collection = dynamic_cast<CPannelCollection*>(popup.panel(int(PopupState::CollectionItem)));
    if (!collection) return;
    collection->clearPending();
    if (yes) PivSendData::callAddPressLicCollectNo(collection->getCollectionNumber(), collection->getLicenseCode());
}

void moneyShortForCity(const MoneyShortAnswer& answer) {
    answer.popup.removePopupWindow();
    if (!answer.yes) {
        state(PopupState::CollectionList);
        return;
    }
    if (auto* collection = dynamic_cast<PivBaseLayer*>(answer.popup.panel(int(PopupState::CollectionList)))) {
        engine::RefPtr<PivBaseLayer> held(collection);
        collection->BackToGamePlay();
    }
    answer.openShop();
}

const OneButtonAnswers::Entry kMessages[] = {
    {OneButtonStage::Second, OneButton::CollectionLicence, collection::releaseDetail},
};
const TwoButtonAnswers::Entry kAnswers[] = {{POPUP_TWO_PREVIEW_LICENSE, answerPreview}};
const MoneyShortAnswers::Entry kMoneyShortRows[] = {{kMoneyShortOfCityPurchase, moneyShortForCity}};
}  // namespace

void collection::releaseDetail(const OneButtonAnswer& answer) {
    if (answer.state != int(PopupState::OneButtonPopup) || answer.previous != int(PopupState::CollectionItem)) return;
    auto* scene = answer.scene;
    if (auto* detail =
            scene ? dynamic_cast<CPannelCollection*>(scene->getChildByTag(int(PopupState::CollectionItem))) : nullptr)
        detail->setTouchLock(false);
}
