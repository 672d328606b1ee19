// What the three windows of the coordination game share: each is a child of the shop scene tagged with its popup
// state, claims a touch only while that state is the scene's, and hands a finished touch to its buttons. Their
// pictures come from the coordination folder, the phone folder or the popup folder.
#pragma once

#include <string>

#include "shopscene/PopupState.h"
#include "ui/Layering.h"
#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class CmainProccess;
class GameScene;
class cPivSprite;

namespace coordination {

// The popup states of the game's windows, which are also their tags on the scene.
inline constexpr unsigned kTitleState = PopupState::CoordiTitle;
inline constexpr unsigned kGameState = PopupState::CoordiGame;
inline constexpr unsigned kResultState = PopupState::CoordiResult;
// The windows stand at z 6 on the scene; their backgrounds and what lies on them higher up.
inline constexpr int kWindowZ = ShopZOrder::Panel;
inline constexpr int kBackZ = ZOrder::PanelBack;

enum class Folder { Coordination, Phone, Popup };
std::string picturePath(Folder folder, const std::string& name);

// The mini-game's level steps: with level L and k = L - 5 above 5 (else L), steps 1 to k show and step k is cut
// from the left to the share of the level's EXP reached. The labels read 1-5, or 6-10 from level 6.
int shownSteps(int level);
int stepLabelBase(int level);
float stepFillShare(int level, int exp);

}  // namespace coordination

class CoordinationWindow : public ui::TakesTouches<PivBaseLayer> {
public:
    CoordinationWindow(unsigned popupState);
    void initWithScene(GameScene* scene, CmainProccess* controller);
    virtual void showWindow() = 0;

    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchMoved(engine::Touch*, engine::TouchEvent*) override {}
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    virtual bool touchEndedWithLocation(engine::Point point) = 0;

protected:
    engine::RefPtr<cPivSprite> initSpriteWithFileName(engine::Node& parent, const std::string& name, engine::Point at,
                                                      coordination::Folder folder, int z = ZOrder::Top);
    // A button picture with its caption centred on it.
    engine::RefPtr<cPivSprite> addCaptionedButton(engine::Node& parent, const std::string& image, engine::Point at,
                                                  const char* caption, int fontSize);
    // Lays the five level steps with their labels, hidden, then shows and cuts them by the current level.
    void buildLevelSteps(engine::Node& parent, const char* image, coordination::Folder folder, const float* xs, float y,
                         int labelSize, engine::RefPtr<cPivSprite>* steps);
    // What a window's background stands on: the scene, so that it covers the shop's own layers.
    engine::Node& backParent();

    unsigned m_popupState;
    engine::Size m_winSize;
    GameScene* m_pScene = nullptr;
    CmainProccess* m_pController = nullptr;  // owns the window
};
