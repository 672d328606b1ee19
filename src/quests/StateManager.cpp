// The quest system's work state.
#include "quests/StateManager.h"

#include "app/PivUtility.h"

StateManager* StateManager::m_sharedManager = nullptr;

// The pointer is stored before init runs, so a call back into sharedManager during init gets this
// object, not a second one.
StateManager* StateManager::sharedManager() {
    if (!m_sharedManager) {
        m_sharedManager = new StateManager();
        m_sharedManager->init();
    }
    return m_sharedManager;
}

void StateManager::init() {
    m_workState.Init();
    m_scene = PivUtility::getGameScene();
    engine::log("count %d", messageCount());
}
