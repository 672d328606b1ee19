// One cell of the decoration list's item list: a catalogue row in the shop tabs, an inventory record in the
// inventory tab. Name, picture (downloaded on demand), price with its currency or the sell button, the count
// owned, the experience, one information line, and a lock with the required level.
#pragma once

#include "ui/lists/cUIScrollitem.h"

// Declares a scroll-list cell that keeps its sprites, labels, icon and record as reference-counted
// members, with the base class's width, touch, loading and removal calls overridden for this cell.
// A position and index come in through initShopItem, and the record through setStringWithInfo or
// setItemInfo. The remaining setters each take one plain value, such as a level or a capacity,
// instead of the record. The getters lend out what the cell holds without giving up ownership.
class cPivIcon;

class ShopItem : public cUIScrollitem {
public:
    // touchEndedWithLocation's answers.
    static constexpr int kNothing = 0, kPicture = 1, kSell = 2;
    // getItemWidth returns this constant whatever the record holds, so a cell's width does not
    // depend on its content.
    static constexpr int kWidth = 135;

    // Defined out of line because cPivIcon is only forward-declared here, and releasing the RefPtr
    // to it needs the full type.
    ~ShopItem() override;
    int getItemWidth() override { return kWidth; }
    int touchBeganWithLocation(engine::Point point) override;
    int touchMovedWithLocation(engine::Point point) override;
    int touchEndedWithLocation(engine::Point point) override;
    void loadSprite() override;
    void removeSprites() override;

    void initShopItem(engine::Point position, int index);
    void setStringWithInfo(engine::Dictionary* record, int listTab);
    // Replaces the stored reference and nothing else: no label or sprite changes through this
    // call.
    void setItemInfo(engine::Dictionary* record) { m_itemInfo = record; }
    bool OverTouchWithLocation(engine::Point point);
    void setOverVisiblity(bool show);
    void finishDownloadIconResourceDP();
    void setInfoSpritesVisibility(bool visible);
    void setGoldCashUIWithKind(unsigned kind);
    void setAPPointUIWithAP(int ap);
    void setHangerUIWithHanger(int capacity);
    void setDecoPoint(int points);
    void moveDecoPointOffSharedRow();
    void placeFiguresAfterIcons();
    void keepPriceClearOfItsCoin();
    void setSellBtnVisibllity(int listTab);
    void setLockUIWithLevel(unsigned level);

    unsigned getM_requiredLevel() const { return m_requiredLevel; }
    int getM_index() const { return m_index; }
    // This and the pointer getters below return borrowed pointers. The RefPtr members keep
    // ownership, and a getter gives null while its member is empty, so callers test the result
    // before using it.
    cPivIcon* getM_icon() const { return m_icon.get(); }
    engine::Dictionary* getM_itemInfo() const { return m_itemInfo.get(); }
    engine::Sprite* getM_spBackground() const { return m_spBackground.get(); }
    engine::Sprite* getM_spSellBtn() const { return m_spSellBtn.get(); }
    engine::LabelTTF* getM_lblPrice() const { return m_lblPrice.get(); }
    engine::LabelTTF* getM_lblCount() const { return m_lblCount.get(); }
    engine::LabelTTF* getM_lblDecoPop() const { return m_lblDecoPop.get(); }
    engine::Sprite* getM_spLock() const { return m_spLock.get(); }
    bool getM_isIconLoaded() const { return m_isIconLoaded; }
    unsigned getM_moneyKind() const { return m_moneyKind; }
    const std::string& getM_iconFileName() const { return m_iconFileName; }
    // The picture file of an "ImgNum".
    static std::string iconFileOf(int imageNumber);

private:
    void initSprite();
    void initString();
    void initIcon();
    engine::RefPtr<engine::Sprite> makeSprite(const char* name, int folderKind, engine::Point at);
    engine::RefPtr<engine::LabelTTF> makeLabel(const std::string& text, float size, engine::Point anchor,
                                               engine::Point at, int z = 0);

    // These start out null, so code that touches a widget has to allow for one that has not been
    // made.
    engine::RefPtr<engine::Sprite> m_spWhite, m_spLock, m_spGold, m_spCash, m_spHeart, m_spXP, m_spAP, m_spHanger,
        m_spSellBtn, m_spHaveBg, m_spDecoPop;
    engine::RefPtr<engine::LabelTTF> m_lblName, m_lblLock, m_lblPrice, m_lblXP, m_lblAP, m_lblCapacity, m_lblSell,
        m_lblCount, m_lblDecoPop;
    engine::RefPtr<engine::Sprite> m_spOver;
    bool m_isIconLoaded = false;
    unsigned m_requiredLevel = 0;
    engine::RefPtr<engine::Sprite> m_spBackground;
    int m_index = 0;
    int m_listTab = 0;
    unsigned m_moneyKind = 0;
    engine::RefPtr<cPivIcon> m_icon;
    std::string m_iconFileName;
    engine::RefPtr<engine::Dictionary> m_itemInfo;  // the catalogue model's record
};
