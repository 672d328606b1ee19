// One cell of the dressing room's clothes list: a 106 x 106 box with the item's icon and, by the list, its price,
// level lock and popularity (shop), its popularity and count (wardrobe) or "FREE" (character creation). The
// highlighted shop cell carries the "Beli" button that opens the purchase popup.
#pragma once

#include "engine/Engine.h"
#include "ui/lists/cUIScrollitem.h"

class cPivIcon;
class cPivSprite;
class cUIButtonAction;

class cCharacDP : public cUIScrollitem {
public:
    static constexpr int kSize = 106;
    enum Mode : int { kShop = 0, kWardrobe = 1 };

    cCharacDP();
    ~cCharacDP() override;

    int getItemWidth() override { return kSize; }
    int getItemHeight() override { return kSize; }
    int touchEndedWithLocation(engine::Point point) override;
    void loadSprite() override;
    void removeSprites() override;

    void initDPBox(int index, engine::Point position);
    void setDBInfo(engine::Dictionary* row, int mode);
    void initBuySprite();
    void removeBuySprite();
    int getItemKind() const;
    int getItemType() const;
    void onbtnBuy();

    int getIndex() const { return m_index; }
    engine::Dictionary* getRow() const { return m_dbInfo.get(); }
    cUIButtonAction* getBuyButton() const { return m_btnBuy.get(); }

private:
    void initUI();
    void GenerateSpriteIcon();
    void finishDownloadIconResource();
    void initShopSprite();
    void initInvenSprite();
    void initCreateModeSprite();
    void loopCheckTouched(float dt);
    bool isCreateCell() const;

    int m_index = 0;
    engine::RefPtr<cPivSprite> m_box;
    engine::RefPtr<cPivIcon> m_icon;
    engine::RefPtr<engine::Dictionary> m_dbInfo;
    int m_mode = kShop;
    bool m_iconPending = false;  // to be built when the room is in front
    engine::RefPtr<cUIButtonAction> m_btnBuy;
    engine::RefPtr<cPivSprite> m_selectBox;
    engine::RefPtr<cPivSprite> m_moneyIcon, m_lockIcon, m_costImage, m_earnsImage, m_popularIcon;
    engine::RefPtr<engine::LabelTTF> m_priceLabel, m_lockLabel, m_countLabel, m_popularLabel;
};
