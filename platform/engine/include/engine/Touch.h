// Touches and their dispatch. Targeted handlers are asked one at a time, lowest priority number first (then in
// order of adding); a handler that claims a touch in `touchBegan` gets its moves and end, and when it swallows,
// no later handler sees that touch. Standard (multi-touch) handlers get what is left. Handlers may be added and
// removed during a dispatch; each is held until its call returns. The first finger has id 0.
#pragma once

#include <functional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

class Touch : public Object {
public:
    Touch(int id, Point glLocation) : m_id(id), m_location(glLocation), m_previous(glLocation), m_start(glLocation) {}
    int getId() const { return m_id; }
    // In points, origin lower left.
    Point getLocation() const { return m_location; }
    Point getPreviousLocation() const { return m_previous; }
    Point getStartLocation() const { return m_start; }
    Point getDelta() const { return m_location - m_previous; }
    void moveTo(Point glLocation) {
        m_previous = m_location;
        m_location = glLocation;
    }

private:
    int m_id;
    Point m_location, m_previous, m_start;
};

class TouchEvent {};

using TouchList = std::vector<Touch*>;

// Implemented by objects (layers, sprites) that take single touches.
class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    // Return true to claim the touch.
    virtual bool touchBegan(Touch* touch, TouchEvent* event) { return false; }
    virtual void touchMoved(Touch* touch, TouchEvent* event) {}
    virtual void touchEnded(Touch* touch, TouchEvent* event) {}
    virtual void touchCancelled(Touch* touch, TouchEvent* event) {}
};

class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void touchesBegan(const TouchList& touches, TouchEvent* event) {}
    virtual void touchesMoved(const TouchList& touches, TouchEvent* event) {}
    virtual void touchesEnded(const TouchList& touches, TouchEvent* event) {}
    virtual void touchesCancelled(const TouchList& touches, TouchEvent* event) {}
};

class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // The delegate must also be an engine Object; the dispatcher holds it while registered.
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallows);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    // Removing a delegate that is not registered does nothing.
    void removeDelegate(TargetedTouchDelegate* delegate);
    void removeDelegate(StandardTouchDelegate* delegate);
    void removeAllDelegates();
    bool containsDelegate(const TargetedTouchDelegate* delegate) const;
    bool containsDelegate(const StandardTouchDelegate* delegate) const;
    void setPriority(int priority, TargetedTouchDelegate* delegate);
    void setDispatchEvents(bool dispatch) { m_dispatchEvents = dispatch; }
    bool isDispatchEvents() const { return m_dispatchEvents; }

    // Entry points of the platform's input, in points with the origin at the lower left.
    void touchesBegan(const TouchList& touches);
    void touchesMoved(const TouchList& touches);
    void touchesEnded(const TouchList& touches);
    void touchesCancelled(const TouchList& touches);

    std::size_t targetedCount() const;

private:
    struct Targeted;
    struct Standard;
    enum class Phase : int;
    void dispatch(const TouchList& touches, Phase phase);
    // Drops removed handlers and adds those registered during a dispatch, once no dispatch runs.
    void applyChanges();

    std::vector<Targeted> m_targeted;  // by priority, then order of adding
    std::vector<Standard> m_standard;
    std::vector<Targeted> m_addedTargeted;  // registered during a dispatch
    std::vector<Standard> m_addedStandard;
    bool m_dispatchEvents = true;
    bool m_needsSort = false;
    int m_dispatching = 0;  // depth: a handler may feed touches in again
};

}  // namespace engine
