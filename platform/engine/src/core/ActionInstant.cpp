// Instant actions: calls, showing, hiding, placing and removing the target.
#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

// Performs a single effect on the target or calls a function, all of it in update(), which ignores
// the progress value. Running once therefore depends on the caller: a Sequence does not update an
// instant again after it has run, while a Repeat runs it once a round.
RefPtr<CallFunc> CallFunc::create(std::function<void()> fn) {
    return make<CallFunc>(std::move(fn));
}

CallFunc::CallFunc(std::function<void()> fn) : m_fn(std::move(fn)) {}

void CallFunc::update(float) {
    if (!m_fn) return;
    // The call may stop this action and remove its node: both live until it returns.
    RefPtr<Action> self(this);
    RefPtr<Node> target(m_target);
    m_fn();
}

RefPtr<Action> CallFunc::clone() const {
    // The clone gets its own copy of the callable, including what that captured by value.
    return create(m_fn);
}

RefPtr<CallFuncN> CallFuncN::create(std::function<void(Node*)> fn) {
    return make<CallFuncN>(std::move(fn));
}

CallFuncN::CallFuncN(std::function<void(Node*)> fn) : m_fn(std::move(fn)) {}

// Holds the action and node through the call as CallFunc does, and passes on a null node if there
// is no target.
void CallFuncN::update(float) {
    if (!m_fn) return;
    RefPtr<Action> self(this);
    RefPtr<Node> target(m_target);
    m_fn(target.get());
}

RefPtr<Action> CallFuncN::clone() const {
    return create(m_fn);
}

RefPtr<Show> Show::create() {
    return make<Show>();
}

void Show::update(float) {
    if (m_target) m_target->setVisible(true);
}

RefPtr<Action> Show::clone() const {
    return create();
}

RefPtr<Hide> Hide::create() {
    return make<Hide>();
}

void Hide::update(float) {
    if (m_target) m_target->setVisible(false);
}

RefPtr<Action> Hide::clone() const {
    return create();
}

RefPtr<Place> Place::create(Point position) {
    return make<Place>(position);
}

void Place::update(float) {
    if (m_target) m_target->setPosition(m_position);
}

RefPtr<Action> Place::clone() const {
    return create(m_position);
}

RefPtr<RemoveSelf> RemoveSelf::create() {
    return make<RemoveSelf>();
}

void RemoveSelf::update(float) {
    if (!m_target) return;
    // The parent may hold the last reference, so this one keeps the node alive until the removal
    // has returned.
    RefPtr<Node> target(m_target);
    target->removeFromParentAndCleanup(true);
}

RefPtr<Action> RemoveSelf::clone() const {
    return create();
}

}  // namespace engine
