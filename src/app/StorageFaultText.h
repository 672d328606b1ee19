// What the player is told when the game's folder cannot take what it writes, the same wherever it happens.
#pragma once

#include "engine/Storage.h"

// The message for a fault; an empty text for StorageFault::None.
const char* storageFaultMessage(engine::StorageFault fault);
