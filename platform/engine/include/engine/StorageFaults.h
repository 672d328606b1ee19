// Where every write that the app's folders could not take is told, from whichever thread made it: the settings, the
// downloads, the first-run copy. The handler hears of it on the main thread at the next frame, once for the faults
// of that frame, so that one window says it whatever was being written.
#pragma once

#include <functional>

#include "engine/Storage.h"

namespace engine {

// Safe from any thread; StorageFault::None is no fault and is ignored.
void reportStorageFault(StorageFault fault);
// Reports the errno of the write that just failed, as a fault, and returns it; None when it names none (the write
// failed for another reason). Keeps errno.
StorageFault reportFailedWrite();
// The last fault this thread reported since it last asked, and forgets it: for a job whose write failed deep in a
// callback to learn why.
StorageFault takeThreadStorageFault();
// Main thread; a director reset forgets it. Null stops the telling; faults reported meanwhile are dropped.
void setStorageFaultHandler(std::function<void(StorageFault)> handler);

}  // namespace engine
