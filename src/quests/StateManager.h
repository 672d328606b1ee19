// The quest system's work state: whether any quest slot has finished loading its lines. Slots are shown, and the
// quest windows open, only once one has.
#pragma once

#include "engine/Engine.h"

class GameScene;

// The state of the quest system's work; only its ready flag is read.
struct WorkState {
    void Init() { m_bReady = false; }
    bool m_bReady = false;
};

class StateManager : public engine::Object {
public:
    // Made on first use, never released.
    static StateManager* sharedManager();
    void init();
    WorkState& getWorkState() { return m_workState; }
    // Messages queued for the work state; none are ever queued.
    int messageCount() const { return 0; }

private:
    static StateManager* m_sharedManager;
    WorkState m_workState;
    GameScene* m_scene = nullptr;
};
