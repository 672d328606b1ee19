// The extension tab's two sellers: a cell for each larger shop size (its map size, the popularity it needs and,
// by its state, the price, a lock or a done mark), and the slot-extension box, which for one slot kind shows
// the slots owned beside the next one with the cash price of one more.
#pragma once

#include "ui/lists/cUIScrollitem.h"

class ShopDecoExtendDP : public cUIScrollitem {
public:
    static constexpr int kAvailable = 1, kDone = 2, kLocked = 3;

    ~ShopDecoExtendDP() override;
    void onEnter() override { cUIScrollitem::onEnter(); }
    void onExit() override { cUIScrollitem::onExit(); }
    int getItemWidth() override;
    int touchEndedWithLocation(engine::Point point) override;
    void loadSprite() override;
    void removeSprites() override;

    void initBox(engine::Node* parent, engine::Point at, int index);
    void setShopExtend(engine::Dictionary* row, int state);
    int getRequiredDecoCount() const;
    int getShopLevel() const;
    int getLevel() const;
    int getCashCount() const;
    int getHeartCount() const;
    int getPrice() const;
    int getM_state() const { return m_state; }
    engine::Dictionary* getM_row() const { return m_row.get(); }
    engine::LabelTTF* getM_lblState() const { return m_lblState.get(); }
    engine::LabelTTF* getM_lblSize() const { return m_lblSize.get(); }

private:
    void GenerateSpriteBox();
    void GeneratespriteBuy();
    void GenerateSpriteComplete();
    void GenerateSpriteLock();

    engine::Node* m_pParent = nullptr;  // the panel's root, only kept
    engine::RefPtr<engine::Sprite> m_spBox, m_spPicture, m_spIcon, m_spDecoPop;
    engine::RefPtr<engine::LabelTTF> m_lblSize, m_lblDeco, m_lblState;
    int m_state = 0;
    int m_rowIndex = 0;
    engine::RefPtr<engine::Dictionary> m_row;
};

class ShopDeocExtend : public engine::Node {
public:
    void initBox(engine::Node* parent);
    static int getCurrentSlotCnt(int kind);
    static int getMaxSlotCnt(int kind);
    static int GetKindWithCash(int kind);
    // The "fcode" of a slot kind.
    static int slotCodeOf(int kind);
    bool isMaxSlot() const { return getCurrentSlotCnt(m_slotKind) >= getMaxSlotCnt(m_slotKind); }
    void GenerateSpriteDecoExtendWithKind(int kind);
    void updateLabelPreName(int kind);
    bool touchEndedWithLocation(engine::Point point);
    void removeSprites();
    int getM_slotKind() const { return m_slotKind; }
    int getM_fslotCode() const { return m_fslotCode; }

private:
    engine::Node* m_pParent = nullptr;  // the panel's root
    engine::RefPtr<engine::Sprite> m_spBoxNow, m_spBoxNext, m_spArrow, m_spItemNow, m_spItemNext, m_spCash;
    engine::RefPtr<engine::LabelTTF> m_lblLevelNow, m_lblCountNow, m_lblLevelNext, m_lblCountNext, m_lblPrice;
    bool m_isSlotComplete = false;
    int m_slotKind = 0;
    int m_fslotCode = 0;
};
