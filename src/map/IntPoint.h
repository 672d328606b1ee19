// An integer tile coordinate (column, row) as a reference-counted object, for paths and engine arrays.
#pragma once

#include "engine/Engine.h"

class IntPoint : public engine::Object {
public:
    IntPoint() = default;
    IntPoint(int x, int y) : x(x), y(y) {}
    static engine::RefPtr<IntPoint> create(int x, int y) { return engine::make<IntPoint>(x, y); }
    static engine::RefPtr<IntPoint> pointWithXY(int x, int y) { return create(x, y); }
    // (a.x - b.x, a.y - b.y) and (a.x + b.x, a.y + b.y).
    static engine::RefPtr<IntPoint> pointWithGap(const IntPoint& a, const IntPoint& b) {
        return create(a.x - b.x, a.y - b.y);
    }
    static engine::RefPtr<IntPoint> pointWithSum(const IntPoint& a, const IntPoint& b) {
        return create(a.x + b.x, a.y + b.y);
    }
    static bool isSamePoint(const IntPoint& a, const IntPoint& b) { return a.x == b.x && a.y == b.y; }

    bool init(int column, int row) {
        x = column;
        y = row;
        return true;
    }
    void setPoint(const IntPoint& p) { init(p.x, p.y); }
    void addWithPoint(const IntPoint& p) { init(x + p.x, y + p.y); }
    // Zero in either coordinate is how the map's lookups say "no cell".
    bool isValid() const { return x != 0 && y != 0; }

    int x = 0;
    int y = 0;
};
