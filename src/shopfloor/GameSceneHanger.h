// The hanger screen (popup state 21): the finished clothes waiting on the shop's hangers, one card a stock record,
// sorted into six category tabs, with the action-point and hanger gauges of the sewing panel. The stock is the
// scene's own list, which the screen only reads. The scene makes the screen once and keeps it between openings,
// so the category chosen last is still chosen when the player comes back.
#pragma once

#include <array>
#include <vector>

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class cUICustomScroll;
class cUIButtonAction;
class cPivSprite;
class GameScene;

class GameSceneHanger : public ui::TakesTouches<PivBaseLayer> {
public:
    static constexpr int kCategories = 6;  // tab 0 lists everything, tab k the clothing kind k

    GameSceneHanger();
    ~GameSceneHanger() override;

    // Fills the panel; both arguments are null when the scene opens it.
    void setVariableWithHanger(engine::Object* hanger, engine::Object* list);
    // Rebuilds the cards after a sale changed the stock.
    void RefreshDPList();
    void setScrollEnable(bool enable);
    void setTouchLock(bool locked);
    // The mark set while the panel's question is open.
    void setPopupOpen(bool open);
    cUICustomScroll* getScroller();
    // Set by the instant-sale popup while it is open over the screen.
    void setBusy(bool busy) { m_busy = busy; }
    bool isBusy() const { return m_busy; }

    void BackToGamePlay() override;
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    int getCurrentCategory() const { return m_category; }
    const std::vector<engine::RefPtr<engine::Dictionary>>& categoryList(int category) const;

    // The tab hit test: from the left edge to 1.1 times the right edge coordinate, from the bottom edge to 1.09
    // times the top edge coordinate, so the left part of a tab may still select its left neighbour.
    static bool isTabHit(engine::Rect tab, engine::Point point);
    // The filled part of the hanger gauge: the stock over the capacity, at most 1; no capacity gives none.
    static float hangerFraction(int amount, int capacity);

    void onBtnX();
    void onBtnAP();
    void onBtnAPCharge();

private:
    void sortItem();
    void showHanger();
    void HangerSprites();
    void refreshLabels();
    void ResetDPList();
    void showItems();
    void HideAllCategory();
    void ShowCategory(int category);
    void loopCheckTouched(float dt);
    void showAPBubble();
    void hideAPBubble(float dt = 0);
    engine::Array* stock() const;

    int m_category = 0;
    std::array<std::vector<engine::RefPtr<engine::Dictionary>>, kCategories> m_lists;
    bool m_touchEnabled = false;
    bool m_busy = false;
    engine::RefPtr<cPivSprite> m_back, m_title, m_line;
    engine::RefPtr<cUIButtonAction> m_close, m_apButton, m_apCharge, m_hangerButton;
    std::array<engine::RefPtr<cPivSprite>, kCategories> m_tabHighlights, m_tabLabels;
    engine::RefPtr<cPivSprite> m_apBar, m_apIcon, m_apBubble, m_hangerBar, m_hangerIcon;
    engine::RefPtr<engine::LabelTTF> m_apLabel, m_apBubbleTitle, m_apBubbleValue, m_hangerLabel;
    engine::RefPtr<cUICustomScroll> m_list;
};
