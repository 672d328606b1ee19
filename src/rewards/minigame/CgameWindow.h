// The coordination game window (popup state 18): a tab for each target category, six item icons of the chosen
// category, the time left, and the mannequin that wears what was picked. "OK!" or the end of the time opens the
// result.
#pragma once

#include <array>
#include <vector>

#include "rewards/minigame/CoordinationWindow.h"

class CodiGameDP;

class CgameWindow : public CoordinationWindow {
public:
    static constexpr int kMaxTabs = 5;
    static constexpr float kTick = 0.05f;  // seconds between two updates of the time left

    // The time limit in seconds for a game of n targets.
    static float limitFor(int targets);
    // The tab label picture number of a category: top 1, bottom 2, one-piece 3, shoes 4, accessories 5.
    static int tabPictureOf(int category);
    // The categories in tab order: ascending, with a one-piece first.
    static std::vector<int> tabOrder(std::vector<int> categories);

    CgameWindow();
    ~CgameWindow() override;
    void showWindow() override;
    void GameWindowSprites();
    void GameWindowSpritesUI();
    void GameWindowSpritesCategory();
    void HideAllCategory();
    void ShowCategory(int index);
    void themetitle();
    void setIcons();
    void setLimitTimer();
    void updateLimitTimer(float dt);
    void GameWindowSpritesTimer();
    void startActionChangeNotice();
    void FinishActionChangeNotice();
    bool touchEndedWithLocation(engine::Point point) override;
    bool touchEndedButtonWithLocation(engine::Point point);
    bool touchEndedCategoryWithLocation(engine::Point point);
    bool touchEndedBlockWithLocation(engine::Point point);
    void RemoveSpritesDpList();
    void RemoveSpritesFromTimer();
    void RemoveSpritesFromScene();
    void BackToGamePlay() override;

    float remainingTime() const { return m_fRemainTime; }
    float limitTime() const { return m_fLimitTime; }
    int currentCategory() const;

private:
    void onTimeUp();

    engine::RefPtr<cPivSprite> m_back;
    int m_nCurCategory = 0;
    std::vector<engine::RefPtr<CodiGameDP>> m_pIconList;
    float m_fRemainTime = 0, m_fLimitTime = 0;
    std::vector<int> m_tabs;  // the category of each tab
    std::array<engine::RefPtr<cPivSprite>, kMaxTabs> m_tabHighlights, m_tabLabels;
    engine::RefPtr<cPivSprite> m_okButton, m_closeButton;
    engine::RefPtr<engine::LabelTTF> m_notice;
    int m_nNoticeIndex = 0;
    engine::RefPtr<engine::Node> m_timer;  // the gauge and the digits of the time left
    bool m_isTimerRunning = false;
};
