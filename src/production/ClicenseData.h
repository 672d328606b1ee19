// The licence catalogue: one record per licence ("Name", "ImageName", ...).
#pragma once

#include "engine/Engine.h"

class ClicenseData {
public:
    static engine::Array* getLicensePtr();
    // Loads the licence records once; later calls do nothing.
    static void getDataOnce();
    // The "_SUBTYPE" of the licence record with that number, 0 when none has it.
    static int getSubtypeByLicense(int licence);
    // The licence records indexed by licence number, made on first use.
    static engine::Array* getAllLicense();
};
