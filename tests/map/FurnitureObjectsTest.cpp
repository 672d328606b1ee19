// The furniture objects, the manager's kinds and numbering, the catalogue and the hangers' stock.
#include <gtest/gtest.h>

#include "MapTestSupport.h"
#include "app/PivGameData.h"
#include "app/PivPlistManager.h"
#include "app/PivSpriteMap.h"
#include "app/WZUserData.h"
#include "map/CFurnitureData.h"
#include "map/CMannequin.h"
#include "map/IntPoint.h"
#include "shopscene/effects/CIconCollecting.h"
#include "shopscene/effects/CIconCollectingMng.h"

namespace maptest {
namespace {

using namespace FurnitureKind;

// Keys and values go into the XML as they are, without escaping, so a text with & or < would give
// a broken plist. Each value becomes a string element, even the numbers. Rows and their pairs keep
// the order given, and one number may appear in several rows, which the sorting test relies on.
std::string plistOf(const std::vector<std::vector<std::pair<std::string, std::string>>>& rows) {
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><array>)";
    for (const auto& row : rows) {
        xml += "<dict>";
        for (const auto& [key, value] : row) xml += "<key>" + key + "</key><string>" + value + "</string>";
        xml += "</dict>";
    }
    return xml + "</array></plist>";
}

class FurnitureObjectsTest : public MapTest {
protected:
    // The catalogue and the plist manager are shared by the whole process, so a table loaded by
    // one test would still answer lookups in the next. Both are emptied here, before the base
    // fixture takes down its own state.
    void TearDown() override {
        CFurnitureData::removeData();
        cPivPlistManager::GetInstance().init();
        MapTest::TearDown();
    }
    // A small shop-items table: three hangers of capacities 20, 10 and 10, and rows to sort.
    void loadCatalogue() {
        // The rows are out of order on purpose. Two of them share SortNum 5 and two share
        // ObjectNum 700, so ties and repeated numbers can be checked too.
        writeText("Plist/ShopItems.plist", plistOf({
                                               {{"ObjectNum", "12670"}, {"SortNum", "5"}, {"Capacity", "20"}},
                                               {{"ObjectNum", "12671"}, {"SortNum", "3"}, {"Capacity", "10"}},
                                               {{"ObjectNum", "12672"}, {"SortNum", "5"}, {"Capacity", "10"}},
                                               {{"ObjectNum", "700"}, {"SortNum", "1"}, {"ImgNum", "710"}},
                                               {{"ObjectNum", "700"}, {"SortNum", "9"}, {"Award", "4"}},
                                           }));
        cPivPlistManager::GetInstance().loadAllPlistFiles();
        // Dropping the catalogue after the plists are read makes the next lookup start from the
        // new table instead of rows kept from an earlier one.
        CFurnitureData::removeData();
    }
};

TEST_F(FurnitureObjectsTest, IdsFollowTheLastObject) {
    registerPiece(Ordinary, 902);
    EXPECT_EQ(create(902, Ordinary), 0);
    EXPECT_EQ(create(902, Ordinary), 1);
    EXPECT_EQ(create(902, Ordinary), 2);
    // Deleting from the middle leaves 2 as the last object's id, so the next piece gets 3 and the
    // gap at 1 is not filled.
    pieces().deleteObjectFromList(piece(1));
    EXPECT_EQ(create(902, Ordinary), 3);
    // With 3 gone the last object is 2 again, so 2 + 1 gives 3 a second time. An id kept after its
    // piece was deleted may therefore name another piece later.
    pieces().deleteObjectFromList(piece(3));
    EXPECT_EQ(create(902, Ordinary), 3) << "the last id is given out again";
    // Both lookups take ids that belong to no object, above the range or negative, and answer -1.
    EXPECT_EQ(pieces().getFurnitureKind(99), -1);
    EXPECT_EQ(pieces().getCFurnitureType(-1), -1);
}

TEST_F(FurnitureObjectsTest, KindsAreRegisteredOncePerNumber) {
    // The result tells whether this call registered something: 1 the first time, 0 when the number
    // is already taken. A sewing machine also claims the numbers two and three above its own, here
    // 5002 for the desk and 5003 for the chair.
    EXPECT_EQ(pieces().loadFurniture(SewingMachine, 5000, 5000, 1), 1);
    EXPECT_EQ(pieces().registeredKind(5000), SewingMachine);
    EXPECT_EQ(pieces().registeredKind(5002), SewingDesk);
    EXPECT_EQ(pieces().registeredKind(5003), SewingChair);
    EXPECT_EQ(pieces().loadFurniture(SewingMachine, 5000, 5000, 1), 0);
    const int made = create(5000, SewingMachine);
    // Every map's set-up runs the manager's again.
    map().init(nullptr, CIsometricMap::kWidth, CIsometricMap::kHeight, 44, 22);
    EXPECT_EQ(pieces().registeredKind(5003), SewingChair) << "the kinds stay";
    EXPECT_EQ(pieces().getFurnitureKind(made), SewingMachine) << "and so do the objects";
    // A show window takes further numbers as well: its roof is the next one, 6001, while its wall
    // is 202, which does not follow from 6000.
    EXPECT_EQ(pieces().loadFurniture(ShowWindow, 6000, 6000, 1), 1);
    EXPECT_EQ(pieces().registeredKind(202), ShowWindowWall);
    EXPECT_EQ(pieces().registeredKind(6001), ShowWindowRoof);
    // A catalogue number drawn with another's image shares its kind.
    EXPECT_EQ(pieces().loadFurniture(Hanger, 7100, 5000, 1), 0);
    // The kind asked for was Hanger, but the image number 5000 already belongs to a sewing
    // machine, and that kind wins.
    EXPECT_EQ(pieces().registeredKind(7100), SewingMachine);
    // Two numbers from 29999 on would need 29999 and 30000. The whole request is refused, so even
    // 29999, which does exist, stays without a kind.
    EXPECT_EQ(pieces().loadFurniture(Ordinary, 29999, 29999, 2), 0) << "beyond the registry's end";
    EXPECT_EQ(pieces().registeredKind(29999), -1);
    // The chair's number would be 29997 + 3 = 30000, one past the last slot, although the machine
    // and its desk at 29999 would fit.
    EXPECT_EQ(pieces().loadFurniture(SewingMachine, 29997, 29997, 1), 0) << "its chair would lie beyond the end";
    EXPECT_EQ(pieces().loadFurniture(Ordinary, 29999, 29999, 1), 1) << "the last number itself is a slot";
    EXPECT_EQ(pieces().registeredKind(29999), Ordinary);
    // The kind passed in does not decide here: Ordinary is asked for and a wall panel comes back.
    // It counts as a fallback, as the next check shows.
    EXPECT_EQ(pieces().getFurnitureKind(pieces().furnitureCreateByFurnitureType(9, 22021, 0, 0, 0, 1, Ordinary)),
              WallPanel);
    EXPECT_EQ(pieces().getFurnitureKind(pieces().furnitureCreateByFurnitureType(8800, 8800, 0, 0, 0, 1, Etc)), Etc)
        << "a number never registered takes the caller's kind";
}

TEST_F(FurnitureObjectsTest, ObjectsStartAsTheirKindsNeed) {
    // This piece is built directly, without the manager's create call, so its init arguments can
    // be compared one by one with what the getters return.
    auto flipped = engine::make<CFurniture>();
    flipped->init(0, "x", Ordinary, 1, 7, 40, &pieces(), 1, true, true, 1.0f);
    EXPECT_EQ(flipped->getDirection(), 1);
    EXPECT_EQ(flipped->getIso_Y(), 40u);
    EXPECT_EQ(flipped->getTilePos(), (engine::Point{7, 40}));
    EXPECT_EQ(flipped->getOriginalWall(), 1200u);
    registerPiece(SewingMachine, 5000);
    // The cast checks more than the kind number: the manager must build the subclass that belongs
    // to the kind, since a plain furniture object would give null and stop the test at the
    // assertion.
    auto* machine = dynamic_cast<CSewingMachine*>(piece(create(5000, SewingMachine)));
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine->getObjectType(), ObjectType::SewingMachine);
    EXPECT_EQ(machine->getSewingDesk(), 5002u);
    EXPECT_EQ(machine->getSewingChair(), 5003u);
    EXPECT_FALSE(machine->getM_isMaking());
    auto* mannequin = dynamic_cast<CMannequin*>(piece(create(CMannequin::kMaleType, Mannequin)));
    ASSERT_TRUE(mannequin);
    EXPECT_EQ(mannequin->getM_sex(), 1);
    EXPECT_EQ(mannequin->getM_scale(), 0.5f);
}

TEST_F(FurnitureObjectsTest, DoorsAndFittingRoomsAreStripsOfFiveFrames) {
    // The picture is written before the piece is created, because the door's sprite takes its size
    // from it. A width of 503 does not divide by five, so the cut to whole pixels shows in the
    // result.
    writePicture("Furniture/Furniture23039.png", 503, 120, {90, 60, 40, 255});
    registerPiece(Door, 23039);
    Furniture* door = piece(create(23039, Door));
    ASSERT_TRUE(door->getM_sprite());
    // Each frame is a fifth of the strip's 503 pixels, cut to whole pixels: 100 pixels, 50 points at content scale 2.
    EXPECT_EQ(door->getM_sprite()->getTextureRect().size.width, 50.0f);
    EXPECT_TRUE(door->getM_animateDoor());

    // 509 pixels give frames of 101 pixels, as the touch test cuts them, not 100 (a fifth of 254.5 points, cut).
    writePicture("Furniture/Furniture23040.png", 509, 120, {90, 60, 40, 255});
    registerPiece(FittingRoom, 23040);
    Furniture* room = piece(create(23040, FittingRoom));
    ASSERT_TRUE(room->getM_sprite());
    EXPECT_EQ(room->getM_sprite()->getTextureRect().size.width, 50.5f);
    EXPECT_TRUE(room->getM_animateDressroom());
}

// Stock goes to the hanger with the largest capacity first, whatever the order of placing. The
// small hanger is placed before the big one here, so filling by id would give different states.
TEST_F(FurnitureObjectsTest, HangersShowTheirStockBiggestFirst) {
    loadCatalogue();
    layShop(7);
    for (int type : {12670, 12671, 12672}) registerPiece(Hanger, type);
    std::vector<int> hangers;
    int j = 0;
    for (int type : {12672, 12670, 12671}) {
        // Since j grows with each piece, the hangers stand at diamond cells (3, 2), (3, 5) and (3,
        // 8). The big one is at (3, 5), which is looked up again further down.
        const MapCell c = CIsometricMap::diamondCell(3, 2 + 3 * j++);
        hangers.push_back(map().setNewFurnitureByType(c.x, c.y, type, 0, 1, Hanger, true, false));
    }
    auto states = [&] {
        std::vector<int> shown;
        for (int id : hangers) shown.push_back(piece(id)->getFillState());
        return shown;
    };
    // Without wings, 25 pieces put 20 on the big hanger and 5 on a small one, which shows half;
    // with 27 the small one gets 7 of 10 and shows full. With wings the same 25 leaves nothing on
    // the small hangers, and 20 shows the big one as half.
    struct Case {
        int stock;
        bool wings;
        std::vector<int> shown;  // for the hangers of 10, 20 and 10
    } cases[] = {{25, false, {HANGER_FILL_HALF, HANGER_FILL_FULL, HANGER_FILL_EMPTY}},
                 {27, false, {HANGER_FILL_FULL, HANGER_FILL_FULL, HANGER_FILL_EMPTY}},
                 {25, true, {HANGER_FILL_EMPTY, HANGER_FILL_FULL, HANGER_FILL_EMPTY}},
                 {20, true, {HANGER_FILL_EMPTY, HANGER_FILL_HALF, HANGER_FILL_EMPTY}}};
    for (const Case& c : cases) {
        PivGameData::sharedData()->setM_remainWing(c.wings ? 1 : 0);
        pieces().setHangerFillState(c.stock);
        EXPECT_EQ(states(), c.shown) << c.stock << (c.wings ? " with wings" : "");
    }
    pieces().setHangerFillState(0);
    // The states still match the last case, so cases[3] must stay the last entry; a case added
    // after it would change what is expected here.
    EXPECT_EQ(states(), cases[3].shown) << "no stock changes nothing";

    // Customers at both spots of the biggest hanger take it off the free list; it still holds its share.
    PivGameData::sharedData()->setM_remainWing(0);
    auto spot = IntPoint::create(0, 0);
    auto chosen = engine::Array::create();
    const MapCell big = CIsometricMap::diamondCell(3, 5);
    // Each call reserves one spot, and the count of two targets proves that both calls found one
    // before the fill is checked again.
    for (int k = 0; k < 2; ++k) map().getItemHangerPosition(ItemType::Hanger, spot.get(), chosen.get(), big.x, big.y);
    ASSERT_EQ(map().targets(ItemType::Hanger)->count(), 2u);
    pieces().setHangerFillState(25);
    EXPECT_EQ(states(), cases[0].shown) << "with the biggest hanger reserved";
}

// After a reload, what sold while the player was away comes off the hangers as money icons: the stock fills the
// biggest hangers first, the pieces collected are shown over the hangers left, and more than the hangers hold
// goes on one icon.
TEST_F(FurnitureObjectsTest, CollectedSalesShowAsMoneyOverTheHangersTheStockLeaves) {
    loadCatalogue();
    layShop(7);
    for (int type : {12670, 12671, 12672}) {
        // The hangers need real pictures here, because the icon made in each case is placed with a
        // hanger's sprite.
        writePicture("Furniture/Furniture" + std::to_string(type) + ".png", 40, 60, {200, 150, 90, 255});
        registerPiece(Hanger, type);
    }
    std::vector<int> hangers;  // capacities 10, 20 and 10
    int j = 0;
    for (int type : {12672, 12670, 12671}) {
        const MapCell c = CIsometricMap::diamondCell(3, 2 + 3 * j++);
        hangers.push_back(map().setNewFurnitureByType(c.x, c.y, type, 0, 1, Hanger, true, false));
    }
    PivGameData::sharedData()->setM_remainWing(0);
    // The total is set by hand to 10 + 20 + 10 and must follow the capacities in the table, or the
    // cases about more than the hangers hold would no longer fit.
    PivGameData::sharedData()->setM_hangerCapacity(40);
    for (int id : hangers) ASSERT_TRUE(piece(id)->getM_sprite());
    struct Icon {
        int hanger;  // index into hangers, -1: one of the two small ones
        unsigned amount;
    };
    // With 12 collected and 25 in stock, 37 fit into 40 and the one free hanger shows 10. With 31
    // and 20 the sum is 51, so the two free hangers of equal room split the 31: 15 on the first,
    // the remaining 16 on the last.
    struct Case {
        const char* what;
        int level, collected, stock;
        std::vector<Icon> icons;
        int fullOrHalf;  // hangers left showing stock
    } cases[] = {
        {"room on the hangers: the small hanger the stock left shows its share", 10, 12, 25, {{-1, 10}}, 2},
        {"more than the hangers hold: all of it on the hanger left", 10, 30, 25, {{-1, 30}}, 2},
        {"more than the hangers hold: shared by their room, the rest on the last", 10, 31, 20, {{-1, 15}, {-1, 16}}, 1},
        {"below the minimum and no hanger left: no icon", 1, 3, 38, {}, 3},
        {"nothing collected and no stock", 10, 0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A stock of zero leaves fill states as they are, so without this reset the last case
        // would still see the hangers the case before it filled.
        for (int id : hangers) piece(id)->changeHangerFillState(HANGER_FILL_EMPTY);
        // An old icon is put up on purpose in each case, so the count below also proves that
        // setHangerCollect removes earlier icons, even when it makes no new ones.
        CIconCollectingMng::createIconCollecting(CIconCollectingMng::kMoney, piece(hangers[0])->getM_sprite(), 7,
                                                 hangers[0]);
        WZUserData::sharedWZUserData()->setServerLevel(c.level);
        pieces().setHangerCollect(c.collected, c.stock);
        CIconCollectingMng* icons = CIconCollectingMng::sharedMng();
        ASSERT_EQ(icons->count(), c.icons.size()) << "the icon made before is gone";
        for (std::size_t k = 0; k < c.icons.size(); ++k) {
            const int id = icons->iconAt(k)->getFurnitureId();
            // Both small hangers hold 10, so either may carry an icon. The big one may not, since
            // it is filled first whenever there is stock.
            EXPECT_TRUE(id == hangers[0] || id == hangers[2]) << "over a small hanger";
            EXPECT_EQ(icons->iconAt(k)->getValue(), c.icons[k].amount);
            EXPECT_EQ(piece(id)->getFillState(), HANGER_FILL_EMPTY);
        }
        int showing = 0;
        for (int id : hangers) showing += piece(id)->getFillState() != HANGER_FILL_EMPTY;
        EXPECT_EQ(showing, c.fullOrHalf);
        EXPECT_EQ(piece(hangers[1])->getFillState(), c.stock >= 20 ? HANGER_FILL_FULL : HANGER_FILL_EMPTY);
    }
    // The icon manager is shared and the fixture's TearDown does not touch it, so the icons are
    // removed here, while the hangers they belong to still exist.
    CIconCollectingMng::DeleteIconAll();
}

TEST_F(FurnitureObjectsTest, CatalogueIsSortedOnceAndLooksRowsUp) {
    loadCatalogue();
    engine::Array* rows = CFurnitureData::getData();
    ASSERT_TRUE(rows);
    std::vector<int> order;
    for (const auto& row : *rows)
        order.push_back(static_cast<engine::Dictionary*>(row.get())->get<engine::String>("ObjectNum")->intValue());
    // Sorting goes by SortNum, 1, 3, 5, 5, 9, and rows with equal numbers keep their order in the
    // table, so 12670 stays ahead of 12672.
    EXPECT_EQ(order, (std::vector<int>{700, 12671, 12670, 12672, 700}));
    EXPECT_EQ(CFurnitureData::getImgNum(700), 710);
    // A number without a row is its own image, and its size falls back to 1.
    EXPECT_EQ(CFurnitureData::getImgNum(123), 123);
    EXPECT_EQ(CFurnitureData::getItemSize(123), 1);
    // The first row for 700 has no Award, so the lookup passes over it and takes the 4 from the
    // second.
    EXPECT_EQ(CFurnitureData::getAward(700), 4) << "the first row that has the key";
    EXPECT_EQ(CFurnitureData::getCapa(12670), 20);
    // The table has no row for 858 or 859, so the answer comes from the number itself and not from
    // the catalogue.
    EXPECT_TRUE(CFurnitureData::isRug(858));
    EXPECT_FALSE(CFurnitureData::isRug(859));
}

}  // namespace
}  // namespace maptest
