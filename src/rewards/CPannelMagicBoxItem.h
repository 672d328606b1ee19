// The item list of the chosen mystery box (child 81 of the shop scene).
#pragma once

#include "ui/PivBaseLayer.h"

class CPannelMagicBoxItem : public PivBaseLayer {
public:
    // The box's item records ("Type1", "Type2", "ItemName", "Image", "ItemType", "Mark").
    engine::Array* getItemList();
    void ScrollEnable(bool enable);
    // 1 for the licence box.
    int getM_moneyType();
    void BackToGamePlay() override;
};
