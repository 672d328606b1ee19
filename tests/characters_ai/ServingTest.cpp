// A customer's call for a piece and the counter clerks' serving decision: which call is taken, by whom, when,
// and what happens when the customer stops waiting.
#include <gtest/gtest.h>

#include "ShopAIFixture.h"
#include "characters/ai/Handovers.h"

namespace aitest {
namespace {

using namespace AIState;

// Both helpers stop short of the movement part. `call` queues a request directly, without running
// a customer through CallClerk, and `decide` runs one decision only. The state a clerk chooses is
// therefore read from getM_nextAIState, as nothing here makes it current.
class ServingTest : public ShopAITest {
protected:
    // A call from customer `who` for licence `licence`, made `ageMs` before now.
    engine::Dictionary& call(unsigned who, int licence, std::int64_t ageMs) {
        // No count is passed, so the call carries no EA, just like one made by CallClerk. The
        // start distance of 10000 is the value CallClerk writes too.
        auto record = item(licence);
        record->setString(std::to_string(who), "ID");
        // The call time is an absolute clock value. With the clock at 1,000,000, an age of 800 is
        // stored as 999200.
        record->setString(std::to_string(floor->clock - ageMs), "CallTime");
        record->setString("0", "ServeCheckCnt");
        record->setString("0", "ServeID");
        record->setString("10000", "ServeDistance");
        floor->calls->addObject(record);
        // The list keeps the record alive once the local pointer is gone, so the reference is good
        // for as long as some list still holds the record.
        return *record;
    }
    void decide(GCharacter& clerk) {
        clerk.setM_AIState(ServingDecision);
        GameSceneAI::processAI(clerk, *floor);
    }
};

// With one record in stock there is one licence to ask for, so the result does not depend on
// chance.
TEST_F(ServingTest, CallingPutsOneCallForAPieceOfTheStock) {
    auto& customer = addCustomer(12);
    floor->stock->addObject(item(501, 1, 3, 4));
    customer.setM_AIState(CallClerk);
    GameSceneAI::processAI(customer, *floor);

    ASSERT_EQ(floor->calls->count(), 1u);
    auto& made = *floor->calls->at<engine::Dictionary>(0);
    EXPECT_EQ(made.valueForKey("ID"), "12");
    EXPECT_EQ(made.valueForKey("LicenseNum"), "501");
    EXPECT_EQ(made.valueForKey("ServeDistance"), "10000");
    EXPECT_EQ(made.valueForKey("CallTime"), std::to_string(floor->clock));
    EXPECT_EQ(made.objectForKey("Name"), floor->stock->at<engine::Dictionary>(0)->objectForKey("Name"))
        << "the call shares the stock record's values";
    // The stock record has an EA of 4. The count belongs to the stock and must not travel with the
    // call.
    EXPECT_EQ(made.objectForKey("EA"), nullptr);
    EXPECT_TRUE(customer.getM_isHelpCall());
    EXPECT_EQ(customer.getM_nextAIState(), GiveUpWaiting);
    EXPECT_EQ(customer.getM_delayTime(), floor->clock + 15'000);
    EXPECT_FALSE(GameSceneAI::m_isEmptyHangerCall);
}

// LcLevel is set on the licence record alone, so finding it in the call shows where the call's
// values came from when the stock was empty.
TEST_F(ServingTest, CallingWithEmptyStockAsksForAnOwnedLicenceAndRaisesTheFlag) {
    auto& customer = addCustomer(12);
    auto licence = item(77);
    licence->setString("3", "LcLevel");
    floor->licences->addObject(licence);
    customer.setM_AIState(CallClerk);
    GameSceneAI::processAI(customer, *floor);
    EXPECT_TRUE(GameSceneAI::m_isEmptyHangerCall);
    ASSERT_EQ(floor->calls->count(), 1u);
    EXPECT_EQ(floor->calls->at<engine::Dictionary>(0)->valueForKey("LcLevel"), "3");

    // Without a licence either, the customer still waits, but no clerk can come.
    floor->licences->removeAllObjects();
    // The call from the first half has to go, or the check for an empty list below would see it.
    floor->calls->removeAllObjects();
    customer.setM_AIState(CallClerk);
    GameSceneAI::processAI(customer, *floor);
    EXPECT_TRUE(floor->calls->empty());
    EXPECT_EQ(customer.getM_nextAIState(), GiveUpWaiting);
}

// The limit is strict: at an age of exactly 800 ms the call stays open, and at 801 it is taken.
// Licence 502 is old enough at 5,000 ms but has no stock record, so age alone is not enough.
TEST_F(ServingTest, ACallIsTakenOnlyAfterTheAnswerDelayAndOnlyForAPieceInStock) {
    auto& clerk = addClerk(3);
    addCustomer(12);
    floor->stock->addObject(item(501, 1, 3, 2));
    struct Case {
        int licence;
        std::int64_t age;
        bool taken;
    } cases[] = {{501, 100, false}, {501, 800, false}, {501, 801, true}, {502, 5'000, false}};
    for (const auto& c : cases) {
        // The rows share one floor and one clerk. A taken call leaves records in both want lists,
        // so all three lists are emptied to give each row the same start.
        floor->calls->removeAllObjects();
        clerk.getM_wantList()->removeAllObjects();
        floor->people[12]->getM_wantList()->removeAllObjects();
        call(12, c.licence, c.age);
        decide(clerk);
        SCOPED_TRACE(testing::Message() << "licence " << c.licence << ", age " << c.age);
        EXPECT_EQ(floor->calls->empty(), c.taken);
        EXPECT_EQ(clerk.getM_nextAIState(), c.taken ? AnswerCall : ClerkIdle);
        // Arrived is set whether or not the call was taken. It is what lets the movement part make
        // the next state current without a walk.
        EXPECT_EQ(clerk.getM_state(), MoveState::Arrived);
    }
}

// Both calls are past the 800 ms delay and both pieces are in stock, so either could be taken. One
// decision takes one call and leaves the one made 1,000 ms ago in the list.
TEST_F(ServingTest, TheTakerGetsTheCallAndTheCustomerATicketNamingIt) {
    auto& clerk = addClerk(3);
    auto& customer = addCustomer(12);
    floor->stock->addObject(item(501, 1, 3, 2));
    floor->stock->addObject(item(502, 1, 3, 2));
    call(12, 502, 2'000);
    auto& first = call(12, 501, 1'000);
    decide(clerk);
    EXPECT_EQ(floor->calls->count(), 1u) << "the older call is taken first";
    ASSERT_EQ(clerk.getM_wantList()->count(), 1u);
    EXPECT_EQ(clerk.getM_wantList()->at<engine::Dictionary>(0)->valueForKey("LicenseNum"), "502");
    EXPECT_EQ(floor->calls->at<engine::Dictionary>(0), &first);
    ASSERT_EQ(customer.getM_wantList()->count(), 1u);
    // The two records use the same key in opposite directions: ID in the clerk's record is the
    // customer's index, here 12, and ID in the customer's ticket is the clerk's, here 3.
    EXPECT_EQ(customer.getM_wantList()->at<engine::Dictionary>(0)->valueForKey("ID"), "3");
}

TEST_F(ServingTest, WithNoClerkWaitingTheLookerOnlyRecordsItself) {
    auto& clerk = addClerk(3);
    addCustomer(12, 9, 33);
    floor->stock->addObject(item(501, 1, 3, 2));
    auto& open = call(12, 501, 1'000);
    clerk.setM_AIState(ServingDecision);
    // Nobody in the staff list is in the decision (the fake counts only listed staff).
    floor->staffIndices.clear();
    GameSceneAI::processAI(clerk, *floor);
    EXPECT_EQ(floor->calls->count(), 1u);
    EXPECT_EQ(open.valueForKey("ServeID"), "3");
    // The clerk stands at (9, 31) and the customer at (9, 33), so the distance is 2. That beats
    // the initial 10000, and the clerk's index is stored along with it.
    EXPECT_EQ(open.valueForKey("ServeDistance"), "2");
    EXPECT_EQ(open.valueForKey("ServeCheckCnt"), "1");
}

TEST_F(ServingTest, OnlyOneClerkShowsTheLicenceBubbleForACallOnEmptyStock) {
    auto& a = addClerk(3);
    auto& b = addClerk(4);
    addCustomer(12);
    call(12, 77, 5'000);
    // The flag is raised by hand because `call` bypasses CallClerk, which would raise it. It is
    // shared by all characters: the first clerk to act on it clears it, and the second then finds
    // nothing to show.
    GameSceneAI::m_isEmptyHangerCall = true;
    decide(a);
    decide(b);
    EXPECT_EQ(a.getM_nextAIState(), LicenceBubble);
    EXPECT_EQ(b.getM_nextAIState(), ClerkIdle);
    EXPECT_FALSE(GameSceneAI::m_isEmptyHangerCall);
    EXPECT_EQ(floor->calls->count(), 1u) << "the call waits for its piece";
}

TEST_F(ServingTest, CallsOfCustomersWhoAreGoneAreDroppedAndADepartedServerCountsAsNobody) {
    auto& clerk = addClerk(3);
    addCustomer(12);
    floor->stock->addObject(item(501, 1, 3, 2));
    call(99, 501, 5'000);  // that customer was removed with everybody else
    auto& kept = call(12, 501, 5'000);
    // A recorded distance of 1 is less than this clerk's 2. If slot 55 still counted, the clerk
    // would lose the comparison, so taking the call shows that the stale entry was ignored.
    kept.setString("1", "ServeDistance");
    kept.setString("55", "ServeID");  // the recorded clerk is gone as well
    decide(clerk);
    // The list empties for two different reasons: the call of customer 99 is dropped because
    // character(99) finds nobody, and the other one is taken.
    EXPECT_TRUE(floor->calls->empty());
    EXPECT_EQ(clerk.getM_nextAIState(), AnswerCall);
    EXPECT_EQ(clerk.getM_wantList()->count(), 1u) << "the call went to this clerk, not to slot 55";
    EXPECT_EQ(kept.valueForKey("ServeID"), "3");
}

// The stock holds the requested piece from the start, so the first decision passes the request
// over purely because a call is open, even one whose licence 999 is not in stock.
TEST_F(ServingTest, DisplayRequestsAreLookedAtOnlyWithoutOpenCalls) {
    auto& clerk = addClerk(3);
    addCustomer(12);
    floor->stock->addObject(item(600, 2, 1, 1));
    auto request = item(600, 2, 1);
    request->setString("41", "ID");
    floor->displays->addObject(request);
    call(12, 999, 5'000);  // a call nobody can take
    decide(clerk);
    EXPECT_EQ(clerk.getM_nextAIState(), ClerkIdle);
    EXPECT_EQ(floor->displays->count(), 1u);

    floor->calls->removeAllObjects();
    decide(clerk);
    EXPECT_EQ(clerk.getM_nextAIState(), DressToHanger);
    EXPECT_TRUE(floor->displays->empty());
    // The pointers are compared: the request record itself moves from the display list to the work
    // list, with no copy made.
    EXPECT_EQ(clerk.getM_workList()->at<engine::Dictionary>(0), request.get());
}

// The call of customer 13 sits between the two of customer 12, so the removal has to go through
// the whole list and match by ID, not stop at the first hit or clear everything.
TEST_F(ServingTest, GivingUpReleasesTheClerkOrWithdrawsEveryCall) {
    auto& customer = addCustomer(12);
    auto& clerk = addClerk(3);
    call(12, 501, 10);
    call(13, 501, 10);
    call(12, 502, 10);
    customer.setM_AIState(GiveUpWaiting);
    GameSceneAI::processAI(customer, *floor);
    ASSERT_EQ(floor->calls->count(), 1u);
    EXPECT_EQ(floor->calls->at<engine::Dictionary>(0)->valueForKey("ID"), "13");
    EXPECT_EQ(customer.getM_nextAIState(), Leave);
    EXPECT_EQ(floor->bubbles.back(), (std::pair{BubbleKind::Bad, 12u}));

    // Once a clerk has taken the call, that clerk ends its errand and the list is not searched.
    auto ticket = item(501);
    // The ticket's ID leads from the customer to the clerk whose errand has to end.
    ticket->setString("3", "ID");
    customer.getM_wantList()->addObject(ticket);
    customer.setM_AIState(GiveUpWaiting);
    GameSceneAI::processAI(customer, *floor);
    EXPECT_TRUE(customer.getM_wantList()->empty());
    EXPECT_EQ(clerk.getM_state(), MoveState::Arrived);
    EXPECT_EQ(clerk.getM_nextAIState(), EndServing);
    EXPECT_EQ(floor->calls->count(), 1u);
}

// Another call is already queued, which makes the head of the list different from its tail. The
// customer's ticket is what entitles the job to return, and it is removed in the same step.
TEST_F(ServingTest, AJobGivenUpGoesBackToTheHeadOfItsQueue) {
    auto& clerk = addClerk(3);
    auto& customer = addCustomer(12);
    call(20, 1, 10);
    auto job = item(501);
    job->setString("12", "ID");
    clerk.getM_wantList()->addObject(job);
    customer.getM_wantList()->addObject(item(501));
    clerk.setM_AIState(GiveJobUp);
    GameSceneAI::processAI(clerk, *floor);
    EXPECT_EQ(floor->calls->at<engine::Dictionary>(0), job.get());
    EXPECT_TRUE(clerk.getM_wantList()->empty());
    EXPECT_TRUE(customer.getM_wantList()->empty());
    EXPECT_EQ(clerk.getM_nextAIState(), ClerkIdle);

    // A job whose customer holds no ticket any more is dropped rather than served again and again.
    clerk.getM_wantList()->addObject(job);
    // This removes both the older call and the returned job. The customer's list was emptied by
    // the first half, so the same job now meets a customer without a ticket.
    floor->calls->removeAllObjects();
    clerk.setM_AIState(GiveJobUp);
    GameSceneAI::processAI(clerk, *floor);
    EXPECT_TRUE(clerk.getM_wantList()->empty());
    EXPECT_TRUE(floor->calls->empty());
}

}  // namespace
}  // namespace aitest
