#include "ui/scripted/CPopupEffectSprite.h"

#include "app/PivUtility.h"
#include "ui/scripted/FrameStrip.h"

void CPopupEffectSprite::CreateBgSprite() {
    auto frames = ui::cutFrames(PivUtility::initTexture(kTexture), kFrames, 1);
    if (frames.empty()) return;
    m_effectSprite = engine::Sprite::createWithSpriteFrame(frames.front().get());
    m_effectSprite->setScale(kScale);
    const auto window = engine::Director::shared().getWinSize();
    m_effectSprite->setPosition(window.width / 2, window.height / 2);
    addChild(m_effectSprite.get());
    // Two passes a round, the round repeated for ever.
    auto animate = engine::Animate::create(engine::Animation::create(std::move(frames), kFrameSeconds));
    m_animation = engine::RepeatForever::create(engine::Repeat::create(animate, 2));
    m_effectSprite->runAction(m_animation.get());
}

void CPopupEffectSprite::removeEffect() {
    if (!m_effectSprite) return;
    m_effectSprite->removeFromParentAndCleanup(true);
    m_effectSprite.reset();
}
