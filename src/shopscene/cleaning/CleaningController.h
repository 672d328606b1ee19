// Cleaning mode: the dirt laid out in the shop, tapped away for gold and experience.
#pragma once

#include "engine/Engine.h"

class CleaningController : public engine::Node {
public:
    // Lays out the dirt for the time the shop was left (100: as dirty as it gets).
    void MakeAllTrashWithTime(int term);
};
