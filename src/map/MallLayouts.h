// The four malls around the shop: their pavement (the tile kinds of the cells outside the shop) and their
// buildings (pieces of the mall's background sheet, each standing on one cell). The layouts are made from a few
// rules, so that every mall keeps the same guarantees at every shop size: the pavement has no hole where the
// shop can grow, the strip outside the left wall leads from the entrance (0, 41) to every wall cell, and no
// building stands on the largest shop, its walls or its two outer rings.
#pragma once

#include <vector>

#include "map/CIsometricMap.h"

namespace mall {

inline constexpr int kMultiplex = 0, kLuxurymall = 1, kMilano = 2, kNewYork = 3;
inline constexpr MapCell kEntrance{0, 41};

struct TileRow {
    int x, y, number;
};
struct BuildingRow {
    int number, x, y;
    bool mirrored;
    bool ownShopOnly;  // the notice board: laid only in the player's own shop, always last
};

// The tile rows of a mall, row by row.
const std::vector<TileRow>& tileLayout(int mallType);
// The building rows of a mall, own-shop rows last.
const std::vector<BuildingRow>& buildingLayout(int mallType);
// The side of the largest shop of a mall: 12 in the first, 17 elsewhere.
int largestSide(int mallType);
// Whether a cell belongs to the largest shop, its walls or its two outer rings.
bool isShopReserved(int mallType, int x, int y);

}  // namespace mall
