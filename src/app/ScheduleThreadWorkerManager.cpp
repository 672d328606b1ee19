/*
 * Ties the per-frame poll to the object's lifetime: construction registers `updateThread` with the
 * scheduler and destruction removes it.
 */
#include "app/ScheduleThreadWorkerManager.h"

ScheduleThreadWorkerManager::ScheduleThreadWorkerManager() {
    engine::Director::shared().getScheduler().scheduleUpdate(
        this, [this](float) { updateThread(); }, 0);
}

ScheduleThreadWorkerManager::~ScheduleThreadWorkerManager() {
    engine::Director::shared().getScheduler().unscheduleUpdate(this);
}
