// The grid's rules, the path finder and the tile geometry.
#include <gtest/gtest.h>

#include "MapTestSupport.h"
#include "map/AStar.h"
#include "map/CFurnitureUtil.h"
#include "map/IntPoint.h"

namespace maptest {
namespace {

using FK = std::pair<int, int>;

class GridTest : public MapTest {
protected:
    // Every cell from row 24 down walkable plain floor.
    void openFloor() {
        // The loop writes floor to all rows, also those above 24. They stay closed all the same,
        // because the walkability check refuses them by row, whatever their tile.
        for (int y = 0; y < map().getHeight(); ++y)
            for (int x = 0; x < map().getWidth(); ++x) map().setNewTile(x, y, CIsometricMap::kFloorKind);
    }
    // Gives the path as plain coordinates in the finder's own order, goal first. An empty result
    // means no path, since a found one has at least two entries. Paths and the grid are kept
    // between finders, so after a tile change AStar::resetMapInfo must run before the next call.
    std::vector<FK> solve(int sx, int sy, int gx, int gy) {
        auto finder = engine::make<AStar>();
        auto start = IntPoint::create(sx, sy), goal = IntPoint::create(gx, gy);
        finder->init(&map(), start.get(), goal.get());
        auto path = finder->getSolve();
        std::vector<FK> cells;
        if (path)
            for (const auto& p : *path)
                cells.emplace_back(static_cast<IntPoint*>(p.get())->x, static_cast<IntPoint*>(p.get())->y);
        return cells;
    }
};

TEST_F(GridTest, WalkabilityFollowsTheTileUntilFurnitureDecides) {
    struct Case {
        int tile;
        bool walkable;
    } tiles[] = {{21, false}, {22, true}, {21200, true}, {20500, true}, {64, false}, {133, true}, {0, false}};
    for (auto [tile, walkable] : tiles) {
        map().setNewTile(5, 40, tile);
        EXPECT_EQ(map().isWalkable(5, 40), walkable) << tile;
    }
    map().setNewTile(5, 23, CIsometricMap::kFloorKind);
    EXPECT_FALSE(map().isWalkable(5, 23)) << "rows above the shop are closed";

    map().setNewTile(6, 40, 21);  // the tile does not count once furniture stands there
    registerPiece(FurnitureKind::Window, 900);
    registerPiece(FurnitureKind::Door, 901);
    registerPiece(FurnitureKind::Ordinary, 902);
    const int window = create(900, FurnitureKind::Window), door = create(901, FurnitureKind::Door);
    const int table = create(902, FurnitureKind::Ordinary);
    // Tile 21 blocks by itself, yet the cell becomes walkable once a window stands there: from
    // then on the furniture list decides. The order of pushing matters, since a door that comes
    // first keeps the cell open.
    map().pushFurnitureArray(6, 40, window);
    EXPECT_TRUE(map().isWalkable(6, 40)) << "a window alone";
    map().pushFurnitureArray(6, 40, table);
    EXPECT_FALSE(map().isWalkable(6, 40)) << "a window with a table after it";
    map().pushFurnitureArray(7, 40, door);
    map().pushFurnitureArray(7, 40, table);
    EXPECT_TRUE(map().isWalkable(7, 40)) << "a door, whatever follows it";
}

TEST_F(GridTest, CellsOutsideTheGridReadEmptyAndIgnoreWrites) {
    // Each cell lies one step beyond a different edge, so the last valid column is 20 and the last
    // valid row 67.
    for (auto [x, y] : std::vector<FK>{{-1, 30}, {21, 30}, {5, -1}, {5, 68}}) {
        map().setNewTile(x, y, CIsometricMap::kFloorKind);
        map().pushFurnitureArray(x, y, 3);
        map().setFurnitureArray(x, y, 0, 3);
        EXPECT_EQ(map().getLengthFurnitureArray(x, y), 0);
        // The writes above must leave no trace: the list stays empty, and -1 stands for no
        // furniture.
        EXPECT_EQ(map().getElementFurnitureArray(x, y, 0), -1);
        EXPECT_FALSE(map().isWalkable(x, y));
        EXPECT_FALSE(map().isShopArea(x, y));
        EXPECT_FALSE(map().isRealShopTile(x, y));
    }
    // A piece on the border still places: its neighbours outside the grid read as empty.
    registerPiece(FurnitureKind::Ordinary, 902);
    EXPECT_TRUE(map().setNewFurniture(0, 30, create(902, FurnitureKind::Ordinary), 0, false));
}

TEST_F(GridTest, SavedTilesTurnOldKindsOnTheShopFloorIntoPlainFloor) {
    map().setCheckTile(0);
    map().setNewTile(10, 30, 150);
    map().setNewTile(10, 31, 20500);
    map().setNewTile(3, 40, 21);  // a marker left outside the shop
    auto records = engine::Array::create();
    map().SerchAllShopTile(records.get());
    std::map<FK, int> saved;
    // Each record is an array of three strings: column, row and tile kind. Collecting them in a
    // map makes the checks independent of the order of the records.
    for (const auto& r : *records) {
        auto* record = static_cast<engine::Array*>(r.get());
        saved[{record->at<engine::String>(0)->intValue(), record->at<engine::String>(1)->intValue()}] =
            record->at<engine::String>(2)->intValue();
    }
    // The lookup with at also demands that the cell was saved at all, because it throws for a
    // missing key. The old kind 150 comes back as plain floor, while 20500 is kept.
    EXPECT_EQ(saved.at({10, 30}), CIsometricMap::kFloorKind);
    EXPECT_EQ(saved.at({10, 31}), 20500);
    EXPECT_EQ(saved.at({3, 40}), CIsometricMap::kFloorKind);
}

TEST_F(GridTest, PathsAreGoalFirstWithTheFirstStepTwice) {
    openFloor();
    // The start is not listed as such, but the first step is written twice, so a path to the
    // start's own cell still has two entries.
    EXPECT_EQ(solve(11, 30, 11, 30), (std::vector<FK>{{11, 30}, {11, 30}}));
    EXPECT_EQ(solve(11, 30, 11, 31), (std::vector<FK>{{11, 31}, {11, 31}}));
    EXPECT_EQ(solve(11, 30, 11, 32), (std::vector<FK>{{11, 32}, {11, 32}})) << "a corner move";
    // Going four rows down in the same column takes two corner moves, 30 to 32 to 34. The list
    // reads backwards: the goal, then (11, 32) as the first step, then the same cell again.
    EXPECT_EQ(solve(11, 30, 11, 34), (std::vector<FK>{{11, 34}, {11, 32}, {11, 32}}));
}

TEST_F(GridTest, CornerMovesNeedBothFlanksAndTheWayRoundIsTheShortest) {
    openFloor();
    // Below (11, 30) the two diagonal neighbours are (10, 31) and (11, 31). With both blocked, the
    // corner move to (11, 32) has no free flank.
    map().setNewTile(10, 31, 21);
    map().setNewTile(11, 31, 21);
    AStar::resetMapInfo();
    // Read from the end, the walk starts up to (10, 29) and comes back down to (10, 30). The
    // direct sideways move to (10, 30) is a corner move too, and its flank (10, 31) is blocked.
    EXPECT_EQ(solve(11, 30, 11, 32),
              (std::vector<FK>{{11, 32}, {10, 33}, {10, 32}, {9, 31}, {10, 30}, {10, 29}, {10, 29}}));
    // On the border a flank outside the grid does not block: (0, 41) to (0, 43) is one corner step.
    EXPECT_EQ(solve(0, 40, 0, 42), (std::vector<FK>{{0, 42}, {0, 42}}));
    map().setNewTile(11, 33, 21);
    // The finder still works with the grid it took earlier, so the newly blocked cell counts from
    // this reset on.
    AStar::resetMapInfo();
    EXPECT_TRUE(solve(11, 33, 11, 33).size() == 2) << "the start need not be walkable";
    EXPECT_TRUE(solve(11, 30, 11, 33).empty()) << "a blocked goal is never reached";
}

TEST_F(GridTest, PathsAreCachedUntilReset) {
    openFloor();
    // Returns the path object itself and not its cells, so the checks can tell a cached path from
    // an equal one that was searched again.
    auto search = [&](int gx) {
        auto finder = engine::make<AStar>();
        auto start = IntPoint::create(5, 30), goal = IntPoint::create(gx, 50);
        finder->init(&map(), start.get(), goal.get());
        return finder->getSolve();
    };
    auto first = search(5);
    EXPECT_EQ(search(5).get(), first.get());
    map().setNewTile(5, 40, 21);  // the grid is taken once: a change is unseen until the reset
    EXPECT_EQ(search(5).get(), first.get());
    AStar::resetMapInfo();
    auto again = search(5);
    // The old path is still held by first, so the new one cannot get the same address by chance
    // and the comparison is reliable.
    EXPECT_NE(again.get(), first.get());

    // Distinct pairs fill the cache; the rest are answered but not kept.
    AStar::resetMapInfo();
    // All searches share one start and differ in the goal, so each adds a new pair. Both loops
    // test the limit, as the inner one ends just its row. There are 37 rows of 21 goals, 777
    // pairs, so a cache limit above that would make the check below fail.
    for (int y = 30; y < 67 && AStar::cachedCount() < AStar::kCacheLimit; ++y)
        for (int x = 0; x < 21 && AStar::cachedCount() < AStar::kCacheLimit; ++x) {
            auto finder = engine::make<AStar>();
            auto start = IntPoint::create(10, 40), goal = IntPoint::create(x, y);
            finder->init(&map(), start.get(), goal.get());
            finder->getSolve();
        }
    EXPECT_EQ(AStar::cachedCount(), AStar::kCacheLimit);
    auto finder = engine::make<AStar>();
    // This start differs from the one used to fill the cache, so the pair is surely new and has to
    // be searched for.
    auto start = IntPoint::create(1, 60), goal = IntPoint::create(2, 61);
    finder->init(&map(), start.get(), goal.get());
    EXPECT_TRUE(finder->getSolve());
    EXPECT_EQ(AStar::cachedCount(), AStar::kCacheLimit);
}

TEST_F(GridTest, AFailedSearchIsRememberedUntilTheMarksAreCleared) {
    openFloor();
    map().setNewTile(8, 40, 21);
    EXPECT_FALSE(map().checkAccessableTile(10, 30, 8, 40));
    map().setNewTile(8, 40, CIsometricMap::kFloorKind);
    // With the finder reset as well, its old copy of the grid cannot be the reason for the
    // refusal. What remains is the map's own mark, which has to be cleared separately with
    // initAccessableTile.
    AStar::resetMapInfo();
    EXPECT_FALSE(map().checkAccessableTile(10, 30, 8, 40)) << "marked unreachable";
    map().initAccessableTile();
    EXPECT_TRUE(map().checkAccessableTile(10, 30, 8, 40));
}

TEST_F(GridTest, NeighboursAndDirectionsOnTheStaggeredRows) {
    // Directions 0 to 3 lead to the next row and 4 to 7 are corner moves. The column change
    // depends on the row: direction 1 from (4, 10) stays in column 4, but from the odd row 11 it
    // goes to column 5. An unknown direction such as 9 returns the same cell.
    struct Case {
        FK from;
        int direction;
        FK to;
    } cases[] = {{{4, 10}, 1, {4, 9}},  {{4, 11}, 1, {5, 10}}, {{4, 11}, 0, {4, 10}}, {{4, 10}, 3, {3, 11}},
                 {{4, 10}, 9, {4, 10}}, {{4, 10}, 4, {4, 8}},  {{4, 11}, 2, {5, 12}}, {{4, 10}, 7, {5, 10}}};
    for (auto [from, direction, to] : cases) {
        auto p = CFurnitureUtil::getTargetPoint(IntPoint(from.first, from.second), direction);
        EXPECT_EQ(FK(p->x, p->y), to) << direction;
        if (direction <= 7) {
            EXPECT_EQ(CFurnitureUtil::getDirectionBetweenObjects(IntPoint(from.first, from.second), *p), direction);
        }
    }
    EXPECT_EQ(CFurnitureUtil::getDirectionBetweenObjects({4, 10}, {7, 10}), -1);
    // Cell (9, 9) is no neighbour of (4, 10) and still yields 0, so a result other than -1 does
    // not prove that two cells touch.
    EXPECT_EQ(CFurnitureUtil::getDirectionBetweenObjects({4, 10}, {9, 9}), 0);
    // The base goes from (4, 11) to (4, 12), one step down and left. The same step from (5, 10)
    // starts on an even row, so the column drops by one as well and the linked piece lands on (4,
    // 11).
    auto moved = CFurnitureUtil::getLinkedFurniturePointByBaseMove({5, 10}, {4, 11}, {4, 12});
    EXPECT_EQ(FK(moved->x, moved->y), FK(4, 11));
    // A zero in either coordinate makes a point invalid, although column 0 belongs to the grid.
    // This check is therefore no test for being inside the map.
    EXPECT_FALSE(IntPoint(0, 5).isValid());
    EXPECT_FALSE(IntPoint(5, 0).isValid());
    EXPECT_TRUE(IntPoint(3, 4).isValid());
}

TEST_F(GridTest, TilePositionsAndWalkingPositions) {
    // The scene's start values on a phone: cell (11, 30) at (284, 111), (12, 31) at (350, 100).
    EXPECT_EQ(map().getCellPosition(11, 30), (engine::Point{284, 111}));
    EXPECT_EQ(map().getCellPosition(12, 31), (engine::Point{350, 100}));
    EXPECT_EQ(CFurnitureUtil::getScreenPos(11, 30), map().getCellPosition(11, 30));
    map().SetScreenPosWithPosX(0, 0);
    // Without an offset, a column is 44 wide and odd rows are shifted by 22: 2 * 44 + 22 = 110 in
    // row 3, and 2 * 44 = 88 in row 4. Each further row lies 11 lower.
    EXPECT_EQ(map().getCellPosition(2, 3), (engine::Point{110, 287}));
    EXPECT_EQ(map().getCellPosition(2, 4), (engine::Point{88, 276}));
    // This offset gives the start values checked first: 11 * 44 - 200 = 284 for cell (11, 30).
    map().SetScreenPosWithPosX(200, 121);
    // One even and one odd row are tried, because the sideways half step changes its sign between
    // them. That is why x is compared without sign, while y must fall by 11 both times.
    for (int y : {30, 31}) {
        auto here = IntPoint::create(6, y), below = IntPoint::create(6, y + 1);
        auto a = map().getNextMapPosFromTilePos(here.get()), b = map().getNextMapPosFromTilePos(below.get());
        EXPECT_EQ(std::abs(b->x - a->x), 22);
        EXPECT_EQ(a->y - b->y, 11);
    }
}

}  // namespace
}  // namespace maptest
