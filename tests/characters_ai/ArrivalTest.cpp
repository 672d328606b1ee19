// A new customer's first goal, the special customers, and the way out through the door.
#include <gtest/gtest.h>

#include "ShopAIFixture.h"
#include "map/CIsometricMap.h"
#include "map/FurnitureKind.h"

namespace aitest {
namespace {

using namespace AIState;

// Registers a placed piece as the shop's door before each test, because the AI finds the door
// through the map's target list and removes a newcomer when that list is empty.
class ArrivalTest : public ShopAITest {
protected:
    void SetUp() override {
        ShopAITest::SetUp();
        const MapCell d = CIsometricMap::diamondCell(0, 4);
        map().registerTarget(ItemType::Door, hangerAt(d.x, d.y));
    }
};

// The rows pin the order of the checks: tutorial or low level first, then the notice, then the
// admirer draw, then the coordination draw. Each draw must be below its limit, so with a drop rate
// of 300 a 299 makes an admirer and a 300 does not. While visiting, the admirer draw is not taken
// at all, which is why that row supplies a single number.
TEST_F(ArrivalTest, TheFirstGoalOfANewCustomer) {
    struct Case {
        const char* what;
        bool tutorial;
        int level;
        bool notice, visiting;
        int dropRate;
        std::deque<int> draws;
        unsigned next;
    } cases[] = {
        {"tutorial, whatever else", true, 9, true, false, 300, {0, 0}, AtDoor},
        {"level 2", false, 2, true, false, 300, {0, 0}, AtDoor},
        {"the tutorial's notice", false, 3, true, false, 300, {0, 0}, TutorialNoticeWander},
        {"a decoration admirer", false, 3, false, false, 300, {299}, AdmirerWander},
        {"no admirer at draw 300", false, 3, false, false, 300, {300, 999}, AtDoor},
        {"never admirers while visiting", false, 3, false, true, 300, {65}, CoordinationWander},
        {"coordination below 66", false, 3, false, false, 0, {999, 65}, CoordinationWander},
        {"no coordination at 66", false, 3, false, false, 0, {999, 66}, AtDoor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        floor->tutorial = c.tutorial;
        floor->level = c.level;
        floor->tutorialNotice = c.notice;
        floor->visiting = c.visiting;
        floor->dropRate = c.dropRate;
        floor->draws = c.draws;
        auto& customer = addCustomer(12, 0, 41);
        customer.setM_AIState(NewCustomer);
        // Only processAI is called, without a movement step, so the chosen successor can be read
        // before it is handed over.
        GameSceneAI::processAI(customer, *floor);
        EXPECT_EQ(customer.getM_nextAIState(), c.next);
        EXPECT_EQ(customer.getM_state(), MoveState::PlanPath);
        // The first two rows go to the door with the notice still set; only the customer who takes
        // it clears it.
        EXPECT_EQ(floor->tutorialNotice, c.notice && c.next != TutorialNoticeWander) << "consumed by one customer";
    }
}

// Removal takes two steps: the first only switches to Remove, the second deletes the slot. The
// leaver likewise reaches the entrance tile (0,41) first and is deleted one step later.
TEST_F(ArrivalTest, AShopWithoutADoorRemovesTheNewcomerAndLeavingEndsAtTheEntrance) {
    map().targets(ItemType::Door)->removeAllObjects();
    auto& newcomer = addCustomer(12, 0, 41);
    newcomer.setM_AIState(NewCustomer);
    step(newcomer);
    EXPECT_EQ(stateOf(newcomer), Remove);
    step(newcomer);
    EXPECT_EQ(floor->deleted, std::vector<unsigned>{12});

    const MapCell d = CIsometricMap::diamondCell(0, 4);
    map().registerTarget(ItemType::Door, hangerAt(d.x, d.y));
    auto& leaver = addCustomer(13, 9, 33);
    leaver.setM_AIState(Leave);
    step(leaver);
    EXPECT_EQ(stateOf(leaver), ToEntrance);
    step(leaver);
    EXPECT_EQ((std::pair{leaver.getM_currTileX(), leaver.getM_currTileY()}), (std::pair{0u, 41u}));
    step(leaver);
    EXPECT_EQ(floor->deleted, (std::vector<unsigned>{12, 13}));
}

TEST_F(ArrivalTest, TheTutorialNoticeCustomerIdlesTwoSecondsAndFiveWithTheBubbleOfItsLevel) {
    // Level 5 has no bubble, which the check below reads as 0 from an empty list; the list is
    // cleared for each level so that an earlier bubble cannot stand in.
    for (auto [level, bubble] : {std::pair{3, BubbleKind::SmallShop}, {4, BubbleKind::WideShop}, {5, 0u}}) {
        SCOPED_TRACE(level);
        floor->level = level;
        floor->bubbles.clear();
        auto& customer = addCustomer(12);
        customer.setM_AIState(TutorialNotice);
        GameSceneAI::processAI(customer, *floor);
        EXPECT_EQ(customer.getM_delayTime(), floor->clock + 2'005);
        EXPECT_EQ(customer.getM_AIState(), IdleNoHandler);
        EXPECT_EQ(customer.getM_nextAIState(), Leave);
        EXPECT_EQ(floor->bubbles.empty() ? 0u : floor->bubbles.back().first, bubble);
        // The state it idles in has no body: nothing happens until the wait is over.
        step(customer);
        EXPECT_EQ(customer.getM_AIState(), IdleNoHandler);
        // The clock now stands exactly at the end time, which already counts as over.
        floor->clock += 2'005;
        step(customer);
        EXPECT_EQ(customer.getM_AIState(), Leave);
        floor->clock -= 2'005;
    }
}

TEST_F(ArrivalTest, AnUnansweredCoordinationOfferLeavesWithTheFlagCleared) {
    auto& customer = addCustomer(12);
    customer.setM_AIState(CoordinationOffer);
    step(customer);
    EXPECT_TRUE(customer.getM_isCoordiRequest());
    EXPECT_EQ(floor->bubbles.back(), (std::pair{BubbleKind::Question, 12u}));
    // runUntil stops on entering the state, before its handler has run, so the flag is still set
    // here and the next step is what clears it.
    ASSERT_TRUE(runUntil(customer, CoordinationUnanswered));
    EXPECT_TRUE(customer.getM_isCoordiRequest()) << "still set until 115 runs";
    step(customer);
    EXPECT_FALSE(customer.getM_isCoordiRequest());
    EXPECT_TRUE(runUntil(customer, Leave));
}

}  // namespace
}  // namespace aitest
