// One banner of the decoration list's theme tab; a tap on it opens the theme's items.
#pragma once

#include "ui/lists/cUIScrollitem.h"

class cPivIcon;

class ThemeItem : public cUIScrollitem {
public:
    static constexpr int kWidth = 238;

    ~ThemeItem() override;
    int getItemWidth() override { return kWidth; }
    int touchEndedWithLocation(engine::Point point) override;
    void loadSprite() override;
    void removeSprites() override;

    void initTheme(engine::Node* parent, engine::Point at, int index, engine::Dictionary* theme);
    void showTheme();
    void showIcon();
    void finishDownloadIconResourceDP();
    // The theme's "ThemeNum".
    int getThemeIndex() const;
    int getM_index() const { return m_index; }
    engine::Sprite* getM_spBanner() const { return m_spBanner.get(); }
    cPivIcon* getM_icon() const { return m_icon.get(); }

private:
    engine::Node* m_pParentNode = nullptr;  // the panel's root, only kept
    engine::RefPtr<engine::Dictionary> m_themeInfo;
    engine::RefPtr<engine::Sprite> m_spBanner;
    engine::RefPtr<cPivIcon> m_icon;
    int m_index = 0;
};
