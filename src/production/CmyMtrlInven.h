// The player's material inventory.
#pragma once

#include "engine/Engine.h"

// One inventory entry: a material code (-1 none) and a count.
struct SmyMtrl : engine::Object {
    int code = -1;
    int count = 0;
};

class CmyMtrlInven {
public:
    // Raises the count of the entry with the same code or appends the entry; code -1 is ignored.
    void addMtrl(SmyMtrl* material);
    // Adds materials from a pair of texts: the code and the count.
    void oneTimeInitWithData(engine::Array* pair);
};
