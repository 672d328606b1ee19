// Actions on a node's look: opacity, colour, blinking, and the delay that does nothing.
#include <cmath>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

namespace {
// Changes a node's opacity, colour or visibility as progress runs from 0 to 1. startWithTarget()
// records the starting look, update() works out each value from that record and not from the
// previous frame, and clone() copies only the settings, so a copy records a fresh start. An update
// without a target does nothing.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    // Works in floats because the difference may be negative, and rounds to the nearest value:
    // from 200 to 100 at 0.25 gives 175.
    return std::uint8_t(std::lround(float(from) + (float(to) - float(from)) * t));
}
}  // namespace

// --- fades ---

RefPtr<FadeTo> FadeTo::create(float duration, std::uint8_t opacity) {
    return make<FadeTo>(duration, opacity);
}

FadeTo::FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), m_to(opacity) {}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start and not at creation, so a fade placed later in a sequence begins from what
    // earlier actions left.
    m_from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (m_target) m_target->setOpacity(mix(m_from, m_to, t));
}

RefPtr<Action> FadeTo::clone() const {
    return create(m_duration, m_to);
}

RefPtr<FadeIn> FadeIn::create(float duration) {
    return make<FadeIn>(duration);
}

FadeIn::FadeIn(float duration) : FadeTo(duration, 255) {}

void FadeIn::startWithTarget(Node* target) {
    // Its own start replaces the one its base would read. NOLINTNEXTLINE(bugprone-parent-virtual-call)
    ActionInterval::startWithTarget(target);
    // The current opacity is ignored: a half-transparent node jumps to 0 at the first update and
    // fades in from there.
    m_from = 0;
}

RefPtr<Action> FadeIn::clone() const {
    return create(m_duration);
}

RefPtr<FiniteTimeAction> FadeIn::reverse() const {
    return FadeOut::create(m_duration);
}

RefPtr<FadeOut> FadeOut::create(float duration) {
    return make<FadeOut>(duration);
}

FadeOut::FadeOut(float duration) : FadeTo(duration, 0) {}

void FadeOut::startWithTarget(Node* target) {
    // Its own start replaces the one its base would read. NOLINTNEXTLINE(bugprone-parent-virtual-call)
    ActionInterval::startWithTarget(target);
    // Begins fully opaque whatever the node shows, which makes it the exact mirror of FadeIn for
    // reverse().
    m_from = 255;
}

RefPtr<Action> FadeOut::clone() const {
    return create(m_duration);
}

RefPtr<FiniteTimeAction> FadeOut::reverse() const {
    return FadeIn::create(m_duration);
}

// --- tint ---

RefPtr<TintTo> TintTo::create(float duration, Color3B color) {
    return make<TintTo>(duration, color);
}

TintTo::TintTo(float duration, Color3B color) : ActionInterval(duration), m_to(color) {}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float t) {
    // The three channels are mixed separately with the same `t`, so they arrive together.
    if (m_target) m_target->setColor({mix(m_from.r, m_to.r, t), mix(m_from.g, m_to.g, t), mix(m_from.b, m_to.b, t)});
}

RefPtr<Action> TintTo::clone() const {
    return create(m_duration, m_to);
}

// --- blink ---

RefPtr<Blink> Blink::create(float duration, int blinks) {
    return make<Blink>(duration, blinks);
}

// A count of 0 or less becomes 1, which keeps the division by the count in update() finite.
Blink::Blink(float duration, int blinks) : ActionInterval(duration), m_blinks(blinks > 0 ? blinks : 1) {}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::update(float t) {
    // Once the time is up, visibility is left for stop() to restore.
    if (!m_target || isDone()) return;
    // Each blink is hidden for its first half and shown for its second.
    const float slice = 1.0f / float(m_blinks);
    // Two blinks give slices of 0.5: at 0.1 the node is hidden, and at 0.3, past the middle at
    // 0.25, it is shown.
    m_target->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    // Must come before the base stop(), which clears `m_target`; otherwise a node could stay
    // hidden.
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

RefPtr<Action> Blink::clone() const {
    return create(m_duration, m_blinks);
}

// --- delay ---

RefPtr<DelayTime> DelayTime::create(float duration) {
    return make<DelayTime>(duration);
}

DelayTime::DelayTime(float duration) : ActionInterval(duration) {}

RefPtr<Action> DelayTime::clone() const {
    return create(m_duration);
}

RefPtr<FiniteTimeAction> DelayTime::reverse() const {
    return create(m_duration);
}

}  // namespace engine
