/*
 * Hands both event actions to the single PMPManagerAndroid object and keeps no state of its own,
 * so the calls may come in any order.
 */
#include "net/EventManager.h"

#include "net/PMPManagerAndroid.h"

namespace {
constexpr int kEventPostMessage = 11;
}  // namespace

EventManager& EventManager::sharedEventManager() {
    static EventManager manager;
    return manager;
}

void EventManager::checkOutEventPost() {
    PMPManagerAndroid::getInstance()->sendMessage(kEventPostMessage);
}

void EventManager::openEventUrl(const char* url, bool flag) {
    PMPManagerAndroid::getInstance()->openEventUrl(url, flag);
}
