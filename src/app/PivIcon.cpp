/*
 * Keeps one child sprite in m_icon, either one handed in or an animation cut from a strip image,
 * and removes that sprite and its cached texture on destruction.
 */
#include "app/PivIcon.h"

#include "app/PivUtility.h"

cPivIcon::~cPivIcon() {
    if (!m_icon) return;
    if (engine::Texture2D* texture = m_icon->getTexture()) engine::TextureCache::shared().removeTexture(texture);
    removeChild(m_icon, true);
}

void cPivIcon::initIcon(engine::Sprite* sprite) {
    if (!sprite) return;
    m_icon = sprite;
    addChild(sprite);
}

void cPivIcon::initLoadingAni(engine::Point point) {
    engine::log("%s start.", __func__);
    engine::Texture2D* texture = PivUtility::initTexture(kLoadingMark);
    if (!texture) return;
    engine::log("%s #1.", __func__);
    const engine::Size size = texture->getContentSize();
    // The frames are equal slices from left to right: a strip 256 wide gives 8 frames of 32.
    const float frameWidth = size.width / kLoadingFrames;
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    for (int i = 0; i < kLoadingFrames; ++i) {
        frames.push_back(
            engine::SpriteFrame::create(texture, engine::Rect{i * frameWidth, 0, frameWidth, size.height}));
    }
    // The first frame has to be taken before the vector is moved into the animation.
    auto mark = engine::Sprite::createWithSpriteFrame(frames.front());
    if (!mark) return;
    mark->setPosition(point);
    auto animation = engine::Animation::create(std::move(frames), kLoadingFrameSeconds);
    mark->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    addChild(mark);
    // Set last, so a missing texture or sprite leaves m_icon as it was.
    m_icon = mark;
    engine::log("%s end.", __func__);
}
