// The path finder of the shop map: a breadth-first search over the walkable cells in a fixed neighbour order.
//
// The walkability grid is taken from the map by the first search after start-up or after resetMapInfo and then
// kept, so a layout change is invisible until the next reset. Found paths are cached (at most kCacheLimit) and
// handed out again, the same array object each time, to every search between the same two cells.
#pragma once

#include "engine/Engine.h"

class CIsometricMap;
class IntPoint;

class AStar : public engine::Object {
public:
    static constexpr int kCacheLimit = 200;

    // Prepares one search from start to goal (both copied); builds the grid when there is none.
    bool init(CIsometricMap* map, IntPoint* start, IntPoint* goal);
    // The path goal first, [goal, ..., first step, first step], or null when the goal cannot be reached.
    engine::RefPtr<engine::Array> getSolve();
    // Forgets the walkability grid and every cached path.
    static void resetMapInfo();
    // How many paths the cache holds (for the cache limit).
    static int cachedCount();

private:
    int m_startX = 0, m_startY = 0, m_goalX = 0, m_goalY = 0;
};
