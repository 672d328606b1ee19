// The gold exchange (child 23 of the shop scene): six packs of gold for cash in a paged list, each confirmed by a
// question, and the free-cash offer wall.
#pragma once

#include "rewards/currency/CurrencyPanel.h"

class CPannelAddCashGoldDP;
class PopupTwoButton;
class cUICustomScroll;

class CPannelAddCashGold : public CurrencyPanel {
public:
    static constexpr int kPacks = 6;
    struct GoldPack {
        const char* name;
        int cash;
        int gold;
    };
    // Pack i (0 to 5) is functional item 6 + i.
    static const GoldPack& pack(int index);

    CPannelAddCashGold();
    ~CPannelAddCashGold() override;
    void initWithScene(GameScene* scene);
    // Builds the panel; both sides show the gold exchange.
    void CASHGOLDSprites(bool cashSide);
    void CASHGOLDSpritesUI();
    void ResetDPList();
    void setDPList();
    // The gold tab inside the gold panel rebuilds the list in place.
    void changeCategory(int tab);
    void CashGoldLabelTTF();
    void onSelectCashGoldBox(CPannelAddCashGoldDP* cell);
    void chargeCahsGold(bool confirm);
    void ChargeGoldComplete();
    // Wings bought since the wing animation was last taken off the clerks.
    static int WingClickCount;
    // The cash price of the selected gold pack, 0 when none is selected.
    int getChargeCash();
    // The functional-item code of the selected gold pack: 6 plus its index, 6 when none is selected.
    int getGoldExchange();
    void free();
    void loopCheckTouched(float dt);
    void onBtnX();
    void BackToGamePlay() override;
    void RemoveSpritesFromScene();
    void setTouchLock(bool locked);
    void setListEnable(bool enable);

    int getSelectIndex() const { return m_nSelectIndex; }
    int getChargeKind() const { return m_nChargeKind; }
    cUICustomScroll* getList() const { return m_pList.get(); }

protected:
    void closePanel() override { onBtnX(); }
    void onTab(Tab tab) override;

private:
    int m_nSelectIndex = -1;
    int m_nChargeKind = 0;  // 1 while a purchase waits for its question
    engine::RefPtr<cUICustomScroll> m_pList;
    engine::RefPtr<cUIButtonAction> m_freeButton;
};
