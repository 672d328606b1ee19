// An integer tile coordinate (column, row) as a reference-counted object, for paths and engine arrays.
#pragma once

#include "engine/Engine.h"

class IntPoint : public engine::Object {
public:
    IntPoint() = default;
    IntPoint(int x, int y) : x(x), y(y) {}
    static engine::RefPtr<IntPoint> create(int x, int y) { return engine::make<IntPoint>(x, y); }

    int x = 0;
    int y = 0;
};
