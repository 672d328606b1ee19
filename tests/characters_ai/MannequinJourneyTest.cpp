// A mannequin dressed by a clerk from the hanger stock, looked at and rated by a customer who takes a piece off,
// and dressed again.
#include <gtest/gtest.h>

#include "ShopAIFixture.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "map/FurnitureKind.h"

namespace aitest {
namespace {

using namespace AIState;

// The set-up provides one hanger, one fitting room and one mannequin. With a single mannequin, the
// free list holds 1 when it is available and 0 while someone has it reserved.
class MannequinJourneyTest : public ShopAITest {
protected:
    void SetUp() override {
        ShopAITest::SetUp();
        const MapCell h = CIsometricMap::diamondCell(3, 3), m = CIsometricMap::diamondCell(6, 6),
                      r = CIsometricMap::diamondCell(8, 3);
        hangerAt(h.x, h.y);
        fittingRoomAt(r.x, r.y);
        m_id = mannequinAt(m.x, m.y);
        if (map().targets(ItemType::Mannequin)->empty()) map().registerTarget(ItemType::Mannequin, m_id);
        m_mannequin = map().getMannequin(unsigned(m_id));
        // A fatal failure during set-up keeps the test body from running, so the tests can use
        // m_mannequin without checking it again.
        ASSERT_NE(m_mannequin, nullptr);
    }
    // Queues a request to display a piece. Here the ID field carries the number of the mannequin
    // to dress, as text, and the clerk finds its goal through it.
    void requestDisplay(int licence) {
        auto request = item(licence, 2, 1);
        request->setString(std::to_string(m_id), "ID");
        floor->displays->addObject(request);
    }
    int m_id = 0;
    CMannequin* m_mannequin = nullptr;
};

TEST_F(MannequinJourneyTest, AClerkDressesTheMannequinACustomerTakesThePieceAndTheClerkReplacesIt) {
    // The chosen outfit and the clothes worn are two separate lists. The mannequin starts with 600
    // chosen but nothing on, and the clerk's visit fills the current list.
    m_mannequin->getSettedList()->addObject(item(600, 2, 1));
    // Two pieces are enough for exactly the two dressings of this test. The count goes from 2 to
    // 1, and the second dressing empties the record.
    floor->stock->addObject(item(600, 2, 1, 2));
    requestDisplay(600);
    auto& clerk = addClerk(3);

    clerk.setM_AIState(ServingDecision);
    step(clerk);
    ASSERT_EQ(stateOf(clerk), DressToHanger);
    ASSERT_TRUE(runUntil(clerk, DressMannequin));
    EXPECT_EQ(clerk.getM_usingTargetKind(), TargetKind::Mannequin);
    EXPECT_TRUE(map().targets(ItemType::Mannequin)->empty()) << "no customer takes it meanwhile";
    step(clerk);
    ASSERT_EQ(m_mannequin->getCurrentList()->count(), 1u);
    EXPECT_EQ(floor->stock->at<engine::Dictionary>(0)->valueForKey("EA"), "1");
    EXPECT_FALSE(clerk.getM_isLift());
    EXPECT_EQ(map().targets(ItemType::Mannequin)->count(), 1u);
    EXPECT_EQ(clerk.getM_usingTargetKind(), TargetKind::None) << "so that removing the clerk gives nothing back";
    EXPECT_EQ(floor->sounds.back(), "Sound/putin.mp3");

    // A customer at the door reserves it, looks, rates it and takes the piece.
    auto& customer = addCustomer(12);
    customer.setM_AIState(AtDoor);
    step(customer);
    ASSERT_EQ(customer.getM_usingTarget(), unsigned(m_id));
    ASSERT_EQ(stateOf(customer), LookAtMannequin);
    floor->draws = {100, 100};  // look animation 10, then the rating
    step(customer);
    EXPECT_EQ(floor->anim[12].first, 10);
    ASSERT_TRUE(runUntil(customer, RateOutfit));
    step(customer);
    EXPECT_EQ(floor->reports.size(), 1u);
    ASSERT_TRUE(runUntil(customer, TakePieceFromMannequin));
    floor->draws = {0};
    step(customer);
    EXPECT_TRUE(m_mannequin->getCurrentList()->empty());
    EXPECT_TRUE(customer.getM_isLift());
    EXPECT_EQ(customer.getM_carryList()->at<engine::Dictionary>(0)->valueForKey("LicenseNum"), "600");
    // Taking the piece off files a new display request for the same mannequin. That is why
    // requestDisplay isn't called again before the clerk's second errand.
    ASSERT_EQ(floor->displays->count(), 1u);
    EXPECT_EQ(floor->displays->at<engine::Dictionary>(0)->valueForKey("ID"), std::to_string(m_id));
    EXPECT_EQ(customer.getM_nextAIState(), EnterFittingRoom);
    EXPECT_EQ(map().targets(ItemType::Mannequin)->count(), 1u) << "the mannequin is free again";

    // The clerk brings the last piece of the stock; the emptied record asks for the mannequin hint.
    clerk.setM_AIState(ServingDecision);
    ASSERT_TRUE(runUntil(clerk, DressMannequin));
    step(clerk);
    EXPECT_EQ(m_mannequin->getCurrentList()->count(), 1u);
    EXPECT_TRUE(floor->stock->empty());
    // The total is checked after both dressings: the first left one piece in the record and raised
    // no hint, the second used it up and raised one.
    EXPECT_EQ(floor->mannequinNotices, 1);
}

TEST_F(MannequinJourneyTest, ABareMannequinSendsTheCustomerToTheHangersAndGivesItBack) {
    auto& customer = addCustomer(12);
    customer.setM_AIState(AtDoor);
    step(customer);
    ASSERT_EQ(stateOf(customer), LookAtMannequin);
    // The look finds nothing worn and sends the customer on. The mannequin must be returned before
    // the hanger is reserved, since the customer has room for only one target and kind.
    step(customer);
    EXPECT_EQ(stateOf(customer), ChooseHanger);
    step(customer);
    EXPECT_EQ(map().targets(ItemType::Mannequin)->count(), 1u);
    EXPECT_EQ(customer.getM_usingTargetKind(), TargetKind::Hanger);
}

TEST_F(MannequinJourneyTest, WithNoFreeMannequinTheCustomerTriesFourTimesAndLeaves) {
    // The mannequin is reserved without a holder, so it never becomes free during the test.
    ASSERT_TRUE(map().setMannequinTarget(m_id));
    auto& customer = addCustomer(12);
    customer.setM_AIState(WaitForMannequin);
    int tries = 0;
    for (int k = 0; k < 60 && stateOf(customer) != GiveUpMannequin; ++k) {
        if (stateOf(customer) == TryMannequinAgain) ++tries;
        // The clock is moved to the end of each wait, so only the attempts use up steps. The limit
        // of 60 ends the loop if the customer never gives up.
        if (stateOf(customer) == Moving) floor->clock = customer.getM_delayTime();
        step(customer);
    }
    EXPECT_EQ(tries, 4);
    step(customer);
    EXPECT_EQ(floor->bubbles.back(), (std::pair{BubbleKind::Bad, 12u}));
    EXPECT_EQ(customer.getM_nextAIState(), Leave);
}

}  // namespace
}  // namespace aitest
