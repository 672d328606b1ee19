// The licence catalogue: one record per licence ("Name", "ImageName", ...).
#pragma once

#include "engine/Engine.h"

class ClicenseData {
public:
    static engine::Array* getLicensePtr();
    // The licence table, after getDataOnce.
    static engine::Array* getData();
    // True for an IT licence ("lcType" 1), which is granted, never bought.
    static bool isItLicense(int index);
    // "_SUBTYPE" and "_POSE" of the first record with that "LicenseNum"; 0 or null when none has it.
    static int getSubtypeByLicense(int licence);
    static engine::String* getOnePiecePoseByLicense(int licence);
};
