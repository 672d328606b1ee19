/*
 * Answers each question from the scene, HUD and popup state of the moment and stores nothing, so
 * callers ask again for every touch.
 */
#include "ui/buttons/TouchGate.h"

#include "app/PivUtility.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/popups/PopupManager.h"

namespace ui {

bool shopSceneRuns() {
    return PivUtility::getGameScene() != nullptr;
}

bool networkLocked() {
    auto* scene = PivUtility::getGameScene();
    return scene && scene->getNetworkLock();
}

bool loadingShown() {
    auto* scene = PivUtility::getGameScene();
    auto* hud = scene ? scene->getGameUI() : nullptr;
    return hud && hud->getM_isLoadingShown();
}

bool popupStackAcceptsTouches() {
    // The popup manager is asked only in this state, since the && stops at a false left side.
    return PivUtility::getGamePopupState() == int(PopupState::OneButtonPopup) &&
           PopupManager::sharedManager()->isEnableTouch();
}

}  // namespace ui
