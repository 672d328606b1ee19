// One prize a mystery box may hold: its card by kind (licence, furniture, uniform), name, picture or icon, its
// badge, and for some kinds a tip with what the prize brings, shown for three seconds when tapped.
#pragma once

#include "ui/lists/cUIScrollitem.h"

class cPivSprite;

class CPannelMagicBoxItemDP : public cUIScrollitem {
public:
    static constexpr int kWidth = 112;

    void initBox(engine::Node* background, engine::Point at, int index);
    void setBox(engine::Dictionary* row) { m_box = row; }
    engine::Dictionary* getBox() const { return m_box.get(); }
    void loadSprite() override;
    void generateSprite();
    void removeSprites() override;
    int touchEndedWithLocation(engine::Point point) override;
    int getItemWidth() override { return kWidth; }
    void ShowLevelTalkVisible();
    void HideLevelTalkVisible(float dt = 0);
    bool isTipShown() const;
    // The tips: what a sold piece of a licence brings, and how far an action-point or hanger item raises its value.
    void setLicenseUIWithXPGold(int xp, int gold);
    void setAPPointUIWithAP(int amount);
    void setHangerUIWithHanger(int amount);

private:
    void addIcon();
    void fitName(engine::LabelTTF& name) const;
    void addTip();
    void addTipText(const std::string& text);

    engine::RefPtr<engine::Dictionary> m_box;
    int m_index = 0;
    int m_cellType = 1;
    engine::RefPtr<cPivSprite> m_background, m_tipOn, m_tipDown, m_tipTalk;
};
