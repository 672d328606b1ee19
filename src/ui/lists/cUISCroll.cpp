/*
 * Shows a list's position as a knob on a track. Its owner sets the highest range and the current
 * one, and each change places the knob again through updateSBPosition. Leaving the scene releases
 * both sprites and their cached textures.
 */
#include "ui/lists/cUISCroll.h"

#include <algorithm>

#include "app/PivUtility.h"
#include "shopscene/PopupState.h"

namespace {
constexpr const char* kFolder = "Image_UI/phone/";
}

cUISCroll::cUISCroll() = default;

cUISCroll::~cUISCroll() = default;

void cUISCroll::initScroll(engine::Size listSize, int maxRange, bool wide) {
    const int state = PivUtility::getGamePopupState();
    // The wide track takes precedence over the popup state; the knob depends on the state alone.
    const char* back = wide                                     ? "scroll_back"
                       : state == int(PopupState::MagicBox)     ? "scroll_back_m"
                       : state == int(PopupState::MagicBoxItem) ? "scroll_back_ss"
                                                                : "scroll_back_s";
    const char* knob = state == int(PopupState::MagicBox) ? "scroll_m" : "scroll";
    m_backSprite = PivUtility::initSprite(back, kFolder);
    m_barSprite = PivUtility::initSprite(knob, kFolder);
    if (m_backSprite) {
        m_backSprite->setPosition(listSize.width / 2, 10);
        addChild(m_backSprite.get());
        if (m_barSprite) {
            m_barSprite->setAnchorPoint({0, 0});
            // As the track's child, the knob has its x measured from the track's left edge.
            m_backSprite->addChild(m_barSprite.get());
        }
    }
    m_maxRange = std::max(maxRange, 0);
    m_currentRange = 0;
    updateSBPosition();
}

void cUISCroll::setMaxRange(int range) {
    m_maxRange = std::max(range, 0);
    updateSBPosition();
}

void cUISCroll::setCurrentRange(int range) {
    m_currentRange = std::min(range, m_maxRange);
    updateSBPosition();
}

void cUISCroll::updateSBPosition() {
    if (!m_backSprite || !m_barSprite) return;
    const float travel = m_backSprite->getContentSize().width - m_barSprite->getContentSize().width;
    float x = 0;
    // Zero is handled first, so a list with highest range 0 never divides by it. A track of 200
    // and a knob of 40 leave 160 of travel: range 1 of 4 puts the knob at 40.
    if (m_currentRange == 0)
        x = 0;
    else if (m_currentRange == m_maxRange)
        x = travel;
    else
        x = float(m_currentRange) * travel / float(m_maxRange);
    m_barSprite->setPosition(x, 0);
}

void cUISCroll::onExit() {
    // The knob goes before the track that is its parent.
    for (auto* sprite : {m_barSprite.get(), m_backSprite.get()}) {
        if (!sprite) continue;
        sprite->removeFromParentAndCleanup(true);
        if (auto* texture = sprite->getTexture()) engine::TextureCache::shared().removeTexture(texture);
    }
    m_barSprite.reset();
    m_backSprite.reset();
    cUICmdTarget::onExit();
}
