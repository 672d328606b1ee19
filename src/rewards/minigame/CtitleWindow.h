// The coordination game's title window (popup state 17): the theme drawn for the customer with its description,
// the mini-game level, and the start and cancel buttons.
#pragma once

#include <array>

#include "rewards/minigame/CoordinationWindow.h"

class CoodiGameCharac;

class CtitleWindow : public CoordinationWindow {
public:
    CtitleWindow();
    ~CtitleWindow() override;
    void showWindow() override;
    void setGameData();
    void TitleWindowSprites();
    void showThemeData();
    void showCharacter();
    bool touchEndedWithLocation(engine::Point point) override;
    bool touchEndedButtonWithLocation(engine::Point point);
    void RemoveTitleWindow();
    void RemoveCharacter();
    void BackToGamePlay() override;

private:
    engine::RefPtr<engine::LayerColor> m_shade;
    engine::RefPtr<cPivSprite> m_back;
    engine::RefPtr<cPivSprite> m_pStartButton, m_pCancelButton;
    std::array<engine::RefPtr<cPivSprite>, 5> m_steps;
    engine::RefPtr<CoodiGameCharac> m_character;
};
