/*
 * Switches the shop's drawing and the HUD's menu mark for panels, acting only when the current
 * popup state belongs to a full-screen panel.
 */
#include "ui/PivBaseLayer.h"

#include <algorithm>
#include <array>

#include "app/PivUtility.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"

namespace {
constexpr std::array kFullScreenStates{2, 3, 4, 5, 6, 7, 20, 22, 23, 26};
}

PivBaseLayer::PivBaseLayer() = default;

// An exact match against the list, not a range: 20 covers the shop, 21 does not.
bool PivBaseLayer::coversShop(int popupState) {
    return std::find(kFullScreenStates.begin(), kFullScreenStates.end(), popupState) != kFullScreenStates.end();
}

void PivBaseLayer::BackToGamePlay() {
    auto* scene = PivUtility::getGameScene();
    // Reads the popup state of the panel being closed, so it must run before that state is
    // changed.
    if (scene && scene->getGameUI() && coversShop(PivUtility::getGamePopupState()))
        scene->getGameUI()->setM_isMenuOpened(false);
    notDrawCharacterAndMapProc(true, true);
}

void PivBaseLayer::notDrawCharacterAndMapProc(bool charactersVisible, bool mapVisible) {
    auto* scene = PivUtility::getGameScene();
    if (!scene || !scene->getGameUI() || !coversShop(PivUtility::getGamePopupState())) return;
    scene->notDrawCharacterAndMap(charactersVisible, mapVisible);
}

void PivBaseLayer::finishActionMove(engine::Node*) {
    notDrawCharacterAndMapProc(false, false);
}
