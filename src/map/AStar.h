// The path finder of the shop map.
#pragma once

class AStar {
public:
    // Forgets the cached path-search state (after every change of the layout).
    static void resetMapInfo();
};
