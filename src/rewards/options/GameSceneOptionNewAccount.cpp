/*
 * Builds the account popup from its UI script and writes the title and the support address on it.
 * Construction loads the script, which supplies the background and the confirm button through
 * createControl, and then adds the labels. A scheduled loop polls the button while the popup state
 * is Account, and confirming hands the state back to the options panel.
 */
#include "rewards/options/GameSceneOptionNewAccount.h"

#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Widgets.h"
#include "ui/popups/PopupManager.h"
#include "ui/script/uiutil.h"

namespace {
constexpr const char* kScript = "UI_Resources/option_popup_S_Account.xml";
constexpr engine::Color3B kTextColour{119, 57, 72};
}  // namespace

GameSceneOptionNewAccount::GameSceneOptionNewAccount() {
    m_scene = PivUtility::getGameScene();
    load(kScript);
    schedule(&GameSceneOptionNewAccount::loopCheckTouched);
    setPositionCenter();
    // Has to come after load: the labels are children of m_background, which createControl sets.
    showLabel();
}

GameSceneOptionNewAccount::~GameSceneOptionNewAccount() {
    unschedule(&GameSceneOptionNewAccount::loopCheckTouched);
}

// Acts on two control ids of the script and ignores the others. A missing picture or button leaves
// its member null, which the other methods test for.
void GameSceneOptionNewAccount::createControl(UIResource* resource) {
    if (resource->id == "main") {
        m_background = uiutil::SpritePivWithResource(resource->toSpriteResource());
        if (m_background) addChild(m_background.get());
    } else if (resource->id == "btn_yes") {
        m_confirmButton = createSpriteButtonAction("btn_yes", "Konfirmasi", 10, ui::kBrown);
        if (!m_confirmButton) return;
        PivUtility::setCenterAnchorPoint(m_confirmButton.get());
        m_confirmButton->setPositionY(m_confirmButton->getPositionY() + 1);
        m_confirmButton->setCallback(this, [this](engine::Object*) { onBtnOk(); });
    }
}

void GameSceneOptionNewAccount::showLabel() {
    if (!m_background) return;
    ui::addLabel(*m_background, "Atur akun", {10, 161}, 11, ui::kWhite, ui::Anchor::Left);
    ui::addLabel(*m_background, "Contract email", {134, 111}, 12, kTextColour);
    ui::addLabel(*m_background, kSupportAddress, {134, 81}, 12, kTextColour);
}

void GameSceneOptionNewAccount::loopCheckTouched(float) {
    engine::RefPtr<GameSceneOptionNewAccount> self(this);
    if (!m_confirmButton) return;
    if (PivUtility::getGamePopupState() != int(PopupState::Account)) {
        m_confirmButton->setUnselected();
        return;
    }
    // The result is not needed, since the button's action is the callback given to it in
    // createControl.
    m_confirmButton->isSelected();
}

void GameSceneOptionNewAccount::onBtnOk() {
    // The popup leaves both its parent and the popup stack below, so this reference keeps it alive
    // until the function ends.
    engine::RefPtr<GameSceneOptionNewAccount> self(this);
    GameScene* scene = m_scene;
    removeFromParentAndCleanup(true);
    if (GameSceneUI* hud = scene ? scene->getGameUI() : nullptr) hud->addMainMenuTouchDelegate();
    // Option, not Playing: the options panel is still open underneath and takes touches only in
    // this state.
    PivUtility::setGamePopupState(int(PopupState::Option), true, true);
    PopupManager::sharedManager()->popPopup();
    PivSoundManager::sharedData()->PlaySoundEffec("Sound/Mobile_click01.mp3");
}
