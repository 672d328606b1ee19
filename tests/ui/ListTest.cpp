// Lists as a player meets them: a drag moves the rows, a release glides on and stops, a pull past the start
// bounces back, rows are built as they come into view, a later tap reaches the row under the finger, and the
// list draws only inside its own rectangle wherever it stands.
#include <gtest/gtest.h>

#include <optional>

#include "ScreenCheck.h"
#include "UITestSupport.h"
#include "ui/lists/ListRows.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/lists/cUIScrollitem.h"
#include "ui/lists/cUITextScroll.h"

namespace {

constexpr float kPage = 100;

// A row that draws one picture while loaded and takes a tap released on it.
class Row : public cUIScrollitem {
public:
    Row(int index, std::vector<int>* taps) : m_index(index), m_taps(taps) {}
    int getItemWidth() override { return int(kPage); }
    int getItemHeight() override { return 40; }
    int touchEndedWithLocation(engine::Point point) override {
        const auto origin = convertToWorldSpace({0, 0});
        if (point.x < origin.x || point.x >= origin.x + kPage) return 0;
        m_taps->push_back(m_index);
        return 1;
    }
    void loadSprite() override {
        ++loads;
        if (m_picture) return;
        m_picture = engine::Sprite::create("cell.png");
        m_picture->setAnchorPoint({0, 0});
        addChild(m_picture.get());
        m_isLoaded = true;
    }
    void removeSprites() override {
        ++unloads;
        if (m_picture) m_picture->removeFromParentAndCleanup(true);
        m_picture.reset();
        m_isLoaded = false;
    }
    int loads = 0, unloads = 0;

private:
    int m_index;
    std::vector<int>* m_taps;
    engine::RefPtr<engine::Sprite> m_picture;
};

class ListTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        writePicture("cell.png", 100, 100, {230, 40, 40, 255});
        writePicture("Image_UI/phone/scroll_back_s.png", 160, 8);
        writePicture("Image_UI/phone/scroll.png", 30, 8);
    }

    // Ten pages of one row, two in view, at (40, 100) and 200 x 100 points, the rows placed `from` points inside the
    // list; the first three rows built.
    engine::RefPtr<cUICustomScroll> pagedList(bool indicator = true, float from = 0) {
        auto list = engine::make<cUICustomScroll>(200, 100);
        list->initScroll(2, 10, 1, {40, 100});
        if (indicator) list->setUseSubScroll(false, false);
        scene().addChild(list.get());
        for (int i = 0; i < 10; ++i) {
            auto row = engine::make<Row>(i, &taps);
            row->setPosition(from + float(i) * kPage, 0);
            list->addItem(row.get());
            rows.push_back(row);
            if (i < 3) row->loadSprite();
        }
        return list;
    }
    void settle(cUICustomScroll& list) {
        for (int i = 0; i < 300 && list.isAccel(); ++i) frame();
    }

    std::vector<int> taps;
    std::vector<engine::RefPtr<Row>> rows;
};

TEST_F(ListTest, ADragGlidesOnLoadsTheRowsComingIntoViewAndALaterTapHitsTheRightRow) {
    auto list = pagedList();
    press({200, 150});
    move({190, 150});
    move({170, 150});
    EXPECT_FLOAT_EQ(list->getScrollLayer()->getPositionX(), -30);
    lift({170, 150});
    EXPECT_TRUE(list->isAccel());

    // The last move was 20 points: the glide covers 6.00 to 6.99 times that and ends exactly there.
    settle(*list);
    const float x = list->getScrollLayer()->getPositionX();
    EXPECT_LE(x, -30 - 120);
    EXPECT_GT(x, -30 - 140);
    EXPECT_EQ(list->getCurPage(), 1);
    EXPECT_GT(rows[4]->loads, 0);
    EXPECT_GT(rows[5]->loads, 0);
    EXPECT_EQ(rows[9]->loads, 0);

    // The row under the finger takes the tap, wherever the glide left the rows.
    const float fingerX = 150;
    const int under = int((fingerX - 40 - x) / kPage);
    tap({fingerX, 150});
    EXPECT_EQ(taps, std::vector<int>{under});
}

TEST_F(ListTest, APullPastTheStartBouncesBack) {
    auto list = pagedList();
    press({100, 150});
    move({110, 150});
    move({130, 150});
    EXPECT_FLOAT_EQ(list->getScrollLayer()->getPositionX(), 30);
    lift({130, 150});
    for (int i = 0; i < 5 && list->getAccelState() == cUICustomScroll::kAccelFling; ++i) frame();
    EXPECT_EQ(list->getAccelState(), cUICustomScroll::kAccelBounceStart);
    settle(*list);
    EXPECT_NEAR(list->getScrollLayer()->getPositionX(), 0, 1e-3);
    EXPECT_EQ(list->getCurPage(), 0);
    EXPECT_TRUE(taps.empty());
}

TEST_F(ListTest, AGlideThatRunsPastTheStartComesBackToIt) {
    // From the second page a flick towards the start glides 120 to 139 points: most of it is covered before the
    // list passes the start, and the bounce still brings the first page back exactly.
    auto list = pagedList();
    list->setMoveCurrentIndex(1);
    press({100, 150});
    move({110, 150});
    move({130, 150});
    lift({130, 150});
    for (int i = 0; i < 30 && list->getAccelState() == cUICustomScroll::kAccelFling; ++i) frame();
    EXPECT_EQ(list->getAccelState(), cUICustomScroll::kAccelBounceStart);
    settle(*list);
    EXPECT_NEAR(list->getScrollLayer()->getPositionX(), 0, 1e-3);
    EXPECT_EQ(list->getCurPage(), 0);
}

TEST_F(ListTest, SmallMovesJumpsAndListsWithoutIndicatorOrRoomDoNotDrag) {
    auto list = pagedList();
    press({200, 150});
    move({197, 150});  // under 4 points from where the touch began
    EXPECT_FLOAT_EQ(list->getScrollLayer()->getPositionX(), 0);
    move({80, 150});  // a jump of more than 100 points is dropped
    EXPECT_FLOAT_EQ(list->getScrollLayer()->getPositionX(), 0);
    lift({80, 150});
    settle(*list);

    auto bare = pagedList(false);
    bare->setPosition(40, 210);
    press({100, 250});
    move({60, 250});
    lift({60, 250});
    EXPECT_FLOAT_EQ(bare->getScrollLayer()->getPositionX(), 0);
    bare->removeFromParentAndCleanup(true);

    // Two rows in two visible pages: nothing to drag to.
    auto full = engine::make<cUICustomScroll>(200, 100);
    full->initScroll(2, 2, 1, {40, 210});
    full->setUseSubScroll(false, false);
    scene().addChild(full.get());
    for (int i = 0; i < 2; ++i) full->addItem(engine::make<Row>(i, &taps).get());
    press({100, 250});
    move({60, 250});
    lift({60, 250});
    EXPECT_FLOAT_EQ(full->getScrollLayer()->getPositionX(), 0);
}

TEST_F(ListTest, AVerticalListTakesEveryTouchAndDragsFromItsFixedRectangle) {
    auto list = engine::make<cUITextScroll>(200, 160);
    list->initScroll(4, 10, 1, 40);
    list->setPosition(200, 100);  // its touch rectangle stays at (5, 4)
    scene().addChild(list.get());
    std::vector<int> ignored;
    for (int i = 0; i < 10; ++i) list->addItem(engine::make<Row>(i, &ignored).get());
    // Claimed far from its rectangle, so nothing behind the list sees the touch.
    auto far = engine::make<engine::Touch>(0, engine::Point{400, 300});
    EXPECT_TRUE(list->touchBegan(far.get(), nullptr));
    list->touchEnded(far.get(), nullptr);

    press({60, 60});
    move({60, 80});
    EXPECT_FLOAT_EQ(list->getScrollLayer()->getPositionY(), 20);
    lift({60, 80});
}

TEST_F(ListTest, AListDrawsOnlyInsideItsRectangleWhereverItStands) {
    auto list = pagedList();
    EXPECT_EQ(list->clipRectInDesignPixels().origin, (engine::Point{80, 200}));
    drawScene();
    // Row 0 shows at 40..140; row 2 would stand at 240..340, outside the list.
    EXPECT_EQ(pixelAt(100 * 2, 150 * 2).r, 230);
    EXPECT_EQ(pixelAt(290 * 2, 150 * 2).r, 0);
    list->setPosition(100, 20);
    drawScene();
    EXPECT_EQ(pixelAt(150 * 2, 60 * 2).r, 230);
    EXPECT_EQ(pixelAt(350 * 2, 60 * 2).r, 0);
    // At the screen's corner it leaves the stitched frame round the screen clear.
    list->setPosition(0, 0);
    drawScene();
    EXPECT_EQ(pixelAt(10 * 2, 50 * 2).r, 230);
    EXPECT_EQ(pixelAt(3 * 2, 50 * 2).r, 0);
    EXPECT_EQ(pixelAt(50 * 2, 3 * 2).r, 0);
}

// A list whose rectangle begins at the screen's edge, under the stitched frame, lays its rows out from the frame's
// inside: the row at its start, and the row it is moved to, are drawn whole; a list clear of the frame draws its
// rows where it places them.
TEST_F(ListTest, AListAtTheScreensEdgeDrawsTheRowItStandsAtWhole) {
    auto list = pagedList();
    const auto leftmostRow = [&] {
        drawScene();
        std::optional<journey::ScreenItem> leftmost;
        for (const auto& item : uitest::listScreen())
            if (item.isNamed("cell.png") && item.width > 0 && (!leftmost || item.x < leftmost->x)) leftmost = item;
        return leftmost;
    };
    list->setPosition(0, 20);
    auto row = leftmostRow();
    ASSERT_TRUE(row);
    EXPECT_FLOAT_EQ(row->x, ui::lists::kScreenFrameBorder);
    EXPECT_FLOAT_EQ(row->width, kPage);
    EXPECT_TRUE(!row->whole || row->whole->x == row->x) << "cut from " << row->whole->x;
    list->setMoveCurrentIndex(3);
    for (int i = 3; i < 6; ++i) rows[std::size_t(i)]->loadSprite();
    row = leftmostRow();
    ASSERT_TRUE(row);
    EXPECT_FLOAT_EQ(row->x, ui::lists::kScreenFrameBorder);
    EXPECT_TRUE(!row->whole || row->whole->x == row->x) << "cut from " << row->whole->x;
    list->setPosition(40, 100);
    list->setMoveCurrentIndex(0);
    row = leftmostRow();
    ASSERT_TRUE(row);
    EXPECT_FLOAT_EQ(row->x, 40);
    // Told that its rows keep 3 points of room at their left, the list moves them in by the point still missing.
    list->setRowsMargin(3);
    list->setPosition(0, 20);
    row = leftmostRow();
    ASSERT_TRUE(row);
    ASSERT_TRUE(row->whole);
    EXPECT_FLOAT_EQ(row->whole->x, ui::lists::kScreenFrameBorder - 3);
}

// A panel that places its rows a few points inside the list shows the row that the list is moved to where it shows
// the first row as opened: at the screen's edge inside the frame, elsewhere that far inside the list.
TEST_F(ListTest, AListMovedToARowDrawsItWhereItDrawsItsFirstRow) {
    constexpr float kFrom = 3;
    auto list = pagedList(true, kFrom);
    list->setRowsMargin(kFrom);
    for (int i = 3; i < 6; ++i) rows[std::size_t(i)]->loadSprite();
    // Where the row's picture is drawn from, read from the screen, when nothing cuts it at its left.
    const auto drawnFrom = [&](int index) {
        drawScene();
        const float x = rows[std::size_t(index)]->convertToWorldSpace({0, 0}).x;
        for (const auto& item : uitest::listScreen())
            if (item.isNamed("cell.png") && item.width > 0 && item.x == x) return x;
        return -1.0f;
    };
    struct Case {
        engine::Point at;
        float rowX;
    };
    for (const Case& c : {Case{{0, 20}, ui::lists::kScreenFrameBorder}, Case{{40, 100}, 40 + kFrom}}) {
        SCOPED_TRACE(c.rowX);
        list->setPosition(c.at);
        list->setMoveCurrentIndex(0);
        EXPECT_FLOAT_EQ(drawnFrom(0), c.rowX);
        list->setMoveCurrentIndex(3);
        EXPECT_EQ(list->getCurPage(), 3);
        EXPECT_FLOAT_EQ(drawnFrom(3), c.rowX);
    }
}

// Released without speed, the vertical list snaps to a row: back or forward, at once or gliding.
TEST_F(ListTest, AVerticalListReleasedBetweenRowsSnapsToARow) {
    struct Case {
        float offset;  // points past row 0, rows 40 high
        float at;      // where the release leaves it
        float settlesAt;
    };
    const Case cases[] = {{8, 0, 0}, {16, 16, 0}, {24, 24, 40}, {32, 40, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        auto list = engine::make<cUITextScroll>(200, 160);
        list->initScroll(4, 10, 1, 40);
        scene().addChild(list.get());
        std::vector<int> ignored;
        for (int i = 0; i < 10; ++i) list->addItem(engine::make<Row>(i, &ignored).get());
        list->moveScroll({0, c.offset});
        tap({60, 60});
        EXPECT_FLOAT_EQ(list->getScrollLayer()->getPositionY(), c.at);
        for (int i = 0; i < 100 && list->isAccel(); ++i) frame();
        EXPECT_FLOAT_EQ(list->getScrollLayer()->getPositionY(), c.settlesAt);
        list->removeFromParentAndCleanup(true);
    }
}

TEST_F(ListTest, AVerticalListHoldsAtMostFiveHundredRows) {
    auto list = engine::make<cUITextScroll>(200, 160);
    list->initScroll(4, 600, 1, 40);
    std::vector<int> ignored;
    for (int i = 0; i < 600; ++i) list->addItem(engine::make<Row>(i, &ignored).get());
    EXPECT_EQ(list->getItemCount(), 500);
}

}  // namespace
