// The shop's shape by level, the free lists that characters take items from, and the characters on the cells.
#include <gtest/gtest.h>

#include <set>

#include "MapTestSupport.h"
#include "app/PivGameData.h"
#include "map/IntPoint.h"

namespace maptest {
namespace {

using namespace FurnitureKind;
using Cells = std::set<std::pair<int, int>>;

// Checks which cells a shop level marks as floor and wall, what trim and signs are laid around
// them, and how the free lists hand out items and their spots to characters. The first fixture
// reads the marks back as sets of cells and counts signs from the manager's piece list. The second
// lays a larger shop and takes and returns list entries, where hangers follow rules of their own:
// they have two spots and stay listed while one of them is free. The last test covers the stacks
// of characters on the cells. Lists, marks and stacks are state of the map, so the calls within a
// test build on each other.
class ShapeTest : public MapTest {
protected:
    Cells marked(bool walls) {
        Cells cells;
        // The whole map is searched, not just the area around the shop, so a mark set in a wrong
        // place would show up in the set too.
        for (int y = 0; y < 68; ++y)
            for (int x = 0; x < 21; ++x)
                if (walls ? map().isRealShopWall(x, y) : map().isRealShopTile(x, y)) cells.insert({x, y});
        return cells;
    }
    int signs() {
        int count = 0;
        for (const auto& item : *pieces().getM_furnitureObjectIDList()) {
            auto* piece = static_cast<Furniture*>(item.get());
            // Searching backwards from position 0 can only match at the start of the name, which
            // makes this a prefix test. Signs are counted over the piece list, so it must be
            // emptied before a new count.
            if (piece->getImageName().rfind("expand", 0) == 0) ++count;
        }
        return count;
    }
};

TEST_F(ShapeTest, TheSmallestShopAndItsWalls) {
    map().setCheckTile(0);
    const Cells floor = marked(false);
    // 25 cells are a diamond of 5 x 5, which spans 2 * 5 - 1 = 9 rows, 26 to 34. Level 1 gives 6 x
    // 6 = 36.
    EXPECT_EQ(floor.size(), 25u);
    auto byRow = [](auto& a, auto& b) { return a.second < b.second; };
    EXPECT_EQ(std::min_element(floor.begin(), floor.end(), byRow)->second, 26);
    EXPECT_EQ(std::max_element(floor.begin(), floor.end(), byRow)->second, 34);
    EXPECT_EQ(marked(true),
              (Cells{{9, 25}, {9, 26}, {8, 27}, {8, 28}, {7, 29}, {10, 25}, {11, 26}, {11, 27}, {12, 28}, {12, 29}}));
    map().setCheckTile(1);
    EXPECT_EQ(marked(false).size(), 36u) << "a larger level adds to what a smaller one marked";
}

TEST_F(ShapeTest, TrimAndExpandSignsFollowTheMallsLimits) {
    map().ShopEdgeWithLevle(0);
    auto nameAt = [this](int x, int y, int slot) {
        const Furniture* piece = map().getFurnitureWithTileXY(x, y, slot);
        // An empty slot gives an empty name, so a missing piece fails the comparison instead of
        // ending the test on a null pointer.
        return piece ? piece->getImageName() : std::string();
    };
    EXPECT_EQ(nameAt(10, 36, 0), "shopedgecenter");
    EXPECT_EQ(nameAt(7, 30, 0), "wallend");
    EXPECT_EQ(nameAt(13, 30, 0), "wallend");
    EXPECT_EQ(nameAt(10, 24, 0), "wallcenter");
    const MapCell first = CIsometricMap::diamondCell(6, 0);
    EXPECT_EQ(nameAt(first.x, first.y, 0), "expand0");
    EXPECT_EQ(map().getFurnitureWithTileXY(10, 36, 0)->getType(), kTrimCatalogueNumber);

    struct Case {
        int mall;
        unsigned level;
        int signs;
    } cases[] = {{0, 6, 10}, {0, 7, 0}, {2, 12, 10}, {2, 13, 0}};
    // The pieces and the map's data are cleared before each case because signs() counts whatever
    // is in the list. The mall is set before the edge is laid, as the limit depends on it: mall 0
    // still has signs at level 6 but none at 7, mall 2 at 12 but not at 13.
    for (auto [mallType, level, expected] : cases) {
        pieces().furnitureInit();
        m_map->MapDataInit();
        PivGameData::sharedData()->setM_cityNo(mallType);
        map().ShopEdgeWithLevle(level);
        EXPECT_EQ(signs(), expected) << "mall " << mallType << " level " << level;
    }
}

TEST_F(ShapeTest, ExtensionLaysTheNewRowAndEndsTheWalls) {
    layShop(0);
    map().ShopEdgeWithLevle(0);
    // The ring is removed with the level it was laid for, before the shop grows to the next one.
    map().ShopEdgeRemove(0);
    EXPECT_EQ(map().getLengthFurnitureArray(10, 36), 0) << "the edge ring goes";
    EXPECT_TRUE(map().ShopExtendWithLevel(1));
    // Indices start at 0, so (5, 5) is the far corner of the 6 x 6 floor of level 1 and lies
    // outside the 5 x 5 floor of level 0.
    const MapCell corner = CIsometricMap::diamondCell(5, 5);
    EXPECT_EQ(map().getTileKind(corner.x, corner.y), CIsometricMap::kFloorKind);
    EXPECT_FALSE(map().isRealShopTile(corner.x, corner.y)) << "marked only by setCheckTile";
    const MapCell leftEnd = CIsometricMap::leftWallCell(5);
    EXPECT_EQ(map().getFurnitureWithTileXY(leftEnd.x, leftEnd.y, 0)->getType(), CIsometricMap::kWallKind);
}

// The tests below use cells up to diamondCell(8, 4), which the small floors of the first levels do
// not contain, so a level 7 shop is laid.
class TargetsTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        layShop(7);
        registerPiece(Hanger, 12670);
    }
    int hangerAt(int x, int y, int direction = 0) {
        const int id = create(12670, Hanger, 1, x, y);
        map().setNewFurniture(x, y, id, direction, false);
        return id;
    }
};

TEST_F(TargetsTest, MannequinsAreTakenFromEitherEndAndGivenBackAtTheEnd) {
    // The list is 5 8 9. With false the first entry is taken, with true the last, and 8 is left.
    for (int id : {5, 8, 9}) map().registerTarget(ItemType::Mannequin, id);
    EXPECT_EQ(map().getItemTarget(ItemType::Mannequin, false), 5);
    EXPECT_EQ(map().getItemTarget(ItemType::Mannequin, true), 9);
    EXPECT_EQ(map().targets(ItemType::Mannequin)->count(), 1u);
    map().returnTarget(ItemType::DressRoom, 4, 0);
    map().returnTarget(ItemType::DressRoom, 4, 0);
    EXPECT_EQ(map().targets(ItemType::DressRoom)->count(), 2u) << "no duplicate check";
    // Doors are not given back to their list, in contrast to the fitting room above.
    map().returnTarget(ItemType::Door, 4, 0);
    EXPECT_EQ(map().targets(ItemType::Door)->count(), 0u);
    hangerAt(5, 40);
    EXPECT_EQ(map().getItemTarget(ItemType::Hanger, false), 0) << "hangers are taken by their spots";
}

TEST_F(TargetsTest, HangerSpotsAreTakenOneByOne) {
    // A hanger facing 0 on (5, 40), a customer on (5, 44): the front spot (5, 41) is nearer.
    m_map->MapDataInit();
    map().initDataStruct();
    const int hanger = hangerAt(5, 40);
    auto spot = IntPoint::create(0, 0);
    auto chosen = engine::Array::create();
    // The return value is the spot's number, which returnTarget needs later. The cell goes into
    // spot and the hanger's id, as text, into chosen. Spot 0 is down-right of the hanger, three
    // rows from the customer, and spot 1 up-left, five rows away.
    EXPECT_EQ(map().getItemHangerPosition(ItemType::Hanger, spot.get(), chosen.get(), 5, 44), 0);
    EXPECT_EQ((std::pair{spot->x, spot->y}), (std::pair{5, 41}));
    EXPECT_EQ(chosen->at<engine::String>(0)->intValue(), hanger);
    EXPECT_EQ(map().targets(ItemType::Hanger)->count(), 1u) << "its other spot is free";
    EXPECT_EQ(map().getItemHangerPosition(ItemType::Hanger, spot.get(), chosen.get(), 5, 44), 1);
    EXPECT_EQ((std::pair{spot->x, spot->y}), (std::pair{4, 39}));
    EXPECT_EQ(map().targets(ItemType::Hanger)->count(), 0u);
    map().returnTarget(ItemType::Hanger, hanger, 1);
    EXPECT_EQ(map().targets(ItemType::Hanger)->count(), 1u);
    // The hanger is back in the list since its first spot was returned. The second return frees
    // the other spot without adding another entry, unlike the fitting rooms, which are listed
    // twice.
    map().returnTarget(ItemType::Hanger, hanger, 0);
    EXPECT_EQ(map().targets(ItemType::Hanger)->count(), 1u) << "listed once";
    EXPECT_TRUE(piece(hanger)->isOneEmptySpace() && piece(hanger)->isTwoEmptySpace());
}

TEST_F(TargetsTest, HangerSpotsBlockedByFurnitureOrWallsAreTaken) {
    registerPiece(Ordinary, 902);
    const MapCell free = CIsometricMap::diamondCell(5, 5), crowded = CIsometricMap::diamondCell(8, 4);
    const int open = hangerAt(free.x, free.y), boxed = hangerAt(crowded.x, crowded.y);
    const MapCell front = downRightOf(crowded.x, crowded.y);
    // The table goes on the cell down-right of the second hanger, which is its spot 0. The other
    // hanger keeps both sides free for comparison.
    map().setNewFurnitureByType(front.x, front.y, 902, 0, 1, Ordinary, true, false);
    // Customers come from the door cell; the search runs from there.
    const MapCell door = CIsometricMap::diamondCell(0, 0);
    // Only the position is registered, no door piece is placed; it has to be set before the check,
    // which starts its search there.
    map().doorOpenPosReg(door.x, door.y);
    map().checkAccessDenyHanger(false, {});
    EXPECT_TRUE(piece(open)->isOneEmptySpace() && piece(open)->isTwoEmptySpace());
    EXPECT_FALSE(piece(boxed)->isOneEmptySpace()) << "a table stands on its front spot";
    EXPECT_TRUE(piece(boxed)->isTwoEmptySpace());
}

TEST_F(TargetsTest, HangerCountsCountEachHangerOnce) {
    registerPiece(Hanger, 12676);
    map().setM_selectedFurnitureSize(2);
    const MapCell a = CIsometricMap::diamondCell(3, 3), b = CIsometricMap::diamondCell(6, 3);
    // The two-cell hanger adds two objects and the next one a single object. Types are counted per
    // hanger, giving 2, while getHangerCount halves the objects: 3 / 2 = 1 in whole numbers.
    map().setNewFurnitureByType(a.x, a.y, 12676, 0, 2, Hanger, false, false);
    map().setNewFurnitureByType(b.x, b.y, 12670, 0, 1, Hanger, true, false);
    auto types = engine::Array::create();
    // Customers holding spots take hangers off the free list; the capacity still counts every hanger.
    auto spot = IntPoint::create(0, 0);
    auto chosen = engine::Array::create();
    for (int k = 0; k < 3; ++k) map().getItemHangerPosition(ItemType::Hanger, spot.get(), chosen.get(), a.x, a.y + 1);
    EXPECT_EQ(map().getAllHangerType(types.get()), 2);
    // A multiset keeps duplicates, so a hanger reported once for each of its two parts would be
    // noticed.
    std::multiset<int> numbers;
    for (const auto& t : *types) numbers.insert(static_cast<engine::String*>(t.get())->intValue());
    EXPECT_EQ(numbers, (std::multiset<int>{12670, 12676}));
    EXPECT_EQ(map().getHangerCount(), 1) << "three hanger objects, halved";
}

TEST_F(TargetsTest, CellsInFrontOfItems) {
    registerPiece(FittingRoom, 14642);
    const MapCell c = CIsometricMap::diamondCell(4, 4);
    const int room = create(14642, FittingRoom, 1, c.x, c.y);
    map().setNewFurniture(c.x, c.y, room, 1, false);
    auto front = map().getItemPosition(ItemType::DressRoom, static_cast<int*>(nullptr));
    EXPECT_EQ((std::pair{front->x, front->y}), (std::pair{downRightOf(c.x, c.y).x, downRightOf(c.x, c.y).y}));
    // The room's id merely serves as a list entry here. With three entries the index is checked as
    // a range, 0 to 2, and the count afterwards shows that asking for a position takes nothing
    // from the list.
    for (int k = 0; k < 3; ++k) map().registerTarget(ItemType::Mannequin, room);
    int index = -1;
    map().getItemPosition(ItemType::Mannequin, &index);
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 3);
    EXPECT_EQ(map().targets(ItemType::Mannequin)->count(), 3u);
    // With no sewing machine listed the answer is the cell (0, 0) and not a null pointer.
    auto none = map().getItemPosition(ItemType::Sewing, static_cast<int*>(nullptr));
    EXPECT_EQ((std::pair{none->x, none->y}), (std::pair{0, 0}));
}

TEST_F(TargetsTest, CharactersOnTheCells) {
    for (int index : {4, 7, 4}) map().pushCharacterArray(3, 40, index);
    // The call answers 1 and the leading 4 is gone, so 7 moves up to slot 0.
    EXPECT_EQ(map().deleteCharacterInfo(3, 40, 4), 1);
    EXPECT_EQ(map().getElementCharacterArray(3, 40, 0), 7);
    // Characters have the same limit as furniture: the eighth push on a cell is dropped.
    for (int k = 0; k < 8; ++k) map().pushCharacterArray(3, 41, k + 1);
    EXPECT_EQ(map().getLengthCharacterArray(3, 41), 7);
    EXPECT_EQ(map().popCharacterArray(3, 42), 0);
    EXPECT_FALSE(map().isRealShopTile2(3, 40));
    const MapCell floor = CIsometricMap::diamondCell(2, 2);
    EXPECT_TRUE(map().isRealShopTile2(floor.x, floor.y));
    // One character is enough to make the floor cell count as taken for isRealShopTile2, which had
    // accepted it just before.
    map().pushCharacterArray(floor.x, floor.y, 3);
    EXPECT_FALSE(map().isRealShopTile2(floor.x, floor.y));
    EXPECT_TRUE(map().isCharacterInShop(9, 25));
    EXPECT_FALSE(map().isCharacterInShop(3, 40));
}

}  // namespace
}  // namespace maptest
