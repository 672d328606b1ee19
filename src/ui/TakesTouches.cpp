/*
 * Adds and removes touch handlers at the engine's dispatcher for TakesTouches; removing null does
 * nothing.
 */
#include "ui/TakesTouches.h"

#include "app/PivUtility.h"

namespace ui {

void addTouches(engine::TargetedTouchDelegate* delegate, int priority) {
    PivUtility::addTargetedDelegateSafely(delegate, priority, true);
}

void removeTouches(engine::TargetedTouchDelegate* delegate) {
    if (delegate) engine::Director::shared().getTouchDispatcher().removeDelegate(delegate);
}

}  // namespace ui
