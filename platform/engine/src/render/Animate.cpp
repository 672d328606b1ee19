// Frame animations: a list of sprite frames and the action that shows them one after another on a sprite.
#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/Sprite.h"

namespace engine {

// Turns the progress of a timed action into a choice of sprite frame. Animate lasts for the
// animation's duration times its loops, and update maps progress from 0 to 1 onto a step across
// all loops. If the animation asks for it, startWithTarget keeps the sprite's current frame and
// stop puts it back.
RefPtr<Animation> Animation::create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit, unsigned loops) {
    auto animation = make<Animation>();
    animation->m_frames = std::move(frames);
    animation->m_delay = delayPerUnit;
    animation->m_loops = std::max(loops, 1u);
    return animation;
}

RefPtr<Animate> Animate::create(RefPtr<Animation> animation) {
    // Null must be caught here, because the constructor reads the animation straight away.
    if (!animation) return nullptr;
    return make<Animate>(std::move(animation));
}

Animate::Animate(RefPtr<Animation> animation)
    : ActionInterval(animation->getDuration() * float(animation->getLoops())), m_animation(std::move(animation)) {}

Animate::~Animate() = default;

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_nextFrame = 0;
    m_originalFrame = nullptr;
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite && m_animation->getRestoreOriginalFrame()) m_originalFrame = sprite->displayFrame();
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    if (sprite && m_originalFrame) sprite->setDisplayFrame(static_cast<SpriteFrame*>(m_originalFrame.get()));
    m_originalFrame = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    const auto& frames = m_animation->getFrames();
    // An empty list must leave here, since the modulo below would divide by zero.
    if (!sprite || frames.empty()) return;
    // Frame k of loop l is shown from (l * n + k) / (n * loops) of the way on.
    const int count = int(frames.size());
    const int steps = count * int(m_animation->getLoops());
    // With 4 frames and 2 loops, t = 0.6 gives floor(4.8) = 4, the second loop's first frame; t =
    // 1 gives 8, clamped to 7, the last frame.
    const int step = std::clamp(int(std::floor(std::clamp(t, 0.0f, 1.0f) * float(steps))), 0, steps - 1);
    const int frame = step % count;
    // m_nextFrame is the last frame set plus one, so 0 means none yet.
    if (frame == m_nextFrame - 1 && sprite->isFrameDisplayed(frames[frame].get())) return;
    sprite->setDisplayFrame(frames[frame].get());
    m_nextFrame = frame + 1;
}

RefPtr<Action> Animate::clone() const {
    return create(m_animation);
}

}  // namespace engine
