// What the three currency panels (gold exchange, action points, wings) share: the frame with its title and close
// button, the header with the player's gold and cash, the wing status with its time left, and the row of tabs
// that jumps from one panel to another. Each panel is the shop scene's child tagged with its popup state.
#pragma once

#include <cstdint>
#include <string>

#include "ui/PivBaseLayer.h"
#include "ui/buttons/cPivSprite.h"
#include "ui/questions/TwoButtonKind.h"

class GameScene;
class PopupTwoButton;
class cUIButtonAction;

class CurrencyPanel : public PivBaseLayer {
public:
    enum class Tab { Gold = 0, ActionPoints = 1, Wings = 2 };
    static constexpr int kTabs = 3;
    static constexpr float kWingGaugeWidth = 121;  // points

    // The wing time left as the panels write it: "%d hari %s:%s:%s", hours, minutes and seconds in two digits. A
    // remainder below 0 (the wings ran out while the panel was open) reads as 0.
    static std::string wingTimeText(std::int64_t remainingSeconds);
    // The wing gauge's visible width for a share in percent, held to the gauge.
    static float wingGaugeWidth(std::int64_t percent);

    // Refreshes the wing time label (made on the first call) and the gauge; nothing while no wings were bought.
    void LabelTTFWithWing();
    void UpdateWingGauge(int percent);
    // Writes the player's gold and cash into the header.
    void refreshHeader();

    // The busy flag: a box was tapped and its purchase is not finished; the boxes ignore taps while it is set.
    void setTouchLock(bool locked) { m_bBuying = locked; }
    bool isBuying() const { return m_bBuying; }

    engine::LabelTTF* getGoldLabel() const { return m_goldLabel.get(); }
    engine::LabelTTF* getCashLabel() const { return m_cashLabel.get(); }
    engine::LabelTTF* getWingTimeLabel() const { return m_pWingTimeLabel.get(); }
    engine::Node* getRoot() const { return m_root.get(); }

protected:
    // The frame, header, wing area and tabs on a new root at the origin; `own` shows its tab background.
    void buildFrame(Tab own);
    void removeFrame();
    // Polls the close button and the other tabs; true when one fired (the panel may have closed).
    bool pollFrameButtons();
    // The close button's and the other tabs' way out.
    virtual void closePanel() = 0;
    // Another tab: this panel closes and the other opens; the gold panel's own tab rebuilds its list instead.
    virtual void onTab(Tab tab);
    void notice();
    // A box was tapped: the panel is busy, the player state holds the item on offer and the question asks whether
    // to pay for it.
    void askToBuy(int functionalItem, POPUP_TWO_TYPE question);
    // The question's answer: it goes, and a yes buys the item with that purchase request.
    void answerQuestion(bool confirm, int purchaseRequest);
    // The way back to play once the panel has stopped its poll and dropped its sprites: it leaves the scene and
    // the HUD's menu takes taps again.
    void leaveForPlay();

    GameScene* m_pScene = nullptr;
    engine::Size m_winSize;
    Tab m_ownTab = Tab::Gold;
    engine::RefPtr<cPivSprite> m_root;
    engine::RefPtr<cUIButtonAction> m_closeButton;
    engine::RefPtr<cUIButtonAction> m_tabLabels[kTabs];
    engine::RefPtr<cPivSprite> m_tabBacks[kTabs];
    engine::RefPtr<engine::LabelTTF> m_goldLabel, m_cashLabel, m_pWingTimeLabel;
    engine::RefPtr<cPivSprite> m_pWingGauge;
    bool m_bBuying = false;
    engine::RefPtr<PopupTwoButton> m_pConfirmPopup;
};
