// Decoration mode over a real shop map under a running shop scene: which cell a finger snaps to on a scrolled and
// zoomed map, what the end of a touch puts back under a held piece, leaving the mode while the buy question is open,
// storing a machine, the ring around a selection, a floor for the whole shop, the sorting bar and what a catalogue
// cell shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../map/MapTestSupport.h"
#include "../support/TableFixture.h"
#include "app/PivGameData.h"
#include "app/PivIcon.h"
#include "app/PivPlistManager.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "decoration/actions/GameSceneDecoProcess.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/list/DecoSortingBar.h"
#include "decoration/list/ShopItem.h"
#include "decoration/mode/CursorCircle.h"
#include "decoration/mode/GameSceneDeco.h"
#include "map/CFurnitureData.h"
#include "net/PivSendData.h"
#include "shopscene/GameScene.h"

namespace {

engine::RefPtr<engine::Dictionary> record(std::initializer_list<std::pair<const char*, std::string>> pairs) {
    auto result = engine::Dictionary::create();
    for (const auto& [key, value] : pairs) result->setString(value, key);
    return result;
}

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

// The same map under a running shop scene, as the controller has it while the mode is open.
class DecorationInTheShop : public maptest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        layShop(0);
        tabletest::addShopSceneTo(m_root);
        deco = engine::make<GameSceneDeco>();
        ASSERT_TRUE(deco->init(&map()));
        ASSERT_NE(deco->getM_gameScene(), nullptr);
    }
    void TearDown() override {
        deco.reset();
        m_root = nullptr;
        MapTest::TearDown();
    }
    engine::RefPtr<engine::Scene> m_root;
    engine::RefPtr<GameSceneDeco> deco;
};

// A level-up leaves the mode while the question about a new plant is open: the question goes, and with it the wait
// for its answer, so the plant that was never bought is taken off the map before anything is saved.
TEST_F(DecorationInTheShop, LeavingWhileTheBuyQuestionIsOpenTakesTheUnboughtItemAway) {
    constexpr int kPlant = 3304, kDesk = 102;
    registerPiece(FurnitureKind::Ordinary, kPlant);
    deco->selectSmallSizeObject(kPlant);
    deco->setM_isPlaceable(true);
    deco->generateObject({0, 0}, 10, 30, false);
    const int plant = deco->getM_idxBuyingItem();
    ASSERT_GT(plant, 0) << "the plant stands on the map, not yet bought";
    ASSERT_NE(piece(plant), nullptr);
    deco->setM_popupState(DecoPopup::BuySell);
    // A sewing desk the map set aside earlier: its id is given out again once it is gone, so it must not linger.
    registerPiece(FurnitureKind::SewingDesk, kDesk);
    const int desk = create(kDesk, FurnitureKind::SewingDesk);
    deco->getM_arrFurnituresToDelete()->addObject(engine::String::format("%d", desk));

    deco->exitDecoMode();
    EXPECT_EQ(deco->getM_popupState(), DecoPopup::None);
    EXPECT_EQ(piece(plant), nullptr) << "the unbought plant has left the map";
    EXPECT_EQ(deco->getM_idxBuyingItem(), GameSceneDeco::kNoBuyingItem);
    EXPECT_EQ(deco->getM_arrFurnituresToDelete()->count(), 0u) << "the cancel clears what was set aside";
    EXPECT_EQ(piece(desk), nullptr);
}

// The action-point list holds the machines in an order of its own: storing a machine that came out of the inventory
// in this visit takes its own entry out of that list, found by the item, not the one at the record's place.
TEST_F(DecorationInTheShop, StoringAMachineTakesItsOwnEntryOutOfTheActionPointList) {
    constexpr int kWooden = 100, kGolden = 120;
    GameScene& shop = *deco->getM_gameScene();
    shop.initFurniture();
    registerPiece(FurnitureKind::SewingMachine, kWooden);
    const int machine = create(kWooden, FurnitureKind::SewingMachine, 1, 10, 30);
    map().setSelectFurniture(machine, true);
    ASSERT_EQ(map().selectedSewingMachine2(), machine);
    shop.getM_machineDB()->addObject(
        record({{"ID", std::to_string(machine)}, {"item_cd", "100"}, {"x", "10"}, {"y", "30"}}));
    engine::Array* forAP = PivGameData::sharedData()->getM_arrMachineForAP();
    ASSERT_NE(forAP, nullptr);
    forAP->addObject(record({{"item_cd", std::to_string(kGolden)}}));
    forAP->addObject(record({{"item_cd", std::to_string(kWooden)}}));

    deco->getM_decoProcess()->processItemToInven();
    EXPECT_EQ(shop.getM_machineDB()->count(), 0u) << "never saved, so its record simply goes";
    ASSERT_EQ(forAP->count(), 1u);
    EXPECT_EQ(PivUtility::valueForKeyInt("item_cd", forAP->at<engine::Dictionary>(0)), kGolden)
        << "the other machine still counts";
}

// An item picked from the list: its picture follows the finger also where no cell lies under the finger, so
// that it never hangs behind where the finger last crossed the map.
TEST_F(DecorationInTheShop, ThePickedItemsPictureFollowsTheFingerWhereNoCellLiesUnderIt) {
    constexpr int kPlant = 3304;
    registerPiece(FurnitureKind::Ordinary, kPlant);
    writePicture("plant.png", 20, 30, {0, 160, 0, 255});
    auto icon = engine::Sprite::create("plant.png");
    ASSERT_TRUE(icon);
    deco->setM_popupCategoryLocation(int(DecoLocation::Map));
    deco->selectSmallSizeObject(kPlant);
    deco->generateDragItem(icon.get());
    ASSERT_NE(deco->getM_dragItem(), nullptr);
    const float lift = deco->getM_dragItem()->getContentSize().height / 2;
    ASSERT_GT(lift, 0);

    for (const engine::Point finger : {engine::Point{-300, -200}, engine::Point{900, 700}}) {
        deco->touchBegan(finger);
        deco->touchMoved(finger);
        const engine::Point shown = deco->getM_dragItem()->getPosition();
        EXPECT_FLOAT_EQ(shown.x, finger.x);
        EXPECT_FLOAT_EQ(shown.y, finger.y + lift) << "just above the finger";
    }
}

// A machine taken from the inventory and then moved is sent out at the cell it stands on: the buying save brings
// the records up to their pieces' cells before it writes the inventory moves. (No screen lets a machine be moved
// between its coming out of the inventory and a buying save today.)
TEST_F(DecorationInTheShop, AMachineTakenFromTheInventoryAndMovedGoesOutAtItsNewCell) {
    constexpr int kWooden = 100;
    GameScene& shop = *deco->getM_gameScene();
    shop.initFurniture();
    registerPiece(FurnitureKind::SewingMachine, kWooden);
    const int machine = create(kWooden, FurnitureKind::SewingMachine, 1, 12, 34);
    // Out of the inventory at (10, 30), never saved (no server id), and since moved to (12, 34).
    shop.getM_machineDB()->addObject(
        record({{"ID", std::to_string(machine)}, {"item_cd", "100"}, {"x", "10"}, {"y", "30"}}));

    deco->touchEndedButtonCompleteBuyingItem();
    std::string batch;
    for (const auto& element : *PivSendData::getSendPairs())
        if (auto* pair = dynamic_cast<engine::Dictionary*>(element.get()); pair && pair->objectForKey("batchinfo"))
            batch = pair->valueForKey("batchinfo");
    ASSERT_FALSE(batch.empty()) << "the buying save was sent";
    EXPECT_NE(batch.find(R"({"act":"OUT","item_cd":"100","mode":"saveinven2","type":"1","x":"12","y":"34"})"),
              std::string::npos)
        << batch;
    EXPECT_EQ(batch.find(R"("x":"10","y":"30")"), std::string::npos) << "never at the cell it left";
}

// The sort drop-down: its frame opens and closes it, an entry of the open bar becomes the catalogue's sort type and
// the one the closed bar shows, and a tap elsewhere only closes it.
TEST_F(DecorationInTheShop, TheSortingBarSetsTheChosenSortType) {
    writePicture("Image_UI_ShopDeco/phone/item_select.png", 200, 40, {255, 255, 255, 255});
    auto model = engine::make<CPannelDP>();
    model->initWithLevel(1, 0, "", 0, 1, 0, 0);
    deco->getM_gameScene()->setM_pannelDP(model.get());
    auto panel = engine::Node::create();
    auto bar = engine::make<DecoSortingBar>();
    bar->init();
    bar->addSpriteToParent(panel.get());
    const auto frame = PivUtility::getRect(panel->getChildren().front().get(), 0);
    const engine::Point onFrame{frame.midX(), frame.midY()};
    auto centreOf = [&](int sortType) {
        const engine::Rect rect = PivUtility::getRectLabel(bar->labelOf(sortType));
        return engine::Point{rect.midX(), rect.midY()};
    };

    EXPECT_TRUE(bar->touchEndedSortingBarWithLocation(onFrame, nullptr));
    EXPECT_FALSE(bar->isCollapsed());
    EXPECT_TRUE(bar->touchEndedSortingBarWithLocation(onFrame, nullptr));
    EXPECT_TRUE(bar->isCollapsed()) << "the frame closes it again";
    EXPECT_EQ(model->m_sortType, 0);

    bar->touchEndedSortingBarWithLocation(onFrame, nullptr);
    EXPECT_TRUE(bar->touchEndedSortingBarWithLocation(centreOf(3), nullptr)) << "\"Item emas\"";
    EXPECT_EQ(model->m_sortType, 3);
    EXPECT_TRUE(bar->isCollapsed());
    EXPECT_EQ(DecoSortingBar::sortTypeAt(0), 3);
    EXPECT_TRUE(bar->labelOf(3)->isVisible());
    EXPECT_FALSE(bar->labelOf(0)->isVisible());

    bar->touchEndedSortingBarWithLocation(onFrame, nullptr);
    EXPECT_FALSE(bar->touchEndedSortingBarWithLocation({470, 10}, nullptr)) << "a tap elsewhere is not taken";
    EXPECT_TRUE(bar->isCollapsed());
    EXPECT_EQ(model->m_sortType, 3);
    deco->getM_gameScene()->setM_pannelDP(nullptr);
}

// A catalogue cell shows one price, in the first currency the row names; it counts what the player owns, and it
// locks above the player's level with the price hidden.
TEST_F(DecorationInTheShop, ACatalogueCellShowsOnePriceTheCountAndItsLock) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, std::string>> row;
        unsigned moneyKind;
        const char* price;
        const char* count;
        bool locked;
    };
    WZUserData::sharedWZUserData()->setServerLevel(5);
    const Case cases[] = {
        {"no price at all is gold 0", {{"Level", "1"}}, 0, "0", "", false},
        {"gold before cash", {{"Price", "150"}, {"Cash", "3"}, {"Level", "5"}}, 0, "150", "", false},
        {"cash", {{"Cash", "3"}}, 1, "3", "", false},
        {"hearts", {{"heart", "40"}}, 2, "40", "", false},
        {"three owned", {{"Price", "10"}, {"EA", "3"}}, 0, "10", "X3", false},
        {"one level above the player", {{"Price", "10"}, {"Level", "6"}}, 0, "10", "", true},
    };
    for (const Case& c : cases) {
        auto row = record({{"ObjectNum", "3304"}, {"ImgNum", "3304"}, {"Name", "Pot"}});
        for (const auto& [key, value] : c.row) row->setString(value, key);
        auto cell = engine::make<ShopItem>();
        cell->initShopItem({0, 0}, 0);
        cell->setStringWithInfo(row.get(), DecoList::Shop);
        cell->loadSprite();
        EXPECT_EQ(cell->getM_moneyKind(), c.moneyKind) << c.what;
        EXPECT_EQ(cell->getM_lblPrice()->getString(), c.price) << c.what;
        EXPECT_EQ(cell->getM_lblCount()->getString(), c.count) << c.what;
        EXPECT_EQ(cell->getM_lblPrice()->isVisible(), !c.locked) << c.what;
    }
    EXPECT_EQ(ShopItem::iconFileOf(2000), "MannequinIcon2000.png");
    EXPECT_EQ(ShopItem::iconFileOf(2001), "MannequinIcon2001.png");
    EXPECT_EQ(ShopItem::iconFileOf(1999), "FurnitureIcon1999.png");
    EXPECT_EQ(ShopItem::iconFileOf(2002), "FurnitureIcon2002.png");
}

// The ring around a selection: a placed piece may be stored, a piece still waiting to be bought may not, and a
// previewed floor tile may be laid on the whole floor.
TEST_F(DecorationInTheShop, TheRingOffersKeepOnlyForABoughtPieceAndAllForAFloorTile) {
    constexpr int kPlant = 3304, kWood = 21204;
    ASSERT_TRUE(map().isRealShopTile(10, 32));
    const int placed = place(FurnitureKind::Ordinary, kPlant, 10, 32);
    ASSERT_GT(placed, 0);
    map().setSelectFurniture(placed, false);
    deco->createCircleCursor();
    ASSERT_NE(deco->getM_circleCursor(), nullptr);
    EXPECT_EQ(deco->getM_circleCursor()->getM_nButtonCount(), 4u) << "cancel, select, rotate and keep";
    EXPECT_FALSE(deco->getM_circleCursor()->getM_hasAllButton());
    deco->resetSelectedFurnitureComplete();
    deco->removeCircleCursor();

    deco->selectSmallSizeObject(kPlant);
    deco->setM_isPlaceable(true);
    deco->generateObject({0, 0}, 10, 30, false);
    ASSERT_NE(deco->getM_idxBuyingItem(), GameSceneDeco::kNoBuyingItem);
    ASSERT_NE(deco->getM_circleCursor(), nullptr);
    EXPECT_EQ(deco->getM_circleCursor()->getM_nButtonCount(), 3u) << "not yet bought: nothing to store";
    deco->getM_decoProcess()->processAfterCancelButton();
    EXPECT_EQ(deco->getM_circleCursor(), nullptr);

    ASSERT_TRUE(map().isRealShopTile(11, 30));
    deco->selectTile(kWood);
    deco->setM_isPlaceable(true);
    deco->generateObject({0, 0}, 11, 30, false);
    ASSERT_NE(deco->getM_circleCursor(), nullptr);
    EXPECT_EQ(deco->getM_circleCursor()->getM_nObjectKind(), CursorCircle::kFloorTile);
    EXPECT_TRUE(deco->getM_circleCursor()->getM_hasAllButton());
    EXPECT_EQ(map().getTileKind(11, 30), kWood) << "previewed";
    deco->getM_decoProcess()->processAfterCancelButton();
    EXPECT_EQ(map().getTileKind(11, 30), CIsometricMap::kFloorKind) << "the cancel gives the cell its floor back";
}

// A design for the whole floor is laid exactly when the purchase will be paid: every currency the row names must
// cover the price of all the cells, whatever the player holds in the others.
TEST_F(DecorationInTheShop, AWholeFloorIsAffordableOnlyWhenItsOwnCurrencyCoversEveryCell) {
    struct Case {
        const char* what;
        const char* key;
        const char* price;
        bool affordable;
    };
    const Case cases[] = {
        {"gold for 120 cells", "Price", "40", true},         // 4800 of 5000 gold
        {"gold short", "Price", "50", false},                // 6000
        {"hearts short, cash plenty", "heart", "1", false},  // 120 of 40 hearts
        {"cash for 120 cells", "Cash", "2", true},           // 240 of 300 cash
    };
    constexpr int kTile = 21240;
    PivGameData& player = *PivGameData::sharedData();
    player.setShopSize(10, 12);
    player.setGold(5000);
    player.setCash(300);
    player.setSocialHeart(40);
    for (const Case& c : cases) {
        writeText("Plist/ShopItems.plist", tabletest::plistOf({{{"ObjectNum", std::to_string(kTile)},
                                                                {"Kind", "4"},
                                                                {"Tile", "1"},
                                                                {"ImgNum", std::to_string(kTile)},
                                                                {c.key, c.price}}}));
        cPivPlistManager::GetInstance().loadAllPlistFiles();
        CFurnitureData::removeData();
        auto model = engine::make<CPannelDP>();
        model->initWithLevel(1, 0, "", 0, 1, 0, 0);
        deco->getM_gameScene()->setM_pannelDP(model.get());
        deco->selectTile(kTile);
        deco->setM_isPlaceable(true);
        deco->generateObject({0, 0}, 10, 30, true);
        ASSERT_TRUE(deco->isBeforeBuyItem()) << c.what;
        deco->setM_popupAction(DecoAction::BuyWholeShop);
        EXPECT_EQ(deco->getM_decoProcess()->isAffordable(), c.affordable) << c.what;
        deco->getM_decoProcess()->processAfterCancelButton();
    }
    deco->getM_gameScene()->setM_pannelDP(nullptr);
    CFurnitureData::removeData();
    cPivPlistManager::GetInstance().init();
}

}  // namespace
