// What OK does for each one-button kind, before and after the popup stack pops the popup.
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "net/PivSendData.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/buttons/cUIButton.h"
#include "ui/popups/OneButtonAnswers.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupOneButton.h"

namespace {
using namespace OneButton;

// The popup state is set even without a scene. The main and top interface and the menu's touches
// come back only when there is a scene with a HUD.
void backToPlaying(GameScene* scene) {
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
    if (auto* hud = scene ? scene->getGameUI() : nullptr) {
        hud->showMainUI();
        hud->showTopUI();
        hud->addMainMenuTouchDelegate();
    }
}
}  // namespace

// Polls the button instead of reacting to a touch event: a call returns at once until OK reports
// itself selected. From then on the order is fixed: first stage, second stage, pop, and last the
// feature's step after the pop.
void PopupOneButton::loopCheckTouched(float) {
    if (!m_okButton || !m_okButton->isSelected()) return;
    // The pop below releases this popup; it stays alive until the handling is over.
    engine::RefPtr<PopupOneButton> self(this);
    PivSoundManager::sharedData()->PlaySoundEffec(PivSoundManager::kClick);
    auto* scene = PivUtility::getGameScene();
    if (scene && scene->getGameUI()) scene->getGameUI()->hideTopMyUI();
    // A false first stage ends the handling here: the second stage, the pop and the AfterPop step
    // are all skipped.
    if (!runFirstStage()) return;
    runSecondStage();
    PopupManager::sharedManager()->popPopup();
    runFeatureStep(OneButtonStage::AfterPop);
}

// A kind with a case of its own does not reach runFeatureStep at this stage. HangerTooSmall has no
// case here, so its feature step for First runs, while in runSecondStage its own case takes the
// place of the Second one.
bool PopupOneButton::runFirstStage() {
    auto* scene = PivUtility::getGameScene();
    auto* hud = scene ? scene->getGameUI() : nullptr;
    switch (unsigned(m_kind)) {
        case VisitBonus:
            if (hud) hud->hideTopMyUI();
            break;
        case NetworkFailure:
        case ServiceUnstable:
        case DatabaseType:
        case DatabaseSequence:
        case BackToTitle:
            if (scene) scene->BackToMenuScene();
            break;
        case ConnectionLost:
            // The shown mark is cleared for a lost connection alone; the kind then shares the
            // return to sign-in with the cases below.
            if (scene) scene->setM_isNetworkPopupShown(false);
            [[fallthrough]];
        case SignedInElsewhere:
        case SignIn56:
        case AccountWithdrawn:
        case GameInfoMissing:
            if (scene) scene->BackToMenuSceneLogin();
            return false;
        case Producing: backToPlaying(scene); break;
        // The kinds whose first steps belong to the feature that shows them.
        default: runFeatureStep(OneButtonStage::First); break;
    }
    return true;
}

void PopupOneButton::runSecondStage() {
    auto* scene = PivUtility::getGameScene();
    auto* hud = scene ? scene->getGameUI() : nullptr;
    switch (unsigned(m_kind)) {
        case HangerTooSmall:
            if (scene) scene->setM_isSewingStarted(false);
            break;
        case DecorationButton:
            if (hud) hud->addMainMenuTouchDelegate();
            break;
        case OrderPlaced:
            if (hud) hud->hideTopMyUI();
            break;
        case EventAlert:
            if (scene) scene->setM_isEventAlert(false);
            // The window is taken down here already, before loopCheckTouched pops the popup.
            removePopupWindow();
            break;
        case NeedMachineAndHanger:
            if (hud) {
                hud->removeTargetTouchDelegate();
                hud->hideSubUIAction();
            }
            PivSendData::callGetFSlot();
            break;
        // The kinds whose steps belong to the feature that shows them.
        default: runFeatureStep(OneButtonStage::Second); break;
    }
}

// Scene and popup states are read anew on each call, so a step sees them as they stand at its own
// stage. Without a scene the previous state is passed as 0.
void PopupOneButton::runFeatureStep(OneButtonStage stage) {
    auto* scene = PivUtility::getGameScene();
    const int previous = scene ? int(scene->getGameOldPopupState()) : 0;
    OneButtonAnswers::run(
        stage, unsigned(m_kind),
        {*this, scene, scene ? scene->getGameUI() : nullptr, PivUtility::getGamePopupState(), previous});
}
