// The reply queue: replies of the HTTP worker wait here until the main thread's poll hands them to their handlers.
#pragma once

class PVSsl {
public:
    static PVSsl* sharedPVSsl();
    // Hands at most one waiting reply to its handler; main thread, once a frame.
    void pooling();
};
