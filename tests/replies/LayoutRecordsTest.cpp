// The tile and furniture lists of a layout reply, and the licences shown on mannequins.
#include <gtest/gtest.h>

#include "LoadReplyTestSupport.h"
#include "replies/cMsgFurnitureData.h"
#include "replies/cMsgTileMap.h"

namespace {

using loadtest::List;
using loadtest::ListValue;

TEST(LayoutRecords, FurnitureEntriesAreReadAsNumbersOrTextsAndCellsOutsideTheGridAreDropped) {
    const ListValue entries({
        List{10, 40, 1501, 11, 1, 0, 2}, List{"10", "40", "1501", "11", "1", "0", "2"},
        List{21, 40, 1501, 11, 1, 0, 2},    // column past the grid
        List{3, 68, 1501, 11, 1, 0, 2},     // row past the grid
        List{-1, 30, 1501, 11, 1, 0, 2},    // before the first column
        List{20, 67, 700, 1, 2, 1, 3},      // the last cell
        List{5, 30, 700, 1, 2, 1},          // six values only
        List{5, 30, 700, List{}, 2, 1, 3},  // a value that is neither
        "5^30",                             // no list at all
    });
    cMsgFurnitureData records;
    records.setFurnitureData(entries.get());
    ASSERT_EQ(records.count(), 3u);
    for (std::size_t i : {0u, 1u}) {
        EXPECT_EQ(records.getX(i), 10);
        EXPECT_EQ(records.getY(i), 40);
        EXPECT_EQ(records.getObjType(i), 1501);
        EXPECT_EQ(records.getObjNum(i), 11);
        EXPECT_EQ(records.getObjSize(i), 1);
        EXPECT_EQ(records.getObjOrder(i), 0);
        EXPECT_EQ(records.getObjDirection(i), 2);
    }
    EXPECT_EQ(records.getX(2), 20);
    EXPECT_EQ(records.getY(2), 67);
    EXPECT_EQ(records.getObjType(3), 0);
    EXPECT_EQ(records.getFurnitureDataByIdx(3), nullptr);

    records.setFurnitureData(ListValue({}).get());
    EXPECT_EQ(records.count(), 0u);
}

// A text is read as the C library reads it: the number it starts with, and 0 when it starts with none.
TEST(LayoutRecords, TextsAreReadByTheNumberTheyStartWithAndOneWithoutAnyIsZero) {
    const ListValue entries({
        List{"10", "40", "1501", "11", "1", "", "2"},         // an empty order
        List{"10x", " 41", "1501", "11", "1", "abc", "+2"},   // an order that is no number
        List{"10", "40", "4294967297", "11", "1", "0", "2"},  // a kind no 32 bits hold
    });
    cMsgFurnitureData records;
    records.setFurnitureData(entries.get());
    ASSERT_EQ(records.count(), 2u);
    EXPECT_EQ(records.getObjOrder(0), 0);
    EXPECT_EQ(records.getX(1), 10);
    EXPECT_EQ(records.getY(1), 41);
    EXPECT_EQ(records.getObjOrder(1), 0);
    EXPECT_EQ(records.getObjDirection(1), 2);
}

TEST(LayoutRecords, TileIndexesPastTheEndReadNothingAndRemovalClosesTheGap) {
    const ListValue entries({List{9, 27, 21200}, List{9, 28, "21201"}, List{8, 29, 0}, List{0, 99, 21200}});
    cMsgTileMap tiles;
    tiles.setTileMap(entries.get());
    ASSERT_EQ(tiles.count(), 3u);
    EXPECT_EQ(tiles.getTileType(1), 21201);
    EXPECT_EQ(tiles.getTileType(5), 0);
    EXPECT_EQ(tiles.getTileInfoByIdx(static_cast<std::size_t>(-1)), nullptr);
    tiles.removeTileData(3);
    EXPECT_EQ(tiles.count(), 3u);
    tiles.removeTileData(0);
    ASSERT_EQ(tiles.count(), 2u);
    EXPECT_EQ(tiles.getTilePosY(0), 28);
    EXPECT_EQ(tiles.getTilePosY(1), 29);
}

engine::RefPtr<engine::Dictionary> display(const char* shown) {
    auto record = engine::Dictionary::create();
    record->setString("10", "x");
    if (shown) record->setString(shown, "user_dp");
    return record;
}

TEST(LayoutRecords, LicencesOnMannequinsAreListedOnceInOrderOfFirstAppearance) {
    auto records = engine::Array::create();
    records->addObject(display("1:12^15|2:12"));
    records->addObject(display(nullptr));  // a record without the key adds nothing
    records->addObject(display("|3:7|4:|5"));
    const auto licences = loadtest::callBack().getLicenseNumInDPinfo(records.get());
    ASSERT_EQ(licences->count(), 3u);
    EXPECT_EQ(licences->at<engine::String>(0)->text(), "12");
    EXPECT_EQ(licences->at<engine::String>(1)->text(), "15");
    EXPECT_EQ(licences->at<engine::String>(2)->text(), "7");
}

}  // namespace
