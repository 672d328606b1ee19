// Furniture on the cells: the stacks, placing and lifting every kind, moving, turning, the placement test of
// decoration mode, and a saved layout loading back into the same grid.
#include <gtest/gtest.h>

#include <map>

#include "MapTestSupport.h"
#include "app/PivPlistManager.h"
#include "app/PivSpriteMap.h"
#include "map/CFurnitureData.h"
#include "map/CMannequin.h"
#include "map/IntPoint.h"

namespace maptest {
namespace {

using namespace FurnitureKind;

// Catalogue numbers of the fixture; a sewing machine n brings desk n + 2 and chair n + 3, a show window n its
// roof n + 1 and the show-window wall 202.
constexpr int kTable = 902, kRug = 1900, kHanger = 12670, kFitting = 14642, kEtc = 3300, kSewing = 5000,
              kShowWindow = 6000, kDoor = 23039, kWindow = 24013, kOtherWall = 1201, kSofa = 700;

// Runs pieces through the map's placement calls and reads the result back from the cell stacks,
// the pieces and the free lists. Each test starts from the smallest shop with the usual catalogue
// numbers registered, creates pieces by number and kind, and hands their ids to setNewFurniture or
// setNewFurnitureByObjectID. Both calls work as a toggle: on a cell that holds the piece they lift
// it, otherwise they try to put it down, so the order of calls in a test decides what each one
// does. In an odd row the cell up-left of (x, y) is (x, y - 1) and the one up-right is (x + 1, y -
// 1); in an even row they are (x - 1, y - 1) and (x, y - 1).
class PlacementTest : public MapTest {
protected:
    // The base set-up has to come first, because layShop and the registrations work on the map and
    // the manager it prepares. The sofa is registered with size 2, the other pieces with the
    // default of one cell.
    void SetUp() override {
        MapTest::SetUp();
        layShop(0);
        registerPiece(Ordinary, kTable);
        registerPiece(Plain, kRug);
        registerPiece(Hanger, kHanger);
        registerPiece(FittingRoom, kFitting);
        registerPiece(SewingMachine, kSewing);
        registerPiece(ShowWindow, kShowWindow);
        registerPiece(Door, kDoor);
        registerPiece(Window, kWindow);
        registerPiece(WallPanel, kOtherWall);
        registerPiece(WallPanel, 1200);
        registerPiece(Ordinary, kSofa, 2);
    }
    void TearDown() override {
        CFurnitureData::removeData();  // a test may have loaded a catalogue of its own
        // The plist manager is shared by the whole test program, so a picture number loaded by one
        // test, such as 1210 for design 1201, must not stay behind for the next one.
        cPivPlistManager::GetInstance().init();
        MapTest::TearDown();
    }
    // Answers 0 both for an item type without a list and for an empty list, so callers can pass
    // item type 0 for kinds that customers and clerks do not take from a list.
    int listed(int type) { return map().targets(type) ? int(map().targets(type)->count()) : 0; }
};

// Ids are pushed at the end, so slot 0 is the oldest. The two calls on the empty cell show that
// the answers differ: pop gives 0, shift gives -1.
TEST_F(PlacementTest, StackOperations) {
    const int x = 10, y = 30;
    EXPECT_EQ(map().popFurnitureArray(x, y), 0);
    EXPECT_EQ(map().shiftFurnitureArray(x, y), -1);
    // Eight pushes on a stack of seven slots: ids 1 to 7 stay and 8 is dropped, as is the 99
    // offered to the front afterwards.
    for (int id = 1; id <= 8; ++id) map().pushFurnitureArray(x, y, id);
    map().unshiftFurnitureArray(x, y, 99);
    EXPECT_EQ(map().getLengthFurnitureArray(x, y), 7);
    EXPECT_EQ(map().getElementFurnitureArray(x, y, 0), 1) << "a full stack takes nothing more";
    EXPECT_EQ(map().spliceFurnitureArray(x, y, 6), 7);
    EXPECT_EQ(map().getLengthFurnitureArray(x, y), 6);
    EXPECT_EQ(map().getElementFurnitureArray(x, y, 6), -1);
    // Taking out slot 0 closes the gap: 1 2 3 4 5 6 becomes 2 3 4 5 6, so slot indices held from
    // before no longer fit.
    EXPECT_EQ(map().spliceFurnitureArray(x, y, 0), 1);
    EXPECT_EQ(map().getElementFurnitureArray(x, y, 0), 2);
    // This one removes by id, not by slot. 2 3 4 5 6 becomes 2 3 5 6, and the pop that follows
    // takes the 6 at the end.
    map().removeFurnitureArray(x, y, 4);
    EXPECT_FALSE(map().isSameFurnitureExgist(x, y, 4));
    EXPECT_EQ(map().popFurnitureArray(x, y), 6);
}

TEST_F(PlacementTest, FloorFurnitureTogglesAndJoinsTheFreeLists) {
    struct Case {
        // Item type 0 marks a kind that joins no free list; for the others the list must hold one
        // entry while the piece stands and none once it is lifted.
        int kind, type, itemType;
    } cases[] = {{Ordinary, kTable, 0},
                 {Plain, kRug, 0},
                 {Hanger, kHanger, ItemType::Hanger},
                 {FittingRoom, kFitting, ItemType::DressRoom},
                 {Etc, kEtc, ItemType::Etc}};
    // The kinds take turns on the same two cells, so each pass has to end with both cells and the
    // list empty or the next kind would start from a wrong count.
    for (auto [kind, type, itemType] : cases) {
        const int id = create(type, kind);
        EXPECT_EQ(piece(id)->getKind(), kind) << type;
        EXPECT_TRUE(map().setNewFurniture(10, 30, id, 1, false)) << type;
        EXPECT_EQ(piece(id)->getDirection(), 1);
        EXPECT_EQ(listed(itemType), itemType ? 1 : 0) << type;
        EXPECT_FALSE(map().setNewFurniture(10, 30, id, 1, false)) << "the second call lifts it";
        EXPECT_EQ(map().getLengthFurnitureArray(10, 30), 0);
        EXPECT_EQ(listed(itemType), 0) << type;
        // Moved: put down again on another cell, it is listed again from there.
        EXPECT_TRUE(map().setNewFurnitureByObjectID(11, 31, id, 0)) << type;
        EXPECT_TRUE(map().isSameFurnitureExgist(11, 31, id));
        // The piece keeps its own cell besides the grid's stacks, and both have to follow a move;
        // the line above checks only the grid.
        EXPECT_EQ((std::pair{int(piece(id)->getM_tileX()), int(piece(id)->getM_tileY())}), (std::pair{11, 31}));
        EXPECT_EQ(listed(itemType), itemType ? 1 : 0) << type;
        EXPECT_FALSE(map().setNewFurnitureByObjectID(11, 31, id, 0));
        EXPECT_EQ(listed(itemType), 0) << type;
    }
}

TEST_F(PlacementTest, FurnitureInFrontOfAWindowStandsUnderIt) {
    // (9, 26) is the left wall's second cell; the floor in front of it is (9, 27).
    const int window = create(kWindow, Window);
    // A window is stored on the floor cell in front of the wall, not on the wall cell, and for
    // that reason it can share a stack with floor furniture.
    EXPECT_TRUE(map().setNewFurniture(9, 27, window, 0, false));
    const int hanger = create(kHanger, Hanger);
    EXPECT_TRUE(map().setNewFurniture(9, 27, hanger, 0, false));
    // The hanger is placed later yet lands in slot 0, with the window pushed up to slot 1. Slot
    // order here follows the kind and not the order of placing.
    EXPECT_EQ(stackOf(9, 27), (Stack{{kHanger, Hanger}, {kWindow, Window}}));
    EXPECT_FALSE(map().setNewFurniture(9, 27, hanger, 0, false));
    EXPECT_EQ(stackOf(9, 27), (Stack{{kWindow, Window}}));
    EXPECT_EQ(listed(ItemType::Hanger), 0);
    EXPECT_FALSE(map().setNewFurniture(9, 27, window, 0, false)) << "the window comes off too";
    EXPECT_EQ(map().getLengthFurnitureArray(9, 27), 0);
    EXPECT_FALSE(map().setNewFurniture(12, 32, create(kWindow, Window), 0, false)) << "no wall behind";
}

TEST_F(PlacementTest, SewingMachineBringsItsDeskAndChairAndLeavesFromTheChair) {
    const int machine = create(kSewing, SewingMachine);
    EXPECT_TRUE(map().setNewFurniture(10, 30, machine, 0, false));
    // One call lays three pieces: desk 5002 under machine 5000 on the cell itself, and chair 5003
    // down-right of it on (10, 31). The free list gains one entry for the set, not one per part.
    EXPECT_EQ(stackOf(10, 30), (Stack{{kSewing + 2, SewingDesk}, {kSewing, SewingMachine}}));
    EXPECT_EQ(stackOf(10, 31), (Stack{{kSewing + 3, SewingChair}}));
    EXPECT_EQ(listed(ItemType::Sewing), 1);
    EXPECT_TRUE(map().isWalkable(10, 31)) << "a clerk sits on the chair's cell";
    // The set is lifted through the chair's cell with the machine's id. All three parts go,
    // although the desk and the machine stand on another cell than the one passed.
    EXPECT_FALSE(map().setNewFurnitureSewing(10, 31, machine, 0, false));
    EXPECT_EQ(map().getLengthFurnitureArray(10, 30), 0);
    EXPECT_EQ(map().getLengthFurnitureArray(10, 31), 0);
    EXPECT_EQ(listed(ItemType::Sewing), 0);
}

TEST_F(PlacementTest, ShowWindowTakesTheWallAndAMannequinStandsInIt) {
    struct Side {
        int x, y, direction;
        MapCell wall;
    } sides[] = {{9, 27, 0, {9, 26}}, {10, 27, 1, {11, 26}}};
    for (auto [x, y, direction, wall] : sides) {
        const int window = create(kShowWindow, ShowWindow);
        EXPECT_TRUE(map().setNewFurniture(x, y, window, 0, false));
        EXPECT_EQ(piece(window)->getDirection(), direction);
        // The window remembers the design of the panel it replaced. That number is what puts the
        // right panel back when the window is lifted below.
        EXPECT_EQ(piece(window)->getOriginalWall(), unsigned(CIsometricMap::kWallKind));
        // This has to be an ASSERT: front() on an empty vector is undefined, so the test must stop
        // here if the wall cell holds nothing.
        ASSERT_FALSE(stackOf(wall.x, wall.y).empty());
        EXPECT_EQ(stackOf(wall.x, wall.y).front(), (std::pair{202, int(ShowWindowWall)}));
        EXPECT_EQ(stackOf(x, y), (Stack{{kShowWindow, ShowWindow}, {kShowWindow + 1, ShowWindowRoof}}));

        const int mannequin = create(CMannequin::kFemaleType, Mannequin);
        EXPECT_TRUE(map().isFurnitureSet(x, y, mannequin, 1));
        EXPECT_TRUE(map().setNewFurniture(x, y, mannequin, 0, false));
        // The mannequin goes between the two parts, moving the roof from slot 1 to slot 2, so the
        // roof is still the last one in the stack.
        EXPECT_EQ(stackOf(x, y), (Stack{{kShowWindow, ShowWindow},
                                        {CMannequin::kFemaleType, Mannequin},
                                        {kShowWindow + 1, ShowWindowRoof}}));
        EXPECT_EQ(piece(mannequin)->getDirection(), direction) << "it faces the way the roof does";
        // The window holds one mannequin at a time; a second one is turned down while the first is
        // bound to it.
        EXPECT_FALSE(map().isFurnitureSet(x, y, create(CMannequin::kFemaleType, Mannequin), 1));
        EXPECT_FALSE(map().setNewFurniture(x, y, window, 0, false)) << "a dressed window cannot be lifted";
        EXPECT_EQ(map().getLengthFurnitureArray(x, y), 3);

        // The mannequin has to leave first. Lifting it ends the binding, and only then does the
        // same call that failed above take the window away.
        EXPECT_FALSE(map().setNewFurniture(x, y, mannequin, 0, false));
        EXPECT_FALSE(piece(window)->isMannequinBind());
        EXPECT_TRUE(map().setNewFurniture(x, y, window, 0, false)) << "lifting a window answers true";
        ASSERT_FALSE(stackOf(wall.x, wall.y).empty());
        EXPECT_EQ(stackOf(wall.x, wall.y).front(), (std::pair{CIsometricMap::kWallKind, int(WallPanel)}));
        EXPECT_EQ(map().getLengthFurnitureArray(x, y), 0);
    }
}

TEST_F(PlacementTest, TwoCellPieceMovesAndTurnsWithItsSecondPart) {
    // The map keeps the size of the selected piece as state of its own, and it is set to 2 here
    // before the sofa is placed through the map.
    map().setM_selectedFurnitureSize(2);
    const int sofa = map().setNewFurnitureByType(10, 32, kSofa, 0, 2, Ordinary, false, false);
    const int second = int(piece(sofa)->getSubFurniture2());
    EXPECT_TRUE(map().isSameFurnitureExgist(10, 31, second)) << "the second part stands up-right";
    EXPECT_FALSE(piece(second)->isMainFurniture());
    EXPECT_EQ(piece(second)->getType(), kSofa);

    // Turning towards a free cell moves the second part up-left.
    map().setSelectFurniture(sofa, true);
    // Direction 0 keeps the second part up-right of (10, 32), on (10, 31); direction 1 asks for
    // up-left, on (9, 31). The main part stays where it is and only the second one changes cells.
    map().changeDirection(sofa, 1, false, true);
    EXPECT_EQ(piece(sofa)->getDirection(), 1);
    EXPECT_TRUE(map().isSameFurnitureExgist(9, 31, second));
    EXPECT_FALSE(map().isSameFurnitureExgist(10, 31, second));

    // Towards a taken cell the rotate button steps the selection back.
    map().setNewFurniture(10, 31, create(kTable, Ordinary), 0, false);
    map().setM_selectedFurnitureDirection(1);
    map().setSelectedFurnitureDirection();  // 1 -> 0
    // The selection has already gone from 1 to 0 when the turn is tried. As (10, 31) is taken, the
    // sofa stays at 1 and the selection is set back to 1, so that the two agree again.
    map().changeDirection(sofa, int(map().getM_selectedFurnitureDirection()), true, true);
    EXPECT_EQ(piece(sofa)->getDirection(), 1);
    EXPECT_EQ(map().getM_selectedFurnitureDirection(), 1u);

    // A move lifts both parts at the old cells and puts them down at the new ones.
    map().setNewFurnitureByObjectID(10, 32, sofa, 1);
    // Only the main part's cell is passed for lifting. The new place is tested with size 2, and
    // with direction 1 kept the second part lands up-left of (10, 34), on (9, 33).
    EXPECT_EQ(map().getLengthFurnitureArray(10, 32), 0);
    EXPECT_TRUE(map().isFurnitureSet(10, 34, sofa, 2));
    EXPECT_TRUE(map().setNewFurnitureByObjectID(10, 34, sofa, 1));
    EXPECT_TRUE(map().isSameFurnitureExgist(10, 34, sofa));
    EXPECT_TRUE(map().isSameFurnitureExgist(9, 33, second));
}

TEST_F(PlacementTest, ANewWallPanelSetsTheOldOneAsideUntilItMovesOn) {
    const int design = create(kOtherWall, WallPanel);
    // The ids are noted rather than the catalogue numbers, which are the same for both panels.
    // That proves each cell gets back its own panel object and not a new one of the same design.
    const int oldFirst = map().getElementFurnitureArray(9, 26, 0), oldSecond = map().getElementFurnitureArray(8, 27, 0);
    EXPECT_TRUE(map().setNewFurniture(9, 26, design, 0, false));
    EXPECT_EQ(map().getElementFurnitureArray(9, 26, 0), design);
    EXPECT_TRUE(map().getM_isPreWallExist());
    // Dragged on to the next wall cell: the first gets its panel back, the second waits aside.
    EXPECT_TRUE(map().setNewFurniture(8, 27, design, 0, false));
    EXPECT_EQ(map().getElementFurnitureArray(9, 26, 0), oldFirst);
    EXPECT_EQ(map().getElementFurnitureArray(8, 27, 0), design);
    // A refused placement still ends the drag: the design leaves (8, 27), the panel set aside
    // returns there and the flag is cleared.
    EXPECT_FALSE(map().setNewFurniture(12, 32, design, 0, false)) << "a floor cell has no wall to replace";
    EXPECT_EQ(map().getElementFurnitureArray(8, 27, 0), oldSecond);
    EXPECT_FALSE(map().getM_isPreWallExist());
}

TEST_F(PlacementTest, WhichKindsTheRotateButtonTurnsAndWhichPiecesPlaceAlone) {
    struct Case {
        int kind, type;
        bool turns;
    } cases[] = {{Ordinary, kTable, true},      {FittingRoom, kFitting, true},
                 {Hanger, kHanger, true},       {Etc, kEtc, true},
                 {Plain, kRug, false},          {Window, kWindow, false},
                 {Door, kDoor, false},          {SewingMachine, kSewing, false},
                 {WallPanel, kOtherWall, false}};
    for (auto [kind, type, turns] : cases)
        EXPECT_EQ(map().isChangeDirectionFurniture(create(type, kind)), turns) << kind;
    registerPiece(SewingMachine, kSewing);
    // 5002 is the desk and 5003 the chair that belong to machine 5000. Placed by themselves they
    // are turned down.
    for (int part : {kSewing + 2, kSewing + 3})
        EXPECT_FALSE(map().setNewFurniture(10, 30, create(part, 0), 0, false))
            << "desks and chairs come with a machine";
    EXPECT_FALSE(map().setNewFurniture(10, 30, create(8700, OnTile), 0, false));
    // Checked after all the refusals on this cell: a placement that answers false must not leave
    // an id in the stack.
    EXPECT_EQ(map().getLengthFurnitureArray(10, 30), 0);
    EXPECT_FALSE(map().setNewFurniture(10, 30, 9999, 0, false)) << "no such piece";
}

TEST_F(PlacementTest, TwoWayPiecesFoldTheirDirections) {
    const int table = place(Ordinary, kTable, 10, 30);
    // A table has two directions, and the other two fold onto them as 2 to 1 and 3 to 0. This is
    // not a remainder by two, which would give 0 and 1 instead.
    map().changeDirection(table, 2, false, false);
    EXPECT_EQ(piece(table)->getDirection(), 1);
    map().changeDirection(table, 3, false, false);
    EXPECT_EQ(piece(table)->getDirection(), 0);
    EXPECT_FALSE(map().isChangeDirectionFurniture(CIsometricMap::kNoObject));
    EXPECT_FALSE(map().setNewFurnitureByObjectID(10, 30, CIsometricMap::kNoObject, 0));
    // A number the fixture has not registered gives 0 in place of an object id.
    EXPECT_EQ(map().loadFurniture(Ordinary, 30001, 30001, 1), 0);
}

TEST_F(PlacementTest, PlacementTestOfDecorationMode) {
    const int table = create(kTable, Ordinary);
    // The table is created but not placed; isFurnitureSet only answers whether it would fit, and
    // the cell stays empty for the machine's check further down.
    EXPECT_TRUE(map().isFurnitureSet(10, 30, table, 1));
    map().setNewFurniture(10, 31, create(kHanger, Hanger), 0, false);
    EXPECT_FALSE(map().isFurnitureSet(10, 31, table, 1));
    EXPECT_FALSE(map().isFurnitureSet(3, 40, table, 1)) << "outside the shop";
    const int door = create(kDoor, Door);
    EXPECT_TRUE(map().isFurnitureSet(9, 27, door, 1));
    EXPECT_FALSE(map().isFurnitureSet(10, 30, door, 1)) << "no wall next to it";
    // The test also takes the right wall up-right of the cell; the door itself goes up on the left wall only.
    EXPECT_TRUE(map().isFurnitureSet(10, 27, door, 1));
    EXPECT_FALSE(map().setNewFurniture(10, 27, door, 0, false));
    EXPECT_EQ(map().getLengthFurnitureArray(10, 27), 0);
    const int machine = create(kSewing, SewingMachine);
    // The machine's own cell (10, 30) is free. The answer is no because its chair needs (10, 31),
    // so the test has to look at the cells of the parts too.
    EXPECT_FALSE(map().isFurnitureSet(10, 30, machine, 1)) << "its chair cell holds a hanger";
    const int window = create(kWindow, Window);
    EXPECT_TRUE(map().isFurnitureSet(10, 31, window, 1)) << "a window may join a hanger";
    // The test is more than a question: it also makes the piece it was asked about the selected
    // one, here the window as the last one tested.
    EXPECT_EQ(map().getM_selectedFurnitureID(), window);
}

TEST_F(PlacementTest, DoorMovesCloseTheOldWallAndOpenTheNew) {
    // Wall pictures wider than the opening's left edge, and a door strip of five frames.
    writePicture("Furniture/Furniture20100.png", 88, 120, {200, 180, 160, 255});
    writePicture("Furniture/Furniture1201.png", 88, 120, {160, 200, 180, 255});
    writePicture("Furniture/Furniture23039.png", 5 * 30, 60, {90, 60, 40, 255});
    for (int y = 24; y < 40; ++y)  // the walls again, now with their pictures
        for (int x = 0; x < 21; ++x)
            if (map().isRealShopWall(x, y)) map().shiftFurnitureArray(x, y);
    map().PatchShopFurniture();
    auto wallAt = [this](int x, int y) { return map().getFurnitureWithTileXY(x, y, 0); };
    ASSERT_TRUE(wallAt(9, 26)->getM_sprite());
    engine::Texture2D* whole = wallAt(9, 26)->getM_sprite()->getTexture();

    const int door = create(kDoor, Door, 1, 9, 27);
    EXPECT_TRUE(map().setNewFurniture(9, 27, door, 0, false));
    // The door's fields hold the floor cell it stands on, (9, 27), while the opening is one cell
    // up-left in the wall, at (9, 26).
    EXPECT_EQ(map().getM_doorOpenPosX(), 9);
    EXPECT_EQ(map().getM_doorOpenPosY(), 27);
    EXPECT_EQ(listed(ItemType::Door), 1);
    EXPECT_EQ(wallAt(9, 26)->getKind(), DoorWall);
    EXPECT_NE(wallAt(9, 26)->getM_sprite()->getTexture(), whole) << "the opening is cut into a new texture";
    EXPECT_TRUE(map().isWalkable(9, 26));
    // For a door the answer is the wall cell, not the cell the door stands on. The cast gives the
    // null pointer the type int*, and no index is asked for.
    auto front = map().getItemPosition(ItemType::Door, static_cast<int*>(nullptr));
    EXPECT_EQ((std::pair{front->x, front->y}), (std::pair{9, 26})) << "customers come in through the wall";

    // Moving the door closes the old wall with a whole panel of its design and opens the new one.
    EXPECT_FALSE(map().setNewFurnitureByObjectID(9, 27, door, 0));
    // Whether a door stands in the shop shows in the free list. The door fields keep their values
    // after it is lifted, so they cannot tell.
    EXPECT_EQ(listed(ItemType::Door), 0);
    EXPECT_EQ(map().getM_doorObjectID(), door) << "the door fields keep the last door";
    EXPECT_EQ(stackOf(9, 26), (Stack{{CIsometricMap::kWallKind, WallPanel}}));
    EXPECT_FALSE(map().isWalkable(9, 26));
    // Row 28 is even, so the wall cell up-left of (9, 28) is (8, 27).
    EXPECT_TRUE(map().isFurnitureSet(9, 28, door, 1));
    EXPECT_TRUE(map().setNewFurnitureByObjectID(9, 28, door, 0));
    EXPECT_EQ(wallAt(8, 27)->getKind(), DoorWall);
    front = map().getItemPosition(ItemType::Door, static_cast<int*>(nullptr));
    EXPECT_EQ((std::pair{front->x, front->y}), (std::pair{8, 27}));

    // After the GL context is made again the opening is cut once more, from the pictures.
    auto doors = map().getDoorsObjectID();
    ASSERT_EQ(doors->count(), 1u);
    engine::Texture2D* before = wallAt(8, 27)->getM_sprite()->getTexture();
    // The door ids come as text and are turned back into numbers here. makeDoorWall cuts the
    // opening for a door that already stands, without lifting or placing it.
    map().makeDoorWall(doors->at<engine::String>(0)->intValue());
    EXPECT_NE(wallAt(8, 27)->getM_sprite()->getTexture(), before);
    EXPECT_EQ(map().getM_doorWallType(), CIsometricMap::kWallKind);

    // A wall of another design keeps its design when the door leaves it.
    map().setWallAll(kOtherWall);
    EXPECT_EQ(wallAt(8, 27)->getKind(), DoorWall) << "the new wall is cut for the door in front of it";
    EXPECT_FALSE(map().setNewFurnitureByObjectID(9, 28, door, 0));
    EXPECT_EQ(stackOf(8, 27), (Stack{{kOtherWall, WallPanel}}));
}

TEST_F(PlacementTest, ADoorLeavingAWallDesignWithItsOwnPictureLeavesThatPicture) {
    // A wall design drawn with another picture number than its catalogue number.
    constexpr int kDesignPicture = 1210;
    writeText("Plist/ShopItems.plist",
              R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><array><dict><key>ObjectNum</key>)"
              R"(<string>1201</string><key>ImgNum</key><string>1210</string></dict></array></plist>)");
    cPivPlistManager::GetInstance().loadAllPlistFiles();
    // Catalogue data built before the plist was read would not know that 1201 is drawn with
    // picture 1210, so it is dropped after the load and before the walls are laid.
    CFurnitureData::removeData();
    writePicture("Furniture/Furniture20100.png", 88, 120, {200, 180, 160, 255});
    writePicture("Furniture/Furniture" + std::to_string(kDesignPicture) + ".png", 88, 120, {160, 200, 180, 255});
    writePicture("Furniture/Furniture23039.png", 5 * 30, 60, {90, 60, 40, 255});
    map().setWallAll(kOtherWall);
    auto wallAt = [this](int x, int y) { return map().getFurnitureWithTileXY(x, y, 0); };
    ASSERT_EQ(wallAt(9, 26)->getImageName(), "Furniture" + std::to_string(kDesignPicture));

    const int door = create(kDoor, Door, 1, 9, 27);
    EXPECT_TRUE(map().setNewFurniture(9, 27, door, 0, false));
    ASSERT_EQ(wallAt(9, 26)->getKind(), DoorWall);
    EXPECT_FALSE(map().setNewFurniture(9, 27, door, 0, false));
    EXPECT_EQ(stackOf(9, 26), (Stack{{kOtherWall, WallPanel}}));
    // The stack comparison sees only catalogue number and kind. A panel restored with picture 1201
    // would pass it, so the picture name is checked separately.
    EXPECT_EQ(wallAt(9, 26)->getImageName(), "Furniture" + std::to_string(kDesignPicture));
}

TEST_F(PlacementTest, EveryDoorIsFoundAgainAfterTheContextIsLost) {
    // Ids outlive the list positions once pieces in the middle are gone.
    std::vector<int> tables;
    // The tables are created before the door so that the door gets a higher id than the four of
    // them.
    for (int k = 0; k < 4; ++k) tables.push_back(create(kTable, Ordinary));
    const int door = create(kDoor, Door, 1, 9, 27);
    map().setNewFurniture(9, 27, door, 0, false);
    for (int id : tables) pieces().deleteObjectFromList(piece(id));
    // Makes sure the case is the intended one: with the tables gone the door's id is no longer
    // below the length of the list, so a search that took ids for list positions would miss it.
    ASSERT_GE(door, int(pieces().getM_furnitureObjectIDList()->count()));
    auto doors = map().getDoorsObjectID();
    ASSERT_EQ(doors->count(), 1u);
    EXPECT_EQ(doors->at<engine::String>(0)->intValue(), door);
}

TEST_F(PlacementTest, ADoorWhoseWallCouldNotBeCutLeavesTheWallAlone) {
    const int door = create(kDoor, Door, 1, 9, 27);
    // The door is accepted even though no pictures were written and no opening can be cut. The
    // wall then remains an ordinary panel, and lifting the door must not change it either.
    EXPECT_TRUE(map().setNewFurniture(9, 27, door, 0, false));
    EXPECT_EQ(stackOf(9, 26), (Stack{{CIsometricMap::kWallKind, WallPanel}})) << "no pictures: no opening";
    EXPECT_FALSE(map().setNewFurniture(9, 27, door, 0, false));
    EXPECT_EQ(stackOf(9, 26), (Stack{{CIsometricMap::kWallKind, WallPanel}}));
}

TEST_F(PlacementTest, SavedLayoutLoadsIntoTheSameGrid) {
    map().setNewFurniture(9, 27, create(kShowWindow, ShowWindow), 0, false);
    const int mannequin = create(CMannequin::kFemaleType, Mannequin);
    // The show window has to stand before its mannequin can be placed in it, so the order of these
    // first calls matters.
    map().setNewFurniture(9, 27, mannequin, 0, false);
    map().setNewFurniture(9, 28, create(kDoor, Door, 1, 9, 28), 0, false);
    map().setNewFurniture(10, 30, create(kSewing, SewingMachine), 0, false);
    map().setNewFurniture(11, 30, create(kHanger, Hanger), 1, false);
    map().setNewFurniture(11, 31, create(kFitting, FittingRoom), 0, false);
    map().setNewFurniture(10, 26, create(kWindow, Window), 0, false);
    map().setM_selectedFurnitureSize(2);
    map().setNewFurnitureByType(10, 34, kSofa, 0, 2, Ordinary, false, false);
    // The selected size is state of the map and would stay at 2 after the sofa, so it goes back to
    // 1.
    map().setM_selectedFurnitureSize(1);
    // The wall design behind the show window is the player's choice, and must survive the save.
    map().setWallAll(kOtherWall);

    auto records = engine::Array::create();
    map().SearchAllShopFurniture(records.get());
    // Stacks are compared by catalogue number and kind, because the reloaded pieces are new
    // objects. The lambda holds the fixture and not the map, so the same one reads the new map
    // after m_map is replaced.
    auto snapshot = [this] {
        std::map<std::pair<int, int>, Stack> cells;
        for (int y = 24; y < 45; ++y)
            for (int x = 0; x < 21; ++x)
                if (map().getLengthFurnitureArray(x, y)) cells[{x, y}] = stackOf(x, y);
        return cells;
    };
    const auto before = snapshot();
    // Two empty grids would compare equal and prove nothing.
    ASSERT_FALSE(before.empty());

    // A fresh map of the same shop, laid from the records in the three passes.
    pieces().furnitureInit();
    m_map = engine::make<CIsometricMap>();
    m_map->init(nullptr, 21, 68, 44, 22);
    // The marks have to be set first, since isRealShopTile in the loop below reads them to decide
    // which cells get a floor tile.
    map().setCheckTile(0);
    for (int y = 0; y < 68; ++y)
        for (int x = 0; x < 21; ++x)
            if (map().isRealShopTile(x, y)) map().setNewTile(x, y, CIsometricMap::kFloorKind);
    struct Record {
        int x, y, type, kind, size, slot, direction;
    };
    std::vector<Record> rows;
    for (const auto& item : *records) {
        auto* r = static_cast<engine::Array*>(item.get());
        // A record is an array of strings; the positions 0 to 6 match the order of the fields in
        // Record.
        auto v = [r](int i) { return r->at<engine::String>(std::size_t(i))->intValue(); };
        rows.push_back({v(0), v(1), v(2), v(3), v(4), v(5), v(6)});
    }
    // Each pass goes over all the records before the next one starts, and the patching of the
    // walls and initDataStruct come once, between the first pass and the second.
    for (const Record& r : rows) map().furnitureSettingFirst(r.x, r.y, r.type, r.direction, r.kind, r.size);
    map().PatchShopFurniture();
    map().initDataStruct();
    for (const Record& r : rows) map().furnitureSettingMiddle(r.x, r.y, r.type, r.direction, r.kind, r.size);
    for (const Record& r : rows) map().furnitureSettingSecond(r.x, r.y, r.type, r.direction, r.kind, r.size);
    EXPECT_EQ(snapshot(), before);
    // The grid comparison cannot see this: behind a show window the wall cell holds piece 202, and
    // the design it replaced is kept only in the window itself.
    EXPECT_EQ(map().getFurnitureWithTileXY(9, 27, 0)->getOriginalWall(), unsigned(kOtherWall))
        << "the player's wall design behind the show window";
    // The free lists are filled by the load as well. Exactly one entry each shows that the several
    // passes do not list a piece twice.
    EXPECT_EQ(map().targets(ItemType::Mannequin)->count(), 1u);
    EXPECT_EQ(map().targets(ItemType::Hanger)->count(), 1u);
}

}  // namespace
}  // namespace maptest
