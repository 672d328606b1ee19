// The material catalogue and today's three offered materials.
#pragma once

#include "engine/Engine.h"

class CmtrlManager {
public:
    // Today's offered materials; made with room for three on the first inventory load.
    static engine::RefPtr<engine::Array> g_toDayItem;
};
