// One card of the sewing panel's list, 158 points square, for one sewing entry: a licence card (name, level,
// picture, what one piece earns, a level-up button when the materials are there, and a hidden make box of up to
// six count options) or an order card (the ordered licence, the friend, the count and the totals of the order,
// and a "Produksi" button). The panel polls the buttons; the card itself takes only a tap on its box.
#pragma once

#include <array>
#include <vector>

#include "ui/lists/cUIScrollitem.h"

class cPivSprite;
class cUIButtonAction;
class PivSpriteTouch;
class GameScene;

namespace ui {
class DownloadIcon;
}

class CPannelSewingDP : public cUIScrollitem {
public:
    static constexpr int kSize = 158;
    static constexpr std::size_t kMaxOptions = 6;
    enum Variant : int { kLicence = 0, kItLicence = 1, kOrder = 2 };

    CPannelSewingDP();
    ~CPannelSewingDP() override;

    int getItemWidth() override { return kSize; }
    int getItemHeight() override { return kSize; }
    int touchEndedWithLocation(engine::Point point) override;
    void loadSprite() override;
    void removeSprites() override;

    void initBox(engine::Point point, int index);
    void setLicense(engine::Dictionary* entry);
    engine::Dictionary* getEntry() const { return m_entry.get(); }
    int getIndex() const { return m_index; }
    void setVisible(bool show) override;
    int getOrderID() const;
    bool getOrderCheck() const;
    void makeBoxInitPosition();
    void makeBoxVisible(bool show);
    bool isMakeBoxVisible() const;
    // Writes option k's count and action-point cost into the entry.
    void setEA(int option);
    void removeSpritesTuto();

    // What the card offers, for the panel's poll.
    bool isLoaded() const { return m_isLoaded; }
    int variant() const { return m_variant; }
    bool offersLevelUp() const { return m_levelUp; }
    int optionCount() const { return int(m_counts.size()); }
    int optionCount(int option) const { return m_counts.at(std::size_t(option)); }
    int optionCost(int option) const { return m_costs.at(std::size_t(option)); }
    cUIButtonAction* optionButton(int option) const;
    cUIButtonAction* levelUpButton() const { return m_levelUpButton.get(); }
    cUIButtonAction* makeButton() const { return m_makeButton.get(); }
    // The digit images of the level badge and the order card's action-point total.
    const std::vector<engine::RefPtr<cPivSprite>>& levelDigits() const { return m_levelDigits; }
    int orderActionPoints() const { return m_orderAp; }
    // The picture over an order card: an NPC's picture name, or "" for the friend's photo.
    const std::string& photoName() const { return m_photoName; }
    // The card's box, under which everything of the card hangs, and the orderer's picture on it.
    cPivSprite* box() const { return m_box.get(); }
    cPivSprite* photo() const { return m_photo.get(); }

    // The sewing entry's options: counts from "ServiceArray", costs from "SupplyArray", at most six.
    static std::vector<int> optionValues(const std::string& text);
    // The NPC picture of an order's "OrderUser", or "" for a friend.
    static std::string npcPhotoOf(int orderUser);

private:
    void GenerateSpriteLicense(bool it);
    void GenerateSpriteOrderLicense();
    void GenerateSpriteInfo();
    void GenerateSpriteInfoOrder();
    void LicenseLevelUpCheck();
    void GenerateSpriteMakeBox();
    void GenerateSpriteIcon();
    void GenerateSpriteUserPhoto();
    void GenerateSpriteTuto();
    engine::Dictionary* orderRecord() const;

    GameScene* m_scene = nullptr;
    engine::RefPtr<engine::Dictionary> m_entry;
    int m_index = 0;
    int m_variant = kLicence;
    bool m_levelUp = false;
    int m_orderAp = 0;
    std::string m_photoName;
    std::vector<int> m_counts, m_costs;

    engine::RefPtr<cPivSprite> m_box, m_levelBack, m_earnsBack, m_earnsCaption, m_goldIcon, m_xpIcon, m_badge,
        m_hangerIcon, m_photoFrame, m_photo, m_levelUpArrow, m_tutoBox, m_tutoArrow, m_makeBox, m_costIcon;
    std::vector<engine::RefPtr<cPivSprite>> m_levelDigits;
    engine::RefPtr<engine::LabelTTF> m_caption, m_price, m_exp, m_apLabel, m_nickname, m_orderCount;
    engine::RefPtr<ui::DownloadIcon> m_icon;
    engine::RefPtr<cUIButtonAction> m_levelUpButton, m_makeButton;
    std::vector<engine::RefPtr<cUIButtonAction>> m_options;
};
