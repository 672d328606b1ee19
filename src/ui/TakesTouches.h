// The touch life cycle that panels, popups, buttons and lists share: while the node is on the scene its targeted
// handler is registered, swallowing, and it is taken off as the node leaves. The handler is registered before the
// node's children enter, so of two handlers at the same priority the outer one is asked first, and it is taken off
// before they leave. A class wraps its base in `TakesTouches` and, where it needs more on entering or leaving, calls
// `TakesTouches::onEnter()` and `TakesTouches::onExit()` from its own.
#pragma once

#include <type_traits>

#include "engine/Engine.h"
#include "ui/Layering.h"

namespace ui {

// Registers a targeted handler, swallowing, unless it is null or registered already.
void addTouches(engine::TargetedTouchDelegate* delegate, int priority);
void removeTouches(engine::TargetedTouchDelegate* delegate);

template <class Base>
class TakesTouches : public Base {
public:
    using Base::Base;

    void onEnter() override {
        addTouches(handler(), touchPriority());
        Base::onEnter();
    }
    void onExit() override {
        removeTouches(handler());
        Base::onExit();
    }

protected:
    // Read each time the node enters the scene; a panel's by default (see ui/Layering.h).
    virtual int touchPriority() const { return TouchPriority::Panel; }

private:
    engine::TargetedTouchDelegate* handler() {
        if constexpr (std::is_convertible_v<Base*, engine::TargetedTouchDelegate*>) {
            return this;
        } else {  // a class that takes the handler beside its base
            return dynamic_cast<engine::TargetedTouchDelegate*>(this);
        }
    }
};

}  // namespace ui
