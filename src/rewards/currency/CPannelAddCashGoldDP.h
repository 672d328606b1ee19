// One gold pack of the gold exchange's list: its picture, name, gold and cash price. A tap on the card (a touch
// that moved at most 5 points) selects it.
#pragma once

#include "ui/lists/cUIScrollitem.h"

class cPivSprite;

enum eCASH_DP_TYPE { eCASH_DP_PACK = 0 };

class CPannelAddCashGoldDP : public cUIScrollitem {
public:
    static constexpr int kWidth = 150;

    void initBox(engine::Point at, int index, eCASH_DP_TYPE type);
    // False for gold packs.
    void setProduct(bool cash) { m_isCash = cash; }
    void loadSprite() override;
    void initGold();
    void removeSprites() override;
    int touchBeganWithLocation(engine::Point point) override;
    int touchEndedWithLocation(engine::Point point) override;
    int getItemWidth() override { return kWidth; }
    int getIndex() const { return m_nIndex; }
    int getGoldPrice() const { return m_nGoldPrice; }
    int getGoldAmount() const { return m_nGoldAmount; }
    cPivSprite* getBackground() const { return m_background.get(); }

private:
    int m_nIndex = 0;
    bool m_isCash = false;
    eCASH_DP_TYPE m_type = eCASH_DP_PACK;
    int m_nGoldPrice = 0, m_nGoldAmount = 0;
    engine::Point m_touchBegan;
    engine::RefPtr<cPivSprite> m_background;
};
