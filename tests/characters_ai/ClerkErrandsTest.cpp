// Counter clerks' errands (the stock take, dressing a mannequin, hanging back), their idle gags, and the sewing
// clerks' cycle at the machine.
#include <gtest/gtest.h>

#include "ShopAIFixture.h"
#include "map/CIsometricMap.h"
#include "map/FurnitureKind.h"

namespace aitest {
namespace {

using namespace AIState;

// Places one hanger at diamond cell (3,3) for each test. The tests below rely on its being the
// only one: two pieces fill it, and its cell is the one a clerk cannot step aside to.
class ClerkErrandsTest : public ShopAITest {
protected:
    void SetUp() override {
        ShopAITest::SetUp();
        const MapCell h = CIsometricMap::diamondCell(3, 3);
        m_hanger = hangerAt(h.x, h.y);
    }
    int m_hanger = 0;
};

// A clerk takes one piece, or two with wings, but no more than the record holds: with wings and
// one piece left, the clerk ends up with one. Taking the last piece removes the stock record and
// raises one mannequin notice. A record without a count yields nothing, so the clerk gives the job
// up with empty hands.
TEST_F(ClerkErrandsTest, TheStockTakeCountsPiecesAndGivesTheJobUpWhenThereIsNone) {
    struct Case {
        const char* what;
        int ea;  // -1: the record has no count
        bool wings;
        unsigned next;
        int left;  // -1000: the record is gone
        int hints;
    } cases[] = {
        {"two pieces, one taken", 2, false, DressMannequin, 1, 0},
        {"the last piece", 1, false, DressMannequin, -1000, 1},
        {"wings take two from one", 1, true, DressMannequin, -1000, 1},
        {"a record without a count", -1, false, GiveJobUp, -2000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The floor is shared by the rows, so stock and notices start afresh; a record left from
        // the row before would be found by the next clerk.
        floor->stock->removeAllObjects();
        floor->mannequinNotices = 0;
        floor->wings = c.wings;
        floor->stock->addObject(item(600, 2, 1, c.ea));
        auto& clerk = addClerk(3);
        auto job = item(600, 2, 1);
        job->setString("41", "ID");
        clerk.getM_workList()->addObject(job);
        clerk.setM_AIState(DressTakePiece);
        GameSceneAI::processAI(clerk, *floor);
        // A busy or missing mannequin sends the clerk aside to wait; the piece is in hand either way.
        if (c.next == DressMannequin) {
            EXPECT_TRUE(clerk.getM_isLift());
            EXPECT_EQ(clerk.getM_carryList()->count(), 1u);
            EXPECT_EQ(job->valueForKey("EA"), "1");
        } else {
            EXPECT_EQ(clerk.getM_nextAIState(), c.next);
            EXPECT_FALSE(clerk.getM_isLift());
        }
        // The value -2000 matches neither branch, so for the record without a count the stock is
        // left unchecked.
        if (c.left == -1000) {
            EXPECT_TRUE(floor->stock->empty());
        } else if (c.left >= 0) {
            EXPECT_EQ(floor->stock->at<engine::Dictionary>(0)->valueForKey("EA"), std::to_string(c.left));
        }
        EXPECT_EQ(floor->mannequinNotices, c.hints);
    }
}

TEST_F(ClerkErrandsTest, ABusyMannequinWithNowhereToStepAsideKeepsTheClerkWaitingWithThePiece) {
    floor->stock->addObject(item(600, 2, 1, 3));
    auto& clerk = addClerk(3);
    auto job = item(600, 2, 1);
    job->setString("41", "ID");  // no mannequin has that id: it is never free
    clerk.getM_workList()->addObject(job);
    // Every floor tile drawn is the hanger's own cell, so the search fails.
    const MapCell h = CIsometricMap::diamondCell(3, 3);
    // Each tile takes two draws, column first and then row, counted from column 5 and row 23.
    // Subtracting these makes each pair land on the hanger's cell. 501 tries use 1002 draws, so an
    // empty queue at the end shows that the search stopped exactly there.
    for (int k = 0; k < 2 * 501; ++k) floor->draws.push_back(k % 2 == 0 ? h.x - 5 : h.y - 23);
    clerk.setM_AIState(DressTakePiece);
    GameSceneAI::processAI(clerk, *floor);
    EXPECT_EQ(clerk.getM_nextAIState(), DressWaitMannequin);
    // Arrived rather than PlanPath: with no tile to walk to, the clerk stays put and goes on to
    // the waiting state. The job stays in the work list for the next attempt.
    EXPECT_EQ(clerk.getM_state(), MoveState::Arrived);
    EXPECT_TRUE(clerk.getM_isLift());
    EXPECT_EQ(clerk.getM_workList()->count(), 1u);
    EXPECT_TRUE(floor->draws.empty()) << "exactly 501 tiles were tried";
}

TEST_F(ClerkErrandsTest, DressingAMannequinThatNoLongerWantsThePieceHangsItBack) {
    const MapCell m = CIsometricMap::diamondCell(6, 6);
    const int mannequin = mannequinAt(m.x, m.y);
    ASSERT_NE(map().getMannequin(unsigned(mannequin)), nullptr);
    // The mannequin must be among the free targets before it can be claimed on the next line, and
    // it must not be registered twice, or the count at the end would be off.
    if (map().targets(ItemType::Mannequin)->empty()) map().registerTarget(ItemType::Mannequin, mannequin);
    ASSERT_TRUE(map().setMannequinTarget(mannequin));
    // Counted after the claim, so the mannequin given back by the clerk shows up as one more.
    const auto freeBefore = map().targets(ItemType::Mannequin)->count();
    auto& clerk = addClerk(3);
    auto job = item(600, 2, 1);
    job->setString(std::to_string(mannequin), "ID");
    clerk.getM_workList()->addObject(job);
    // The same record is in both lists: as the job in the work list and as the piece in hand in
    // the carry list. Only the job is dropped; the piece must survive to be hung back.
    clerk.getM_carryList()->addObject(job);
    clerk.setM_isLift(true);
    clerk.setM_usingTarget(unsigned(mannequin));
    clerk.setM_usingTargetKind(TargetKind::Mannequin);
    clerk.setM_AIState(DressMannequin);
    GameSceneAI::processAI(clerk, *floor);
    EXPECT_EQ(clerk.getM_nextAIState(), FindHangerForPiece);
    EXPECT_TRUE(clerk.getM_workList()->empty());
    EXPECT_TRUE(clerk.getM_isLift()) << "the piece stays in hand";
    EXPECT_EQ(clerk.getM_usingTargetKind(), TargetKind::None) << "so that removing the clerk gives nothing back";
    EXPECT_EQ(map().targets(ItemType::Mannequin)->count(), freeBefore + 1);
}

// The first round finds no stock record for the piece and makes one with a count of 1; the second
// finds that record and raises it to 2 instead of adding another. The hanger is claimed on the way
// there and released after each round, otherwise the target list would not hold it at the end.
TEST_F(ClerkErrandsTest, HangingBackMakesOneRecordAndThenCountsIt) {
    auto& clerk = addClerk(3);
    for (int round = 0; round < 2; ++round) {
        clerk.getM_carryList()->addObject(item(700, 4, 2));
        clerk.setM_isLift(true);
        clerk.setM_AIState(FindHangerForPiece);
        ASSERT_TRUE(runUntil(clerk, HangBack));
        EXPECT_EQ(clerk.getM_usingTargetKind(), TargetKind::Hanger);
        step(clerk);
        EXPECT_EQ(stateOf(clerk), ServingDecision);
    }
    ASSERT_EQ(floor->stock->count(), 1u);
    EXPECT_EQ(floor->stock->at<engine::Dictionary>(0)->valueForKey("EA"), "2");
    EXPECT_FALSE(clerk.getM_isLift());
    EXPECT_EQ(map().targets(ItemType::Hanger)->count(), 1u) << "its places are free again";
}

TEST_F(ClerkErrandsTest, WithNoHangerRoomTheClerkLooksAgainEveryHalfSecond) {
    auto& clerk = addClerk(3);
    clerk.getM_carryList()->addObject(item(700, 4, 2));
    clerk.setM_isLift(true);
    auto spot = IntPoint::create(0, 0);
    // Two claims use up the hanger's places, so the clerk's own search finds none.
    for (int k = 0; k < 2; ++k) map().getItemHangerPosition(ItemType::Hanger, spot.get(), nullptr, 1, 1);
    clerk.setM_AIState(FindHangerForPiece);
    step(clerk);
    EXPECT_EQ(stateOf(clerk), WaitForHangerRoom);
    // The second step runs the waiting state, which sets the half-second delay. The sound is heard
    // once over both steps, and the piece stays in hand throughout.
    step(clerk);
    EXPECT_EQ(clerk.getM_delayTime(), floor->clock + 500);
    EXPECT_EQ(std::count(floor->sounds.begin(), floor->sounds.end(), "Sound/ahoh.mp3"), 1);
    EXPECT_TRUE(clerk.getM_isLift());
}

// The missing customer is noticed only after the piece has been taken, so ending the errand has to
// deal with full hands: it empties the want list and sends the clerk to find a hanger instead of
// back to idling.
TEST_F(ClerkErrandsTest, TheServingErrandEndsWhenTheCustomerHasLeft) {
    floor->stock->addObject(item(501, 1, 3, 3));
    auto& clerk = addClerk(3);
    auto job = item(501);
    job->setString("12", "ID");  // nobody is in slot 12
    clerk.getM_wantList()->addObject(job);
    clerk.setM_AIState(ServeToHanger);
    ASSERT_TRUE(runUntil(clerk, ServeTakePiece));
    step(clerk);
    EXPECT_EQ(stateOf(clerk), EndServing) << "after the stock take";
    EXPECT_TRUE(clerk.getM_isLift());
    step(clerk);
    EXPECT_EQ(stateOf(clerk), FindHangerForPiece) << "the piece in hand is hung back";
    EXPECT_TRUE(clerk.getM_wantList()->empty());

    // At the hand-over too: the hands stay full for the walk back.
    clerk.getM_wantList()->addObject(job);
    clerk.setM_AIState(ServeHandOver);
    step(clerk);
    EXPECT_EQ(stateOf(clerk), EndServing);
    EXPECT_TRUE(clerk.getM_isLift());
}

TEST_F(ClerkErrandsTest, IdleGagsAndTheAnswersToATap) {
    auto& clerk = addClerk(3);
    floor->gagDue = true;
    clerk.setM_AIState(ClerkIdle);
    // The gag may differ from one round to the next, so fifty rounds check the range and not a
    // single number. The state is set again each time because processAI only names the successor.
    for (int k = 0; k < 50; ++k) {
        clerk.setM_AIState(ClerkIdle);
        GameSceneAI::processAI(clerk, *floor);
        EXPECT_GE(clerk.getM_nextAIState(), GagFirst);
        EXPECT_LE(clerk.getM_nextAIState(), GagLast);
    }
    struct Case {
        unsigned state;
        int animation, lift;
        const char* sound;
        std::int64_t ms;
    } cases[] = {{123, 305, 11, nullptr, 15'000},
                 {125, 235, -1, nullptr, 15'000},
                 {128, 290, 0, "Sound/sorry.mp3", 1'200},
                 {129, 290, 0, "Sound/why.mp3", 1'200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        floor->sounds.clear();
        // Without this, the 11 set by state 123 would still be there for state 125, which must
        // leave the lift alone; -1 below stands for no entry.
        floor->lift.erase(3);
        clerk.setM_AIState(c.state);
        GameSceneAI::processAI(clerk, *floor);
        EXPECT_EQ(floor->anim[3], (std::pair{c.animation, 1}));
        EXPECT_EQ(floor->lift.count(3) ? floor->lift[3] : -1, c.lift);
        EXPECT_EQ(clerk.getM_delayTime(), floor->clock + c.ms);
        EXPECT_EQ(clerk.getM_nextAIState(), GagReturn);
        EXPECT_EQ(floor->sounds, c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    }
    EXPECT_EQ(floor->bubbles.back(), (std::pair{BubbleKind::Why, 3u}));
    ASSERT_TRUE(runUntil(clerk, ClerkIdle));
    EXPECT_EQ(floor->lift[3], 0);
}

TEST_F(ClerkErrandsTest, TheSewingClerksCycle) {
    auto& clerk = addClerk(5, 9, 31, 1);
    clerk.setM_AIState(ProductionAccepted);
    step(clerk);
    EXPECT_TRUE(floor->sewingStarted);
    EXPECT_EQ(floor->bubbles.back(), (std::pair{BubbleKind::YesSir, 5u}));
    ASSERT_TRUE(runUntil(clerk, Sewing));
    step(clerk);
    EXPECT_EQ(floor->sewingGauges, 1);
    // No timer ends the sewing: further steps change nothing, and the test itself sets
    // ProductionMade in place of the scene.
    for (int k = 0; k < 5; ++k) step(clerk);
    EXPECT_EQ(stateOf(clerk), Moving) << "sewing lasts until the scene says it is made";

    // Made clothes the clerk does not carry: back to idling; the flag goes with the last production.
    clerk.setM_AIState(ProductionMade);
    step(clerk);
    EXPECT_EQ(floor->sewingGauges, 0);
    EXPECT_FALSE(floor->sewingStarted);
    EXPECT_EQ(clerk.getM_nextAIState(), MachineIdle);

    // One staff member while playing: every idle period ends in a reaction; with a panel open never.
    for (unsigned popup : {1u, 4u}) {
        floor->popup = popup;
        for (int k = 0; k < 20; ++k) {
            clerk.setM_AIState(MachineIdle);
            GameSceneAI::processAI(clerk, *floor);
            const unsigned next = clerk.getM_nextAIState();
            if (popup == 1) {
                EXPECT_TRUE(next >= ReactionFirst && next <= ReactionLast) << next;
            } else {
                EXPECT_EQ(next, MachineIdle);
            }
            EXPECT_LT(clerk.getM_delayTime() - floor->clock, 1000);
        }
    }
    clerk.setM_AIState(ReactionSorry);
    step(clerk);
    EXPECT_EQ(floor->sounds.back(), "Sound/sorry.mp3");
    ASSERT_TRUE(runUntil(clerk, MachineIdle));
    EXPECT_FALSE(floor->clerkAway);
}

// Follows one machine through being given back and taken again. The map's target list holds the
// free machines, while the ClerkID in each record names the user, with 0 for nobody; the two must
// change together.
TEST_F(ClerkErrandsTest, ASewingClerkCarriesMadeClothesToAHangerAndTakesTheLastFreeMachine) {
    auto& clerk = addClerk(5, 9, 31, 1);
    const int machineA = 901, machineB = 902;
    for (int id : {machineA, machineB}) {
        auto record = engine::Dictionary::create();
        record->setString(std::to_string(id), "SewingID");
        record->setString(id == machineA ? "5" : "0", "ClerkID");
        floor->machines->addObject(record);
    }
    // Only machine B is free at first, since A is in use by clerk 5. Giving A back puts it behind
    // B, and the search takes from the end, so the clerk gets A again.
    map().registerTarget(ItemType::Sewing, machineB);
    auto making = engine::Dictionary::create();
    making->setString("5", "ClerkID");
    floor->making->addObject(making);
    clerk.setM_usingTarget(unsigned(machineA));
    clerk.setM_usingTargetKind(TargetKind::SewingMachine);
    clerk.getM_carryList()->addObject(item(800));
    clerk.setM_isLift(true);

    clerk.setM_AIState(CarryToHanger);
    step(clerk);
    EXPECT_EQ(floor->machines->at<engine::Dictionary>(0)->valueForKey("ClerkID"), "0");
    EXPECT_EQ(stateOf(clerk), PutDownMade);
    step(clerk);
    EXPECT_TRUE(floor->making->empty());
    EXPECT_FALSE(clerk.getM_isLift());
    EXPECT_EQ(clerk.getM_usingTarget(), unsigned(machineA)) << "the machine given back last is taken";
    EXPECT_EQ(floor->machines->at<engine::Dictionary>(0)->valueForKey("ClerkID"), "5");
    EXPECT_EQ(clerk.getM_usingTargetKind(), TargetKind::SewingMachine);

    // With every machine taken meanwhile the clerk idles where it stands rather than walk to no tile.
    ASSERT_EQ(map().getItemTarget(ItemType::Sewing, false), machineB) << "another clerk takes the other machine";
    clerk.getM_carryList()->addObject(item(801));
    clerk.setM_isLift(true);
    // Starting at PutDownMade skips CarryToHanger, the step that gives the clerk's machine back.
    // With B just claimed as well, no machine is free, so the clerk puts the piece down and holds
    // no target.
    clerk.setM_AIState(PutDownMade);
    step(clerk);
    EXPECT_EQ(stateOf(clerk), MachineIdle);
    EXPECT_EQ(clerk.getM_usingTargetKind(), TargetKind::None);
    EXPECT_FALSE(clerk.getM_isLift());
}

}  // namespace
}  // namespace aitest
