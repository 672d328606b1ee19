// The popularity gauge of decoration mode, in the upper right corner: a bar filled to the percent, an icon, and
// an info bubble with the point against the maximum and the guests per hour it brings.
#pragma once

#include "engine/Engine.h"

class DecoPop;

class DecoPopPointUI : public engine::Layer {
public:
    static constexpr float kBarWidth = 144;  // points at 100 percent

    ~DecoPopPointUI() override;
    bool init(DecoPop* owner);
    void setLabelPopularity();
    void UpdateDecoPointGauge(int percent);
    void showPopularityInfoBubble();
    void hidePopularityInfoBubble(float unused);
    // The bar's width for a percent.
    static float barWidth(int percent);

    engine::Sprite* getInfoBubble() const { return m_spInfoBubble.get(); }
    engine::Sprite* getGaugeFill() const { return m_spGaugeFill.get(); }
    engine::LabelTTF* getPointLabel() const { return m_lblPoint.get(); }
    engine::LabelTTF* getGuestsLabel() const { return m_lblGuests.get(); }

private:
    DecoPop* m_pDecoPop = nullptr;
    engine::RefPtr<engine::Sprite> m_spTopR;
    engine::RefPtr<engine::Sprite> m_spGaugeBack;
    engine::RefPtr<engine::Sprite> m_spGaugeFill;
    engine::RefPtr<engine::Sprite> m_spIcon;
    engine::RefPtr<engine::Sprite> m_spInfoBubble;
    engine::RefPtr<engine::LabelTTF> m_lblPoint;
    engine::RefPtr<engine::LabelTTF> m_lblGuests;
};
