// Runs every node's actions once a frame. Entries are removed by marking them during a tick, so that an action
// may stop itself, its siblings or its node's actions while it steps.
#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

struct ActionManager::Entry {
    RefPtr<Action> action;
    Node* target = nullptr;
    bool paused = false;
    bool dead = false;
};

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // Running a kept action again restarts it: it is never stepped twice a frame.
    removeAction(action);
    RefPtr<Action> hold(action);
    m_entries.push_back(Entry{hold, target, paused, false});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (Entry& entry : m_entries) {
        if (entry.action == action) entry.dead = true;
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (Entry& entry : m_entries) {
        if (entry.target == target) entry.dead = true;
    }
    compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (Entry& entry : m_entries) {
        if (!entry.dead && entry.target == target && entry.action->getTag() == tag) {
            entry.dead = true;
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActions() {
    for (Entry& entry : m_entries) entry.dead = true;
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& entry : m_entries) {
        if (!entry.dead && entry.target == target && entry.action->getTag() == tag) return entry.action.get();
    }
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    return unsigned(std::count_if(m_entries.begin(), m_entries.end(),
                                  [target](const Entry& e) { return !e.dead && e.target == target; }));
}

void ActionManager::pauseTarget(Node* target) {
    for (Entry& entry : m_entries) {
        if (entry.target == target) entry.paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    for (Entry& entry : m_entries) {
        if (entry.target == target) entry.paused = false;
    }
}

void ActionManager::tick(float dt) {
    m_ticking = true;
    // Actions added during the tick take their first step next frame.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_entries[i].dead || m_entries[i].paused) continue;
        // Held until the step returns: a callback may remove the node and its actions.
        RefPtr<Action> action = m_entries[i].action;
        RefPtr<Node> target(m_entries[i].target);
        action->step(dt);
        // The entry may have been removed, or the action re-run, during the step.
        if (!m_entries[i].dead && action->isDone()) {
            m_entries[i].dead = true;
            action->stop();
        }
    }
    m_ticking = false;
    compact();
}

void ActionManager::compact() {
    if (m_ticking) return;
    // Released outside the vector: an action's destructor may run actions again.
    std::vector<Entry> dead;
    for (Entry& entry : m_entries) {
        if (entry.dead) dead.push_back(std::move(entry));
    }
    std::erase_if(m_entries, [](const Entry& e) { return e.dead; });
}

}  // namespace engine
