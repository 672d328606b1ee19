// One box of a category page of the mystery-box shop: its picture, name, "new" badge and downloadable icon.
#pragma once

#include "ui/lists/cUIScrollitem.h"

class cPivSprite;

class CPannelMagicBoxDP : public cUIScrollitem {
public:
    static constexpr int kWidth = 118;
    // The middle of a box's card across its picture, where its name and icon stand, and the card's drawn width.
    static constexpr float kCardMiddle = 58, kCardWidth = 104;
    // A box's icon stands this high on its card.
    static constexpr float kIconY = 75;
    // The room across a box's name: clear of the card's stitched seam by a few points each side.
    static constexpr float kNameRoom = kCardWidth - 2 * 8;

    void initBox(engine::Node* background, engine::Point at, int index);
    void setBox(engine::Dictionary* row) { m_box = row; }
    engine::Dictionary* getBox() const { return m_box.get(); }
    int getBoxId() const;
    void loadSprite() override;
    void generateSprite();
    void GenerateSpriteIcon();
    void removeSprites() override;
    int touchEndedWithLocation(engine::Point point) override;
    int getItemWidth() override { return kWidth; }
    // True when the point lies on the cell.
    bool contains(engine::Point point) const;

private:
    engine::RefPtr<engine::Dictionary> m_box;
    int m_index = 0;
    engine::RefPtr<cPivSprite> m_background;
};
