/*
 * Opens the coordination game with a dimmed popup that presents the customer's theme and offers
 * start or cancel. showWindow first has SmainVars draw the theme, then builds the popup, writes
 * the theme and description on it and places the customer. Start clears this window and asks the
 * controller for the game window; cancel marks the round as cancelled and ends it. m_shade, m_back
 * and m_character are held apart from one another, so RemoveTitleWindow and RemoveCharacter take
 * them down separately.
 */
#include "rewards/minigame/CtitleWindow.h"

#include "app/PivUtility.h"
#include "characters/avatar/CpivCharacter.h"
#include "rewards/minigame/CmainProccess.h"
#include "rewards/minigame/CoodiGameCharac.h"
#include "rewards/minigame/SmainVars.h"
#include "shopscene/GameScene.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

using coordination::Folder;

namespace {
constexpr engine::Color3B kDarkRed{84, 44, 44};
constexpr int kTitleAnimation = 65;
constexpr float kStepXs[] = {14, 62, 110, 158, 206};  // 48 points apart
constexpr std::uint8_t kShadeOpacity = 128;
// The box picture is stretched in height alone to reach this: a picture 50 high gets a scale of
// 1.9, and from 68 its top lies at 163.
constexpr float kThemeBoxHeight = 95;  // from height 68 to just under the theme frame

// The description's lines are separated by "^".
std::string descriptionText(const engine::String* description) {
    std::string text = description ? description->text() : std::string();
    for (char& c : text)
        if (c == '^') c = '\n';
    return text;
}
}  // namespace

CtitleWindow::CtitleWindow() : CoordinationWindow(coordination::kTitleState) {}

CtitleWindow::~CtitleWindow() {
    RemoveCharacter();
}

void CtitleWindow::showWindow() {
    // The theme has to be drawn before the texts read it, and m_back has to exist before
    // showThemeData and showCharacter, which return without it. Showing the window again draws a
    // new theme and clears the previous targets.
    setGameData();
    TitleWindowSprites();
    showThemeData();
    showCharacter();
}

void CtitleWindow::setGameData() {
    if (SmainVars* vars = m_pController ? m_pController->_vars() : nullptr) vars->randomizeByTheme();
}

void CtitleWindow::TitleWindowSprites() {
    RemoveTitleWindow();
    // The shade and the popup share one z, so the shade is added first to lie beneath the popup.
    m_shade = engine::LayerColor::create({0, 0, 0, kShadeOpacity});
    backParent().addChild(m_shade.get(), coordination::kBackZ);
    m_back = initSpriteWithFileName(backParent(), "pop_l/popup_main", {m_winSize.width / 2, m_winSize.height / 2},
                                    Folder::Popup, coordination::kBackZ);
    if (!m_back) return;
    auto& back = *m_back;
    ui::addLabel(back, "Koordinasi Game", {9, 247}, 12, ui::kWhite, ui::Anchor::Left, {}, ZOrder::Top);
    // The box holds the customer's stage and the theme's description (three lines centred at height 120), so
    // it reaches up to the theme's frame.
    if (auto box = ui::addPicture(back, coordination::picturePath(Folder::Popup, "pop_l/box_3"), {14, 68},
                                  ui::Anchor::BottomLeft, ZOrder::Top);
        box && box->getContentSize().height > 0)
        box->setScaleY(kThemeBoxHeight / box->getContentSize().height);
    ui::addPicture(back, coordination::picturePath(Folder::Popup, "pop_l/theme"), {91, 174}, ui::Anchor::Centre,
                   ZOrder::Top);
    ui::addPicture(back, coordination::picturePath(Folder::Coordination, "shadow"), {16, 70}, ui::Anchor::BottomLeft,
                   ZOrder::Top);
    ui::addPicture(back, coordination::picturePath(Folder::Coordination, "step_back"), {14, 210}, ui::Anchor::Left,
                   ZOrder::Top);
    buildLevelSteps(back, "step%d_pop", Folder::Coordination, kStepXs, 212, 11, m_steps.data());
    m_pStartButton = addCaptionedButton(back, coordination::picturePath(Folder::Phone, "btn_pink"), {90, 40},
                                        "Mulai koordinasi", 10);
    m_pCancelButton =
        addCaptionedButton(back, coordination::picturePath(Folder::Phone, "btn_orange"), {180, 40}, "Batal", 10);
}

void CtitleWindow::showThemeData() {
    SmainVars* vars = m_pController ? m_pController->_vars() : nullptr;
    if (!m_back || !vars) return;
    const std::string theme = vars->seedTheme ? vars->seedTheme->text() : std::string();
    ui::addLabel(*m_back, theme, {146, 180}, 14, kDarkRed, ui::Anchor::Left, {}, ZOrder::Top);
    // getDesc gives null when no theme was drawn or the theme has no description row. The popup
    // then stays without that text, and its buttons are in place already.
    engine::String* description = vars->getDesc();
    if (!description) {
        engine::log("ERROR!!! showThemeData()");
        return;
    }
    ui::addLabel(*m_back, descriptionText(description), {170, 120}, 12, kDarkRed, ui::Anchor::Centre, {150, 70},
                 ZOrder::Top);
}

void CtitleWindow::showCharacter() {
    SmainVars* vars = m_pController ? m_pController->_vars() : nullptr;
    if (!m_back || !vars || !vars->user()) return;
    RemoveCharacter();
    m_character = engine::make<CoodiGameCharac>();
    m_character->initWithScene(m_pScene);
    m_character->showCharacter(vars->user()->m_charIndex, {m_winSize.width / 2 - 245, m_winSize.height / 2 - 90},
                               kTitleAnimation);
    m_character->updateClothes(*m_back);
}

bool CtitleWindow::touchEndedWithLocation(engine::Point point) {
    return touchEndedButtonWithLocation(point);
}

bool CtitleWindow::touchEndedButtonWithLocation(engine::Point point) {
    // Kept in a local because the start branch goes on to use it after BackToGamePlay has taken
    // the window off the scene.
    CmainProccess* controller = m_pController;
    if (hits(m_pCancelButton.get(), point)) {
        if (controller) controller->setCancel(true);
        RemoveTitleWindow();
        RemoveCharacter();
        PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
        if (controller) controller->exitCodyGame();
        click();
        return true;
    }
    if (hits(m_pStartButton.get(), point)) {
        // BackToGamePlay sets the state to Playing, so the game state has to be set after it; the
        // other way round the game window would not claim touches.
        BackToGamePlay();
        PivUtility::setGamePopupState(int(coordination::kGameState), true, true);
        if (controller) controller->showGameWindow();
        click();
        return true;
    }
    return false;
}

void CtitleWindow::RemoveTitleWindow() {
    if (m_shade) m_shade->removeFromParentAndCleanup(true);
    if (m_back) m_back->removeFromParentAndCleanup(true);
    m_shade = nullptr;
    m_back = m_pStartButton = m_pCancelButton = nullptr;
    m_steps = {};
}

void CtitleWindow::RemoveCharacter() {
    // Clearing the pointer below lets a repeated call do nothing, as when the destructor runs
    // after BackToGamePlay.
    if (m_character) m_character->removeFromParentAndCleanup(true);
    m_character = nullptr;
}

// The controller keeps the window until the game ends.
void CtitleWindow::BackToGamePlay() {
    // Taking the window off its parent drops the scene's reference, so this one holds it until the
    // function returns.
    engine::RefPtr<CtitleWindow> self(this);
    RemoveTitleWindow();
    RemoveCharacter();
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
    removeFromParentAndCleanup(true);
}
