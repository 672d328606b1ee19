#include "decoration/popularity/DecoPopPointUI.h"

#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "decoration/popularity/DecoPop.h"
#include "ui/Widgets.h"

namespace {

constexpr const char* kFolder = "Image_UI_Popularity/";
constexpr const char* kFont = "meiryob_0.ttf";
constexpr engine::Color3B kWhite{255, 255, 255};

struct Placement {
    const char* picture;
    engine::Point position;
};
constexpr Placement kTopFrame{"top_R", {310, 295}};
constexpr Placement kGaugeBack{"decopop_gaugeback", {331, 302}};
constexpr Placement kGaugeFill{"decopop_gage", {331, 302}};
constexpr Placement kIcon{"decopop_icon", {321, 300}};
constexpr Placement kInfoBubble{"decopop_info", {356, 254}};

constexpr engine::Point kPointLabelAt{47, 25};
// The guest count's line, 9 points up the bubble. At 28 points in, where the points line's left end lies, its
// letters would run onto the bubble's right end, which is the screen's edge: it is centred across the bubble.
constexpr float kGuestsLabelY = 9;
constexpr float kPointFontSize = 10;
constexpr float kGuestsFontSize = 9;
// Room the guest count leaves at each end of the bubble, points: its rounded ends curve in this far at the line.
constexpr float kBubbleMargin = 9;

// Centres the guest count across the bubble, drawn smaller when it would come closer than the margin to its ends.
void centreInBubble(engine::LabelTTF* label, const engine::Sprite* bubble) {
    if (!label || !bubble) return;
    ui::shrinkToFit(*label, bubble->getContentSize().width - 2 * kBubbleMargin);
    const float shown = label->getContentSize().width * label->getScaleX();
    label->setPosition({(bubble->getContentSize().width - shown) / 2, kGuestsLabelY});
}

}  // namespace

DecoPopPointUI::~DecoPopPointUI() {
    for (auto* sprite : {&m_spTopR, &m_spGaugeBack, &m_spGaugeFill, &m_spIcon, &m_spInfoBubble})
        if (*sprite) (*sprite)->removeFromParentAndCleanup(true);
}

bool DecoPopPointUI::init(DecoPop* owner) {
    m_pDecoPop = owner;
    const auto add = [this](const Placement& placement) {
        auto sprite = PivUtility::makeSprite(placement.picture, kFolder, placement.position, {0, 0});
        if (sprite) addChild(sprite.get());
        return sprite;
    };
    m_spTopR = add(kTopFrame);
    m_spGaugeBack = add(kGaugeBack);
    m_spGaugeFill = add(kGaugeFill);
    m_spIcon = add(kIcon);
    m_spInfoBubble = add(kInfoBubble);
    m_lblPoint.reset();
    setLabelPopularity();
    if (engine::GLView* view = engine::Director::shared().getOpenGLView()) {
        const float scaleY = view->getScaleY();
        if (scaleY > 0 && scaleY < 1) setScaleY(scaleY);
    }
    return true;
}

void DecoPopPointUI::setLabelPopularity() {
    const int point = m_pDecoPop ? m_pDecoPop->getCurrentPopPoint() : 0;
    const int maximum = m_pDecoPop ? m_pDecoPop->getPopPointMax() : 1;
    const std::string pointText = MakeStr("%d / %d", point, maximum);
    const std::string guestsText =
        MakeStr("Kunjungan per jam %d orang", int(PivGameData::sharedData()->getGuestMaxNumberPerHour()));
    if (m_lblPoint) {
        m_lblPoint->setString(pointText);
        if (m_lblGuests) m_lblGuests->setString(guestsText);
        centreInBubble(m_lblGuests.get(), m_spInfoBubble.get());
        return;
    }
    const auto label = [this](const std::string& text, float size, engine::Point at) {
        auto made = engine::LabelTTF::create(text, kFont, size);
        made->setColor(kWhite);
        made->setAnchorPoint({0, 0});
        made->setPosition(at);
        if (m_spInfoBubble) m_spInfoBubble->addChild(made.get());
        return made;
    };
    m_lblPoint = label(pointText, kPointFontSize, kPointLabelAt);
    m_lblGuests = label(guestsText, kGuestsFontSize, {0, kGuestsLabelY});
    centreInBubble(m_lblGuests.get(), m_spInfoBubble.get());
}

float DecoPopPointUI::barWidth(int percent) {
    if (percent > 100) return kBarWidth;
    return std::min(float(percent) / 100.0f * kBarWidth, kBarWidth);
}

void DecoPopPointUI::UpdateDecoPointGauge(int percent) {
    if (m_spGaugeFill) {
        const float height = m_spGaugeFill->getContentSize().height;
        m_spGaugeFill->setTextureRect({{0, 0}, {barWidth(percent), height}});
    }
    setLabelPopularity();
}

void DecoPopPointUI::showPopularityInfoBubble() {
    setLabelPopularity();
    if (m_spInfoBubble) m_spInfoBubble->setVisible(true);
}

void DecoPopPointUI::hidePopularityInfoBubble(float) {
    if (m_spInfoBubble) m_spInfoBubble->setVisible(false);
}
