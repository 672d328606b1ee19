// Actions that move, scale and rotate a node.
#include <cmath>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

// --- moves ---

RefPtr<MoveTo> MoveTo::create(float duration, Point position) {
    // Moves, scales and rotates a node by storing a start and a change in startWithTarget() and
    // setting start plus the change scaled by progress in update(). The To classes derive the
    // change from an absolute goal, while the By classes take it from their argument. MoveBy,
    // ScaleBy and RotateBy reuse the update() of their To class and replace only its start; jumps
    // and curves are built the other way round, with To derived from By. Values are computed from
    // the stored start, so frame errors do not add up.
    return make<MoveTo>(duration, position);
}

// `m_delta` holds the goal only as a first value; the start replaces it with the real distance.
MoveTo::MoveTo(float duration, Point position) : ActionInterval(duration), m_end(position), m_delta(position) {}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
    // From x 10 to x 30 the distance is 20, so half way the node stands at 20.
    m_delta = m_end - m_start;
}

// Sets the position outright, so any other change made to it during the move is overwritten at the
// next update.
void MoveTo::update(float t) {
    if (m_target) m_target->setPosition(m_start + m_delta * t);
}

RefPtr<Action> MoveTo::clone() const {
    return create(m_duration, m_end);
}

RefPtr<MoveBy> MoveBy::create(float duration, Point delta) {
    return make<MoveBy>(duration, delta);
}

// The distance travels through the base constructor into `m_end`, which here is not a place.
MoveBy::MoveBy(float duration, Point delta) : MoveTo(duration, delta) {}

void MoveBy::startWithTarget(Node* target) {
    // Its own start replaces the one its base would read. NOLINTNEXTLINE(bugprone-parent-virtual-call)
    ActionInterval::startWithTarget(target);
    // Read again at each start, so every round of a repeated move carries on from where the last
    // one ended.
    m_start = target->getPosition();
    m_delta = m_end;  // for a move by, the constructor's point is the distance
}

RefPtr<Action> MoveBy::clone() const {
    // Passes `m_end`, which stays as constructed, whereas `m_delta` is only settled by a start.
    return create(m_duration, m_end);
}

RefPtr<FiniteTimeAction> MoveBy::reverse() const {
    return create(m_duration, -m_end);
}

// --- jumps ---

RefPtr<JumpBy> JumpBy::create(float duration, Point delta, float height, int jumps) {
    return make<JumpBy>(duration, delta, height, jumps);
}

JumpBy::JumpBy(float duration, Point delta, float height, int jumps)
    : ActionInterval(duration), m_delta(delta), m_height(height), m_jumps(jumps) {}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void JumpBy::update(float t) {
    if (!m_target) return;
    // Each jump is a parabola reaching `m_height` at its middle.
    const float phase = std::fmod(t * float(m_jumps), 1.0f);
    const float lift = m_height * 4 * phase * (1 - phase);
    m_target->setPosition(m_start + Point{m_delta.x * t, m_delta.y * t + lift});
}

RefPtr<Action> JumpBy::clone() const {
    return create(m_duration, m_delta, m_height, m_jumps);
}

RefPtr<JumpTo> JumpTo::create(float duration, Point position, float height, int jumps) {
    return make<JumpTo>(duration, position, height, jumps);
}

// The base receives the goal as its distance only until startWithTarget() works out the true one.
JumpTo::JumpTo(float duration, Point position, float height, int jumps)
    : JumpBy(duration, position, height, jumps), m_end(position) {}

void JumpTo::startWithTarget(Node* target) {
    // Has to run first, because it sets the `m_start` that the next line subtracts.
    JumpBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

RefPtr<Action> JumpTo::clone() const {
    // Clones from `m_end`, since `m_delta` depends on where this action's own target stood.
    return create(m_duration, m_end, m_height, m_jumps);
}

// --- Bézier curves ---

namespace {
// A cubic Bézier from the origin through two control points to `end`.
float bezierAt(float c1, float c2, float end, float t) {
    const float u = 1 - t;
    // The term for the first point is left out because that point is the origin. At `t` 0.5 the
    // weights are 0.375, 0.375 and 0.125; at 1 only `end` remains.
    return 3 * t * u * u * c1 + 3 * t * t * u * c2 + t * t * t * end;
}
}  // namespace

RefPtr<BezierBy> BezierBy::create(float duration, BezierConfig config) {
    return make<BezierBy>(duration, config);
}

BezierBy::BezierBy(float duration, BezierConfig config) : ActionInterval(duration), m_config(config) {}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void BezierBy::update(float t) {
    if (!m_target) return;
    const Point offset{bezierAt(m_config.controlPoint1.x, m_config.controlPoint2.x, m_config.endPosition.x, t),
                       bezierAt(m_config.controlPoint1.y, m_config.controlPoint2.y, m_config.endPosition.y, t)};
    m_target->setPosition(m_start + offset);
}

RefPtr<Action> BezierBy::clone() const {
    return create(m_duration, m_config);
}

RefPtr<BezierTo> BezierTo::create(float duration, BezierConfig config) {
    return make<BezierTo>(duration, config);
}

// Keeps the absolute points apart from `m_config`, which each start overwrites with relative ones.
BezierTo::BezierTo(float duration, BezierConfig config) : BezierBy(duration, config), m_absolute(config) {}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Computed from `m_absolute` and not from `m_config`, so a second start does not subtract a
    // position twice. The end point comes first in the list, then the control points.
    m_config = BezierConfig{m_absolute.endPosition - m_start, m_absolute.controlPoint1 - m_start,
                            m_absolute.controlPoint2 - m_start};
}

RefPtr<Action> BezierTo::clone() const {
    return create(m_duration, m_absolute);
}

// --- scaling ---

RefPtr<ScaleTo> ScaleTo::create(float duration, float scale) {
    return make<ScaleTo>(duration, scale, scale);
}

RefPtr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return make<ScaleTo>(duration, scaleX, scaleY);
}

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY)
    : ActionInterval(duration), m_endX(scaleX), m_endY(scaleY) {}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    // Each axis has its own change, so a node with uneven scales still reaches both goals at the
    // same moment.
    m_deltaX = m_endX - m_startX;
    m_deltaY = m_endY - m_startY;
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(m_startX + m_deltaX * t);
    m_target->setScaleY(m_startY + m_deltaY * t);
}

RefPtr<Action> ScaleTo::clone() const {
    return create(m_duration, m_endX, m_endY);
}

RefPtr<ScaleBy> ScaleBy::create(float duration, float factor) {
    return make<ScaleBy>(duration, factor, factor);
}

RefPtr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY) {
    return make<ScaleBy>(duration, factorX, factorY);
}

// For a scale by, the end values hold the factors.
ScaleBy::ScaleBy(float duration, float factorX, float factorY) : ScaleTo(duration, factorX, factorY) {}

void ScaleBy::startWithTarget(Node* target) {
    // Its own start replaces the one its base would read. NOLINTNEXTLINE(bugprone-parent-virtual-call)
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    // The factor multiplies the scale found at the start: 2 with a factor of 3 gives a change of 4
    // and ends at 6. A factor of 1 changes nothing.
    m_deltaX = m_startX * m_endX - m_startX;
    m_deltaY = m_startY * m_endY - m_startY;
}

RefPtr<Action> ScaleBy::clone() const {
    return create(m_duration, m_endX, m_endY);
}

RefPtr<FiniteTimeAction> ScaleBy::reverse() const {
    // Undoes the scaling with the inverse factor, 2 becoming 0.5. A factor of 0 has no inverse and
    // stays 0, which avoids a division by zero.
    return create(m_duration, m_endX != 0 ? 1 / m_endX : 0, m_endY != 0 ? 1 / m_endY : 0);
}

// --- rotation ---

RefPtr<RotateTo> RotateTo::create(float duration, float degrees) {
    return make<RotateTo>(duration, degrees);
}

RotateTo::RotateTo(float duration, float degrees) : ActionInterval(duration), m_end(degrees) {}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The short way round: the start is brought within one turn and the turn within half a turn.
    m_start = std::fmod(target->getRotation(), 360.0f);
    // From 350 to 10 the difference is -340, which becomes a turn of 20; the node then ends at
    // 370, the same heading as 10. From 10 to 350 it becomes -20.
    m_delta = m_end - m_start;
    if (m_delta > 180) m_delta -= 360;
    if (m_delta < -180) m_delta += 360;
}

void RotateTo::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

RefPtr<Action> RotateTo::clone() const {
    return create(m_duration, m_end);
}

RefPtr<RotateBy> RotateBy::create(float duration, float degrees) {
    return make<RotateBy>(duration, degrees);
}

RotateBy::RotateBy(float duration, float degrees) : RotateTo(duration, degrees) {}

void RotateBy::startWithTarget(Node* target) {
    // Its own start replaces the one its base would read. NOLINTNEXTLINE(bugprone-parent-virtual-call)
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
    // Taken as given, without the shortening of RotateTo, so 720 makes two full turns.
    m_delta = m_end;  // for a rotate by, the constructor's angle is the turn
}

RefPtr<Action> RotateBy::clone() const {
    return create(m_duration, m_end);
}

RefPtr<FiniteTimeAction> RotateBy::reverse() const {
    // Negates `m_end`, which holds the turn even before the action has been started.
    return create(m_duration, -m_end);
}

}  // namespace engine
