// The action base classes: targets, stepping through a duration, and instants.
#include <algorithm>

#include "engine/Action.h"

namespace engine {

namespace {
// Summed frame times fall short of a duration by rounding; this much short still counts as the end.
constexpr float kDurationTolerance = 1e-5f;
}  // namespace

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_originalTarget = target;
}

void Action::stop() {
    m_target = nullptr;
}

bool Action::isDone() const {
    return true;
}

void Action::step(float) {}

RefPtr<FiniteTimeAction> FiniteTimeAction::reverse() const {
    // Without a direction (instants, delays) the reverse is the action itself.
    return dynamicRefCast<FiniteTimeAction>(clone());
}

ActionInterval::ActionInterval(float duration) {
    m_duration = std::max(duration, 0.0f);
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_firstTick = true;
}

bool ActionInterval::isDone() const {
    return m_elapsed >= m_duration * (1 - kDurationTolerance);
}

void ActionInterval::step(float dt) {
    m_firstTick = false;
    m_elapsed += std::max(dt, 0.0f);
    if (isDone()) {
        update(1);
    } else {
        update(std::clamp(m_elapsed / m_duration, 0.0f, 1.0f));
    }
}

}  // namespace engine
