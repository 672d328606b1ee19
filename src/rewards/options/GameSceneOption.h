// The options panel (child 6 of the shop scene): music and sound-effect switches kept in the user defaults, the
// four push-notice switches kept in the profile and sent to the server when the panel is left, the screenshot
// button, the account popup and the client version.
#pragma once

#include <array>

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class GameScene;
class cPivSprite;
class cUIButtonAction;

class GameSceneOption : public ui::TakesTouches<PivBaseLayer> {
public:
    static constexpr int kPushSwitches = 4;
    static constexpr float kKnobTravel = 62;  // points from the on place to the off place

    GameSceneOption();
    ~GameSceneOption() override;

    void onEnter() override;
    void ShowOption();
    void OptionSpritesUI();
    void BGMWithOn(bool on);
    void EFFWithOn(bool on);
    void pushOptionOne(int on);
    void pushOptionTwo(int on);
    void pushOptionThree(int on);
    void pushOptionFour(int on);

    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void loopCheckTouched(float dt);
    void onBtnScreenShot();
    void onBtnX();
    void onBtnAccount();
    void BackToGamePlay() override;

    // The push switches as the profile holds them now.
    static std::array<int, kPushSwitches> currentPushSwitches();
    bool isBgmOn() const { return m_isBgmOn; }
    bool isEffectOn() const { return m_isEffectOn; }

private:
    // Sends the push switches when any differs from what they were when the panel was made.
    void sendChangedPushSwitches();
    void placeKnob(int knob, bool on);
    void setPushSwitch(int index, int on);

    GameScene* m_scene = nullptr;
    engine::Size m_winSize;
    bool m_isBgmOn = true, m_isEffectOn = true;
    std::array<int, kPushSwitches> m_pushAtOpen{};
    // Music, effects, then push 1 to 4.
    std::array<engine::RefPtr<cPivSprite>, 2 + kPushSwitches> m_knobs;
    engine::RefPtr<cUIButtonAction> m_photoButton, m_accountButton, m_closeButton;
};
