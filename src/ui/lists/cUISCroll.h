// The page indicator under a horizontal list: a bar with a knob that follows the list's page. It shows only and
// takes no touches.
#pragma once

#include "ui/lists/cUIScrollitem.h"

class cUISCroll : public cUICmdTarget {
public:
    cUISCroll();
    ~cUISCroll() override;

    // `wide` picks the long bar; otherwise the bar follows the open panel.
    void initScroll(engine::Size listSize, int maxRange, bool wide);
    void setMaxRange(int range);
    void setCurrentRange(int range);
    int getCurrentRange() const { return m_currentRange; }
    int getMaxRange() const { return m_maxRange; }
    void updateSBPosition();
    engine::Sprite* getBar() const { return m_barSprite.get(); }
    engine::Sprite* getBack() const { return m_backSprite.get(); }

    // Display only: it never registers for touches.
    void onExit() override;

private:
    int m_currentRange = 0;
    int m_maxRange = 0;
    engine::RefPtr<engine::Sprite> m_backSprite;
    engine::RefPtr<engine::Sprite> m_barSprite;
};
