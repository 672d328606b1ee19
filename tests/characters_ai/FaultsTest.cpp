// Reservations that must come back and references to characters that may be gone: the walks with no path, the
// mannequin a customer reserves, and rewards where the floor has no tile sprite.
#include <gtest/gtest.h>

#include <set>

#include "ShopAIFixture.h"
#include "characters/ai/Handovers.h"
#include "map/CIsometricMap.h"
#include "map/FurnitureKind.h"
#include "map/IntPoint.h"

namespace aitest {
namespace {

using namespace AIState;

// No furniture is placed in advance. Each test adds the pieces it needs, because most of them
// count what is left in the free lists.
class FaultsTest : public ShopAITest {};

TEST_F(FaultsTest, AWalkWithNoPathEndsByTheStateItWasHeadingFor) {
    // A blocked walk ends in one of three ways. Arrived carries on at once, either with the state
    // that was planned or with a substitute, such as Leave for EnterFittingRoom. Leave and
    // ToEntrance remove the character, as it has nowhere else to go. AtHanger changes nothing, so
    // the walk stays in PlanPath.
    struct Case {
        unsigned heading;
        unsigned state;  // movement sub-state afterwards
        unsigned next;
        bool deleted;
    } cases[] = {
        {PutDownMade, MoveState::Arrived, PutDownMade, false},
        {WaitForMannequin, MoveState::Arrived, WaitForMannequin, false},
        {LookAtMannequin, MoveState::Arrived, WaitForMannequin, false},
        {CallClerk, MoveState::Arrived, CallClerk, false},
        {EnterFittingRoom, MoveState::Arrived, Leave, false},
        {CarryToHanger, MoveState::Arrived, MachineIdle, false},
        {DressMannequin, MoveState::Arrived, FindHangerForPiece, false},
        {Leave, MoveState::PlanPath, Leave, true},
        {ToEntrance, MoveState::PlanPath, ToEntrance, true},
        {AtHanger, MoveState::PlanPath, AtHanger, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        // The list is emptied for each case. Otherwise the removals recorded for Leave and
        // ToEntrance would still be there when the AtHanger case expects none.
        floor->deleted.clear();
        auto& walker = addCustomer(12);
        walker.setM_state(MoveState::PlanPath);
        // The queued state is what tells the handler where the walk was going, so it has to be set
        // before the call.
        walker.setM_nextAIState(c.heading);
        GameSceneAI::handleNoPath(walker, *floor);
        EXPECT_EQ(walker.getM_state(), c.state);
        EXPECT_EQ(walker.getM_nextAIState(), c.next);
        EXPECT_EQ(!floor->deleted.empty(), c.deleted);
    }
}

TEST_F(FaultsTest, AMannequinThatCannotBeReachedGoesBackToTheFreeList) {
    const MapCell m = CIsometricMap::diamondCell(6, 6);
    const int mannequin = mannequinAt(m.x, m.y);
    // The mannequin is registered only if placing it has not already done so. A double entry would
    // leave one behind after the reservation and make the count of 1 below meaningless.
    if (map().targets(ItemType::Mannequin)->empty()) map().registerTarget(ItemType::Mannequin, mannequin);
    for (unsigned heading : {LookAtMannequin, DressMannequin}) {
        SCOPED_TRACE(heading);
        // Reserving takes the mannequin off the free list. Each pass needs this to succeed, so the
        // second one also depends on the first having returned the mannequin.
        ASSERT_TRUE(map().setMannequinTarget(mannequin));
        auto& walker = addCustomer(12);
        walker.setM_usingTarget(unsigned(mannequin));
        walker.setM_usingTargetKind(TargetKind::Mannequin);
        // The work list holds exactly one known request, so an empty list after DressMannequin can
        // only mean that this request was dropped.
        walker.getM_workList()->removeAllObjects();
        walker.getM_workList()->addObject(item(600));
        walker.setM_state(MoveState::PlanPath);
        walker.setM_nextAIState(heading);
        GameSceneAI::handleNoPath(walker, *floor);
        // A count of 0 would mean a mannequin lost for good and 2 one returned twice. With target
        // and kind cleared as well, a later release finds nothing to give back.
        EXPECT_EQ(map().targets(ItemType::Mannequin)->count(), 1u);
        EXPECT_EQ(walker.getM_usingTargetKind(), TargetKind::None);
        EXPECT_EQ(walker.getM_usingTarget(), 0u);
        if (heading == DressMannequin) {
            EXPECT_TRUE(walker.getM_workList()->empty()) << "the old request is dropped";
        }
    }
}

TEST_F(FaultsTest, ACustomerReservesTheVeryMannequinItWalksTo) {
    std::vector<int> ids;
    std::map<int, std::pair<int, int>> front;
    for (int i : {2, 5, 8}) {
        const MapCell cell = CIsometricMap::diamondCell(i, 6);
        ids.push_back(mannequinAt(cell.x, cell.y));
    }
    auto* free = map().targets(ItemType::Mannequin);
    for (int id : ids) {
        // With a single mannequin in the free list, the position returned must be the tile in
        // front of that one. This gives the test an independent record of which tile belongs to
        // which id.
        free->removeAllObjects();
        map().registerTarget(ItemType::Mannequin, id);
        auto p = map().getItemPosition(ItemType::Mannequin, static_cast<int*>(nullptr));
        front[id] = {p->x, p->y};
    }
    const std::set<std::pair<int, int>> tiles{front[ids[0]], front[ids[1]], front[ids[2]]};
    // The three front tiles must differ. If two were equal, a customer could reserve one mannequin
    // and walk to another without the comparison noticing.
    ASSERT_EQ(tiles.size(), 3u);
    std::set<int> reserved;
    for (int round = 0; round < 30; ++round) {
        // Each round ends with a mannequin still reserved, so the list is rebuilt with all three.
        // That is why exactly 2 must be left after the reservation.
        free->removeAllObjects();
        for (int id : ids) map().registerTarget(ItemType::Mannequin, id);
        auto& customer = addCustomer(12);
        customer.setM_AIState(AtDoor);
        GameSceneAI::processAI(customer, *floor);
        const int id = int(customer.getM_usingTarget());
        reserved.insert(id);
        EXPECT_EQ((std::pair{int(customer.getM_targetX()), int(customer.getM_targetY())}), front[id]);
        EXPECT_EQ(free->count(), 2u);
        EXPECT_EQ(customer.getM_nextAIState(), LookAtMannequin);
    }
    EXPECT_GT(reserved.size(), 1u) << "the draw reaches more than one mannequin";
}

TEST_F(FaultsTest, AnOutfitRatingOnATileWithoutASpriteIsReportedButNotShown) {
    const MapCell m = CIsometricMap::diamondCell(6, 6);
    const int mannequin = mannequinAt(m.x, m.y);
    auto& customer = addCustomer(12);
    customer.setM_usingTarget(unsigned(mannequin));
    // The report is the same in both passes and only the gold shown on the floor depends on the
    // tile sprite. Both records are cleared first so that one pass can't satisfy the other.
    for (bool tiles : {false, true}) {
        floor->withTiles = tiles;
        floor->reports.clear();
        floor->shownGold.clear();
        customer.setM_AIState(RateOutfit);
        GameSceneAI::processAI(customer, *floor);
        EXPECT_EQ(floor->reports, (std::vector<Report>{{2, 4, 99999, false, 0}})) << "a bare mannequin scores 0";
        EXPECT_EQ(floor->shownGold, tiles ? std::vector<int>{2} : std::vector<int>{});
        EXPECT_EQ(customer.getM_nextAIState(), TakePieceFromMannequin);
    }
    // The tiles are still switched on from the last pass, so the missing report can only be due to
    // the visit.
    floor->visiting = true;
    floor->reports.clear();
    customer.setM_AIState(RateOutfit);
    GameSceneAI::processAI(customer, *floor);
    EXPECT_TRUE(floor->reports.empty()) << "a friend's shop pays nothing";
}

TEST_F(FaultsTest, TheFloorSearchTriesFiveHundredAndOneTilesThenTheCustomerLeaves) {
    auto& customer = addCustomer(12);
    // Every draw lands on column 5 + 0, row 23 + 0 of a shop whose floor there is taken by a character.
    map().pushCharacterArray(5, 23, 40);
    // Each attempt uses two draws, one for the column and one for the row, so 501 attempts need
    // 1,002 zeros. If the search stopped earlier, some would remain and the check for an empty
    // queue would fail.
    for (int k = 0; k < 2 * 501; ++k) floor->draws.push_back(0);
    customer.setM_AIState(FindCallingPlace);
    GameSceneAI::processAI(customer, *floor);
    EXPECT_TRUE(floor->draws.empty());
    EXPECT_EQ(customer.getM_state(), MoveState::Arrived);
    EXPECT_EQ(customer.getM_nextAIState(), Leave);
}

TEST_F(FaultsTest, APieceThatCannotReachAFittingRoomGoesBackToTheStock) {
    // No fitting room is free and every floor tile the search draws is taken, or the room has no path.
    map().pushCharacterArray(5, 23, 40);
    // The piece is stranded in two ways: on delivery, when there is neither a room nor a free tile
    // to wait on, and later, when the walk to a room has no path. Both must end with one piece
    // back in the stock and empty hands.
    for (bool noPath : {false, true}) {
        SCOPED_TRACE(noPath);
        floor->stockAdded.clear();
        auto& customer = addCustomer(12);
        customer.getM_carryList()->removeAllObjects();
        if (noPath) {
            customer.getM_carryList()->addObject(item(501));
            customer.setM_isLift(true);
            customer.setM_state(MoveState::PlanPath);
            customer.setM_nextAIState(EnterFittingRoom);
            GameSceneAI::handleNoPath(customer, *floor);
        } else {
            // A delivered piece reaches the customer through its want list, here with the ID 3.
            // TakeDeliveredPiece takes it from there, so the carried list starts out empty in this
            // pass.
            auto ticket = item(501);
            ticket->setString("3", "ID");
            customer.getM_wantList()->addObject(ticket);
            for (int k = 0; k < 2 * 501; ++k) floor->draws.push_back(0);
            customer.setM_AIState(TakeDeliveredPiece);
            GameSceneAI::processAI(customer, *floor);
            EXPECT_TRUE(floor->draws.empty());
        }
        EXPECT_EQ(customer.getM_nextAIState(), Leave);
        EXPECT_EQ(floor->stockAdded, (std::vector<std::pair<int, int>>{{501, 1}}));
        EXPECT_TRUE(customer.getM_carryList()->empty());
        EXPECT_FALSE(customer.getM_isLift());
    }
}

TEST_F(FaultsTest, AClerkSentToACallInTheMiddleOfAnErrandGivesItsReservationBack) {
    const MapCell h = CIsometricMap::diamondCell(3, 3);
    const int hanger = hangerAt(h.x, h.y);
    const MapCell m = CIsometricMap::diamondCell(6, 6);
    const int mannequin = mannequinAt(m.x, m.y);
    if (map().targets(ItemType::Mannequin)->empty()) map().registerTarget(ItemType::Mannequin, mannequin);
    // Probes the hanger by reserving a place and returning it at once, so that asking leaves the
    // reservations as they were. A spot still at (0, 0) means that no place was found, and then
    // there is nothing to return.
    auto hangerHasRoom = [&] {
        auto spot = IntPoint::create(0, 0);
        const int place = map().getItemHangerPosition(ItemType::Hanger, spot.get(), nullptr, 1, 1);
        const bool room = spot->x != 0 || spot->y != 0;
        if (room) map().returnTarget(ItemType::Hanger, hanger, place);
        return room;
    };
    ASSERT_TRUE(hangerHasRoom());

    // On its way to a hanger for a display request, the clerk is handed a call.
    auto& clerk = addClerk(3);
    clerk.setM_AIState(DressToHanger);
    GameSceneAI::processAI(clerk, *floor);
    ASSERT_EQ(clerk.getM_usingTargetKind(), TargetKind::Hanger);
    // The clerk already holds one of the two places. If the new errand reserved another without
    // releasing the first, both would be taken and the probe would find no room.
    clerk.setM_AIState(ServeToHanger);
    GameSceneAI::processAI(clerk, *floor);
    EXPECT_EQ(clerk.getM_usingTargetKind(), TargetKind::Hanger);
    EXPECT_TRUE(hangerHasRoom()) << "the clerk holds one of the hanger's two places, not both";

    // On its way to a mannequin with a piece: the mannequin goes back to the free list.
    ai::freeHangerPlace(clerk, *floor);
    ASSERT_TRUE(map().setMannequinTarget(mannequin));
    clerk.setM_usingTarget(unsigned(mannequin));
    clerk.setM_usingTargetKind(TargetKind::Mannequin);
    clerk.setM_AIState(ServeToHanger);
    GameSceneAI::processAI(clerk, *floor);
    EXPECT_EQ(map().targets(ItemType::Mannequin)->count(), 1u);
    EXPECT_EQ(clerk.getM_usingTargetKind(), TargetKind::Hanger);
}

}  // namespace
}  // namespace aitest
