// Actions that drive a progress timer's percentage. In a file of their own: only games that use gauges link the
// progress timer through them.
#include "engine/Action.h"
#include "engine/Effects.h"

namespace engine {

RefPtr<ProgressFromTo> ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    return make<ProgressFromTo>(duration, fromPercent, toPercent);
}

ProgressFromTo::ProgressFromTo(float duration, float fromPercent, float toPercent)
    : ActionInterval(duration), m_from(fromPercent), m_to(toPercent) {}

void ProgressFromTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target)) timer->setPercentage(m_from + (m_to - m_from) * t);
}

RefPtr<Action> ProgressFromTo::clone() const {
    return create(m_duration, m_from, m_to);
}

RefPtr<ProgressTo> ProgressTo::create(float duration, float percent) {
    return make<ProgressTo>(duration, percent);
}

ProgressTo::ProgressTo(float duration, float percent) : ActionInterval(duration), m_to(percent) {}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    m_from = timer ? timer->getPercentage() : 0;
}

void ProgressTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target)) timer->setPercentage(m_from + (m_to - m_from) * t);
}

RefPtr<Action> ProgressTo::clone() const {
    return create(m_duration, m_to);
}

}  // namespace engine
