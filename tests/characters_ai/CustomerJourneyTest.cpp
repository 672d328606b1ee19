// A customer's visit followed state by state: calling for a piece, the clerk's errand, the fitting room, the
// sale, and the ways a visit ends early.
#include <gtest/gtest.h>

#include "ShopAIFixture.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "map/FurnitureKind.h"

namespace aitest {
namespace {

using namespace AIState;

// Every test starts with a hanger at diamond cell (3, 3) and a fitting room at (6, 6), added to
// the shop of the base fixture. The tests count free fitting rooms, so a second room placed here
// would change the expected numbers.
class CustomerJourneyTest : public ShopAITest {
protected:
    void SetUp() override {
        ShopAITest::SetUp();
        const MapCell h = CIsometricMap::diamondCell(3, 3), r = CIsometricMap::diamondCell(6, 6);
        m_hanger = hangerAt(h.x, h.y);
        m_room = fittingRoomAt(r.x, r.y);
    }
    // Walks the stock and returns the count of the first record with this licence. The records
    // hold their fields as text, so the licence is compared as a string and the count is parsed.
    // The result of -1000 lies far from a real count, so a record that is gone can't be mistaken
    // for one that holds zero pieces.
    int eaOf(int licence) {
        for (auto& e : *floor->stock) {
            auto* record = static_cast<engine::Dictionary*>(e.get());
            if (record->valueForKey("LicenseNum") == std::to_string(licence))
                return std::stoi(record->valueForKey("EA"));
        }
        return -1000;  // no record
    }
    int m_hanger = 0, m_room = 0;
};

TEST_F(CustomerJourneyTest, ACustomerWithStockCallsIsServedTriesOnBuysAndLeavesWithABag) {
    // The last argument is the number of pieces in the record: it starts at 2 here and eaOf gives
    // 1 once the clerk has taken one.
    floor->stock->addObject(item(501, 1, 3, 2));
    auto& clerk = addClerk(3);
    auto& customer = addCustomer(12);
    customer.setM_AIState(CallClerk);
    step(customer);
    ASSERT_EQ(floor->calls->count(), 1u);

    // The clock has not moved since the call, so this decision must leave the call in the list.
    // The clerk is put back to ServingDecision before the second attempt because the first one may
    // have led it to another state. With the clock 801 further on, the same decision leads to
    // AnswerCall.
    clerk.setM_AIState(ServingDecision);
    step(clerk);
    EXPECT_EQ(floor->calls->count(), 1u) << "too soon after the call";
    floor->clock += 801;
    clerk.setM_AIState(ServingDecision);
    step(clerk);
    ASSERT_EQ(stateOf(clerk), AnswerCall);
    step(clerk);
    EXPECT_EQ(floor->bubbles.back(), (std::pair{BubbleKind::Yes, 3u}));
    ASSERT_TRUE(runUntil(clerk, ServeTakePiece));
    EXPECT_EQ(clerk.getM_usingTargetKind(), TargetKind::Hanger);
    step(clerk);
    EXPECT_EQ(eaOf(501), 1) << "one piece left the stock";
    EXPECT_TRUE(clerk.getM_isLift());
    // With the piece in hand the clerk heads for the tile where the customer stands. The customer
    // isn't stepped between its call and the hand-over, so that tile stays valid for the whole
    // errand.
    EXPECT_EQ((std::pair{clerk.getM_targetX(), clerk.getM_targetY()}),
              (std::pair{customer.getM_currTileX(), customer.getM_currTileY()}));
    ASSERT_TRUE(runUntil(clerk, ServeHandOver));
    step(clerk);
    EXPECT_FALSE(clerk.getM_isLift());
    EXPECT_TRUE(clerk.getM_wantList()->empty());

    // The clerk's hand-over ends the customer's wait.
    ASSERT_EQ(customer.getM_nextAIState(), TakeDeliveredPiece);
    // The hand-over only queues TakeDeliveredPiece as the next state. One step lets the customer
    // leave its wait for that state and the other carries it out, which reserves the fitting room.
    step(customer);
    step(customer);
    EXPECT_EQ(customer.getM_usingTargetKind(), TargetKind::FittingRoom);
    EXPECT_EQ(customer.getM_usingTarget(), unsigned(m_room));
    ASSERT_TRUE(runUntil(customer, EnterFittingRoom));
    step(customer);
    EXPECT_FALSE(floor->shown[12]);
    // The delay is kept as an absolute end time on the floor's clock, not as a duration, so the
    // expected value is the present clock plus 8,000.
    EXPECT_EQ(customer.getM_delayTime(), floor->clock + 8'000);
    ASSERT_TRUE(runUntil(customer, OutBuying));
    step(customer);
    EXPECT_TRUE(floor->shown[12]);
    // The first two fields of the report stay 0 although 120 gold is shown on the floor: the
    // amount is displayed but not sent along. The last field is the number of pieces sold.
    EXPECT_EQ(floor->reports, (std::vector<Report>{{0, 0, 501, true, 1}})) << "the licence and the count only";
    EXPECT_EQ(floor->shownGold, std::vector<int>{120});
    ASSERT_TRUE(runUntil(customer, Pay));
    step(customer);
    EXPECT_TRUE(customer.getM_isShoppingBag());
    EXPECT_EQ(floor->lift[12], 5);
    EXPECT_TRUE(customer.getM_carryList()->empty());
    EXPECT_EQ(stateOf(customer), Leave);
    // The room left the free list when the customer reserved it. A count of 1 shows that it was
    // returned, and returned once only; a second return would give 2.
    EXPECT_EQ(map().targets(ItemType::DressRoom)->count(), 1u) << "the fitting room is free again";
}

TEST_F(CustomerJourneyTest, WithNoStockTheCustomerGivesUpAfterFifteenSecondsAndNothingIsSold) {
    // The licence is on the list but the stock has no record at all. That is what turns the
    // clerk's decision into LicenceBubble instead of AnswerCall.
    floor->licences->addObject(item(77));
    auto& clerk = addClerk(3);
    auto& customer = addCustomer(12);
    customer.setM_AIState(CallClerk);
    // The time is saved before the call is made, so both limits below are measured from the call
    // itself and not from the clerk's later steps. At 14,999 the customer still waits and at
    // exactly 15,000 the wait is over, so the limit is inclusive.
    const auto called = floor->clock;
    step(customer);
    floor->clock += 1'000;
    clerk.setM_AIState(ServingDecision);
    step(clerk);
    EXPECT_EQ(stateOf(clerk), LicenceBubble);
    step(clerk);
    EXPECT_EQ(floor->bubbles.back(), (std::pair{BubbleKind::Licence, 3u}));

    floor->clock = called + 14'999;
    step(customer);
    EXPECT_EQ(stateOf(customer), Moving) << "still waiting just before 15 s";
    floor->clock = called + 15'000;
    step(customer);
    ASSERT_EQ(stateOf(customer), GiveUpWaiting);
    step(customer);
    EXPECT_EQ(floor->bubbles.back(), (std::pair{BubbleKind::Bad, 12u}));
    // Giving up also withdraws the call. If it stayed in the list, a clerk could still set out to
    // serve a customer who is on the way out.
    EXPECT_TRUE(floor->calls->empty());
    EXPECT_TRUE(runUntil(customer, Leave));
    EXPECT_TRUE(floor->reports.empty());
}

TEST_F(CustomerJourneyTest, WithTheOnlyFittingRoomBusyACustomerTriesEightTimesAndPutsThePieceBack) {
    // This takes the only room off the free list without tying it to a character, so nothing in
    // the test can return it and each attempt of the customer must fail.
    ASSERT_NE(map().getItemTarget(ItemType::DressRoom, false), 0) << "another customer holds the room";
    auto& customer = addCustomer(12);
    // The carried list and the lift flag describe the same piece and are set together, as they
    // would be after a delivery. Giving up has to clear the flag and return the piece.
    customer.getM_carryList()->addObject(item(501));
    customer.setM_isLift(true);
    customer.setM_AIState(WaitForFittingRoom);
    int tries = 0;
    // While the customer waits, the clock jumps to the end of its delay, so the next step finishes
    // the wait. The bound of 100 steps makes a customer who never gives up fail the count below
    // instead of hanging the test.
    for (int k = 0; k < 100 && stateOf(customer) != GiveUpFittingRoom; ++k) {
        if (stateOf(customer) == TryFittingRoomAgain) ++tries;
        if (stateOf(customer) == Moving) floor->clock = customer.getM_delayTime();
        step(customer);
    }
    EXPECT_EQ(tries, 8);
    EXPECT_EQ(customer.getM_retryCount(), 8u);
    step(customer);
    // Each pair holds the licence and the number of pieces returned, so one piece of 501 comes
    // back, and it comes back once.
    EXPECT_EQ(floor->stockAdded, (std::vector<std::pair<int, int>>{{501, 1}}));
    EXPECT_FALSE(customer.getM_isLift());
    EXPECT_EQ(customer.getM_nextAIState(), Leave);
}

TEST_F(CustomerJourneyTest, WithWingsOnePieceIsTwoInTheStockAndASaleCountsTwice) {
    floor->wings = true;
    // One piece in stock is less than the two that wings take. The record is removed outright
    // rather than left at -1, which is why eaOf must answer -1000 after the clerk has taken the
    // piece.
    floor->stock->addObject(item(501, 1, 3, 1));
    auto& clerk = addClerk(3);
    auto& customer = addCustomer(12);
    auto job = item(501);
    // The job's ID is the index of the customer to serve, as text. It must match the 12 given to
    // addCustomer, and the customer wants the same licence.
    job->setString("12", "ID");
    clerk.getM_wantList()->addObject(job);
    customer.getM_wantList()->addObject(item(501));
    clerk.setM_AIState(ServeToHanger);
    ASSERT_TRUE(runUntil(clerk, ServeTakePiece));
    step(clerk);
    EXPECT_EQ(eaOf(501), -1000) << "a record at one piece goes at once";
    EXPECT_EQ(floor->mannequinNotices, 0) << "serving raises no mannequin hint";

    // A piece hung back counts two as well.
    clerk.setM_AIState(EndServing);
    // The clerk still holds the piece when the serving ends, so the way leads through HangBack.
    // The old record is gone by then, so the 2 found afterwards comes entirely from this one
    // piece.
    ASSERT_TRUE(runUntil(clerk, HangBack));
    step(clerk);
    EXPECT_EQ(eaOf(501), 2);

    // The sale is set up directly, without the hand-over. One piece then earns 240 where the
    // journey without wings shows 120, and the report counts 2 instead of 1.
    customer.getM_carryList()->addObject(item(501));
    customer.setM_usingTarget(unsigned(m_room));
    customer.setM_AIState(OutBuying);
    step(customer);
    EXPECT_EQ(floor->shownGold, std::vector<int>{240});
    EXPECT_EQ(floor->shownExp, std::vector<int>{14});
    EXPECT_EQ(floor->reports, (std::vector<Report>{{0, 0, 501, true, 2}}));
    customer.setM_AIState(Pay);
    step(customer);
    // The same payment without wings leaves 5 here, so the value for the bag depends on the wings
    // as well.
    EXPECT_EQ(floor->lift[12], 19);
}

TEST_F(CustomerJourneyTest, AtLevelTwoACustomerBuysWithoutTryingOnAboveItTheDrawDecides) {
    auto& customer = addCustomer(12);
    customer.getM_carryList()->addObject(item(501, 3, 8));
    customer.setM_usingTarget(unsigned(m_room));
    // At level 2 the customer buys even with a draw of 999 against a rate of 0, and nothing is put
    // on. At level 3 the draw must be strictly below the rate: 999 against 1000 buys, while 500
    // against 500 does not.
    struct Case {
        int level, draw, buyRate;
        unsigned next;
        bool triedOn;
    } cases[] = {
        {2, 999, 0, OutBuying, false}, {3, 999, 1000, OutBuying, true}, {3, 500, 500, OutWithoutBuying, false}};
    for (const auto& c : cases) {
        // Trying on changes what is worn, so each case starts again from the same clothes. Without
        // this the second case would leave its outfit to the third.
        floor->worn = {{9, 1}, {10, 2}};
        floor->level = c.level;
        // The rate belongs neither to the customer nor to the floor, so a value set for one case
        // stays in force until the next one replaces it.
        GameSceneAI::m_buyRatePerMil = c.buyRate;
        floor->draws = {c.draw};
        customer.setM_AIState(EnterFittingRoom);
        // The state is run directly, and the decision is read from the queued next state before
        // the customer moves on to it.
        GameSceneAI::processAI(customer, *floor);
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", draw " << c.draw);
        EXPECT_EQ(customer.getM_nextAIState(), c.next);
        // A kind-3 piece goes on in slot 3 and takes the top and the bottom off.
        EXPECT_EQ(floor->worn,
                  c.triedOn ? (std::map<int, int>{{3, 8}, {9, 1}}) : (std::map<int, int>{{9, 1}, {10, 2}}));
        floor->draws.clear();
    }
}

TEST_F(CustomerJourneyTest, ACustomerGivesTheRoomAndThePieceBackAfterTryingWithoutBuying) {
    auto& customer = addCustomer(12);
    customer.getM_carryList()->addObject(item(501));
    // Reserving through the map takes the room off the free list, as a real visit would. The
    // target and its kind are then set by hand, since both are needed to tell what has to be given
    // back.
    ASSERT_EQ(map().getItemTarget(ItemType::DressRoom, false), m_room);
    customer.setM_usingTarget(unsigned(m_room));
    customer.setM_usingTargetKind(TargetKind::FittingRoom);
    customer.setM_AIState(OutWithoutBuying);
    ASSERT_TRUE(runUntil(customer, GiveBackAfterTrying));
    step(customer);
    EXPECT_EQ(floor->stockAdded, (std::vector<std::pair<int, int>>{{501, 1}}));
    EXPECT_EQ(map().targets(ItemType::DressRoom)->count(), 1u);
    // Clearing the kind along with the return keeps the same room from being given back a second
    // time when the customer is removed.
    EXPECT_EQ(customer.getM_usingTargetKind(), TargetKind::None);
    EXPECT_EQ(stateOf(customer), Leave);
}

TEST_F(CustomerJourneyTest, AHangerThenAPlaceToCallFrom) {
    auto& customer = addCustomer(12);
    customer.setM_AIState(ChooseHanger);
    step(customer);
    EXPECT_EQ(customer.getM_usingTarget(), unsigned(m_hanger));
    EXPECT_EQ(stateOf(customer), AtHanger);
    step(customer);
    EXPECT_EQ(customer.getM_usingTargetKind(), TargetKind::None) << "the place is freed on arrival";
    // The calling place is drawn at random, so the test can't name a tile. It checks that the
    // search succeeded and that the customer ended up on a tile of the shop.
    step(customer);
    EXPECT_EQ(stateOf(customer), CallClerk) << "a free floor tile in the middle was found";
    EXPECT_TRUE(map().isRealShopTile(int(customer.getM_currTileX()), int(customer.getM_currTileY())));
}

TEST_F(CustomerJourneyTest, TheCourierAndTheDesignerWaitAtTheirSpotForATap) {
    auto& courier = addCustomer(20);
    courier.setM_AIState(CourierToDoor);
    step(courier);
    EXPECT_EQ(stateOf(courier), Remove) << "a shop without a door sends it away at once";

    // The hanger's id is registered as a door, which gives the walk a target that has a position
    // in the shop. No door piece is needed for this.
    map().registerTarget(ItemType::Door, m_hanger);
    courier.setM_deliveryType(1);
    courier.setM_AIState(CourierToDoor);
    ASSERT_TRUE(runUntil(courier, CourierWait));
    EXPECT_EQ(floor->sounds.back(), "Sound/door.mp3");
    step(courier);
    EXPECT_EQ(floor->bubbles.back(), (std::pair{BubbleKind::Collect, 20u}));
    EXPECT_EQ(floor->anim[20].first, 65);
    // A wait of 5,000,000 leaves ample time for a tap. If it does run out, the courier goes on to
    // ChooseHanger like a customer.
    EXPECT_EQ(courier.getM_delayTime(), floor->clock + 5'000'000);
    EXPECT_EQ(courier.getM_nextAIState(), ChooseHanger);

    auto& designer = addCustomer(21);
    designer.setM_isGiftOffer(0);
    designer.setM_AIState(DesignerToDoor);
    ASSERT_TRUE(runUntil(designer, DesignerWait));
    step(designer);
    // With the gift offer at 0, no animation is recorded for the designer, hence the missing
    // entry. The bell sounds all the same.
    EXPECT_EQ(floor->anim.count(21), 0u) << "after its tap the designer offers nothing";
    EXPECT_EQ(floor->sounds.back(), "Sound/dingdong.mp3");
}

// The courier of a new player's first order has to be found by the red of his hat: he never waits near the back
// walls (their tops and the corner post cover the head, and his bubble would rise under the guide's text) nor right
// behind a piece (it covers the body).
TEST_F(CustomerJourneyTest, TheCourierWaitsWhereNoPieceOrWallHidesHim) {
    constexpr int kSide = 8;  // the fixture's shop
    const auto at = [](int i, int j) { return CIsometricMap::diamondCell(i, j); };
    const int door = place(FurnitureKind::Door, 11500, at(1, 0).x, at(1, 0).y);
    place(FurnitureKind::ShowWindow, 13200, at(0, 2).x, at(0, 2).y, 1);
    place(FurnitureKind::Mannequin, CMannequin::kFemaleType, at(0, 2).x, at(0, 2).y, 1);
    hangerAt(at(0, 3).x, at(0, 3).y);
    fittingRoomAt(at(4, 0).x, at(4, 0).y);
    place(FurnitureKind::Ordinary, 3100, at(3, 0).x, at(3, 0).y);
    place(FurnitureKind::SewingMachine, 100, at(1, 3).x, at(1, 3).y);
    place(FurnitureKind::Ordinary, 3300, at(2, 2).x, at(2, 2).y);  // the mirror of the decoration chapter
    map().registerTarget(ItemType::Door, door);
    // Cells past the shop's edge count as empty, and the bounds are tested first so that the map
    // isn't asked about them. A courier at (7, 7) has (8, 7), (7, 8) and (8, 8) in front of him,
    // so nothing there can cover him.
    const auto occupied = [&](int i, int j) {
        return i < kSide && j < kSide && map().getLengthFurnitureArray(at(i, j).x, at(i, j).y) > 0;
    };
    // One visit could end on a good tile by chance, so the walk is repeated and each waiting place
    // is checked.
    for (int visit = 0; visit < 40; ++visit) {
        auto& courier = addCustomer(20, at(1, 1).x, at(1, 1).y);
        courier.setM_deliveryType(1);
        courier.setM_AIState(CourierToDoor);
        ASSERT_TRUE(runUntil(courier, CourierWait));
        // The courier's tile is turned back into diamond coordinates by trying all 64 cells. Both
        // stay at -1 if none matches, and the check that follows stops the test before such values
        // reach occupied.
        int i = -1, j = -1;
        for (int a = 0; a < kSide; ++a)
            for (int b = 0; b < kSide; ++b)
                if (at(a, b) == MapCell{int(courier.getM_currTileX()), int(courier.getM_currTileY())}) i = a, j = b;
        ASSERT_GE(i, 0) << "the courier waits outside the shop";
        EXPECT_TRUE(i > 1 && j > 1) << "near a back wall, at " << i << "," << j;
        // A piece hides whoever stands one cell behind it along either axis or diagonally. The
        // hanger at (3, 3) from the set-up therefore rules out (2, 3), (3, 2) and (2, 2), and the
        // fitting room at (6, 6) rules out (5, 5).
        EXPECT_FALSE(occupied(i + 1, j) || occupied(i, j + 1) || occupied(i + 1, j + 1))
            << "behind a piece, at " << i << "," << j;
    }
}

// A shop furnished up to its back rows has no spot in plain view: the courier still comes in and waits on a free
// tile, rather than turning back with the order.
TEST_F(CustomerJourneyTest, InAShopWithNoSpotInViewTheCourierWaitsOnAnyFreeTile) {
    constexpr int kSide = 8;  // the fixture's shop
    const auto at = [](int i, int j) { return CIsometricMap::diamondCell(i, j); };
    const int door = place(FurnitureKind::Door, 11500, at(1, 0).x, at(1, 0).y);
    map().registerTarget(ItemType::Door, door);
    // Every cell away from the back walls holds a piece: those left free lie against a wall.
    for (int i = 2; i < kSide; ++i)
        for (int j = 2; j < kSide; ++j) place(FurnitureKind::Ordinary, 3100, at(i, j).x, at(i, j).y);
    for (int visit = 0; visit < 5; ++visit) {
        auto& courier = addCustomer(20, at(1, 1).x, at(1, 1).y);
        courier.setM_deliveryType(1);
        courier.setM_AIState(CourierToDoor);
        ASSERT_TRUE(runUntil(courier, CourierWait)) << "the courier turned back, visit " << visit;
        const int x = int(courier.getM_currTileX()), y = int(courier.getM_currTileY());
        // The two checks belong together: the first shows that the tile came from the fallback and
        // not from the search for an open spot, the second that the fallback still keeps off the
        // furniture.
        EXPECT_FALSE(map().isOpenTile(x, y)) << "no cell of this shop is open";
        EXPECT_EQ(map().getLengthFurnitureArray(x, y), 0) << "he waits on a piece";
    }
}

}  // namespace
}  // namespace aitest
