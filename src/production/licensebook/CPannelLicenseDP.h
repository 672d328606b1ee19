// One card of the licence book's list, 158 points apart: a licence's picture, name and state, with the one
// button of that state (learn, level up or take as a bonus). The book hit-tests the button and the material
// icons itself.
#pragma once

#include <array>
#include <vector>

#include "ui/lists/cUIScrollitem.h"

class cPivSprite;
class cUIButtonAction;
class GameScene;

namespace ui {
class DownloadIcon;
}

class CPannelLicenseDP : public cUIScrollitem {
public:
    static constexpr int kSize = 158;
    static constexpr int kMaterialSlots = 3;
    static constexpr std::uint8_t kMissingOpacity = 40;

    CPannelLicenseDP();
    ~CPannelLicenseDP() override;

    int getItemWidth() override { return kSize; }
    int getItemHeight() override { return kSize; }
    int touchEndedWithLocation(engine::Point point) override;
    void loadSprite() override;
    void removeSprites() override;

    void initBox(engine::Point position, int index, bool free, int focusIndex, bool focus);
    void setLicense(engine::Dictionary* record);
    engine::Dictionary* getRecord() const { return m_record.get(); }
    int getLicenseNum() const;
    int getIndex() const { return m_index; }
    void setVisible(bool show) override;
    bool getVisible() const;
    void setLearnBtnVisible(bool show);
    void setLevelUpBtnVisible(bool show);
    void setMtrlBubbleVisibel(bool show);
    void removeLineBox();
    void removeSpritesTuto();
    bool hasLineBox() const { return m_focusFrame != nullptr; }

    // The action button: learn when there is one, else level up; null when neither.
    cUIButtonAction* getM_isBtnLearn() const;
    int buttonKind() const { return m_buttonKind; }
    bool isLoaded() const { return m_isLoaded; }
    // A material slot's icon, for the book's hit test; null for an empty slot.
    cPivSprite* materialIcon(int slot) const;
    cPivSprite* materialBubble(int slot) const;
    void selectMaterial(int slot) { m_selectedMaterial = slot; }
    int filledMaterialSlots() const { return m_filledSlots; }
    // What the card draws, for those who look at it.
    bool showsLock() const { return spLockIcon != nullptr; }
    bool showsMaxLevel() const { return m_maxLevel != nullptr; }
    bool showsSaleBadge(int slot) const;
    cPivSprite* saleBadge(int slot) const;
    float gaugeWidth() const { return m_gaugeWidth; }
    const std::string& mallBadge() const { return m_mallBadge; }
    bool iconHidden() const;

    // The mall badge a licence of that level and block carries in that mall ("" for none).
    static std::string mallBadgeFor(int level, int block, int mall);
    // The gauge's fill for a level, given the full width: an owned level at or past the top draws full.
    static float gaugeFill(float fullWidth, int level, int maxLevel);

private:
    void GenerateCard(bool it);
    void GenerateLearnState();
    void GenerateOwnedState();
    void GenerateMaterials();
    void GenerateSpriteIcon();
    void GenerateSpriteMap();
    void GenerateTutorial();

    GameScene* m_scene = nullptr;
    engine::RefPtr<engine::Dictionary> m_record;
    int m_index = 0;
    bool m_free = false;
    int m_focusIndex = -1;
    bool m_focus = false;
    int m_buttonKind = 0;
    bool m_tutorial = false;
    int m_selectedMaterial = 0;
    int m_filledSlots = 0;
    float m_gaugeWidth = 0;
    std::string m_mallBadge;

    engine::RefPtr<cPivSprite> spBox, spLockIcon, m_maxLevel, m_upgradeMark, spItMark, m_focusFrame, m_tutoFrame,
        m_tutoArrow, m_mall, m_heart;
    engine::RefPtr<cUIButtonAction> m_BtnLearn, m_BtnLevelup;
    engine::RefPtr<cPivSprite> spWordCost, spIconGold, spWordLevel, spGaugeBG, spGaugeLevel, spLevelSlash;
    std::vector<engine::RefPtr<cPivSprite>> spLevelNowNum, spGaugeMax;  // digits of the level and the top level
    engine::RefPtr<engine::LabelTTF> m_upgradeHeartLabel, labelLearnCost, labelUnLockLevel;
    engine::RefPtr<engine::Node> labelLicenseName;
    std::array<engine::RefPtr<cPivSprite>, kMaterialSlots> spMaterialBox, spMaterialIcon, m_materialBubbles,
        m_saleBadges;
    engine::RefPtr<ui::DownloadIcon> cIcon;
};
