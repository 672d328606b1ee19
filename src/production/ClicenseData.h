// The licence catalogue: one record per licence ("Name", "ImageName", ...).
#pragma once

#include "engine/Engine.h"

class ClicenseData {
public:
    static engine::Array* getLicensePtr();
};
