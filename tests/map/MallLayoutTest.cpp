// The four malls: what their layouts hold, and that customers get from the entrance into the shop through a door
// anywhere on the left wall, at every shop size, and round the furniture in their way.
#include <gtest/gtest.h>

#include <set>

#include "MapTestSupport.h"
#include "app/PivGameData.h"
#include "map/AStar.h"
#include "map/IntPoint.h"
#include "map/MallLayouts.h"
#include "shopscene/GameScene.h"

namespace maptest {
namespace {

// What one mall's layout must hold. The tests hold the layout tables and the loaded map against
// these numbers, so a change to a mall's layout needs its row here changed too.
struct MallFacts {
    int type;
    int tileCells, firstRow, buildings, ownShopRows;
    std::pair<int, int> numbers;  // lowest and highest tile number
    int topBound, bottomBound;    // the tiles of (0, 10) and (20, 67)
    // The cells expected from GetPointBoard1 to GetPointBoard4, in that order.
    MapCell board[4];
};

// The empty board list of the last row zero-initialises its four cells, so that mall is expected
// to report its board points at (0, 0).
const MallFacts kMalls[] = {
    {0, 781, 10, 272, 4, {132, 162}, 141, 141, {{3, 34}, {3, 33}, {4, 32}, {4, 31}}},
    {1, 950, 6, 265, 4, {22, 69}, 67, 37, {{5, 30}, {5, 29}, {6, 28}, {6, 27}}},
    {2, 1428, 0, 36, 4, {78, 99}, 79, 96, {{3, 34}, {3, 33}, {4, 32}, {4, 31}}},
    {3, 1416, 0, 35, 0, {103, 115}, 114, 114, {}},
};

// Adds to the map fixture the loading of a whole mall and a yes-or-no path search, on which the
// tests below are built.
class MallLayoutTest : public MapTest {
protected:
    // Sets the city number, then lays the tiles and last the buildings. Nothing laid before is
    // cleared here, so a test that loads a second mall on the same map calls MapDataInit first.
    // Numbers other than 0 to 2 load the last mall.
    void loadMall(int mallType) {
        PivGameData::sharedData()->setM_cityNo(mallType);
        switch (mallType) {
            case 0: map().MultiplexTileSetting(); break;
            case 1: map().LuxurymallTileSetting(); break;
            case 2: map().MilanoTileSetting(); break;
            default: map().NewYorkTileSetting(); break;
        }
        map().buildingSettingForMall(mallType);
    }
    bool reachable(MapCell from, MapCell to) {
        // The map information that AStar keeps is shared, not part of a finder. The tests change
        // doors and furniture between searches, so it is dropped before each one; otherwise a
        // search could go by the map as it stood earlier.
        AStar::resetMapInfo();
        auto finder = engine::make<AStar>();
        auto start = IntPoint::create(from.x, from.y), goal = IntPoint::create(to.x, to.y);
        finder->init(&map(), start.get(), goal.get());
        // A search without a way yields a null path, which becomes false here.
        return bool(finder->getSolve());
    }
};

TEST_F(MallLayoutTest, EachMallKeepsItsCountsNumbersAndNoticeBoard) {
    for (const MallFacts& mall : kMalls) {
        SCOPED_TRACE(mall.type);
        const auto& tiles = mall::tileLayout(mall.type);
        EXPECT_EQ(int(tiles.size()), mall.tileCells);
        std::set<std::pair<int, int>> cells;
        for (const mall::TileRow& row : tiles) {
            // A second row for the same cell adds nothing to the set, so the set would end up
            // smaller than the list and the size comparison after the loop would fail.
            cells.insert({row.x, row.y});
            EXPECT_GE(row.y, mall.firstRow);
            EXPECT_GE(row.number, mall.numbers.first);
            EXPECT_LE(row.number, mall.numbers.second);
            // The bounds of mall 0 run from 132 to 162 and would let 151 to 153 through, so these
            // three are refused separately.
            if (mall.type == 0) {
                EXPECT_FALSE(row.number >= 151 && row.number <= 153) << "not on the sheet";
            }
        }
        EXPECT_EQ(cells.size(), tiles.size()) << "one row a cell";

        const auto& buildings = mall::buildingLayout(mall.type);
        EXPECT_EQ(int(buildings.size()), mall.buildings);
        // A building on a cell reserved for the shop would stand where the shop is laid or grows.
        for (const mall::BuildingRow& row : buildings)
            EXPECT_FALSE(mall::isShopReserved(mall.type, row.x, row.y))
                << row.number << " at " << row.x << "," << row.y;

        // The malls are loaded one after another on one map, so the tiles of the mall before are
        // dropped first.
        m_map->MapDataInit();
        loadMall(mall.type);
        EXPECT_EQ(map().getTileKind(0, 10), mall.topBound);
        EXPECT_EQ(map().getTileKind(20, 67), mall.bottomBound);
        const engine::Point board[] = {map().GetPointBoard1(), map().GetPointBoard2(), map().GetPointBoard3(),
                                       map().GetPointBoard4()};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(board[k], (engine::Point{float(mall.board[k].x), float(mall.board[k].y)}));
        // The board points are zeroed for the next round: the last mall expects (0, 0) and must
        // not find the points of the mall before it.
        map().SetPointB1X(0, 0, 0, 0, 0, 0, 0, 0);
    }
    const auto& row41 = mall::tileLayout(0);
    std::vector<int> read;
    // The numbers are gathered in list order, so the comparison fixes the order of the row's
    // entries as well as their values.
    for (const mall::TileRow& row : row41)
        if (row.y == 41) read.push_back(row.number);
    EXPECT_EQ(read, (std::vector<int>{142, 143, 132, 136, 140, 143, 142, 143, 142, 143, 142,
                                      143, 142, 143, 142, 132, 136, 140, 142, 143, 161}));
    // The Multiplex's background art: full rows of 21 pieces, one gap at (8, 22).
    for (int y : {0, 2, 6, 10, 14, 18, 22}) {
        int pieces = 0;
        // Each comparison adds 1 when the building is in row y and 0 otherwise.
        for (const mall::BuildingRow& row : mall::buildingLayout(0)) pieces += row.y == y;
        EXPECT_EQ(pieces, y == 22 ? 20 : 21) << "row " << y;
    }
    // Milano's blocking band crosses its middle row from column 2 to 17.
    std::vector<int> band;
    for (const mall::TileRow& row : mall::tileLayout(2))
        if (row.y == 41 && row.number == 78) band.push_back(row.x);
    EXPECT_EQ(band, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    m_map->MapDataInit();
    loadMall(2);
    // Column 0 lies left of the band, which begins at column 2. The cell has another tile, 81, and
    // must stay walkable, or the band would close the row at that side too.
    EXPECT_EQ(map().getTileKind(0, 41), 81);
    EXPECT_TRUE(map().isWalkable(0, 41));
    m_map->MapDataInit();
    loadMall(3);
    // A map of 21 by 68 has 1428 cells and this mall lists 1416 rows, so some cells get no tile.
    // Cell (3, 67) is one of them and still reads 0.
    EXPECT_EQ(map().getTileKind(3, 67), 0);
}

// Above the shop the background art's full rows hide the street behind them; between the last of them and the
// shop nothing but the pavement covers it, so no cell there is left bare.
TEST_F(MallLayoutTest, TheStreetBetweenTheBackgroundArtAndTheShopIsPaved) {
    for (int mallType : {mall::kMultiplex, mall::kLuxurymall}) {
        SCOPED_TRACE(mallType);
        int lastArtRow = -1;
        for (int y = 0; y < 24; ++y) {
            int pieces = 0;
            for (const mall::BuildingRow& row : mall::buildingLayout(mallType)) pieces += row.y == y;
            // One missing piece is allowed, as the Multiplex's row 22 has only 20 of 21. With that
            // as the last art row, the check below covers row 23 alone.
            if (pieces >= CIsometricMap::kWidth - 1) lastArtRow = y;
        }
        // Without a full row the loop below would start at row 0 and report street that was never
        // meant to be paved, so the test stops here.
        ASSERT_GE(lastArtRow, 0);
        std::set<std::pair<int, int>> paved;
        for (const mall::TileRow& row : mall::tileLayout(mallType)) paved.insert({row.x, row.y});
        for (int y = lastArtRow + 1; y < 24; ++y)
            for (int x = 0; x < CIsometricMap::kWidth; ++x)
                EXPECT_TRUE(paved.contains({x, y})) << "bare street at " << x << "," << y;
    }
}

// Loads the same mall twice, first for the player's own shop and then with a visiting scene. The
// four buildings that make the difference between 272 and 268 are laid only in the own shop.
TEST_F(MallLayoutTest, BuildingsComeFirstAndAFriendsShopHasNoNoticeBoard) {
    loadMall(0);
    EXPECT_EQ(int(pieces().getM_furnitureObjectIDList()->count()), 272);
    EXPECT_EQ(pieces().getFurniture(0)->getType(), 2002) << "buildings take the low ids, 0 and 7 among them";
    EXPECT_EQ(map().getFurnitureWithTileXY(0, 0, 0)->getKind(), FurnitureKind::MallBuilding);
    EXPECT_FALSE(map().isWalkable(3, 34)) << "the notice board stands in the way";

    auto friendsShop = engine::make<GameScene>();
    friendsShop->setM_isVisiting(true);
    // Empties the list of pieces, so that the second count does not include the 272 buildings of
    // the first load.
    pieces().furnitureInit();
    m_map = engine::make<CIsometricMap>();
    m_map->init(friendsShop.get(), 21, 68, 44, 22);
    loadMall(0);
    EXPECT_EQ(int(pieces().getM_furnitureObjectIDList()->count()), 268);
    EXPECT_EQ(map().GetPointBoard1(), (engine::Point{0, 0}));
    map().ShopEdgeWithLevle(0);
    EXPECT_EQ(map().getLengthFurnitureArray(CIsometricMap::diamondCell(6, 2).x, CIsometricMap::diamondCell(6, 2).y), 0)
        << "no expand signs in a friend's shop";
    // The map was given a plain pointer to friendsShop, a local that goes away when the test body
    // ends. TearDown runs after that, so the map is released here while the scene still exists.
    m_map.reset();
}

// Builds the mall and shop from nothing for each level, then opens one wall panel at a time and
// searches from the entrance to the floor cell behind it.
TEST_F(MallLayoutTest, ADoorAnywhereOnTheLeftWallCanBeReachedFromTheEntranceAtEverySize) {
    for (const MallFacts& mall : kMalls) {
        // Level 0 has a side of 5 and each level adds one, so a largest side of 12, for example,
        // gives the levels 0 to 7.
        const int levels = mall::largestSide(mall.type) - 5;
        for (int level = 0; level <= levels; ++level) {
            SCOPED_TRACE(testing::Message() << "mall " << mall.type << " level " << level);
            pieces().furnitureInit();
            m_map->MapDataInit();
            loadMall(mall.type);
            layShop(unsigned(level));
            map().ShopEdgeWithLevle(unsigned(level));
            ASSERT_TRUE(map().isWalkable(mall::kEntrance.x, mall::kEntrance.y));
            for (int i = 0; i < level + 5; ++i) {
                // Wall panel i and floor cell (i, 0) of the shop's diamond belong together: a
                // customer who passes the door in that panel arrives on that cell.
                const MapCell wall = CIsometricMap::leftWallCell(i), doorCell = CIsometricMap::diamondCell(i, 0);
                Furniture* panel = map().getFurnitureWithTileXY(wall.x, wall.y, 0);
                ASSERT_TRUE(panel);
                panel->changeKind(FurnitureKind::DoorWall);  // what cutting the opening does
                EXPECT_TRUE(reachable(mall::kEntrance, doorCell)) << "door " << i;
                // Closes the door again, so that the next search can succeed only through its own
                // panel.
                panel->changeKind(FurnitureKind::WallPanel);
            }
        }
    }
}

TEST_F(MallLayoutTest, ExtendingTheShopStepByStepKeepsItsWallsTrimAndWayIn) {
    loadMall(0);
    layShop(0);
    map().ShopEdgeWithLevle(0);
    for (unsigned level = 1; level <= 7; ++level) {
        SCOPED_TRACE(level);
        // The steps of an extension, in their order.
        map().ShopEdgeRemove(level - 1);
        // An extension that is refused ends the test, since the later checks all assume the new
        // side.
        ASSERT_TRUE(map().ShopExtendWithLevel(level));
        map().RemoveSpriteAllTileFurniture(false);
        map().buildingSettingForMall(0);
        map().setCheckTile(level);
        map().ShopEdgeWithLevle(level);
        map().DrawAllTile();
        map().drawAllFurniture();

        // The side after the extension: level 1 gives 6, so the newest row of floor is
        // diamondCell(5, 0) to diamondCell(5, 5).
        const int n = int(level) + 5;
        for (int k = 0; k < n; ++k) {
            const MapCell newest = CIsometricMap::diamondCell(n - 1, k);
            EXPECT_TRUE(map().isRealShopTile(newest.x, newest.y));
            EXPECT_EQ(map().getTileKind(newest.x, newest.y), CIsometricMap::kFloorKind);
            EXPECT_EQ(map().getLengthFurnitureArray(newest.x, newest.y), 0) << "no trim or building left on the floor";
        }
        const MapCell leftEnd = CIsometricMap::leftWallCell(n - 1), rightEnd = CIsometricMap::rightWallCell(n - 1);
        EXPECT_EQ(map().getFurnitureWithTileXY(leftEnd.x, leftEnd.y, 0)->getKind(), FurnitureKind::WallPanel);
        EXPECT_EQ(map().getFurnitureWithTileXY(rightEnd.x, rightEnd.y, 0)->getKind(), FurnitureKind::WallPanel);
        // Index n is one past the last floor row on both axes, so this cell lies just outside the
        // shop's far corner, where the middle piece of the trim belongs.
        const MapCell corner = CIsometricMap::diamondCell(n, n);
        EXPECT_EQ(map().getFurnitureWithTileXY(corner.x, corner.y, 0)->getImageName(), "shopedgecenter");

        Furniture* panel = map().getFurnitureWithTileXY(leftEnd.x, leftEnd.y, 0);
        panel->changeKind(FurnitureKind::DoorWall);
        EXPECT_TRUE(reachable(mall::kEntrance, CIsometricMap::diamondCell(n - 1, 0))) << "a door on the newest wall";
        // The next level must start from plain wall, or its search could use this older door.
        panel->changeKind(FurnitureKind::WallPanel);
    }
}

// Closes row 5 of the shop except for one cell, checks that the path uses that cell, then moves a
// table so that the opening changes places and searches again.
TEST_F(MallLayoutTest, CustomersWalkRoundFurnitureAndTakeTheNewWayWhenItMoves) {
    loadMall(0);
    layShop(7);  // side 12
    // The type has to be registered before pieces of it are set.
    registerPiece(FurnitureKind::Ordinary, 902);
    // A row of tables across the shop, with one gap at its right end.
    const MapCell from = CIsometricMap::diamondCell(0, 0), to = CIsometricMap::diamondCell(11, 11);
    std::vector<int> tables;
    // With a side of 12 the columns run from 0 to 11. Tables on 0 to 10 leave only column 11 open,
    // and every way from (0, 0) to (11, 11) has to cross this row.
    for (int j = 0; j < 11; ++j) {
        const MapCell c = CIsometricMap::diamondCell(5, j);
        // The returned object id is kept, because the move below names the table by it.
        tables.push_back(map().setNewFurnitureByType(c.x, c.y, 902, 0, 1, FurnitureKind::Ordinary, true, false));
    }
    // Returns the cells of the path as coordinates, so that they outlast the path itself. The set
    // is empty when there is no way, which is why the callers check for that before they look for
    // a cell.
    auto pathCells = [&] {
        AStar::resetMapInfo();
        auto finder = engine::make<AStar>();
        auto start = IntPoint::create(from.x, from.y), goal = IntPoint::create(to.x, to.y);
        finder->init(&map(), start.get(), goal.get());
        std::set<std::pair<int, int>> cells;
        if (auto path = finder->getSolve())
            for (const auto& p : *path)
                cells.insert({static_cast<IntPoint*>(p.get())->x, static_cast<IntPoint*>(p.get())->y});
        return cells;
    };
    const MapCell gap = CIsometricMap::diamondCell(5, 11);
    auto around = pathCells();
    ASSERT_FALSE(around.empty());
    EXPECT_TRUE(around.count({gap.x, gap.y})) << "through the only gap";
    // Move the last table into the gap: the way opens at the other end.
    const MapCell last = CIsometricMap::diamondCell(5, 10);
    map().setM_selectedFurnitureSize(1);
    // The first call names the cell on which the table already stands, the second the gap. The
    // search afterwards shows that the old cell has become free and the gap is taken.
    map().setNewFurnitureByObjectID(last.x, last.y, tables.back(), 0);
    map().setNewFurnitureByObjectID(gap.x, gap.y, tables.back(), 0);
    auto moved = pathCells();
    ASSERT_FALSE(moved.empty());
    EXPECT_FALSE(moved.count({gap.x, gap.y}));
    EXPECT_TRUE(moved.count({last.x, last.y}));
}

}  // namespace
}  // namespace maptest
