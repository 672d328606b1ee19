// The hanger screen's categories and gauges, and what an instant sale shows and pays.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../replies/LoadReplyTestSupport.h"
#include "../support/TableFixture.h"
#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "shopfloor/GameSceneHanger.h"
#include "shopfloor/mannequin/CPannelMannequin.h"
#include "shopfloor/orders/CPannelSales.h"

namespace {

// Checks how the hanger sorts its stock into tabs, how its bar and tab hits are worked out, what
// an instant sale yields, and which slots and poses accessories take. Sale figures, bar fractions
// and tab hits come from static functions and are tested with plain numbers; the other tests use a
// shop scene or written tables. A sale's points wait in the scene until the answer comes, then are
// either credited or dropped. A SaleCase row gives the inputs of one sale, followed by the four
// figures expected of it.
struct SaleCase {
    int level, count, price, exp, kind;
    bool wholeStock;
    int cash;
    long long gold;
    int experience, ap;
};

TEST(InstantSale, FiguresFollowTheLevelsBatchAndTheKind) {
    // Cash is the count divided by the batch, rounded up: 250 pieces at 100 cost 3, and 121 at 120
    // cost 2 for a single piece over. Gold and experience are the count times the value of a
    // piece, 250 x 20 = 5000 and 250 x 5 = 1250.
    const SaleCase cases[] = {
        {10, 250, 20, 5, 3, true, 3, 5000, 1250, 60},  // sell all
        {10, 250, 20, 5, 3, false, 1, 2000, 500, 24},  // one batch of 100
        {51, 150, 20, 5, 3, true, 1, 3000, 750, 36},   // batch 200: the whole stock is one cash
        {30, 10, 7, 10, 6, true, 1, 70, 100, 0},       // kind 6 pays no points
        {11, 121, 1, 5, 1, true, 2, 121, 605, 27},     // 121 pieces at 120 a cash
    };
    for (const SaleCase& c : cases) {
        const int batch = CPannelSales::batchSizeOfLevel(c.level);
        // A sale that is not of the whole stock takes one batch, or the stock if that is smaller:
        // at level 10, 250 pieces are cut to 100.
        const int count = c.wholeStock ? c.count : std::min(batch, c.count);
        const auto figures = CPannelSales::figuresOf(count, c.price, c.exp, c.kind, batch);
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(count) + " pieces");
        EXPECT_EQ(figures.cash, c.cash);
        EXPECT_EQ(figures.gold, c.gold);
        EXPECT_EQ(figures.exp, c.experience);
        EXPECT_EQ(figures.ap, c.ap);
    }
    // A table's experience too large for the figures (or no number at all) gives none, never a wrapped figure.
    for (const double exp : {1e30, -1e30, std::numeric_limits<double>::infinity(), std::nan("")}) {
        const auto figures = CPannelSales::figuresOf(250, 20, exp, 3, 100);
        EXPECT_EQ(figures.exp, 0) << exp;
        // The points rest on the experience, so they fall to 0 with it, while the gold of 250 x 20
        // is not touched.
        EXPECT_EQ(figures.ap, 0) << exp;
        EXPECT_EQ(figures.gold, 5000);
    }
    // The levels stand at the edges of steps: level 10 still sells 100 at a time and level 11
    // sells 120. Sizes grow to 200 at level 51 and are the same at 70.
    const std::pair<int, int> batches[] = {{1, 100},  {10, 100}, {11, 120}, {20, 120}, {21, 140},
                                           {40, 160}, {41, 180}, {50, 180}, {51, 200}, {70, 200}};
    for (auto [level, size] : batches) EXPECT_EQ(CPannelSales::batchSizeOfLevel(level), size) << level;
}

class HangerScreen : public tabletest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        scene = addShopScene();
    }
    // Licence numbers count up from 0 in the order of the pairs, so a pair's place tells its
    // licence. The name is made after the number has moved on, so licence 0 is called "Rok 1".
    void stock(const std::vector<std::pair<int, int>>& kindsAndCounts) {
        engine::Array* hanger = scene->getStackHanger();
        int licence = 0;
        for (auto [kind, count] : kindsAndCounts) {
            auto record = engine::Dictionary::create();
            record->setString(std::to_string(licence++), "LicenseNum");
            record->setString(std::to_string(kind), "Kind");
            record->setString(std::to_string(count), "EA");
            record->setString("Rok " + std::to_string(licence), "Name");
            hanger->addObject(record);
        }
    }
    GameScene* scene = nullptr;
};

TEST_F(HangerScreen, RecordsOfOtherKindsAreListedOnlyUnderTheFirstTab) {
    stock({{1, 3}, {3, 1}, {6, 2}, {0, 5}, {3, 4}});
    auto hanger = engine::make<GameSceneHanger>();
    hanger->setVariableWithHanger(nullptr, nullptr);
    // Tab 0 lists all five records. Kind 1 occurs once and kind 3 twice, while kinds 6 and 0 have
    // no tab of their own and add only to the first.
    const std::size_t expected[] = {5, 1, 0, 2, 0, 0};
    for (int k = 0; k < GameSceneHanger::kCategories; ++k) EXPECT_EQ(hanger->categoryList(k).size(), expected[k]) << k;

    // Opening again sorts afresh; a record sold out is gone from every tab after the refresh.
    scene->getStackHanger()->removeObjectAtIndex(1);
    hanger->RefreshDPList();
    // The record removed at index 1 was of kind 3, so tab 0 goes from 5 to 4 and tab 3 from 2 to
    // 1.
    EXPECT_EQ(hanger->categoryList(0).size(), 4u);
    EXPECT_EQ(hanger->categoryList(3).size(), 1u);
    hanger->setVariableWithHanger(nullptr, nullptr);
    // The lists are filled anew and not added to; otherwise the second opening would leave 8
    // records here.
    EXPECT_EQ(hanger->categoryList(0).size(), 4u);
}

TEST_F(HangerScreen, AnEmptyStockShowsSixEmptyTabs) {
    auto hanger = engine::make<GameSceneHanger>();
    hanger->setVariableWithHanger(nullptr, nullptr);
    for (int k = 0; k < GameSceneHanger::kCategories; ++k) EXPECT_TRUE(hanger->categoryList(k).empty());
}

TEST(HangerGauges, TheStockBarIsEmptyWithoutCapacityAndFullAtMost) {
    // Without capacity there is nothing to divide by, so the bar is empty whatever the stock.
    EXPECT_EQ(GameSceneHanger::hangerFraction(5, 0), 0);
    EXPECT_EQ(GameSceneHanger::hangerFraction(-3, 20), 0);
    EXPECT_FLOAT_EQ(GameSceneHanger::hangerFraction(5, 20), 0.25f);
    // 30 of 20 would be 1.5, which is held at 1 so that the bar does not outgrow its frame.
    EXPECT_EQ(GameSceneHanger::hangerFraction(30, 20), 1);
}

TEST(HangerTabs, TheLeftPartOfATabMayStillHitItsLeftNeighbour) {
    const engine::Rect tab0{10, 200, 40, 20};  // right edge at 50, so hits run to 55
    EXPECT_TRUE(GameSceneHanger::isTabHit(tab0, {52, 210}));
    EXPECT_TRUE(GameSceneHanger::isTabHit(tab0, {10, 200}));
    EXPECT_FALSE(GameSceneHanger::isTabHit(tab0, {56, 210}));
    // The left edge is not widened: x 10 hits and 9 misses.
    EXPECT_FALSE(GameSceneHanger::isTabHit(tab0, {9, 210}));
    EXPECT_TRUE(GameSceneHanger::isTabHit(tab0, {20, 239}));  // 1.09 x the top at 220
    // 1.09 x 220 is 239.8, so 239 is still inside and 240 is just past it.
    EXPECT_FALSE(GameSceneHanger::isTabHit(tab0, {20, 240}));
}

TEST_F(HangerScreen, TheSalesPointsArePaidOnlyWhenTheSaleWentThrough) {
    // The limit is far above the sums below, so it plays no part in them.
    state().setM_APlimit(100);
    state().setM_AP(10);
    scene->setInstantSaleAP(24);
    CPannelSales::dropPendingAP();
    EXPECT_EQ(state().getM_AP(), 10u);
    scene->setInstantSaleAP(24);
    CPannelSales::creditPendingAP();
    // The pending 24 join the 10 already there. The drop before had cleared its own 24, or the sum
    // would be higher.
    EXPECT_EQ(state().getM_AP(), 34u);
    CPannelSales::creditPendingAP();  // paid once
    EXPECT_EQ(state().getM_AP(), 34u);

    // Through the sale's answer: refused, the points are dropped; accepted, they are paid once with the money.
    scene->setInstantSaleAP(24);
    loadtest::Reply refused(loadtest::Map{{"mode", "inslicsale"}, {"return", "NOT_ENOUGH_CASH"}});
    loadtest::callBack().callBackSlicsale(refused.get());
    EXPECT_EQ(state().getM_AP(), 34u);
    // The refusal also clears the pending amount, so a later answer cannot pay for this sale.
    EXPECT_EQ(scene->getM_instantSaleAP(), 0);
    scene->setInstantSaleAP(24);
    loadtest::Reply paid(
        loadtest::Map{{"mode", "inslicsale"}, {"return", "OK"}, {"data", loadtest::List{5000, 7, 60, 1}}});
    loadtest::callBack().callBackSlicsale(paid.get());
    EXPECT_EQ(state().getM_AP(), 58u);
    // The answer's list carries the gold in its first place and the cash in its second.
    EXPECT_EQ(state().getM_gold(), 5000);
    EXPECT_EQ(state().getM_cash(), 7u);
    loadtest::callBack().callBackSlicsale(paid.get());  // an answer again pays no points again
    // The first answer used up the pending points, so the repeated one finds none and 34 + 24 = 58
    // stands.
    EXPECT_EQ(state().getM_AP(), 58u);
}

TEST_F(HangerScreen, ARefusedSaleLetsTheMannequinPanelItCameFromTakeTouchesAgain) {
    scene->setGamePopupState(PopupState::Playing, false, false);
    scene->onstartMannequin();
    CPannelMannequin* panel = scene->getPannelMannequin();
    ASSERT_TRUE(panel && panel->getParent());
    panel->setTouchLock(true);  // as the sale's button leaves it until the answer
    loadtest::Reply refused(loadtest::Map{{"mode", "inslicsale"}, {"return", "NOT_ENOUGH_CASH"}});
    loadtest::callBack().callBackSlicsale(refused.get());
    // The refusal has to open the touch lock, or the panel would stay on the screen without
    // reacting to the player.
    EXPECT_FALSE(panel->isInputBlocked());
}

// An accessory (kind 5) is worn, hung on a mannequin and carried by its licence's subtype; the carrying pose
// changes again while the player has wings.
using AccessoryKinds = tabletest::TableTest;

TEST_F(AccessoryKinds, SlotsAndCarryingPosesFollowTheLicencesSubtype) {
    writeTable("LicenseData.plist", {{{"LicenseNum", "0"}, {"Kind", "5"}, {"_SUBTYPE", "0"}},
                                     {{"LicenseNum", "1"}, {"Kind", "5"}, {"_SUBTYPE", "1"}},
                                     {{"LicenseNum", "2"}, {"Kind", "5"}, {"_SUBTYPE", "3"}}});
    loadTables();
    // Subtype 0 gives the plain numbers 2, 2 and 3, and so does licence -1, which has no row.
    // Subtype 1 changes the mannequin slot to 7 and the pose to 8; subtype 3 changes only the
    // avatar slot, to 12. Wings change the pose alone, from 3 to 17 and from 8 to 15.
    struct Case {
        int licence;
        bool wings;
        int avatar, mannequin, carrying;
    } cases[] = {{0, false, 2, 2, 3}, {1, false, 2, 7, 8}, {2, false, 12, 2, 3}, {-1, false, 2, 2, 3},
                 {0, true, 2, 2, 17}, {1, true, 2, 7, 15}, {2, true, 12, 2, 17}, {-1, true, 2, 2, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "licence " << c.licence << (c.wings ? " with wings" : ""));
        PivGameData::sharedData()->setM_remainWing(c.wings ? 1 : 0);
        EXPECT_EQ(GameScene::convertNum(5, c.licence), c.avatar);
        EXPECT_EQ(GameScene::convertNum2(5, c.licence), c.mannequin);
        EXPECT_EQ(GameScene::convertNum3(5, c.licence), c.carrying);
    }
    // The game data is shared, so the wings are taken off again and not left on for whatever runs
    // next.
    PivGameData::sharedData()->setM_remainWing(0);
}

}  // namespace
