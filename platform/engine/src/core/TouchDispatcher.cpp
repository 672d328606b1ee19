// Touch dispatch: targeted handlers by priority, swallowing what they claim, then the standard handlers.
// Handlers removed during a dispatch are skipped at once and dropped afterwards; handlers added during a dispatch
// join after it, so the touch being dispatched never reaches them.
#include <algorithm>

#include "FrameStats.h"

#include "engine/Touch.h"

namespace engine {

// Delivers touches to registered delegates in ascending order of priority number: targeted
// delegates get one touch at a time, then standard delegates get the list of what remains. The
// public touch methods all go through dispatch with a phase. A targeted delegate claims a touch by
// returning true from touchBegan, and later phases reach it only for touches it has claimed. While
// m_dispatching is above 0, removals only mark entries and additions wait in separate lists;
// applyChanges settles both once the outermost dispatch has finished.
struct TouchDispatcher::Targeted {
    TargetedTouchDelegate* delegate = nullptr;
    RefPtr<Object> hold;
    int priority = 0;
    bool swallows = false;
    bool removed = false;
    std::vector<std::uint64_t> claimed;  // object ids of the touches it claimed and still follows
};

// Has no claims or swallowing: a standard delegate is called in every phase with whatever the
// targeted ones left over.
struct TouchDispatcher::Standard {
    StandardTouchDelegate* delegate = nullptr;
    RefPtr<Object> hold;
    int priority = 0;
    bool removed = false;
};

// Began is the phase that can create a claim; Moved keeps it, and Ended and Cancelled both remove
// it.
enum class TouchDispatcher::Phase : int { Began, Moved, Ended, Cancelled };

namespace {

// The list must already be sorted by priority for the binary search to work. With priorities 0, 0,
// 5, a new 0 goes to index 2.
template <class Entry>
void insertByPriority(std::vector<Entry>& entries, Entry entry) {
    // After every entry of the same or a lower priority number: ties keep the order of adding.
    auto at = std::upper_bound(entries.begin(), entries.end(), entry.priority,
                               [](int priority, const Entry& e) { return priority < e.priority; });
    entries.insert(at, std::move(entry));
}

// Entries marked as removed do not count, so a delegate can be removed and added again within one
// dispatch; the new entry then waits in the added list.
template <class Entry, class Delegate>
bool holds(const std::vector<Entry>& entries, const Delegate* delegate) {
    return std::any_of(entries.begin(), entries.end(),
                       [delegate](const Entry& e) { return !e.removed && e.delegate == delegate; });
}
}  // namespace

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallows) {
    // Checks the active and the waiting list, so that a delegate is not registered twice and
    // called twice for one touch.
    if (!delegate || containsDelegate(delegate)) return;
    Targeted entry;
    entry.delegate = delegate;
    // The entry shares ownership of a delegate that is also an Object. For any other delegate the
    // cast gives null and nothing keeps it alive, so it must be removed before it is destroyed.
    entry.hold = RefPtr<Object>(dynamic_cast<Object*>(delegate));
    entry.priority = priority;
    entry.swallows = swallows;
    if (m_dispatching > 0) {
        m_addedTargeted.push_back(std::move(entry));
    } else {
        insertByPriority(m_targeted, std::move(entry));
    }
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (!delegate || containsDelegate(delegate)) return;
    Standard entry;
    entry.delegate = delegate;
    entry.hold = RefPtr<Object>(dynamic_cast<Object*>(delegate));
    entry.priority = priority;
    if (m_dispatching > 0) {
        m_addedStandard.push_back(std::move(entry));
    } else {
        insertByPriority(m_standard, std::move(entry));
    }
}

void TouchDispatcher::removeDelegate(TargetedTouchDelegate* delegate) {
    if (!delegate) return;
    for (Targeted& entry : m_targeted) {
        if (entry.delegate == delegate) entry.removed = true;
    }
    // Waiting entries can be erased at once, even during a dispatch, because the dispatch loops do
    // not walk this list.
    std::erase_if(m_addedTargeted, [delegate](const Targeted& e) { return e.delegate == delegate; });
    applyChanges();
}

void TouchDispatcher::removeDelegate(StandardTouchDelegate* delegate) {
    if (!delegate) return;
    for (Standard& entry : m_standard) {
        if (entry.delegate == delegate) entry.removed = true;
    }
    std::erase_if(m_addedStandard, [delegate](const Standard& e) { return e.delegate == delegate; });
    applyChanges();
}

void TouchDispatcher::removeAllDelegates() {
    for (Targeted& entry : m_targeted) entry.removed = true;
    for (Standard& entry : m_standard) entry.removed = true;
    m_addedTargeted.clear();
    m_addedStandard.clear();
    applyChanges();
}

bool TouchDispatcher::containsDelegate(const TargetedTouchDelegate* delegate) const {
    return holds(m_targeted, delegate) || holds(m_addedTargeted, delegate);
}

bool TouchDispatcher::containsDelegate(const StandardTouchDelegate* delegate) const {
    return holds(m_standard, delegate) || holds(m_addedStandard, delegate);
}

// A waiting entry only needs its new number, as applyChanges inserts it by priority later. An
// active entry needs a sort, which is put off until no dispatch is running.
void TouchDispatcher::setPriority(int priority, TargetedTouchDelegate* delegate) {
    for (Targeted& entry : m_addedTargeted) {
        if (entry.delegate == delegate) entry.priority = priority;
    }
    for (Targeted& entry : m_targeted) {
        if (!entry.removed && entry.delegate == delegate && entry.priority != priority) {
            entry.priority = priority;
            m_needsSort = true;
        }
    }
    applyChanges();
}

// Waiting entries count as registered; they are erased rather than marked when removed, so they
// need no filter.
std::size_t TouchDispatcher::targetedCount() const {
    return std::size_t(
               std::count_if(m_targeted.begin(), m_targeted.end(), [](const Targeted& e) { return !e.removed; })) +
           m_addedTargeted.size();
}

void TouchDispatcher::applyChanges() {
    if (m_dispatching > 0) return;
    // Released outside the lists: a delegate's destructor may add or remove delegates.
    std::vector<Targeted> goneTargeted;
    std::vector<Standard> goneStandard;
    for (Targeted& e : m_targeted) {
        // Moving takes the reference out of the entry but leaves its removed flag set, so the
        // erase below still finds it.
        if (e.removed) goneTargeted.push_back(std::move(e));
    }
    for (Standard& e : m_standard) {
        if (e.removed) goneStandard.push_back(std::move(e));
    }
    std::erase_if(m_targeted, [](const Targeted& e) { return e.removed; });
    std::erase_if(m_standard, [](const Standard& e) { return e.removed; });
    // Sorting must come before the waiting entries are merged, because insertByPriority relies on
    // an ordered list. The stable sort keeps ties in their present order.
    if (m_needsSort) {
        std::stable_sort(m_targeted.begin(), m_targeted.end(),
                         [](const Targeted& a, const Targeted& b) { return a.priority < b.priority; });
        m_needsSort = false;
    }
    // Moved to a local and the member cleared, so that the waiting list is empty and usable again
    // before the merge.
    auto addedTargeted = std::move(m_addedTargeted);
    m_addedTargeted.clear();
    for (Targeted& e : addedTargeted) insertByPriority(m_targeted, std::move(e));
    auto addedStandard = std::move(m_addedStandard);
    m_addedStandard.clear();
    for (Standard& e : addedStandard) insertByPriority(m_standard, std::move(e));
}

void TouchDispatcher::touchesBegan(const TouchList& touches) {
    double ms = 0;
    {
        // The inner block ends the span's lifetime before ms is passed on.
        stats::Span handled(ms);
        dispatch(touches, Phase::Began);
    }
    stats::touch('B', ms);
}
void TouchDispatcher::touchesMoved(const TouchList& touches) {
    dispatch(touches, Phase::Moved);
}
void TouchDispatcher::touchesEnded(const TouchList& touches) {
    double ms = 0;
    {
        stats::Span handled(ms);
        dispatch(touches, Phase::Ended);
    }
    stats::touch('E', ms);
}
void TouchDispatcher::touchesCancelled(const TouchList& touches) {
    dispatch(touches, Phase::Cancelled);
}

void TouchDispatcher::dispatch(const TouchList& touches, Phase phase) {
    if (!m_dispatchEvents || touches.empty()) return;
    // A counter rather than a flag, because a handler may start another dispatch; the inner one
    // must not rearrange lists that the outer one is walking.
    ++m_dispatching;
    TouchEvent event;
    // Targeted delegates take touches out of this copy, while the loop below goes on over the
    // untouched original.
    TouchList remaining = touches;

    // Entries are only appended to or marked while dispatching, so indices stay valid.
    for (Touch* touch : touches) {
        RefPtr<Touch> holdTouch(touch);
        for (std::size_t i = 0; i < m_targeted.size(); ++i) {
            // Read again for every touch, so a delegate removed while handling one touch is not
            // offered the next.
            if (m_targeted[i].removed) continue;
            TargetedTouchDelegate* delegate = m_targeted[i].delegate;
            RefPtr<Object> hold = m_targeted[i].hold;
            const bool swallows = m_targeted[i].swallows;
            bool claimed = false;
            if (phase == Phase::Began) {
                claimed = delegate->touchBegan(touch, &event);
                // Claims are stored by object id, so matching them in later phases does not depend
                // on a stored touch pointer.
                if (claimed) m_targeted[i].claimed.push_back(touch->objectId());
            } else {
                auto& claims = m_targeted[i].claimed;
                auto it = std::find(claims.begin(), claims.end(), touch->objectId());
                // A touch this delegate did not claim when it began is passed over, and the next
                // delegate is tried.
                if (it == claims.end()) continue;
                claimed = true;
                if (phase == Phase::Moved) {
                    delegate->touchMoved(touch, &event);
                } else {
                    // The claim ends before the call, so that a handler re-registering itself starts afresh.
                    claims.erase(it);
                    if (phase == Phase::Ended) {
                        delegate->touchEnded(touch, &event);
                    } else {
                        delegate->touchCancelled(touch, &event);
                    }
                }
            }
            // A claim without swallowing lets later targeted delegates and the standard ones see
            // the touch too. With touches A and B, a swallowing claim on A leaves only B for the
            // standard delegates.
            if (claimed && swallows) {
                std::erase(remaining, touch);
                break;
            }
        }
    }

    // When every touch was swallowed, the standard delegates are not called at all.
    if (!remaining.empty()) {
        for (std::size_t i = 0; i < m_standard.size(); ++i) {
            if (m_standard[i].removed) continue;
            StandardTouchDelegate* delegate = m_standard[i].delegate;
            RefPtr<Object> hold = m_standard[i].hold;
            switch (phase) {
                case Phase::Began: delegate->touchesBegan(remaining, &event); break;
                case Phase::Moved: delegate->touchesMoved(remaining, &event); break;
                case Phase::Ended: delegate->touchesEnded(remaining, &event); break;
                case Phase::Cancelled: delegate->touchesCancelled(remaining, &event); break;
            }
        }
    }

    // Lowered before the call, because applyChanges does nothing while the count is above 0; a
    // nested dispatch thus leaves the work to the outermost one.
    --m_dispatching;
    applyChanges();
}

}  // namespace engine
