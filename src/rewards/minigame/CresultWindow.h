// The coordination game's result window (popup state 19): the score on its gauge, the customer in the picked
// outfit reacting to it, the reward, and the mini-game level once the server has answered.
#pragma once

#include <array>

#include "rewards/minigame/CoordinationWindow.h"

class CoodiGameCharac;

class CresultWindow : public CoordinationWindow {
public:
    CresultWindow();
    ~CresultWindow() override;
    void showWindow() override;
    void ResultWindowSprites();
    void ResultWindowSpritesUI();
    void ResultWindowSpritesGauge();
    void themetitle();
    void showCharacter();
    void showResult();
    void UpdateDPGameExp();
    void ResultWindowSpritesLevel();
    void RemoveSpritesLevel();
    void RemoveSpritesFromScene();
    bool touchEndedWithLocation(engine::Point point) override;
    bool touchEndedButtonWithLocation(engine::Point point);
    void BackToGamePlay() override;

    int score() const { return m_nScore; }
    int gold() const { return m_nGold; }
    int exp() const { return m_nExp; }
    int outcome() const { return m_nOutcome; }

private:
    void dressCustomer();

    engine::RefPtr<cPivSprite> m_back, m_gaugeFull, m_pConfirmButton;
    engine::RefPtr<engine::Node> m_levelSteps;
    std::array<engine::RefPtr<cPivSprite>, 5> m_steps;
    engine::RefPtr<CoodiGameCharac> m_character;
    int m_nScore = 0, m_nGold = 0, m_nExp = 0, m_nOutcome = 0;
    bool m_isSent = false;
};
