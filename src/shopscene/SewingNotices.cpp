// OK on the sewing notices (the machine is busy, no staff for it): at the tutorial's sewing step the tutorial
// goes on, otherwise the shop plays again.
#include "quests/CPannelTutorial.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/popups/OneButtonAnswers.h"
#include "ui/popups/OneButtonKind.h"

namespace {
constexpr unsigned kTutorialStepOfSewing = 19;

void answerSewingNotice(const OneButtonAnswer& answer) {
    auto* scene = answer.scene;
    auto* hud = answer.hud;
    auto* tutorial = scene ? scene->getM_isPannelTutorial() : nullptr;
    if (scene && scene->getM_isTutorialMode() && tutorial &&
        unsigned(tutorial->getM_isTutorialStep()) == kTutorialStepOfSewing) {
        engine::RefPtr<CPannelTutorial> held(tutorial);
        tutorial->BackToGamePlay();
        tutorial->TutorialSprites();
    } else if (scene) {
        scene->setGamePopupState(PopupState::Playing, true, true);
        if (hud) {
            hud->showMainUI();
            hud->showTopUI();
            hud->addMainMenuTouchDelegate();
        }
    }
}

const OneButtonAnswers::Entry kAnswers[] = {
    {OneButtonStage::First, OneButton::SewingBusy, answerSewingNotice},
    {OneButtonStage::First, OneButton::NoSewingStaff, answerSewingNotice},
};
}  // namespace
