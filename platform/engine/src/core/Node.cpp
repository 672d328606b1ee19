// Node hierarchy, life in the running tree, actions and timers.
#include "engine/Node.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Order of adding across the whole process: children with equal z keep it.
unsigned g_nextArrival = 0;

Scheduler& scheduler() {
    return Director::shared().getScheduler();
}
ActionManager& actions() {
    return Director::shared().getActionManager();
}
}  // namespace

RefPtr<Node> Node::create() {
    return make<Node>();
}

Node::Node() = default;

Node::~Node() {
    // Timers and actions never outlive their node; children may live on elsewhere.
    scheduler().unscheduleAllForTarget(this);
    actions().removeAllActionsFromTarget(this);
    // A child that something else still holds would otherwise keep a pointer to a destroyed
    // parent.
    for (auto& child : m_children) child->m_parent = nullptr;
    // The list of covers holds raw pointers, so the node has to leave it before it is gone.
    setCoversWindow(false);
}

// --- hierarchy ---

void Node::addChild(Node* child) {
    if (child) addChild(child, child->m_zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->m_tag);
}

// The shorter overloads end here, passing the child's present z order or tag for what the caller
// left out. A child that has a parent is refused, not moved: it must be removed there first.
void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child == this) return;
    if (child->m_parent) {
        log("Node::addChild: the %s already has a parent", child->kindName());
        return;
    }
    child->m_tag = tag;
    insertChild(child, zOrder);
    // Set before onEnter, so the child can already reach its parent while entering.
    child->m_parent = this;
    // In a running tree the child enters at once; otherwise it waits for this node's own onEnter.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->m_zOrder = zOrder;
    // A reordered child gets a new number too, so it goes behind its siblings of equal z.
    child->m_orderOfArrival = ++g_nextArrival;
    // After the last child of the same or a lower z: equal z keeps the order of adding. Searched from the end,
    // where most children go, and without assuming z order, since sortChildren may have set another one.
    auto at = m_children.end();
    while (at != m_children.begin() && (*(at - 1))->m_zOrder > zOrder) --at;
    m_children.insert(at, RefPtr<Node>(child));
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The list may hold the last reference; this one keeps the child alive through the callbacks
    // and the erase.
    RefPtr<Node> hold(child);
    // Runs while the child is still listed and linked, so its onExit can still use the parent.
    if (m_running) child->onExit();
    if (cleanup) child->cleanup();
    // onExit may already have moved it elsewhere.
    auto it = std::find_if(m_children.begin(), m_children.end(), [child](const RefPtr<Node>& c) { return c == child; });
    // Not listed any more: m_parent may now name a new parent and must not be cleared.
    if (it == m_children.end()) return;
    child->m_parent = nullptr;
    m_children.erase(it);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The list is taken out first, so callbacks that add children fill a fresh list without
    // disturbing this loop, and those children stay.
    auto children = std::move(m_children);
    m_children.clear();
    for (auto& child : children) {
        if (m_running) child->onExit();
        if (cleanup) child->cleanup();
        child->m_parent = nullptr;
    }
}

// The parent may hold the last reference, so the node can be destroyed by the time this returns.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

// Looks at direct children only; when several share a tag, the first in list order wins.
Node* Node::getChildByTag(int tag) const {
    for (const auto& child : m_children) {
        if (child->m_tag == tag) return child.get();
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->m_parent != this) return;
    // Erasing drops the list's reference, which may be the last one before the child is inserted
    // again.
    RefPtr<Node> hold(child);
    auto it = std::find_if(m_children.begin(), m_children.end(), [child](const RefPtr<Node>& c) { return c == child; });
    m_children.erase(it);
    insertChild(child, zOrder);
}

// Brings back the default order after sortChildren has applied another one.
void Node::sortAllChildren() {
    sortChildren([](const Node* a, const Node* b) {
        if (a->m_zOrder != b->m_zOrder) return a->m_zOrder < b->m_zOrder;
        return a->m_orderOfArrival < b->m_orderOfArrival;
    });
}

void Node::sortChildren(const std::function<bool(const Node*, const Node*)>& less) {
    // Insertion sort: stable, allocates nothing, and close to linear on the nearly sorted lists that are sorted
    // again every frame.
    for (std::size_t i = 1; i < m_children.size(); ++i) {
        if (!less(m_children[i].get(), m_children[i - 1].get())) continue;
        // Lifts the element out and shifts larger ones up into the gap: for 1, 3, 2 the 2 is
        // lifted, the 3 moves up and the 2 goes in between. less must be strict, false for equals,
        // or equal children would swap places.
        RefPtr<Node> moving = std::move(m_children[i]);
        std::size_t j = i;
        for (; j > 0 && less(moving.get(), m_children[j - 1].get()); --j) m_children[j] = std::move(m_children[j - 1]);
        m_children[j] = std::move(moving);
    }
}

// --- geometry ---

void Node::setPosition(Point position) {
    m_position = position;
    // The transform is cached; each setter that affects it sets this flag, and
    // nodeToParentTransform rebuilds it on the next request.
    markTransformDirty();
}

void Node::setAnchorPoint(Point anchor) {
    m_anchorPoint = anchor;
    markTransformDirty();
}

// The anchor is a fraction of the size: {0.5, 0.5} on 200 by 100 gives {100, 50}.
Point Node::getAnchorPointInPoints() const {
    return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
}

void Node::setContentSize(Size size) {
    m_contentSize = size;
    // The size matters to the transform because the anchor's offset in points depends on it.
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchorForPosition = ignore;
    markTransformDirty();
}

void Node::setScale(float scale) {
    m_scaleX = m_scaleY = scale;
    markTransformDirty();
}

void Node::setScaleX(float scale) {
    m_scaleX = scale;
    markTransformDirty();
}

void Node::setScaleY(float scale) {
    m_scaleY = scale;
    markTransformDirty();
}

// When the two axes differ, this is the x scale.
float Node::getScale() const {
    return m_scaleX;
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    m_skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    m_skewY = degrees;
    markTransformDirty();
}

// --- life in the running tree ---

void Node::onEnter() {
    // Set before the children enter, so a child added meanwhile enters through addChild. It is not
    // in the copy below and so does not enter twice.
    m_running = true;
    // A copy: a child's onEnter may add or remove siblings.
    const auto children = m_children;
    for (const auto& child : children) {
        // The copy keeps a removed sibling alive, and this check leaves it out.
        if (child->m_parent == this) child->onEnter();
    }
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    const auto children = m_children;
    for (const auto& child : children) {
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExit() {
    // Paused, not removed: timers and actions keep their state and go on when the node enters
    // again.
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added meanwhile does not enter a tree that is
    // being left.
    m_running = false;
    const auto children = m_children;
    for (const auto& child : children) {
        if (child->m_parent == this) child->onExit();
    }
}

// Unlike onExit, this removes actions and timers for good, through the whole subtree and whether
// or not it is running.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    const auto children = m_children;
    for (const auto& child : children) child->cleanup();
}

// --- actions ---

Action* Node::runAction(Action* action) {
    // Added paused while the node is not running; onEnter resumes it. The same rule holds for
    // updates and timers.
    if (action) actions().addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // An action that was started on another node is left alone.
    if (action && action->getOriginalTarget() == this) actions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actions().getActionByTag(tag, this);
}

unsigned Node::numberOfRunningActions() const {
    return actions().numberOfRunningActionsInTarget(this);
}

void Node::pauseSchedulerAndActions() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

// --- timers ---

void Node::scheduleUpdate(int priority) {
    // The callback holds a bare this without keeping the node alive; the destructor's unscheduling
    // stops it from outliving the node.
    scheduler().scheduleUpdate(
        this, [this](float dt) { update(dt); }, priority, !m_running);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::unscheduleAllSelectors() {
    scheduler().unscheduleAllForTarget(this);
}

void Node::scheduleTimer(TimerKey key, std::function<void(float)> callback, float interval, unsigned repeat,
                         float delay) {
    scheduler().schedule(this, std::move(key), std::move(callback), interval, repeat, delay, !m_running);
}

void Node::unscheduleTimer(TimerKey key) {
    scheduler().unschedule(this, key);
}

bool Node::isTimerScheduled(TimerKey key) const {
    return scheduler().isScheduled(this, key);
}

}  // namespace engine
