// Actions made of actions: sequences, spawns, repeats and easing.
#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

namespace {
// Builds larger actions out of child actions by turning the container's progress into progress for
// each child. An outer step() makes a fraction from elapsed time, and update() hands the children
// their local share of it, so a child driven this way never advances its own elapsed time.
// RepeatForever differs: it steps its child with real time. Containers start their children
// themselves, and Sequence and Repeat also note how far they have come, which startWithTarget()
// resets, so it has to run before update().
template <class T>
RefPtr<T> cloneOf(const RefPtr<T>& action) {
    // The cast restores the child's type, since clone() returns a plain Action. A null child stays
    // null and is left to the constructors.
    return action ? dynamicRefCast<T>(action->clone()) : nullptr;
}

// A delay of zero length fills an empty place, so that Sequence, Spawn and Repeat can call their
// children without null checks.
RefPtr<FiniteTimeAction> nothing() {
    return DelayTime::create(0);
}

// Counts a null action as 0, because the constructors need durations for their base before their
// bodies replace null children.
float durationOf(const RefPtr<FiniteTimeAction>& action) {
    return action ? action->getDuration() : 0;
}
}  // namespace

// --- sequence ---

RefPtr<Sequence> Sequence::create(std::initializer_list<RefPtr<FiniteTimeAction>> actions) {
    return create(std::vector<RefPtr<FiniteTimeAction>>(actions));
}

// Null entries are skipped. One action is paired with an empty delay, and an empty list gives two
// empty delays, so the result is never null.
RefPtr<Sequence> Sequence::create(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    // Pairs folded from the left: ((a, b), c) ...
    RefPtr<FiniteTimeAction> first;
    RefPtr<Sequence> sequence;
    for (const auto& action : actions) {
        if (!action) continue;
        if (!first) {
            first = action;
            continue;
        }
        sequence = make<Sequence>(first, action);
        first = sequence;
    }
    if (!sequence) sequence = make<Sequence>(first ? first : nothing(), nothing());
    return sequence;
}

// The base is initialised first, so both durations are read before the body moves the pointers
// away.
Sequence::Sequence(RefPtr<FiniteTimeAction> first, RefPtr<FiniteTimeAction> second)
    : ActionInterval(durationOf(first) + durationOf(second)) {
    m_actions[0] = first ? std::move(first) : nothing();
    m_actions[1] = second ? std::move(second) : nothing();
    // The share of the whole that belongs to the first action: 1 s followed by 3 s gives 0.25. A
    // total of 0 gives 0, which sends update() straight to the second action.
    m_split = m_duration > 0 ? m_actions[0]->getDuration() / m_duration : 0;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // -1 means that neither action has started, so a restarted sequence does not take up the state
    // of its last run.
    m_last = -1;
}

void Sequence::stop() {
    // Only the current action needs stopping: update() stops the other one when it changes over.
    if (m_last >= 0) m_actions[m_last]->stop();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    Node* target = m_target;
    if (!target) return;
    const int found = t < m_split ? 0 : 1;
    float local = 0;
    if (found == 0) {
        local = m_split > 0 ? t / m_split : 1;
    } else {
        // A split of 1 means that the second action takes no time; it gets its end value directly,
        // which avoids dividing by 0.
        local = m_split < 1 ? (t - m_split) / (1 - m_split) : 1;
    }

    if (found == 1) {
        if (m_last == -1) {
            // The first action was passed over in one step: it still runs, to its end.
            m_actions[0]->startWithTarget(target);
            m_actions[0]->update(1);
            m_actions[0]->stop();
        } else if (m_last == 0) {
            // The last frame rarely lands on the split, so the first action is brought to its
            // exact end before the second one reads the node's state in its start.
            m_actions[0]->update(1);
            m_actions[0]->stop();
        }
    } else if (m_last == 1) {
        // Going back (a reversed repeat): the second action is undone to its start.
        m_actions[1]->update(0);
        m_actions[1]->stop();
    }
    // An instant that already ran is not run again.
    if (found == m_last && m_actions[found]->isDone()) return;
    if (found != m_last) m_actions[found]->startWithTarget(target);
    // Set before the update, so that a stop() called from inside the child reaches the action that
    // is now running.
    m_last = found;
    m_actions[found]->update(std::clamp(local, 0.0f, 1.0f));
}

RefPtr<Action> Sequence::clone() const {
    return make<Sequence>(cloneOf(m_actions[0]), cloneOf(m_actions[1]));
}

// Swaps the order as well as reversing each part: a move by 10 and then a delay becomes the delay
// and then a move by -10.
RefPtr<FiniteTimeAction> Sequence::reverse() const {
    return make<Sequence>(m_actions[1]->reverse(), m_actions[0]->reverse());
}

// --- spawn ---

RefPtr<Spawn> Spawn::create(std::initializer_list<RefPtr<FiniteTimeAction>> actions) {
    return create(std::vector<RefPtr<FiniteTimeAction>>(actions));
}

RefPtr<Spawn> Spawn::create(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    RefPtr<FiniteTimeAction> first;
    RefPtr<Spawn> spawn;
    for (const auto& action : actions) {
        if (!action) continue;
        if (!first) {
            first = action;
            continue;
        }
        spawn = make<Spawn>(first, action);
        first = spawn;
    }
    if (!spawn) spawn = make<Spawn>(first ? first : nothing(), nothing());
    return spawn;
}

// Lengths of 1 s and 3 s give a spawn of 3 s, with the first action wrapped in a sequence that
// ends in a 2 s delay. Both children can then take the same `t`.
Spawn::Spawn(RefPtr<FiniteTimeAction> first, RefPtr<FiniteTimeAction> second)
    : ActionInterval(std::max(durationOf(first), durationOf(second))) {
    m_one = first ? std::move(first) : nothing();
    m_two = second ? std::move(second) : nothing();
    // The shorter one waits at its end, so both run over the same time.
    const float d1 = m_one->getDuration(), d2 = m_two->getDuration();
    if (d1 > d2) m_two = make<Sequence>(m_two, DelayTime::create(d1 - d2));
    if (d2 > d1) m_one = make<Sequence>(m_one, DelayTime::create(d2 - d1));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_one->startWithTarget(target);
    m_two->startWithTarget(target);
}

void Spawn::stop() {
    m_one->stop();
    m_two->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    if (!m_target) return;
    m_one->update(t);
    m_two->update(t);
}

RefPtr<Action> Spawn::clone() const {
    return make<Spawn>(cloneOf(m_one), cloneOf(m_two));
}

// --- repeats ---

RefPtr<Repeat> Repeat::create(RefPtr<FiniteTimeAction> action, unsigned times) {
    return make<Repeat>(std::move(action), times);
}

// The base reads the duration before `m_inner` takes the pointer over, as bases are initialised
// before members.
Repeat::Repeat(RefPtr<FiniteTimeAction> action, unsigned times)
    : ActionInterval(durationOf(action) * float(times)),
      m_inner(action ? std::move(action) : nothing()),
      m_times(times) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_total = 0;
    if (m_times > 0) m_inner->startWithTarget(target);
}

void Repeat::stop() {
    // After the last round update() has already stopped the inner action, so it is not stopped a
    // second time.
    if (m_total < m_times) m_inner->stop();
    ActionInterval::stop();
}

// With 3 rounds and `t` at 0.5 the position is 1.5: one round is finished, the next is started and
// updated to 0.5. A long frame may finish several rounds, and each still runs to its end.
void Repeat::update(float t) {
    if (!m_target || m_times == 0) return;
    const float position = t * float(m_times);  // in rounds
    // At the end the full count is taken directly, so that rounding cannot leave the last round
    // open.
    const unsigned finished = t >= 1 ? m_times : std::min(unsigned(std::floor(position)), m_times);
    while (m_total < finished) {
        m_inner->update(1);
        m_inner->stop();
        ++m_total;
        if (m_total < m_times) m_inner->startWithTarget(m_target);
    }
    if (m_total < m_times) m_inner->update(std::clamp(position - float(m_total), 0.0f, 1.0f));
}

// The rounds must have run as well: with a duration of 0 the time test alone would pass before the
// first update.
bool Repeat::isDone() const {
    return m_total >= m_times && ActionInterval::isDone();
}

RefPtr<Action> Repeat::clone() const {
    return create(cloneOf(m_inner), m_times);
}

RefPtr<RepeatForever> RepeatForever::create(RefPtr<ActionInterval> action) {
    return make<RepeatForever>(std::move(action));
}

RepeatForever::RepeatForever(RefPtr<ActionInterval> action)
    : ActionInterval(action ? action->getDuration() : 0), m_inner(std::move(action)) {}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (m_inner) m_inner->startWithTarget(target);
}

// Overrides step() rather than update(), so its own elapsed time stays 0 and isDone() stays false
// while the inner duration is above 0.
void RepeatForever::step(float dt) {
    if (!m_inner || !m_target) return;
    m_inner->step(dt);
    if (!m_inner->isDone() || !m_target) return;
    // The time past the end starts the next round.
    const float over = std::max(m_inner->getElapsed() - m_inner->getDuration(), 0.0f);
    m_inner->stop();
    m_inner->startWithTarget(m_target);
    // If a 1 s round reaches 1.02 s, the next one begins 0.02 s in, so the rhythm does not drift
    // with the frame rate.
    if (over > 0) m_inner->step(over);
}

RefPtr<Action> RepeatForever::clone() const {
    return create(cloneOf(m_inner));
}

// --- easing ---

RefPtr<EaseIn> EaseIn::create(RefPtr<ActionInterval> action, float rate) {
    return make<EaseIn>(std::move(action), rate);
}

EaseIn::EaseIn(RefPtr<ActionInterval> action, float rate)
    : ActionInterval(action ? action->getDuration() : 0), m_inner(std::move(action)), m_rate(rate) {}

void EaseIn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (m_inner) m_inner->startWithTarget(target);
}

void EaseIn::stop() {
    if (m_inner) m_inner->stop();
    ActionInterval::stop();
}

// Bends progress before passing it on: with a rate of 2, 0.5 becomes 0.25, a slow start. The ends
// 0 and 1 stay put for a positive rate.
void EaseIn::update(float t) {
    if (m_inner) m_inner->update(std::pow(t, m_rate));
}

RefPtr<Action> EaseIn::clone() const {
    return create(cloneOf(m_inner), m_rate);
}

RefPtr<EaseOut> EaseOut::create(RefPtr<ActionInterval> action, float rate) {
    return make<EaseOut>(std::move(action), rate);
}

EaseOut::EaseOut(RefPtr<ActionInterval> action, float rate) : EaseIn(std::move(action), rate) {}

// Uses the inverse power, so a rate of 2 turns 0.5 into about 0.71, a fast start. A rate of 0 has
// no inverse and leaves progress unchanged.
void EaseOut::update(float t) {
    if (m_inner) m_inner->update(std::pow(t, m_rate != 0 ? 1 / m_rate : 1));
}

// Overridden because the inherited clone() would return an EaseIn.
RefPtr<Action> EaseOut::clone() const {
    return create(cloneOf(m_inner), m_rate);
}

}  // namespace engine
