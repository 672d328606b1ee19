/*
 * Builds the pavement and building rows of four mall types from arithmetic rules and lays them on
 * the isometric map. Each tile layout is worked out in a grid where 0 means a bare cell, then
 * flattened into rows; sheetBuildings reads that finished paving to find bare cells for its
 * pieces, so tiles always come before buildings. tileLayout and buildingLayout compute all four
 * malls on their first call and hand out references to the same constant data afterwards. The
 * CIsometricMap methods at the end walk those rows, setting tile kinds or creating one furniture
 * piece per row. isShopReserved and isEntranceStrip shape both kinds of layout, so a change to
 * either moves tiles and pieces together.
 */
#include "map/MallLayouts.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "map/CFurnitureMng.h"
#include "map/Furniture.h"

namespace mall {
namespace {

constexpr int kW = CIsometricMap::kWidth, kH = CIsometricMap::kHeight;
constexpr int kBaseSide = 5;
constexpr int kMaxLevelFirstMall = 7, kMaxLevel = 12;
constexpr int kFirstBuilding = 2002;
// The rows of the Multiplex's and the Luxurymall's background art above the shop: full rows of pieces whose
// shop fronts stand on them and hide the street behind, with the one cell each leaves open.
constexpr int kMultiplexArtRows[] = {0, 2, 6, 10, 14, 18, 22};
constexpr MapCell kMultiplexArtGap{8, 22};
constexpr int kLuxurymallArtRows[] = {0, 2, 4, 8, 12, 16, 20};
constexpr MapCell kLuxurymallArtGap{0, 4};
// Row 24 holds the topmost reserved cell (10, 24) and starts the entrance strip. isEntranceStrip,
// chooseCells and milanoGrid write this boundary as plain 24 or 23, so they have to change along
// with it.
constexpr int kShopTopRow = 24;

// The diamond coordinates (i, j) of a map cell; the inverse of CIsometricMap::diamondCell.
std::pair<int, int> diamondOf(int x, int y) {
    // s equals i + j and d equals j - i. Adding s & 1 gives d the parity of s, so both halvings
    // are exact, above row 26 as well: (10, 26) gives (0, 0), (9, 27) gives (1, 0) and (10, 25)
    // gives (-1, 0).
    const int s = y - 26;
    const int d = 2 * (x - 10) + (s & 1);
    return {(s - d) / 2, (s + d) / 2};
}

// Cells outside the left wall from row 24 down to the entrance: the customers' way to the door.
bool isEntranceStrip(int mallType, int x, int y) {
    if (y < 24 || y > kEntrance.y) return false;
    const int n = largestSide(mallType);
    const int i = y - 25;
    // Row 24 lies above the first wall cell, so columns 0 to 9 count there. With side 12 the rows
    // 37 to 41 lie past the last wall cell and reuse its column, which keeps the index in range;
    // with side 17 the index reaches 16 at most and needs no such limit.
    const int wallX = i < 0 ? 10 : (i < n ? CIsometricMap::leftWallCell(i).x : CIsometricMap::leftWallCell(n - 1).x);
    return x < wallX || (i < 0 && x <= 9);
}

using Grid = std::array<int, kW * kH>;

// The cells the pavement must take between the last row of the background art and the shop, where nothing else
// covers the street, and the art's open cell when the pavement reaches it.
std::vector<std::pair<int, int>> streetUnderTheArt(int lastArtRow, MapCell gap, int firstRow) {
    std::vector<std::pair<int, int>> cells;
    // The Multiplex art ends at row 22, which leaves row 23; the Luxurymall art ends at row 20,
    // which leaves rows 21 to 23.
    for (int y = lastArtRow + 1; y < kShopTopRow; ++y)
        for (int x = 0; x < kW; ++x) cells.emplace_back(x, y);
    // The Multiplex gap (8, 22) lies below its first paved row 10 and is added. The Luxurymall gap
    // (0, 4) lies above row 6, where chooseCells makes no candidates, so it is left out.
    if (gap.y >= firstRow) cells.emplace_back(gap.x, gap.y);
    return cells;
}

int& at(Grid& grid, int x, int y) {
    // Row-major and unchecked: x equal to kW would land on column 0 of the next row, so callers
    // must keep both coordinates in range.
    return grid[std::size_t(y * kW + x)];
}

// Cells chosen for pavement: the required ones, then the nearest to the shop's middle, up to count.
std::vector<std::pair<int, int>> chooseCells(int mallType, int firstRow, int count,
                                             const std::vector<std::pair<int, int>>& alsoRequired) {
    struct Candidate {
        int x, y, priority;
    };
    // Each cell from firstRow down becomes exactly one candidate, so a cell named twice in
    // alsoRequired still counts once towards count.
    std::vector<Candidate> all;
    auto required = [&](int x, int y) {
        if (isShopReserved(mallType, x, y) || isEntranceStrip(mallType, x, y)) return true;
        return std::find(alsoRequired.begin(), alsoRequired.end(), std::pair{x, y}) != alsoRequired.end();
    };
    for (int y = firstRow; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The paving spreads from the shop's middle row; what it cannot reach is left to the buildings.
            const int spread = y < 24 ? 100 + std::abs(y - 24) : std::abs(y - 40);
            // The factor 100 makes the row distance outweigh the column distance: (10, 40) scores
            // 0, (0, 40) scores 10 and (10, 41) scores 100. Rows above 24 start from 101 * 100 =
            // 10100, so they are paved after the rows below. Required cells get -1 and beat them
            // all.
            all.push_back({x, y, required(x, y) ? -1 : spread * 100 + std::abs(x - 10)});
        }
    // Stability keeps equal scores in map order, so the same cells are picked on every run.
    std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.priority < b.priority; });
    // The cut falls on required cells too if there are more of them than count, so count must stay
    // at least as large as their number.
    all.resize(std::min<std::size_t>(all.size(), std::size_t(count)));
    std::vector<std::pair<int, int>> cells;
    for (const Candidate& c : all) cells.emplace_back(c.x, c.y);
    // Returns the picked cells to row-by-row order after the sort by priority.
    std::sort(cells.begin(), cells.end(), [](auto& a, auto& b) {
        return std::pair{a.second, a.first} < std::pair{b.second, b.first};
    });
    return cells;
}

// Cells holding 0 produce no row, which is how bare ground is expressed to the callers.
std::vector<TileRow> toRows(const Grid& grid) {
    std::vector<TileRow> rows;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (grid[std::size_t(y * kW + x)] != 0) rows.push_back({x, y, grid[std::size_t(y * kW + x)]});
    return rows;
}

// The lower edge of the pavement: a chosen cell below the shop whose lower neighbour is bare.
bool isLowerEdge(const Grid& grid, int x, int y) {
    if (y + 1 >= kH) return false;
    const MapCell dl = downLeftOf(x, y), dr = downRightOf(x, y);
    // The column test comes first and short-circuits, so a neighbour off the left or right side
    // counts as bare without indexing the grid.
    auto bare = [&](MapCell c) { return c.x < 0 || c.x >= kW || grid[std::size_t(c.y * kW + c.x)] == 0; };
    return bare(dl) || bare(dr);
}

std::vector<TileRow> multiplexTiles() {
    constexpr int kRow41[kW] = {142, 143, 132, 136, 140, 143, 142, 143, 142, 143, 142,
                                143, 142, 143, 142, 132, 136, 140, 142, 143, 161};
    // Indexed by x & 3, so the pattern repeats every four columns: column 6 of an even row gets
    // kind 145.
    constexpr int kEvenRow[4] = {144, 141, 145, 141};
    constexpr int kEdge[] = {146, 147, 148, 149, 150, 154, 155, 156, 157, 158, 159, 160, 161, 162};
    Grid grid{};
    std::vector<std::pair<int, int>> extra = streetUnderTheArt(std::end(kMultiplexArtRows)[-1], kMultiplexArtGap, 10);
    extra.insert(extra.end(), {{0, 10}, {20, 67}});
    // Row 41 is rewritten in full further down. Requiring it here makes those cells part of the
    // 781, so the rewrite changes kinds but adds no tiles.
    for (int x = 0; x < kW; ++x) extra.emplace_back(x, 41);
    for (auto [x, y] : chooseCells(kMultiplex, 10, 781, extra))
        at(grid, x, y) = (y & 1) ? 142 + (x & 1) : kEvenRow[x & 3];
    // Edges are tested against grid and written to shaped, so the test sees the plain pavement
    // throughout. An edge cell with x + y = 54 takes kEdge[54 % 14], which is kind 161.
    Grid shaped = grid;
    for (int y = 42; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (grid[std::size_t(y * kW + x)] && isLowerEdge(grid, x, y) && !isShopReserved(kMultiplex, x, y))
                at(shaped, x, y) = kEdge[std::size_t(x + y) % std::size(kEdge)];
    // Patches of the darker stone lie on the right, away from the entrance.
    for (int y = 12; y < 22; y += 4)
        for (int k = 0; k < 3; ++k)
            if (at(shaped, 16 + k, y)) at(shaped, 16 + k, y) = 132 + (y / 4 + k) % 9;
    for (int x = 0; x < kW; ++x) at(shaped, x, 41) = kRow41[x];
    // The two scroll-bound cells get fixed kinds after every pattern has run; set earlier, they
    // would be overwritten.
    at(shaped, 0, 10) = 141;
    at(shaped, 20, 67) = 141;
    return toRows(shaped);
}

std::vector<TileRow> luxurymallTiles() {
    Grid grid{};
    std::vector<std::pair<int, int>> extra = streetUnderTheArt(std::end(kLuxurymallArtRows)[-1], kLuxurymallArtGap, 6);
    extra.insert(extra.end(), {{0, 10}, {20, 67}});
    // For (10, 40) the sum is 70 + 120 = 190, and 190 % 42 = 22 gives kind 44.
    for (auto [x, y] : chooseCells(kLuxurymall, 6, 950, extra))
        at(grid, x, y) = 22 + (x * 7 + y * 3) % 42;  // 22 to 63, all walkable
    Grid shaped = grid;
    for (int y = 42; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (grid[std::size_t(y * kW + x)] && isLowerEdge(grid, x, y) && !isShopReserved(kLuxurymall, x, y))
                at(shaped, x, y) = 64 + (x + y) % 6;  // 64 to 66 block, 67 to 69 do not
    at(shaped, 0, 10) = 67;
    at(shaped, 20, 67) = 37;
    return toRows(shaped);
}

// Milano's whole map; NewYork's is the same design under other numbers.
Grid milanoGrid() {
    constexpr int kRow0[kW] = {86, 90, 90, 92, 90, 90, 85, 79, 79, 79, 79, 79, 79, 79, 79, 79, 88, 90, 91, 90, 83};
    Grid grid{};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Order matters: strip cells are excluded from the band first and so end up paved.
            // (10, 30) becomes 78, the strip cell (0, 30) becomes 79 + 30 % 11 = 87, and (5, 10)
            // becomes 90 + 15 % 10 = 95. No cell is left at 0.
            int kind;
            if (isShopReserved(kMilano, x, y) && !isEntranceStrip(kMilano, x, y))
                kind = 78;  // the band under the shop and its rings
            else if (y <= 23)
                kind = 90 + (x + y) % 10;  // 90 to 99: the shop fronts above, not walked on
            else
                kind = 79 + (x * 3 + y) % 11;  // 79 to 89: paving
            at(grid, x, y) = kind;
        }
    for (int x = 0; x < kW; ++x) at(grid, x, 0) = kRow0[x];
    // On the shop's middle row the band spans columns 2 to 17 only; the cells beside it are paved.
    for (int x = 0; x < kW; ++x)
        if ((x < 2 || x > 17) && at(grid, x, 41) == 78) at(grid, x, 41) = 79 + (x * 3 + 41) % 11;
    // Comes after the row 41 loop and the general rule, which would give the entrance 79 + 41 % 11
    // = 87.
    at(grid, 0, 41) = 81;
    at(grid, 0, 10) = 79;
    at(grid, 20, 67) = 96;
    return grid;
}

std::vector<TileRow> milanoTiles() {
    return toRows(milanoGrid());
}

std::vector<TileRow> newYorkTiles() {
    constexpr MapCell kBare[] = {{1, 61}, {1, 62}, {2, 62}, {1, 63}, {2, 63}, {2, 64},
                                 {3, 64}, {2, 65}, {3, 65}, {4, 66}, {3, 67}, {4, 67}};
    Grid grid = milanoGrid();
    // Maps Milano's kinds by value: 83 to 92 shift to 103 to 112, 78 and 82 have their own
    // targets, and everything else, such as 81 or 96, collapses to 114. A new kind in milanoGrid
    // therefore shows up here as 114 unless it gets its own branch.
    for (int& kind : grid) {
        if (kind == 78)
            kind = 113;
        else if (kind == 82)
            kind = 115;
        else if (kind >= 83 && kind <= 92)
            kind = kind - 83 + 103;
        else
            kind = 114;
    }
    // Must follow the mapping, whose last branch would turn a 0 into 114 and pave the cell again.
    for (MapCell c : kBare) at(grid, c.x, c.y) = 0;
    return toRows(grid);
}

// --- buildings ---

// The scroll-bound cells (0, 10) and (20, 67) stay clear of single pieces; a full row of the background art covers
// its whole width, the bound cell included.
bool isBuildingFree(int mallType, int x, int y, const std::vector<BuildingRow>& rows, bool fullRow = false) {
    if (isShopReserved(mallType, x, y) || isEntranceStrip(mallType, x, y) || MapCell{x, y} == kEntrance) return false;
    if (!fullRow && (MapCell{x, y} == MapCell{0, 10} || MapCell{x, y} == MapCell{20, 67})) return false;
    // One piece per cell: a cell already present in rows is refused, which lets the later passes
    // of sheetBuildings sweep over earlier ones.
    for (const BuildingRow& row : rows)
        if (row.x == x && row.y == y) return false;
    return true;
}

// Rows of the background art cut into pieces: full rows above the shop, the sides, then what lies below it.
std::vector<BuildingRow> sheetBuildings(int mallType, int count, const std::vector<int>& fullRows,
                                        const std::vector<MapCell>& gaps, const std::vector<int>& skippedNumbers,
                                        const std::vector<BuildingRow>& board) {
    std::vector<BuildingRow> rows;
    int number = kFirstBuilding;
    // Hands out ascending numbers, stepping over the skipped ones and those the board uses. add
    // calls it only once a cell is accepted, so a refused cell uses up no number.
    auto next = [&] {
        while (std::find(skippedNumbers.begin(), skippedNumbers.end(), number) != skippedNumbers.end() ||
               std::any_of(board.begin(), board.end(), [&](auto& b) { return b.number == number; }))
            ++number;
        return number++;
    };
    // Once count pieces are laid, further calls do nothing; the order of the passes below is thus
    // their order of preference.
    auto add = [&](int x, int y, bool fullRow = false) {
        if (int(rows.size()) < count && isBuildingFree(mallType, x, y, rows, fullRow))
            rows.push_back({next(), x, y, false, false});
    };
    for (int y : fullRows)
        for (int x = 0; x < kW; ++x)
            if (std::find(gaps.begin(), gaps.end(), MapCell{x, y}) == gaps.end()) add(x, y, true);
    for (int y = 26; y <= 46; y += 2) {
        add(20, y);
        if (y <= 36) add(0, y);
    }
    // Then the bare cells below the shop, which the paving left, and what is left of the rows down there.
    const auto& paving = tileLayout(mallType);
    // A linear search through the whole paving for each cell tested. buildingLayout keeps the
    // result, so this cost is paid once.
    auto paved = [&](int x, int y) {
        return std::any_of(paving.begin(), paving.end(), [&](const TileRow& t) { return t.x == x && t.y == y; });
    };
    for (int y = 50; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (!paved(x, y)) add(x, y);
    // A checkerboard over whatever room count still leaves: (4, 50) is tried and (5, 50) is not.
    for (int y = 50; y <= 66; ++y)
        for (int x = 0; x < kW; ++x)
            if ((x + y) % 2 == 0) add(x, y);
    // The board goes in without the free-cell test and on top of count. It has to stay last,
    // because applyBuildingRows stops at the first own-shop row in another player's shop.
    for (const BuildingRow& b : board) rows.push_back(b);
    return rows;
}

std::vector<BuildingRow> singlePieces(int mallType, const std::vector<BuildingRow>& given, int count,
                                      const std::vector<BuildingRow>& board) {
    // The given pieces are taken as they are and count towards count; only the spots below are
    // tested. Milano's 11 given pieces leave room for 21 spots, New York's 4 leave room for 31.
    std::vector<BuildingRow> rows = given;
    // Small pieces spread over the shop fronts above the shop and the square below it.
    constexpr MapCell kSpots[] = {{1, 2},   {5, 4},   {9, 2},   {13, 4},  {17, 2},  {3, 8},   {11, 8},
                                  {19, 8},  {7, 12},  {15, 12}, {1, 18},  {11, 20}, {19, 16}, {2, 50},
                                  {18, 50}, {1, 58},  {19, 62}, {6, 66},  {14, 66}, {9, 67},  {12, 60},
                                  {5, 56},  {16, 54}, {0, 64},  {20, 44}, {3, 20},  {17, 20}, {8, 6},
                                  {12, 14}, {10, 0},  {14, 0},  {6, 10},  {20, 30}, {4, 14}};
    int number = 2030;
    // Earlier spots win, so reordering the list changes which pieces a mall gets. The number
    // advances only for a spot that is used.
    for (MapCell spot : kSpots) {
        if (int(rows.size()) >= count) break;
        if (isBuildingFree(mallType, spot.x, spot.y, rows)) rows.push_back({number++, spot.x, spot.y, false, false});
    }
    for (const BuildingRow& b : board) rows.push_back(b);
    return rows;
}

std::vector<BuildingRow> makeBuildings(int mallType) {
    switch (mallType) {
        case kMultiplex:
            // With four board numbers stepped over, 268 pieces run from 2002 to 2238 and from 2243
            // to 2273 at most.
            return sheetBuildings(kMultiplex, 268, {std::begin(kMultiplexArtRows), std::end(kMultiplexArtRows)},
                                  {kMultiplexArtGap}, {},
                                  {{2239, 3, 34, false, true},
                                   {2240, 3, 33, false, true},
                                   {2241, 4, 32, false, true},
                                   {2242, 4, 31, false, true}});
        case kLuxurymall:
            return sheetBuildings(kLuxurymall, 261, {std::begin(kLuxurymallArtRows), std::end(kLuxurymallArtRows)},
                                  {kLuxurymallArtGap}, {2008},
                                  {{2239, 5, 30, false, true},
                                   {2240, 5, 29, false, true},
                                   {2241, 6, 28, false, true},
                                   {2242, 6, 27, false, true}});
        case kMilano:
            // A number may occur more than once: 2199 stands on six cells, three of them mirrored.
            return singlePieces(kMilano,
                                {{2025, 15, 63, false, false},
                                 {2157, 7, 16, false, false},
                                 {2199, 3, 62, false, false},
                                 {2199, 4, 64, false, false},
                                 {2199, 5, 66, false, false},
                                 {2199, 17, 62, true, false},
                                 {2199, 16, 64, true, false},
                                 {2199, 15, 66, true, false},
                                 {2160, 1, 55, true, false},
                                 {2201, 19, 58, true, false},
                                 {2201, 20, 56, true, false}},
                                32,
                                {{2249, 3, 34, false, true},
                                 {2250, 3, 33, false, true},
                                 {2251, 4, 32, false, true},
                                 {2252, 4, 31, false, true}});
        default:
            return singlePieces(kNewYork,
                                {{2208, 3, 25, false, false},
                                 {2208, 4, 24, false, false},
                                 {2024, 19, 39, false, false},
                                 {2226, 0, 67, false, false}},
                                35, {});
    }
}

}  // namespace

int largestSide(int mallType) {
    return kBaseSide + (mallType == kMultiplex ? kMaxLevelFirstMall : kMaxLevel);
}

bool isShopReserved(int mallType, int x, int y) {
    const int n = largestSide(mallType);
    // The top corner has diamond coordinates (-1, -1), which the range test below would miss.
    if (MapCell{x, y} == MapCell{10, 24}) return true;
    const auto [i, j] = diamondOf(x, y);
    // The upper bound n + 1 takes in both rings. In the Multiplex n is 12: (10, 52) gives (13, 13)
    // and is reserved, while (10, 53) gives (13, 14) and is not.
    if (i >= 0 && j >= 0 && i <= n + 1 && j <= n + 1) return true;
    // The extra step k = n adds the end cell of each wall by formula, as the wall functions are
    // asked only for 0 to n - 1. Side 12 gives (3, 37) and (16, 37), side 17 gives (1, 42) and
    // (19, 42).
    for (int k = 0; k <= n; ++k) {
        const MapCell left = k < n ? CIsometricMap::leftWallCell(k) : MapCell{int(9.5f - float(n) / 2), 25 + n};
        const MapCell right = k < n ? CIsometricMap::rightWallCell(k) : MapCell{int(10.5f + float(n) / 2), 25 + n};
        if (MapCell{x, y} == left || MapCell{x, y} == right) return true;
    }
    return false;
}

const std::vector<TileRow>& tileLayout(int mallType) {
    // The order must match the values of the mall constants, since the type is the index.
    static const std::vector<TileRow> kLayouts[] = {multiplexTiles(), luxurymallTiles(), milanoTiles(), newYorkTiles()};
    return kLayouts[std::clamp(mallType, 0, 3)];
}

const std::vector<BuildingRow>& buildingLayout(int mallType) {
    // Building these calls tileLayout. The tile makers must never call back into buildingLayout,
    // as re-entering a static that is still being initialised is undefined behaviour.
    static const std::vector<BuildingRow> kLayouts[] = {makeBuildings(0), makeBuildings(1), makeBuildings(2),
                                                        makeBuildings(3)};
    // Types outside the range are clamped: -1 reads the Multiplex, 7 reads New York.
    return kLayouts[std::clamp(mallType, 0, 3)];
}

}  // namespace mall

// --- the map's layout operations ---

namespace {

void applyTiles(CIsometricMap& map, int mallType) {
    // Bare cells have no row, so whatever tile they already hold is not touched here.
    for (const mall::TileRow& row : mall::tileLayout(mallType)) map.setNewTile(row.x, row.y, row.number);
}

}  // namespace

void CIsometricMap::MultiplexTileSetting() {
    engine::log(">>MultiplexTileSetting() start");
    applyTiles(*this, mall::kMultiplex);
    engine::log(">>MultiplexTileSetting() end");
}

void CIsometricMap::LuxurymallTileSetting() {
    engine::log(">>LuxurymallTileSetting() start");
    applyTiles(*this, mall::kLuxurymall);
    engine::log(">>LuxurymallTileSetting() end");
}

void CIsometricMap::MilanoTileSetting() {
    applyTiles(*this, mall::kMilano);
}

void CIsometricMap::NewYorkTileSetting() {
    applyTiles(*this, mall::kNewYork);
}

void CIsometricMap::applyBuildingRows(int mallType) {
    const bool multiplex = mallType == mall::kMultiplex, luxurymall = mallType == mall::kLuxurymall;
    if (multiplex) engine::log(">>MultiplexBuildingSetting() start");
    if (luxurymall) engine::log(">>LuxurymallBuildingSetting() start");
    std::vector<MapCell> board;
    for (const mall::BuildingRow& row : mall::buildingLayout(mallType)) {
        // Leaving the loop rather than skipping the row is correct only because the own-shop rows
        // come last.
        if (row.ownShopOnly && !isOwnShop()) break;
        // The name is built from the number, so pieces sharing a number share a name; the returned
        // id tells them apart.
        const int id = m_furnitureMng->furnitureCreate(row.number, "Furniture" + std::to_string(row.number),
                                                       FurnitureKind::MallBuilding, row.mirrored, 1.0f);
        if (Furniture* piece = m_furnitureMng->getFurniture(id)) piece->setTile(unsigned(row.x), unsigned(row.y));
        // Runs even when getFurniture returned null, so the cell records the id in either case.
        setFurnitureArray(row.x, row.y, 0, id);
        if (row.ownShopOnly) board.push_back({row.x, row.y});
    }
    // The four corners are passed in layout order. In another player's shop, and in New York,
    // board is empty and no call is made.
    if (board.size() == 4)
        SetPointB1X(board[0].x, board[0].y, board[1].x, board[1].y, board[2].x, board[2].y, board[3].x, board[3].y);
    if (multiplex) engine::log(">>MultiplexBuildingSetting() end");
    if (luxurymall) engine::log(">>LuxurymallBuildingSetting() end");
}

void CIsometricMap::MultiplexBuildingSetting() {
    applyBuildingRows(mall::kMultiplex);
}

void CIsometricMap::LuxurymallBuildingSetting() {
    applyBuildingRows(mall::kLuxurymall);
}

void CIsometricMap::MilanoBuildingSetting() {
    applyBuildingRows(mall::kMilano);
}

void CIsometricMap::NewYorkBuildingSetting() {
    applyBuildingRows(mall::kNewYork);
}

void CIsometricMap::buildingSettingForMall(int mallType) {
    switch (mallType) {
        case mall::kNewYork: NewYorkBuildingSetting(); break;
        case mall::kMilano: MilanoBuildingSetting(); break;
        case mall::kLuxurymall: LuxurymallBuildingSetting(); break;
        // Any type without its own case, 0 included, gets the Multiplex's buildings.
        default: MultiplexBuildingSetting(); break;
    }
}
