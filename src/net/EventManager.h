// The event pages: posting the event message and opening an event's web page, both through the platform facade.
#pragma once

class EventManager {
public:
    static EventManager& sharedEventManager();

    // Asks the platform to post the event message (message kind 11).
    void checkOutEventPost();
    void openEventUrl(const char* url, bool flag);
};
