// The sewing panel (child 20 of the shop scene): what the tapped machine can make, one card per owned licence and
// per accepted friend order, sorted into eight tabs. Picking a count on a card closes the panel and hands the
// choice to the shop scene, which spends the action points and starts the machine.
//
// The scene makes the panel once and adds it at every opening; the tab, the chosen card and the page outlive the
// openings.
#pragma once

#include <array>
#include <string>

#include "ui/PivBaseLayer.h"

class cUICustomScroll;
class cPivSprite;
class cUIButtonAction;
class CPannelSewingDP;
class GameScene;
class PivSpriteTouch;

class CPannelSewing : public PivBaseLayer {
public:
    static constexpr int kTabCount = 8;
    static constexpr int kOrderTab = 7;
    static constexpr int kItTab = 6;
    static constexpr int kDefaultCount = 20;  // pieces a run when the machine names none
    static constexpr float kCellWidth = 158;
    // The cells start this far inside the list, clear of the screen's frame.
    static constexpr float kCellsFrom = 4;

    // The clothing tab last chosen (7: the orders) and its page, shared by every opening.
    static int m_currentKind;
    static int m_currPage;
    // The index, in the current tab's list, of the card chosen for making.
    static inline int Clicked_make = 0;
    static int IsButtonState_make();
    // The shop is left for the title scene: the next shop's panel opens on the first tab, page and card, as at the
    // first start.
    static void forgetChoices();

    CPannelSewing();
    ~CPannelSewing() override;
    void BackToGamePlay() override;

    void setVariableWithGold(int gold, engine::Array* licences, int machineId, bool machineMaking, int unused,
                             int machineValue, int level, int tab, int page);
    void setOrderListWithArray(engine::Array* orders);
    void HideAllCategory();
    void ShowCategory(int kind);
    // The machine the panel was opened for.
    int getIndex();
    // Whether that machine was already making clothes when the panel opened.
    bool getM_isMachineMaking();
    // The entries of a tab.
    engine::Array* getLicenseListOfTab(int tab);
    // The "EA" of the order in the panel's received-order list, 0 when it is not there.
    int getOrderEa(int orderId);
    // The "OrderID" of the card whose button was pressed last, -1 before any.
    int getChosenOrderId();
    engine::Array* getOrderList() const { return m_orderList.get(); }

    // A cell's box was tapped: its make box opens and any other closes.
    void onSelectDP(engine::Object* cell);

    // The taps the poll acts on, also for those who drive the panel.
    void onBtnX();
    void onBtnAP();
    void onBtnAPCharge();
    void selectTab(int tab);
    void makeWithOption(CPannelSewingDP& cell, int option);
    void openLicenseBook(CPannelSewingDP& cell);
    void makeOrder(CPannelSewingDP& cell);

    // What the panel shows.
    engine::Array* getEntries() const { return m_entries.get(); }
    cUICustomScroll* getScroller() const { return m_list.get(); }
    CPannelSewingDP* cellAt(int index) const;
    int openCellIndex() const { return m_openCell; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    // The widths the two gauges are cut to, in points.
    float apBarWidth() const;
    float hangerBarWidth() const;
    // The line that stands in an empty tab's list, empty while the tab lists cards.
    std::string emptyLine() const;
    // The restore index: the first visible cell when the panel last closed.
    int restoreIndex() const { return m_restoreIndex; }

private:
    void sortItem();
    void showLicenses();
    void GenerateSpritesUI();
    void FinishMainPopupAction();
    void ResetDPList();
    void setLicense();
    void LabelTTFWithAP_Top();
    void LabelTTFWithAP();
    void LabelTTFWithHanger();
    void showAPBubble();
    void hideAPBubble(float dt);
    void loopCheckTouched(float dt);
    bool pressedWhileDragging() const;
    void afterHandOver(bool started);

    GameScene* m_scene = nullptr;
    engine::RefPtr<engine::Array> m_entries;
    std::array<engine::RefPtr<engine::Array>, kTabCount> m_categories;
    engine::RefPtr<engine::Array> m_orderList;
    int m_machineIndex = 0;
    bool m_machineBusy = false;
    int m_defaultCount = 0;
    int m_chosenOrderId = -1;
    int m_openCell = -1;
    int m_restoreIndex = 0;
    bool m_touchEnabled = false;
    bool m_tutorial = false;
    bool m_keepClicked = false;

    engine::RefPtr<cPivSprite> m_back, m_title, m_line;
    engine::RefPtr<cUIButtonAction> m_close, m_apGauge, m_charge, m_hangerGauge;
    std::array<engine::RefPtr<PivSpriteTouch>, kTabCount> m_tabs;
    std::array<engine::RefPtr<cPivSprite>, kTabCount> m_tabLabels;
    engine::RefPtr<cPivSprite> m_apBar, m_apIcon, m_apBubble, m_hangerBar, m_hangerIcon;
    engine::RefPtr<engine::LabelTTF> m_apTop, m_apBubbleCaption, m_apBubbleValue, m_hangerLabel, m_empty;
    engine::RefPtr<cUICustomScroll> m_list;
};
