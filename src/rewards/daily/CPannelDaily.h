// The daily attendance card: seven day stamps, the days reached so far stamped, and today's reward on a small
// confirmation card. It is opened through the popup stack and leaves through it; the reward itself is credited by
// the server's answer, the card only shows it and drops it on the shop.
#pragma once

#include "ui/PivBaseLayer.h"

class GameScene;
class cUIButtonAction;
class cPivSprite;

class CPannelDaily : public PivBaseLayer {
public:
    // What one day of the week pays; the same numbers are shown and flown as the drop.
    struct DayReward {
        bool cash;  // false: gold
        int amount;
        const char* label;  // the amount as the card writes it
        int labelSize;
    };
    static constexpr int kDays = 7;
    // The reward of a combo day 1 to 7; null for any other value.
    static const DayReward* rewardOfDay(int combo);

    ~CPannelDaily() override;

    void initWithScene();
    void showDaily();
    void DailySpritesUI();
    void DailySpritesPopup();
    void HideAllDay();
    // Shows stamps 1 to n (n outside 1 to 7 is held to that range).
    void ShowDayWithIndex(int n);

    void onBtnTodayGetConfirm(engine::Object* sender);
    void onBtnNotTodayGet();
    void onBtnConfirm(engine::Object* sender);
    void onBtnCancel();

    void RemoveSpritesFromScene();
    void RemoveSpritesFromPopup();
    // Pops the popup stack and takes the card off the scene.
    void BackToGamePlay() override;
    void loopCheckTouched(float dt);

    bool isPopupOpen() const { return m_bPopupOpen; }
    int shownStamps() const;

private:
    void addRewardLine(engine::Node& frame, float centreX);

    GameScene* m_pScene = nullptr;
    bool m_bPopupOpen = false;
    engine::RefPtr<cPivSprite> m_shade, m_card, m_popup;
    engine::RefPtr<engine::Node> m_stamps[kDays];
    engine::RefPtr<cUIButtonAction> m_todayButton, m_laterButton, m_confirmButton, m_cancelButton;
};
