// One cell of the material shop's lists, 116 points wide: a material's picture and name with its cash price
// (shop list) or the count held (inventory).
#pragma once

#include "ui/lists/cUIScrollitem.h"

class cPivSprite;

class CPannelMTRLDP : public cUIScrollitem {
public:
    static constexpr int kWidth = 116;
    // The room across the material box for a name in its top line: the box's stitched seam, 4 points in, turns
    // its corners there, and a longer name is written smaller.
    static constexpr float kNameRoom = 86;
    enum Display : int { kGoldPrice = 0, kCashPrice = 1, kCount = 2 };

    int getItemWidth() override { return kWidth; }
    int touchEndedWithLocation(engine::Point point) override;
    void loadSprite() override;
    void removeSprites() override {}

    void setRow(engine::Dictionary* row, int display, int gold, int cashOrCount);
    int getCode() const { return m_code; }
    int getValue() const { return m_value; }
    int getDisplay() const { return m_display; }
    int getItemNeedCash() const;
    int getItemNeedGold() const;
    // The text the cell writes for its value: the price, or "%d buah".
    std::string valueText() const;

private:
    engine::RefPtr<engine::Dictionary> m_row;
    int m_code = -1;
    int m_gold = 0;
    int m_value = 0;
    int m_display = kCashPrice;
    engine::RefPtr<cPivSprite> m_box;
};
