// Decoration popularity: the level row and its bands, the bonus and its payout, which decorations customers can
// reach and what they earn, and the gauge of decoration mode.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../support/TableFixture.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "decoration/popularity/DecoPop.h"
#include "decoration/popularity/DecoPopPointUI.h"
#include "map/CFurnitureData.h"
#include "map/Furniture.h"
#include "map/FurnitureKind.h"
#include "map/IntPoint.h"
#include "support/OffscreenDirector.h"

namespace {

using tabletest::Row;

// One row of the level table. Each Reward key carries the lowest percent of its band, and the five
// amounts differ so that a test can tell which band was read. The keys, Bouns_Max included, must
// stay spelled as the table reader expects them.
Row levelRow(int level, int maximum, int bonusMax) {
    return {{"Level", std::to_string(level)},
            {"DecoPopMax", std::to_string(maximum)},
            {"Bouns_Max", std::to_string(bonusMax)},
            {"Reward_0", "10"},
            {"Reward_25", "20"},
            {"Reward_50", "30"},
            {"Reward_75", "40"},
            {"Reward_100", "50"}};
}

// A shop floor of cells with stacks of pieces; reachability is given per goal cell.
class FakeFloor : public DecoFloor {
public:
    using Cell = std::pair<int, int>;
    // Lists only the pieces placed as decorations; blockers stand in the stacks but never show up
    // here.
    engine::RefPtr<engine::Array> decorations() override {
        auto out = engine::Array::create();
        for (auto& piece : pieces) out->addObject(piece);
        return out;
    }
    // The floor is 10 x 10, so columns and rows run from 0 to 9.
    bool isShopFloor(int column, int row) override { return column >= 0 && row >= 0 && column < 10 && row < 10; }
    int stackLength(int column, int row) override { return int(stacks[{column, row}].size()); }
    // A layer past the top of the stack gives null, and so does an empty cell.
    Furniture* stackObject(int column, int row, int layer) override {
        auto& stack = stacks[{column, row}];
        return layer < int(stack.size()) ? stack[std::size_t(layer)] : nullptr;
    }
    // The start cell is ignored and no path is searched: a goal is reachable unless a test has put
    // it into the unreachable set.
    bool isReachable(int, int, int column, int row) override {
        ++searches;
        return !unreachable.count({column, row});
    }
    engine::Point doorFront() override { return door; }
    // Counting the resets lets a test see whether an update went ahead or stopped early.
    void forgetPaths() override { ++resets; }
    bool isFurnitureMoved() override { return moved; }
    engine::Point screenPosition(engine::Node*) override { return {}; }
    bool isRemoved(Furniture* piece) override { return removed.count(piece) > 0; }

    // Places a piece of the catalogue object number and kind on a cell.
    Furniture* place(int objectNum, int kind, int column, int row, bool decoration = true) {
        auto piece = engine::make<CFurniture>();
        // Ids follow the number of pieces placed so far, so they start at 1 and never repeat on
        // one floor.
        piece->init(int(all.size()) + 1, "piece", kind, objectNum, unsigned(column), unsigned(row), nullptr, 1, true,
                    false, 1.0f);
        // The unreachable sign hangs on the piece's sprite as a child, so each piece gets one.
        auto sprite = engine::make<PivSpriteMap>(piece.get());
        sprite->init();
        piece->setM_sprite(sprite.get());
        stacks[{column, row}].push_back(piece.get());
        if (decoration) pieces.push_back(piece);
        all.push_back(piece);
        return piece.get();
    }

    // These are plain pointers; the list named all keeps the pieces alive, including blockers that
    // are missing from the decorations.
    std::map<Cell, std::vector<Furniture*>> stacks;
    std::vector<engine::RefPtr<Furniture>> pieces, all;
    std::set<Cell> unreachable;
    // A piece in this set is still listed by decorations(), as a leftover from an earlier load
    // would be.
    std::set<Furniture*> removed;
    engine::Point door{5, 9};
    bool moved = true;
    int searches = 0, resets = 0;
};

class Popularity : public tabletest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        // The player is at level 10, so only table rows for level 10 apply to the tests below.
        WZUserData::sharedWZUserData()->setServerLevel(10);
    }
    void TearDown() override {
        m_pop.reset();
        CFurnitureData::removeData();
        TableTest::TearDown();
    }
    // Builds a new DecoPop from the given tables. The order matters: the tables are loaded and the
    // old furniture data dropped before init, so nothing from an earlier call is read. The
    // returned reference and m_floor hold only until the next call, which replaces both.
    DecoPop& popularity(const std::vector<Row>& levels, const std::vector<Row>& shopItems = {}) {
        writeTable("DecoPopPointTable.plist", levels);
        writeTable("ShopItems.plist", shopItems);
        loadTables();
        CFurnitureData::removeData();
        m_pop = engine::make<DecoPop>();
        m_pop->init();
        auto floor = std::make_unique<FakeFloor>();
        m_floor = floor.get();
        // The point object takes ownership of the floor; m_floor is only a view of it for the test
        // to change.
        m_pop->getM_decoPopPoint()->setFloor(std::move(floor));
        return *m_pop;
    }
    void writePicture(const std::string& name, int width = 288, int height = 40) {
        auto image = engine::Image::create(width, height, {255, 200, 220, 255});
        const std::string path = resourceRoot() + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // A failed assertion here ends only this helper, not the test that called it.
        ASSERT_TRUE(image->saveToFile(path, false));
    }
    // Sets the point through the clerks' clothes alone.
    void setPoint(int point) {
        DecoPopPoint* points = m_pop->getM_decoPopPoint();
        // With no decoration counted, the clothes are the whole total, so a test can set an exact
        // number of points without laying out a shop.
        points->setM_ClerkClothPopularPoint(point);
    }

    engine::RefPtr<DecoPop> m_pop;
    FakeFloor* m_floor = nullptr;
};

// Two rows share level 10, and the first wins: the maximum is 200, not 50.
TEST_F(Popularity, PercentBandsGiveDropRateAndReward) {
    DecoPop& pop = popularity({levelRow(9, 999, 1), levelRow(10, 200, 10), levelRow(10, 50, 5)});
    EXPECT_EQ(pop.getPopPointMax(), 200);  // the first row of the level
    struct Case {
        int point, percent, dropRate, reward;
    };
    // The percent is rounded down, so each band starts exactly on its limit: 49 of 200 is 24.5,
    // read as 24 and still in the lowest band, while 50 gives 25 and moves up. 500 points would be
    // 250 percent and stop at 100.
    const Case cases[] = {{0, 0, 0, 10},      {49, 24, 0, 10},     {50, 25, 50, 20},
                          {99, 49, 50, 20},   {100, 50, 100, 30},  {150, 75, 200, 40},
                          {199, 99, 200, 40}, {200, 100, 300, 50}, {500, 100, 300, 50}};
    for (const Case& c : cases) {
        setPoint(c.point);
        EXPECT_EQ(pop.getPopPointPercent(), c.percent) << c.point;
        EXPECT_EQ(pop.getPopPointDropRate(), c.dropRate) << c.point;
        EXPECT_EQ(pop.getRewardByPopPoint(), c.reward) << c.point;
        EXPECT_EQ(pop.getCurrentPopPoint(), std::min(c.point, 200)) << c.point;
    }
}

TEST_F(Popularity, MissingRowsAndNumbersOutsideTheTableCrashNothing) {
    struct Case {
        std::vector<Row> table;
        int maximum, bonusMaximum;
    };
    // The maximum never falls below 1, which keeps the percent from being divided by zero. The
    // bonus maximum may be 0.
    const Case cases[] = {
        {{}, 1, 0},                      // no row at all
        {{levelRow(11, 300, 5)}, 1, 0},  // no row for the level
        {{{{"Level", "10"}}}, 1, 0},     // a row without the values
        {{levelRow(10, 0, 3)}, 1, 3},    // a maximum of 0 reads as 1
        {{levelRow(10, -40, 3)}, 1, 3},
    };
    for (const Case& c : cases) {
        DecoPop& pop = popularity(c.table);
        EXPECT_EQ(pop.getPopPointMax(), c.maximum);
        EXPECT_EQ(pop.getPopBonusMax(), c.bonusMaximum);
        setPoint(7);
        // 7 points against a maximum of 1 would be 700 percent, capped at 100. The reward need
        // only not be negative, since some of these tables have no reward to read.
        EXPECT_EQ(pop.getPopPointPercent(), 100);
        EXPECT_GE(pop.getRewardByPopPoint(), 0);
    }
}

TEST_F(Popularity, BonusFillsToItsMaximum) {
    struct Case {
        int maximum, start, added, points;
        bool full;
    };
    // 8 + 5 would be 13 and stops at 10. Reaching the maximum exactly, as 9 + 1 does, already
    // counts as full, and with a maximum of 0 the bonus is full at 0 points.
    const Case cases[] = {{10, 8, 5, 10, true}, {10, 3, 1, 4, false}, {0, 0, 3, 0, true}, {10, 9, 1, 10, true}};
    for (const Case& c : cases) {
        DecoPop& pop = popularity({levelRow(10, 100, c.maximum)});
        DecoPopBonus* bonus = pop.getM_decoPopBonus();
        bonus->setSignInPoints(c.start);
        bonus->addBonus(c.added);
        EXPECT_EQ(bonus->getM_bonusPoint(), c.points) << c.start << "+" << c.added;
        EXPECT_EQ(bonus->getM_isBonusFull(), c.full) << c.start << "+" << c.added;
    }
    DecoPop& pop = popularity({levelRow(10, 100, 6)});
    // Setting the points works out the full flag anew, without going through addBonus: 5 of 6 is
    // not full, 6 of 6 is.
    pop.getM_decoPopBonus()->setSignInPoints(5);
    EXPECT_FALSE(pop.getM_decoPopBonus()->getM_isBonusFull());
    pop.getM_decoPopBonus()->setSignInPoints(6);
    EXPECT_TRUE(pop.getM_decoPopBonus()->getM_isBonusFull());
    pop.getM_decoPopBonus()->resetBonus();
    EXPECT_EQ(pop.getM_decoPopBonus()->getM_bonusPoint(), 0);
    EXPECT_FALSE(pop.getM_decoPopBonus()->getM_isBonusFull());
}

TEST_F(Popularity, PayoutComesOnTheSixtyFirstFrameOfAPendingBonus) {
    // The pending flag lives on the shop scene, so the scene has to exist before the bonus is
    // updated.
    GameScene* shop = addShopScene();
    DecoPop& pop = popularity({levelRow(10, 100, 6)});
    DecoPopBonus* bonus = pop.getM_decoPopBonus();
    bonus->setSignInPoints(6);
    bonus->updateFrame(0.03f);  // not pending: nothing counts
    EXPECT_EQ(bonus->getM_payoutFrames(), 0);
    shop->setM_isDecoBonus(true);
    // Sixty frames only count; the payout has not happened yet.
    for (int frame = 1; frame <= 60; ++frame) bonus->updateFrame(0.03f);
    EXPECT_TRUE(shop->getM_isDecoBonus());
    EXPECT_TRUE(bonus->getM_isBonusFull());
    // The next frame pays out: it clears the shop's pending flag, empties the bonus and puts the
    // counter back to 0. With the flag gone, a further frame counts nothing.
    bonus->updateFrame(0.03f);
    EXPECT_FALSE(shop->getM_isDecoBonus());
    EXPECT_FALSE(bonus->getM_isBonusFull());
    EXPECT_EQ(bonus->getM_payoutFrames(), 0);
    bonus->updateFrame(0.03f);
    EXPECT_EQ(bonus->getM_payoutFrames(), 0);
}

// DecoPop is what one piece earns. 701 is worth more than the level maximum of 250 used below, so
// a single piece can test the cap.
const std::vector<Row> kDecorations = {
    {{"ObjectNum", "700"}, {"Kind", "3"}, {"DecoPop", "5"}},
    {{"ObjectNum", "701"}, {"Kind", "3"}, {"DecoPop", "300"}},
    {{"ObjectNum", "804"}, {"Kind", "3"}, {"DecoPop", "1"}},  // a rug
};

TEST_F(Popularity, OnlyReachableDecorationsEarnPoints) {
    ASSERT_TRUE(testsupport::openOffscreenGL());
    writePicture("Image_UI_Popularity/decopop_x.png");
    DecoPop& pop = popularity({levelRow(10, 250, 0)}, kDecorations);
    DecoPopPoint* points = pop.getM_decoPopPoint();
    FakeFloor& floor = *m_floor;
    // Rows are staggered, so the neighbours lie in the rows above and below: in an even row at
    // columns x - 1 and x, in an odd row at x and x + 1. A blocker on the wrong pair of columns
    // would leave a way in.
    floor.place(700, FurnitureKind::Plain, 2, 2);  // row 2 (even): neighbours (1,1) (2,1) (1,3) (2,3)
    floor.place(700, FurnitureKind::Plain, 6, 6);
    Furniture* enclosed = floor.place(700, FurnitureKind::Plain, 4, 5);  // row 5 (odd): (4,4) (5,4) (4,6) (5,6)
    // The four blockers are ordinary pieces that can't be walked over, and they are not
    // decorations, so they close the cell without adding points.
    for (auto [x, y] : {std::pair{4, 4}, {5, 4}, {4, 6}, {5, 6}}) floor.place(1, FurnitureKind::Plain, x, y, false);
    Furniture* window = floor.place(700, FurnitureKind::Window, 8, 8);  // enclosed, yet always reachable
    for (auto [x, y] : {std::pair{7, 7}, {8, 7}, {7, 9}, {8, 9}}) floor.place(1, FurnitureKind::Plain, x, y, false);

    points->setPopPointWithShopDeco();
    // Two free pieces and the window earn 5 each; the enclosed one earns nothing.
    EXPECT_EQ(points->getM_decoPoint(), 5 + 5 + 5);
    EXPECT_FALSE(enclosed->m_isAccessible);
    EXPECT_TRUE(window->m_isAccessible);

    // Decoration mode puts a sign on the unreachable piece only.
    points->addSignToNotAccessableFurniture();
    EXPECT_NE(enclosed->getM_sprite()->getChildByTag(DecoPopPoint::kSignTag), nullptr);
    EXPECT_EQ(window->getM_sprite()->getChildByTag(DecoPopPoint::kSignTag), nullptr);
    points->removeSignToNotAccessableFurniture();
    EXPECT_EQ(enclosed->getM_sprite()->getChildByTag(DecoPopPoint::kSignTag), nullptr);

    // A piece that the furniture manager no longer has (the shop was loaded again) counts no more.
    floor.removed.insert(window);
    points->updatePoint(nullptr, false);
    EXPECT_EQ(points->getM_decoPoint(), 5 + 5);

    // The level's maximum caps the decorations, and the clothes on top of them.
    floor.place(701, FurnitureKind::Plain, 0, 0);
    // 10 + 300 would be 310 and stops at 250. In the corner only (0, 1) of the four neighbours
    // lies on the floor, so one reachable neighbour is enough.
    points->updatePoint(nullptr, false);
    EXPECT_EQ(points->getM_decoPoint(), 250);
    // 250 from the decorations plus 20 from the clothes still gives 250.
    points->setM_ClerkClothPopularPoint(20);
    EXPECT_EQ(points->getMaxPopularPoint(), 250);
}

TEST_F(Popularity, PassableNeighbours) {
    popularity({levelRow(10, 500, 0)}, kDecorations);
    DecoPopPoint* points = m_pop->getM_decoPopPoint();
    FakeFloor& floor = *m_floor;
    struct Case {
        std::vector<std::pair<int, int>> stack;  // object number, kind
        bool passable;
    };
    // No cell is marked unreachable, so the stack alone decides. A rug can be walked over only
    // while nothing else stands on its cell.
    const Case cases[] = {
        {{}, true},
        {{{804, FurnitureKind::Plain}}, true},                              // a rug alone
        {{{804, FurnitureKind::Plain}, {1, FurnitureKind::Plain}}, false},  // a rug and another piece
        {{{1, FurnitureKind::Door}}, true},
        {{{1, FurnitureKind::Window}}, true},
        {{{1, FurnitureKind::Plain}}, false},
    };
    // Each case gets a column of its own in row 3, so no stack is left over from the case before.
    int column = 0;
    for (const Case& c : cases) {
        for (auto [number, kind] : c.stack) floor.place(number, kind, column, 3, false);
        auto tile = IntPoint::create(column, 3);
        EXPECT_EQ(points->isAccessibleTile(tile), c.passable) << "case " << column;
        ++column;
    }
    EXPECT_FALSE(points->isAccessibleTile(IntPoint::create(-1, 3)));  // off the shop floor
}

TEST_F(Popularity, UnreachableNeighboursAndAMissingDoorEarnNothing) {
    DecoPop& pop = popularity({levelRow(10, 500, 0)}, kDecorations);
    DecoPopPoint* points = pop.getM_decoPopPoint();
    FakeFloor& floor = *m_floor;
    floor.place(700, FurnitureKind::Plain, 2, 2);
    // All four neighbours are empty and could be walked on, but no path leads to them, which is
    // enough to make the piece earn nothing.
    for (auto cell : {std::pair{1, 1}, {2, 1}, {1, 3}, {2, 3}}) floor.unreachable.insert(cell);
    points->setPopPointWithShopDeco();
    EXPECT_EQ(points->getM_decoPoint(), 0);

    // The piece could be reached again from here on, so the 0 below comes from the missing door
    // front alone.
    floor.unreachable.clear();
    floor.door = {-1, 4};  // no door front: nothing is computed, and it is tried again later
    points->updatePoint(nullptr, false);
    EXPECT_EQ(points->getM_decoPoint(), 0);
    floor.door = {5, 9};
    points->setPopPointWithShopDeco();
    EXPECT_EQ(points->getM_decoPoint(), 5);

    // A drag that ends where it started changes nothing.
    floor.moved = false;
    const int resets = floor.resets;
    // The extra piece makes a new count visible: 5 points would become 10.
    floor.place(700, FurnitureKind::Plain, 6, 6);
    // With true, the update first asks whether the furniture moved and stops if it didn't, before
    // the paths are forgotten. With false, it counts again although moved is still false.
    points->updatePoint(nullptr, true);
    EXPECT_EQ(floor.resets, resets);
    EXPECT_EQ(points->getM_decoPoint(), 5);
    points->updatePoint(nullptr, false);
    EXPECT_EQ(points->getM_decoPoint(), 10);
}

TEST_F(Popularity, GaugeBarFollowsThePercentAndTheBubbleTakesATap) {
    struct Case {
        int percent;
        float width;
    };
    // The full bar is 144 wide, so each percent adds 1.44: 26 gives 37.44. Above 100 percent the
    // bar stays at 144.
    const Case cases[] = {{0, 0}, {26, 37.44f}, {37, 53.28f}, {50, 72}, {100, 144}, {180, 144}};
    for (const Case& c : cases) EXPECT_NEAR(DecoPopPointUI::barWidth(c.percent), c.width, 0.01) << c.percent;

    ASSERT_TRUE(testsupport::openOffscreenGL());
    for (const char* picture : {"top_R", "decopop_gaugeback", "decopop_gage", "decopop_icon"})
        writePicture(std::string("Image_UI_Popularity/") + picture + ".png");
    constexpr int kBubbleWidth = 96;  // narrower than the guests' line
    writePicture("Image_UI_Popularity/decopop_info.png", kBubbleWidth, 36);
    // The gauge is put on the running scene, so there must be one before showUI.
    addShopScene();
    DecoPop& pop = popularity({levelRow(10, 200, 0)});
    // 52 of 200 is 26 percent, which gives the fill width of 37.44 checked below.
    setPoint(52);
    DecoPopPoint* points = pop.getM_decoPopPoint();
    points->showUI();
    DecoPopPointUI* gauge = pop.getM_decoPopPointUI();
    ASSERT_NE(gauge->getGaugeFill(), nullptr);
    EXPECT_NEAR(gauge->getGaugeFill()->getTextureRect().size.width, 37.44f, 0.01);
    EXPECT_EQ(gauge->getPointLabel()->getString(), "52 / 200");
    EXPECT_EQ(engine::Director::shared().getRunningScene()->getChildByTag(103), gauge);
    // A guests' line wider than its bubble is drawn smaller, its letters keeping their shape, and ends clear of
    // the bubble's rounded ends.
    const engine::LabelTTF* guests = gauge->getGuestsLabel();
    ASSERT_NE(guests, nullptr);
    EXPECT_LT(guests->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(guests->getScaleX(), guests->getScaleY()) << "the letters are not narrowed";
    EXPECT_GE(guests->getPositionX(), 8.0f);
    // The text must stay between 8 and 88 in the 96 wide bubble, measured at its drawn size, so
    // the content width is multiplied by the scale.
    EXPECT_LE(guests->getPositionX() + guests->getContentSize().width * guests->getScaleX(), kBubbleWidth - 8.0f);

    const engine::Point inside{360, 260};
    // The first tap is taken and hides the bubble. The same point is refused afterwards, so a
    // hidden bubble doesn't swallow taps.
    EXPECT_TRUE(points->touchPopPointEnded(inside));
    EXPECT_FALSE(gauge->getInfoBubble()->isVisible());
    EXPECT_FALSE(points->touchPopPointEnded(inside));  // hidden: not taken
    points->hideUI();
    // Hiding takes the gauge off its scene but doesn't destroy it.
    EXPECT_EQ(gauge->getParent(), nullptr);
}

}  // namespace
