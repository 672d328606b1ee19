/*
 * Carries storage faults from whichever thread meets them to a single handler. A report fills two
 * slots: one shared under a mutex, which the service added to the Director empties into the
 * handler, and one per thread, which that thread can take back itself. Setting a handler discards
 * what was pending before it, and the first call also registers the service.
 */
#include "engine/StorageFaults.h"

#include <cerrno>
#include <mutex>
#include <utility>

#include "engine/Director.h"

namespace engine {
namespace {

struct FaultDesk {
    std::mutex mutex;
    StorageFault pending = StorageFault::None;  // guarded; a full disk outweighs a folder that cannot be written
    std::function<void(StorageFault)> handler;  // main thread
    bool serviced = false;                      // main thread

    void deliver() {
        StorageFault fault;
        {
            // The lock ends before the handler runs, because a handler that reports a fault itself
            // would otherwise lock the same mutex twice.
            std::lock_guard lock(mutex);
            fault = pending;
            pending = StorageFault::None;
        }
        if (fault == StorageFault::None || !handler) return;
        auto call = handler;  // the handler may replace itself
        call(fault);
    }
};

thread_local StorageFault t_lastFault = StorageFault::None;

FaultDesk& desk() {
    static FaultDesk& shared = *new FaultDesk;  // workers may still report at exit
    return shared;
}

}  // namespace

void reportStorageFault(StorageFault fault) {
    if (fault == StorageFault::None) return;
    t_lastFault = fault;
    FaultDesk& faults = desk();
    std::lock_guard lock(faults.mutex);
    // After Full and then another fault, Full stays pending while t_lastFault holds the newer one.
    if (faults.pending != StorageFault::Full) faults.pending = fault;
}

StorageFault reportFailedWrite() {
    // Saved first and restored last, since the calls between may change errno and the caller may
    // still read it.
    const int error = errno;
    const StorageFault fault = storageFaultOf(error);
    reportStorageFault(fault);
    errno = error;
    return fault;
}

StorageFault takeThreadStorageFault() {
    return std::exchange(t_lastFault, StorageFault::None);
}

void setStorageFaultHandler(std::function<void(StorageFault)> handler) {
    FaultDesk& faults = desk();
    faults.handler = std::move(handler);
    {
        std::lock_guard lock(faults.mutex);
        faults.pending = StorageFault::None;
    }
    if (faults.serviced) return;
    faults.serviced = true;
    Director::shared().addService([] { desk().deliver(); },
                                  [] {
                                      desk().handler = nullptr;
                                      std::lock_guard lock(desk().mutex);
                                      desk().pending = StorageFault::None;
                                  });
}

}  // namespace engine
