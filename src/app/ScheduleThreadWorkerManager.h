// A worker manager that polls itself once a frame through the engine's scheduler.
#pragma once

#include "app/ThreadWorker.h"
#include "engine/Engine.h"

class ScheduleThreadWorkerManager : public engine::Object, public ThreadWorkerManager {
public:
    ScheduleThreadWorkerManager();
    ~ScheduleThreadWorkerManager() override;
};
