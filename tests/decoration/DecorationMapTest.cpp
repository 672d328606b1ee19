// Decoration mode over a real shop map: which cell a finger snaps to on a scrolled and zoomed map, and what the
// end of a touch puts back under a held piece.
#include <gtest/gtest.h>

#include "../map/MapTestSupport.h"
#include "app/PivSpriteMap.h"
#include "decoration/GameSceneDeco.h"

namespace {

class DecorationOnTheMap : public maptest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        layShop(0);
        deco = engine::make<GameSceneDeco>();
        ASSERT_TRUE(deco->init(&map()));
    }
    void TearDown() override {
        map().setLayerMap(nullptr);
        deco.reset();
        MapTest::TearDown();
    }
    engine::RefPtr<GameSceneDeco> deco;
};

// The finger is a point on the screen; the cells lie in the map layer, which the player has scrolled and zoomed out.
TEST_F(DecorationOnTheMap, TheCellNearerOnTheScreenWinsOnAScrolledAndZoomedMap) {
    auto layer = engine::Node::create();
    layer->setPosition({-300, -150});
    layer->setScale(0.5f);
    map().setLayerMap(layer.get());
    auto left = engine::make<PivSpriteMap>(nullptr);
    auto right = engine::make<PivSpriteMap>(nullptr);
    left->setPosition({400, 300});
    right->setPosition({444, 300});
    const engine::Point finger = map().GetRealPositionWithMapObject(right.get()) + engine::Point{2, 1};
    EXPECT_TRUE(deco->isMoreCorrectTile(finger, left.get(), right.get())) << "the cell under the finger";
    EXPECT_FALSE(deco->isMoreCorrectTile(finger, right.get(), left.get()));
    EXPECT_FALSE(deco->isMoreCorrectTile(finger, right.get(), right.get())) << "a tie keeps the cell found first";
}

// The kind saved under the last pointer cell is stale once a floor tile was bought there: the end of a later touch
// must leave the bought tile, and give back the saved kind only where a marker lies.
TEST_F(DecorationOnTheMap, TheEndOfATouchPutsTheSavedFloorBackOnlyOverAMarker) {
    constexpr int kX = 10, kY = 30, kWood = 21204;
    ASSERT_TRUE(map().isRealShopTile(kX, kY));
    map().setMouseTilePos(kX, kY);
    map().setPreTileKind(kX, kY);       // the plain floor, saved while the tile was previewed
    map().setNewTile(kX, kY, kWood);    // and then bought
    deco->selectSmallSizeObject(3304);  // the next item picked is a piece, not a tile
    deco->resetSelectedFurniture();
    EXPECT_EQ(map().getTileKind(kX, kY), kWood) << "the bought tile stays";

    for (int marker : {CIsometricMap::kMarkerTile, CIsometricMap::kMovingMarkerTile}) {
        map().setNewTile(kX, kY, marker);
        deco->resetSelectedFurniture();
        EXPECT_EQ(map().getTileKind(kX, kY), CIsometricMap::kFloorKind) << "marker " << marker;
    }
}

}  // namespace
