// The shared widgets as a screen uses them: a row of digit pictures, a gauge cut from the left, the money
// header, a tab row and a picture that waits for its download.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScreenCheck.h"
#include "UITestSupport.h"
#include "app/PivGameData.h"
#include "app/PivIcon.h"
#include "app/PivUtility.h"
#include "engine/HostInterface.h"
#include "support/Player.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/cPivSprite.h"

namespace {

class WidgetsTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (int digit = 0; digit < 10; ++digit)
            writePicture("Image_UI/phone/ap_" + std::to_string(digit) + ".png", 12, 16);
        writePicture("Image_UI/phone/gold.png", 24, 24);
        writePicture("Image_UI/phone/cash.png", 24, 24);
        writePicture("track.png", 100, 10);
        writePicture("bar.png", 100, 10);
        writePicture("tab.png", 40, 20);
    }
};

TEST_F(WidgetsTest, ADigitRowWritesOnePictureADigitAndReplacesThemWhenTheNumberChanges) {
    auto row = ui::add<ui::DigitRow>(scene(), {100, 100}, "Image_UI/phone/ap_", 12.0f);
    row->setNumber(120);
    ASSERT_EQ(row->digitCount(), 3);
    EXPECT_FLOAT_EQ(row->getChildren()[2]->getPositionX(), 24);
    row->setNumber(7);
    EXPECT_EQ(row->digitCount(), 1);
    EXPECT_EQ(row->getChildren().size(), 1u);
    EXPECT_TRUE(m_missing.empty());
}

TEST_F(WidgetsTest, AGaugeShowsItsFractionFromTheLeftAndHoldsToTheEnds) {
    auto gauge = ui::add<ui::Gauge>(scene(), {0, 0}, "track", "bar");
    gauge->setFraction(0.25f);
    auto* bar = dynamic_cast<engine::Sprite*>(gauge->getChildren()[1].get());
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->getContentSize().width, 25);
    gauge->setFraction(3);
    EXPECT_FLOAT_EQ(gauge->getFraction(), 1);
    EXPECT_FLOAT_EQ(bar->getContentSize().width, 100);
    gauge->setFraction(-1);
    EXPECT_FLOAT_EQ(bar->getContentSize().width, 0);
}

TEST_F(WidgetsTest, TheMoneyHeaderShowsThePlayersGoldAndCash) {
    PivGameData::sharedData()->setGold(12'345);
    PivGameData::sharedData()->addCash(7);
    auto header = ui::add<ui::MoneyHeader>(scene(), {300, 300});
    EXPECT_EQ(header->goldLabel()->getString(), "12345");
    EXPECT_EQ(header->cashLabel()->getString(), std::to_string(PivGameData::sharedData()->getM_cash()));
    PivGameData::sharedData()->addGold(5);
    header->refresh();
    EXPECT_EQ(header->goldLabel()->getString(), "12350");
}

// A rich player's ten digits of gold stand between the coin and the cash icon, and the cash count on the box.
TEST_F(WidgetsTest, TheMoneyHeaderHoldsTenDigitsOfGoldBesideTheirCoin) {
    writePicture("Image_UI/phone/back_gold.png", 170, 24);
    PivGameData::sharedData()->setGold(2'000'000'142);
    PivGameData::sharedData()->setCash(99'999);
    ui::add<ui::MoneyHeader>(scene(), {285, 294});
    frame();
    std::string text(glimoraEngineDescribeScreen(nullptr, 0), '\0');
    glimoraEngineDescribeScreen(text.data(), text.size() + 1);
    const auto items = journey::parseListing(text);
    const auto find = [&](const char* name) {
        const auto item = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.isNamed(name); });
        return item == items.end() ? journey::ScreenItem{} : *item;
    };
    const auto box = find("back_gold"), gold = find("gold"), cash = find("cash");
    const auto goldFigure = find("2000000142"), cashFigure = find("99999");
    ASSERT_TRUE(goldFigure.letters && cashFigure.letters);
    const auto& goldLetters = *goldFigure.letters;
    const auto& cashLetters = *cashFigure.letters;
    EXPECT_GE(goldLetters.x + 0.5f, gold.x + gold.width) << "the gold figure stands right of its coin";
    EXPECT_LE(goldLetters.x + goldLetters.width, cash.x) << "the gold figure ends before the cash icon";
    EXPECT_GE(cashLetters.x, cash.x + cash.width) << "the cash figure stands right of its icon";
    for (const auto* item : {&gold, &cash})
        EXPECT_TRUE(item->x >= box.x && item->x + item->width <= box.x + box.width) << item->text;
    EXPECT_LE(cashLetters.x + cashLetters.width, box.x + box.width) << "the cash figure ends on the box";
}

TEST_F(WidgetsTest, ATabRowReportsEachTappedTabOnce) {
    std::vector<int> picked;
    auto row = ui::add<ui::TabRow>(scene(), {0, 0}, std::vector<std::string>{"tab", "tab", "tab"}, 50.0f,
                                   [&](int index) { picked.push_back(index); });
    row->poll();  // the first tab, selected when the row was made
    picked.clear();
    tap({70, 10});
    EXPECT_TRUE(row->poll());
    EXPECT_FALSE(row->poll());
    EXPECT_EQ(picked, std::vector<int>{1});
    EXPECT_EQ(row->selected(), 1);
}

TEST_F(WidgetsTest, AButtonRunsItsActionWhenPolledAfterATap) {
    writePicture("btn.png", 40, 20);
    int taps = 0;
    auto button = ui::addButton(
        scene(), "btn", {100, 100}, [&] { ++taps; }, "Ya");
    tap({100, 100});
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(button->isSelected());
    EXPECT_EQ(taps, 1);
    auto picture = ui::addPicture(scene(), "btn", {10, 10}, ui::Anchor::BottomLeft);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getAnchorPoint(), (engine::Point{0, 0}));
    EXPECT_EQ(ui::addPicture(scene(), "nothing_here", {0, 0}), nullptr);
}

// A label written on a picture is drawn over it when its z-order says so, whichever was added first.
TEST_F(WidgetsTest, ALabelStandsAtItsZOrderOverAPictureAddedAfterIt) {
    writePicture("bubble.png", 60, 20);
    auto label = ui::addLabel(scene(), "12 / 30", {100, 100}, 10, ui::kBrown, ui::Anchor::Centre, {}, 417);
    auto bubble = ui::addPicture(scene(), "bubble", {100, 100}, ui::Anchor::Centre, ZOrder::Top);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(label->getZOrder(), 417);
    frame();
    const auto items = uitest::listScreen();
    const auto at = [&](const char* name) {
        return std::ranges::find_if(items, [&](const journey::ScreenItem& i) { return i.isNamed(name); });
    };
    ASSERT_NE(at("bubble"), items.end());
    ASSERT_NE(at("12 / 30"), items.end());
    EXPECT_LT(at("bubble"), at("12 / 30")) << "the bubble is drawn over its text";
}

// A label asked for a left-aligned box starts its text at the box's left edge, where a centred one leaves half the
// box's spare width before it: a name written beside an icon must not run onto it.
TEST_F(WidgetsTest, ABoxedLabelStandsItsTextWhereItsBoxAsks) {
    auto left = ui::addLabel(scene(), "Ani", {13, 88}, 10, ui::kNickname, ui::Anchor::Left, ui::leftAligned({156, 20}));
    auto centred = ui::addLabel(scene(), "Budi", {13, 188}, 10, ui::kNickname, ui::Anchor::Left, {156, 20});
    frame();
    const auto items = uitest::listScreen();
    const auto letters = [&](const char* name) {
        const auto item = std::ranges::find_if(items, [&](const journey::ScreenItem& i) { return i.isNamed(name); });
        return item == items.end() || !item->letters ? journey::ScreenItem::Letters{} : *item->letters;
    };
    const auto ani = letters("Ani"), budi = letters("Budi");
    ASSERT_GT(ani.width, 0);
    ASSERT_GT(budi.width, 0);
    EXPECT_NEAR(ani.x, 13, 2) << "the left-aligned name starts at its box's left edge";
    EXPECT_LT(ani.x + ani.width, 13 + 64) << "and ends before an icon 64 points along";
    EXPECT_NEAR(budi.x + budi.width / 2, 13 + 78, 2) << "a box that asks nothing centres its text";
}

// A name on a card keeps inside the room it is given, on one line and centred where it is placed: a long one is
// written smaller, a short one keeps its size, and a note of two lines is measured by its longer line.
TEST_F(WidgetsTest, AFittedLabelKeepsItsLinesInsideItsRoom) {
    struct Case {
        const char* text;
        float share;  // of the text's width at the asked size, the room given
    };
    const Case cases[] = {{"Kain perca", 1.2f}, {"Kain sutra merah muda", 0.8f}, {"Selesai\nmempekerjakan", 0.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const float free = engine::LabelTTF::create(c.text, ui::kFont, 12)->getContentSize().width;
        const float room = free * c.share;
        auto label = ui::addFittedLabel(scene(), c.text, {240, 160}, room, 12);
        EXPECT_EQ(label->getString(), c.text) << "the words stay as they are";
        EXPECT_EQ(label->getFontSize() < 12, c.share < 1);
        const auto drawn = engine::LabelTTF::create(c.text, ui::kFont, label->getFontSize())->getContentSize();
        EXPECT_LE(drawn.width, room);
        EXPECT_GT(drawn.width, std::min(free, room) * 0.9f) << "written no smaller than it needs";
        EXPECT_NEAR(label->getContentSize().height, drawn.height, 1) << "no line wrapped onto another";
        EXPECT_EQ(label->getPosition().x, 240);
        label->removeFromParentAndCleanup(true);
    }
}

}  // namespace

// A picture named by a table is loaded from below its folder only: a name that climbs out of it gives no picture,
// even where a file of that name is there to read.
TEST_F(WidgetsTest, PicturesByFolderAndNameStayInTheirFolder) {
    writePicture("outside.png", 10, 10);
    writePicture("Icon/phone/inside.png", 10, 10);
    const std::string folder = "Icon/phone/";
    for (const std::string name : {"../../outside", "../../outside.png", "sub/../../../outside"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(PivUtility::initSprite(name, folder));
        EXPECT_FALSE(PivUtility::initPivSprite(name, folder));
        EXPECT_EQ(PivUtility::initTexture(name, folder), nullptr);
    }
    EXPECT_TRUE(PivUtility::initSprite("inside", folder));
    EXPECT_TRUE(PivUtility::initPivSprite("inside.png", folder));
    EXPECT_NE(PivUtility::initTexture("inside", folder), nullptr);
}
