// The controller of the mannequin coordination mini-game played for a customer: it keeps the game's variables,
// knows the customer, turns a score into its reward and hands the customer back when the game ends.
#pragma once

#include "engine/Engine.h"

class Cmaneq;
class CgameWindow;
class CresultWindow;
class CtitleWindow;
class GameScene;
class SmainVars;

class CmainProccess : public engine::Object {
public:
    // What a score pays and how the customer takes it.
    struct Outcome {
        const char* sound;
        int bigAnimation;  // the customer picture on the result window
        int reaction;      // what the customer plays in the shop afterwards
        int gold, exp;
        int value;  // 0, 5, 7 or 10
        int grade;  // sent to the server; 0: nothing is sent
    };
    static Outcome outcomeOf(int score, int miniGameLevel);

    CmainProccess();
    ~CmainProccess() override;
    void initWithScene(GameScene* scene);
    void initVariables();
    void deleteVariables();
    void setCharacterInfo(int charIndex, int sex);
    // The three windows of a game, one after the other.
    void showTitleWindow();
    void showGameWindow();
    void showResultWindow();
    // Ends the game: the customer walks on, playing its reaction when a result was shown.
    void exitCodyGame();
    // Redraws the mini-game's level gauge.
    void UpdateDPGameExp();
    SmainVars* _vars() const { return m_pVars.get(); }

    void setReaction(int reaction) { m_nReactionAni = reaction; }
    int getReaction() const { return m_nReactionAni; }
    void setCancel(bool cancel) { m_bCancel = cancel; }
    bool isCancelled() const { return m_bCancel; }
    GameScene* scene() const { return m_pScene; }
    CtitleWindow* titleWindow() const { return m_pTitleWindow.get(); }
    CgameWindow* gameWindow() const { return m_pGameWindow.get(); }
    CresultWindow* resultWindow() const { return m_pResultWindow.get(); }
    Cmaneq* mannequin() const { return m_pManeq.get(); }

private:
    // Drops the mannequin's pending downloads and lets it go.
    void releaseMannequin();

    GameScene* m_pScene = nullptr;
    engine::Size m_winSize;
    engine::RefPtr<SmainVars> m_pVars;
    engine::RefPtr<CtitleWindow> m_pTitleWindow;
    engine::RefPtr<CgameWindow> m_pGameWindow;
    engine::RefPtr<CresultWindow> m_pResultWindow;
    engine::RefPtr<Cmaneq> m_pManeq;
    int m_nReactionAni = 0;
    bool m_bCancel = false;
};
