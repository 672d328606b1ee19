// The sewing panel over a shop scene, drawn from the game's own pictures: which card goes under which tab, the
// counts and costs a card offers, the order cards and the two gauges.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "app/PivGameData.h"
#include "app/PivPlistManager.h"
#include "app/PivUtility.h"
#include "production/ClicenseData.h"
#include "production/GameSceneLicenses.h"
#include "production/sewing/CPannelSewing.h"
#include "production/sewing/CPannelSewingDP.h"
#include "shopscene/GameScene.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/PopupState.h"
#include "ui/lists/cUICustomScroll.h"

namespace {

using Pairs = std::initializer_list<std::pair<const char*, const char*>>;

// The pairs are written key first, while setString takes the value first.
engine::RefPtr<engine::Dictionary> record(Pairs pairs) {
    auto entry = engine::Dictionary::create();
    for (const auto& [key, value] : pairs) entry->setString(value, key);
    return entry;
}

// Builds an ordinary licence at its defaults. The keys in more are written last, so they replace a
// default: passing lcType 1 turns the card into an IT licence.
engine::RefPtr<engine::Dictionary> licence(const char* number, const char* kind, const char* level, Pairs more = {}) {
    auto entry = record({{"LicenseNum", number},
                         {"Kind", kind},
                         {"Level", level},
                         {"Name", "Blus"},
                         {"Price", "18"},
                         {"EXP", "10"},
                         {"AP", "1.5"},
                         {"LcLevel", "1"},
                         {"lcType", "0"}});
    for (const auto& [key, value] : more) entry->setString(value, key);
    return entry;
}

// Reduces a tab's list to short labels for comparing. An order carries a LicenseNum too, so
// OrderID is looked at first; otherwise an order for licence 3 would read like the card of licence
// 3. Every item must be a dictionary, since the cast is not checked.
std::vector<std::string> numbers(engine::Array* list) {
    std::vector<std::string> out;
    for (const auto& item : *list) {
        auto* entry = dynamic_cast<engine::Dictionary*>(item.get());
        out.push_back(entry->objectForKey("OrderID") ? "order " + entry->valueForKey("OrderID")
                                                     : entry->valueForKey("LicenseNum"));
    }
    return out;
}

// Runs the panel inside a shop scene over the packaged tables. SetUp opens an unfilled panel, and
// each test then fills it through open() with its own cards and orders.
class SewingPanel : public uitest::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        // Both are static members, so a tab or click left by an earlier test would otherwise carry
        // over into this one.
        CPannelSewing::m_currentKind = 0;
        CPannelSewing::Clicked_make = 0;
        // The tables and licence state are prepared before the shop opens its sewing panel.
        cPivPlistManager::GetInstance().loadAllPlistFiles();
        ClicenseData::getDataOnce();
        GameSceneLicenses::setVariable();
        m_shop = addShopScene();
        // The panel is fetched from the shop only after onStartSewing has succeeded.
        ASSERT_TRUE(m_shop->onStartSewing());
        m_panel = m_shop->getPannelSewing();
    }
    void TearDown() override {
        GameSceneLicenses::allLicenseRelese();
        ClicenseData::releaseTables();
        PackagedUiTest::TearDown();
    }
    // Cards are filled in first and orders second, and a frame is then run before a test looks at
    // the cells. With a machineCount of 0 the cards get the count 20 passed here; any other value
    // used by the tests becomes the count itself, such as 12. Orders may be null.
    void open(std::vector<engine::RefPtr<engine::Dictionary>> entries, int machineCount,
              engine::Array* orders = nullptr) {
        auto list = engine::Array::create();
        for (auto& entry : entries) list->addObject(entry);
        m_panel->setVariableWithGold(0, list.get(), 7, false, 0, machineCount, 20, 0, 0);
        m_panel->setOrderListWithArray(orders);
        frame();
    }
    static engine::RefPtr<engine::Array> orders(std::vector<engine::RefPtr<engine::Dictionary>> records) {
        auto list = engine::Array::create();
        for (auto& order : records) list->addObject(order);
        return list;
    }

    // Plain pointers set again by each SetUp; the fixture does not delete them.
    GameScene* m_shop = nullptr;
    CPannelSewing* m_panel = nullptr;
};

// Cards go by level from high to low, and within one level the higher licence number comes first.
TEST_F(SewingPanel, CardsAreSortedByLevelAndFiledUnderTheirKindWithOrdersLast) {
    // Only the order in state 2 is expected in the tabs; the one in state 1 is left out.
    auto received = orders({record({{"OrderID", "41"}, {"OrderState", "2"}, {"LicenseNum", "3"}, {"EA", "5"}}),
                            record({{"OrderID", "42"}, {"OrderState", "1"}, {"LicenseNum", "4"}, {"EA", "5"}})});
    open({licence("2", "1", "3"), licence("9", "1", "3"), licence("5", "3", "7", {{"lcType", "1"}}),
          licence("6", "0", "1"), licence("8", "9", "2"), licence("10", "6", "1", {{"lcType", "1"}})},
         0, received.get());
    // By level this is 5 (level 7), 9 and 2 (level 3), 8 (level 2), 10 and 6 (level 1). The order
    // follows the cards whatever its licence.
    EXPECT_EQ(numbers(m_panel->getLicenseListOfTab(0)),
              (std::vector<std::string>{"5", "9", "2", "8", "10", "6", "order 41"}));
    EXPECT_EQ(numbers(m_panel->getLicenseListOfTab(1)), (std::vector<std::string>{"9", "2"}));
    EXPECT_EQ(numbers(m_panel->getLicenseListOfTab(3)), (std::vector<std::string>{"5"}));
    // An IT licence is also under tab 6, once, whatever its own kind.
    EXPECT_EQ(numbers(m_panel->getLicenseListOfTab(6)), (std::vector<std::string>{"5", "10"}));
    EXPECT_EQ(numbers(m_panel->getLicenseListOfTab(7)), (std::vector<std::string>{"order 41"}));
    // Kinds 0 and 9 have no tab of their own.
    for (int tab = 1; tab < CPannelSewing::kTabCount; ++tab)
        for (const auto& number : numbers(m_panel->getLicenseListOfTab(tab)))
            EXPECT_TRUE(number != "6" && number != "8") << "tab " << tab;
    // Tab 0 also holds the order, so its entry shows 20 here as well. The order's own count of 5
    // is read through getOrderEa below.
    for (const auto& item : *m_panel->getLicenseListOfTab(0))
        EXPECT_EQ(dynamic_cast<engine::Dictionary*>(item.get())->valueForKey("EA"), "20");

    // Asking again while open lists each accepted order once.
    m_panel->setOrderListWithArray(received.get());
    EXPECT_EQ(numbers(m_panel->getLicenseListOfTab(7)), (std::vector<std::string>{"order 41"}));
    EXPECT_EQ(m_panel->getOrderEa(41), 5);
    // An unknown order number gives 0 instead of failing.
    EXPECT_EQ(m_panel->getOrderEa(99), 0);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(m_missing.empty()) << m_missing.front();
}

// ServiceArray holds the counts and SupplyArray the costs, matched by position. Option 1, counted
// from 0, is therefore 3 pieces for 5 action points.
TEST_F(SewingPanel, AMachinesOwnCountIsUsedAndAnOptionWritesItsCountAndCost) {
    open({licence("1", "1", "2", {{"ServiceArray", "1,3,5"}, {"SupplyArray", "2,5,8"}})}, 12);
    // This is the panel's own entry, not a copy, so what the card writes in setEA below can be
    // read back through it.
    auto* entry = m_panel->getLicenseListOfTab(0)->at<engine::Dictionary>(0);
    EXPECT_EQ(entry->valueForKey("EA"), "12");
    CPannelSewingDP* card = m_panel->cellAt(0);
    // The pointer is tested before isLoaded, as there may be no cell at that index.
    ASSERT_TRUE(card && card->isLoaded());
    ASSERT_EQ(card->optionCount(), 3);
    EXPECT_FALSE(card->isMakeBoxVisible());
    m_panel->onSelectDP(card);
    EXPECT_TRUE(card->isMakeBoxVisible());
    frame(20);
    screenshot("sewing-make-box");
    EXPECT_EQ(m_panel->openCellIndex(), 0);
    card->setEA(1);
    EXPECT_EQ(entry->valueForKey("EA"), "3");
    // The cost comes from the option table: 3 pieces at the licence's own AP of 1.5 would give
    // 4.5. It is stored as text with six decimals.
    EXPECT_EQ(entry->valueForKey("AP"), "5.000000");
}

TEST_F(SewingPanel, AnOrderCardShowsTheOrdersTotalsAndNoMakeBox) {
    auto received = orders({record({{"OrderID", "41"},
                                    {"OrderState", "2"},
                                    {"LicenseNum", "0"},
                                    {"EA", "5"},
                                    {"OrderUser", "11"},
                                    {"NickName", "Rina"}})});
    open({}, 0, received.get());
    // The static current tab is set together with selectTab; SetUp puts it back to 0 for the next
    // test.
    CPannelSewing::m_currentKind = CPannelSewing::kOrderTab;
    m_panel->selectTab(CPannelSewing::kOrderTab);
    CPannelSewingDP* card = m_panel->cellAt(0);
    ASSERT_TRUE(card && card->isLoaded());
    EXPECT_EQ(card->variant(), CPannelSewingDP::kOrder);
    // Licence 0 of the game's table costs 2.3 action points a piece: 5 pieces take 11.5, shown as 12.
    EXPECT_EQ(card->orderActionPoints(), 12);
    EXPECT_EQ(card->photoName(), "pic_npc_1_32");
    ASSERT_TRUE(card->box() && card->photo());
    // Both boxes are taken in world coordinates, so their edges can be compared although the nodes
    // may have different parents.
    const engine::Rect box = uitest::worldBox(*card->box()), photo = uitest::worldBox(*card->photo());
    EXPECT_TRUE(box.minX() <= photo.minX() && photo.maxX() <= box.maxX() && box.minY() <= photo.minY() &&
                photo.maxY() <= box.maxY())
        << "the orderer's picture from x " << photo.minX() << " to " << photo.maxX() << " on a card to " << box.maxX();
    frame(20);
    screenshot("sewing-order-card");
    // Selecting an order card leaves every make box closed, and -1 is the index for no open cell.
    m_panel->onSelectDP(card);
    EXPECT_FALSE(card->isMakeBoxVisible());
    EXPECT_EQ(m_panel->openCellIndex(), -1);
}

TEST_F(SewingPanel, AnEmptyTabSaysThereIsNothingToSewThere) {
    // The single card has kind 1 and is no IT licence, so tab 1 has something to show while the IT
    // and order tabs are empty.
    open({licence("1", "1", "2")}, 0);
    EXPECT_EQ(m_panel->emptyLine(), "");
    m_panel->selectTab(CPannelSewing::kItTab);
    EXPECT_EQ(m_panel->emptyLine(), "Belum ada yang bisa dijahit di sini.");
    m_panel->selectTab(CPannelSewing::kOrderTab);
    EXPECT_EQ(m_panel->emptyLine(), "Belum ada pesanan yang diterima.");
    frame(20);
    screenshot("sewing-no-orders");
    // Going back to a filled tab must clear the line that the empty tab had put up.
    m_panel->selectTab(1);
    EXPECT_EQ(m_panel->emptyLine(), "");
}

TEST_F(SewingPanel, TheHangerBarIsEmptyWithoutHangersAndTheApBarMayRunPastItsFrame) {
    auto* state = PivGameData::sharedData();
    // With a capacity of 0 there is no share to work out, and the bar must stay at 0 even though 3
    // pieces hang there.
    state->setM_hangerCapacity(0);
    m_shop->getStackHanger()->addObject(record({{"LicenseNum", "2"}, {"EA", "3"}}));
    state->setM_APlimit(50);
    // 100 of 50 points is twice the limit. This bar is not cut at 96, the width at which the
    // hanger bar stops.
    state->setM_AP(100);
    open({licence("1", "1", "1")}, 0);
    EXPECT_EQ(m_panel->hangerBarWidth(), 0);
    EXPECT_GT(m_panel->apBarWidth(), 96);
    // The widths are worked out when asked for, so the panel need not be filled again. There are
    // now 3 + 40 = 43 pieces for 10 places, and the bar stops at its full 96.
    state->setM_hangerCapacity(10);
    m_shop->getStackHanger()->addObject(record({{"LicenseNum", "1"}, {"EA", "40"}}));
    EXPECT_EQ(m_panel->hangerBarWidth(), 96);
}

// These are static functions over plain values, so no shop scene or fixture is needed.
TEST(SewingCard, OptionsAndOrderPhotosFollowTheirTables) {
    // Seven values are given and six are kept; the last one, 13, is dropped.
    EXPECT_EQ(CPannelSewingDP::optionValues("1,3,5,7,9,11,13"), (std::vector<int>{1, 3, 5, 7, 9, 11}));
    EXPECT_EQ(CPannelSewingDP::optionValues(""), std::vector<int>{});
    // 4294967299 is 2^32 + 3. It must read as 0 and not wrap round to 3, and the value after it is
    // still read.
    EXPECT_EQ(CPannelSewingDP::optionValues("4294967299,5"), (std::vector<int>{0, 5}));
    struct Case {
        int orderUser;
        const char* photo;
    };
    // The number in the picture's name is not the orderer's number: 2 gives picture 3 and 11 gives
    // picture 1. Orderer 6 has no entry and gives an empty name.
    for (const Case& c : {Case{2, "pic_npc_3_32"}, Case{5, "pic_npc_5_32"}, Case{11, "pic_npc_1_32"}, Case{6, ""}})
        EXPECT_EQ(CPannelSewingDP::npcPhotoOf(c.orderUser), c.photo) << c.orderUser;
}

}  // namespace

TEST_F(SewingPanel, AHandOverThatStartsNothingLeavesNoSewingInProgress) {
    open({licence("1", "1", "2", {{"ServiceArray", "1,3,5"}, {"SupplyArray", "2,5,8"}})}, 0);
    CPannelSewingDP* card = m_panel->cellAt(0);
    ASSERT_TRUE(card && card->isLoaded());
    // The touch object is needed by the hand-over and is created here, before the checks that use
    // it.
    m_shop->initObjectTouch();
    ASSERT_NE(m_shop->getM_isGameSceneTouch(), nullptr);
    // No machine may be working beforehand, or the final check would not show that this hand-over
    // started nothing.
    ASSERT_FALSE(m_shop->getM_isGameSceneTouch()->IsSewingMachineMaking());
    // No machine of this shop takes the work: the panel has closed, and friend visits are not refused.
    m_panel->makeWithOption(*card, 0);
    // The panel is no longer a child of the shop at this point, so the checks go through m_shop
    // and leave m_panel and card alone.
    EXPECT_EQ(m_shop->getChildByTag(int(PopupState::Sewing)), nullptr);
    EXPECT_FALSE(m_shop->getM_isSewingStarted());
}
