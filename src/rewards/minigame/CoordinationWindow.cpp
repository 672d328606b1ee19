/*
 * Holds what the coordination windows share: the touch gate, picture and button helpers, and the
 * row of level steps. Each window is given one popup state and reacts to touches only while the
 * game is in that state, so windows that are still on the scene do not answer taps meant for
 * another. The level row takes the level and its EXP from the game data and shows them as up to
 * five pictures, the last one cut to the progress made.
 */
#include "rewards/minigame/CoordinationWindow.h"

#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "shopscene/GameScene.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

namespace coordination {

namespace {
constexpr int kStepsShown = 5;  // a row shows five levels: 1-5 or 6-10
}  // namespace

// The faint copy behind the last level step.
constexpr std::uint8_t kTrackOpacity = 90;

std::string picturePath(Folder folder, const std::string& name) {
    switch (folder) {
        case Folder::Coordination: return "CoodiGame/" + name + ".png";
        case Folder::Phone: return "Image_UI/phone/" + name + ".png";
        case Folder::Popup: return "Image_UI_popup/phone/" + name + ".png";
    }
    return name;
}

// Level 7 shows 2 steps and, with a label base of 6, they read Lv.6 and Lv.7. Level 5 still fills
// the first row with 5 steps. A level above 10 would give more than five, which buildLevelSteps
// limits.
int shownSteps(int level) {
    return level > kStepsShown ? level - kStepsShown : level;
}

int stepLabelBase(int level) {
    return level > kStepsShown ? kStepsShown + 1 : 1;
}

float stepFillShare(int level, int exp) {
    const int full = PivGameData::getDPGameLevelExpTable(level);
    // A level without an EXP requirement counts as full, which also avoids dividing by zero. With
    // 30 of 120 EXP the share is 0.25.
    if (full <= 0) return 1;
    return std::clamp(float(exp) / float(full), 0.0f, 1.0f);
}

}  // namespace coordination

using coordination::Folder;

CoordinationWindow::CoordinationWindow(unsigned popupState) : m_popupState(popupState) {}

void CoordinationWindow::initWithScene(GameScene* scene, CmainProccess* controller) {
    PivBaseLayer::init();
    m_winSize = engine::Director::shared().getWinSize();
    m_pScene = scene;
    m_pController = controller;
}

bool CoordinationWindow::touchBegan(engine::Touch*, engine::TouchEvent*) {
    return PivUtility::getGamePopupState() == int(m_popupState);
}

void CoordinationWindow::touchEnded(engine::Touch* touch, engine::TouchEvent*) {
    // Checked again, because the popup state may have changed between the start and the end of the
    // touch.
    if (PivUtility::getGamePopupState() != int(m_popupState)) return;
    // A button may close the window: it stays alive until the tap has been handled.
    engine::RefPtr<CoordinationWindow> self(this);
    touchEndedWithLocation(touch->getLocation());
}

engine::RefPtr<cPivSprite> CoordinationWindow::initSpriteWithFileName(engine::Node& parent, const std::string& name,
                                                                      engine::Point at, Folder folder, int z) {
    return ui::addPicture(parent, coordination::picturePath(folder, name), at, ui::Anchor::Centre, z);
}

engine::RefPtr<cPivSprite> CoordinationWindow::addCaptionedButton(engine::Node& parent, const std::string& image,
                                                                  engine::Point at, const char* caption, int fontSize) {
    return ui::addCaptionedPicture(parent, image, at, caption, fontSize, ui::kBrown, {}, ZOrder::Top);
}

// xs and steps must each have room for five entries. The image name is a format that takes the
// step number, and the numbers run from 1 to 5 in both rows; only the labels change to 6 to 10.
void CoordinationWindow::buildLevelSteps(engine::Node& parent, const char* image, Folder folder, const float* xs,
                                         float y, int labelSize, engine::RefPtr<cPivSprite>* steps) {
    auto* state = PivGameData::sharedData();
    const int level = state->getm_nDPGameLevel();
    const int base = coordination::stepLabelBase(level);
    for (int i = 0; i < 5; ++i) {
        steps[i] = ui::addPicture(parent, coordination::picturePath(folder, MakeStr(image, i + 1)), {xs[i], y},
                                  ui::Anchor::Left, ZOrder::Top);
        if (!steps[i]) continue;
        const auto size = steps[i]->getContentSize();
        // The label sits on its step, so that it goes and comes with it.
        ui::addLabel(*steps[i], MakeStr("Lv.%d", base + i), {size.width / 2, size.height / 2}, labelSize, ui::kWhite);
        // All five are made hidden and the reached ones are shown below, so the caller gets the
        // whole row in steps.
        steps[i]->setVisible(false);
    }
    const int shown = std::min(coordination::shownSteps(level), 5);
    for (int i = 0; i < shown; ++i)
        if (steps[i]) steps[i]->setVisible(true);
    // A level of 0 or less shows no step, and then there is none to cut.
    if (shown < 1 || !steps[shown - 1]) return;
    // The last step shown is cut to the EXP reached in the level, toward zero, over a faint copy of itself that
    // keeps its label readable.
    auto& last = *steps[shown - 1];
    if (auto track = ui::addPicture(parent, coordination::picturePath(folder, MakeStr(image, shown)),
                                    last.getPosition(), ui::Anchor::Left, ZOrder::Top - 1))
        track->setOpacity(coordination::kTrackOpacity);
    engine::Rect rect = last.getTextureRect();
    // A step 101 wide with a share of 0.25 becomes 25 wide. It is anchored at its left edge, so
    // cutting the width moves only the right end.
    rect.size.width = float(int(rect.size.width * coordination::stepFillShare(level, state->getm_nDPGameExp())));
    last.setTextureRect(rect);
}

engine::Node& CoordinationWindow::backParent() {
    // Falls back to the window itself when there is no scene, so the caller gets a valid parent
    // either way.
    if (m_pScene) return *m_pScene;
    return *this;
}
