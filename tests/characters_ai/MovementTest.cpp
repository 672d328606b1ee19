// Planning a walk: which goals are planned at all, which way a walker faces, how fast it goes and which walking
// animation it plays.
#include <gtest/gtest.h>

#include "ShopAIFixture.h"
#include "map/CIsometricMap.h"
#include "map/IntPoint.h"

namespace aitest {
namespace {

using namespace AIState;

class MovementTest : public ShopAITest {};

TEST_F(MovementTest, DirectionsOnTheStaggeredGrid) {
    auto& walker = addCustomer(12, 8, 31);  // an odd row
    // Directions 0 to 3 are a full tile away: one column sideways or two rows up or down.
    // Directions 4 to 7 are the diagonal neighbours one row away. Odd rows are shifted, so up and
    // to the right of (8, 31) is (9, 30), while from (8, 30) it is (8, 29). Anything further, such
    // as (10, 31), gives kNoDirection.
    struct Case {
        unsigned x, y, direction;
    } odd[] = {{9, 31, 0}, {7, 31, 1}, {8, 29, 2},
               {8, 33, 3}, {9, 30, 4}, {8, 30, 5},
               {9, 32, 6}, {8, 32, 7}, {10, 31, kNoDirection}};
    for (const auto& c : odd) EXPECT_EQ(GameSceneAI::getDirection(walker, c.x, c.y), c.direction) << c.x << "," << c.y;
    walker.setM_currTileY(30);  // an even row
    struct Case even[] = {{8, 29, 4}, {7, 29, 5}, {8, 31, 6}, {7, 31, 7}, {9, 29, kNoDirection}};
    for (const auto& c : even) EXPECT_EQ(GameSceneAI::getDirection(walker, c.x, c.y), c.direction) << c.x << "," << c.y;
}

TEST_F(MovementTest, SpeedAndWalkingAnimationByDirectionLoadAndWings) {
    auto& customer = addCustomer(12);
    auto& clerk = addClerk(3);
    // Walking straight up or down is slower, 1.4 against 1.85. Wings multiply a clerk's speed by
    // 1.5, giving 2.775 and 2.1, but leave a customer's at 1.4. Facing is -1 for the directions
    // that lead left, so the same animation serves both sides.
    struct Case {
        GCharacter* who;
        unsigned direction;
        bool lift, bag, wings;
        float speed;
        int animation, facing;
    } cases[] = {
        {&customer, 0, false, false, false, 1.85f, 2, 1}, {&customer, 1, false, false, false, 1.85f, 2, -1},
        {&customer, 3, false, false, false, 1.4f, 0, 1},  {&customer, 7, true, true, false, 1.85f, 136, -1},
        {&clerk, 0, false, false, true, 2.775f, 37, 1},   {&clerk, 3, true, false, true, 2.1f, 60, 1},
        {&customer, 3, true, false, true, 1.4f, 30, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << (c.wings ? " with wings" : ""));
        floor->wings = c.wings;
        // The two characters are shared by several rows, so direction, load and bag are all set
        // again each time.
        c.who->setM_direction(c.direction);
        c.who->setM_isLift(c.lift);
        c.who->setM_isShoppingBag(c.bag);
        GameSceneAI::setMovingSpeed(*c.who, *floor);
        GameSceneAI::setMovingAnimationID(*c.who, *floor);
        EXPECT_FLOAT_EQ(c.who->getM_speed(), c.speed);
        EXPECT_EQ(floor->anim[c.who->getM_charIndex()], (std::pair{c.animation, c.facing}));
    }
    customer.setM_direction(kNoDirection);
    // None of the speeds above is 9, so finding it unchanged shows that nothing was written.
    customer.setM_speed(9);
    GameSceneAI::setMovingSpeed(customer, *floor);
    EXPECT_EQ(customer.getM_speed(), 9) << "no neighbour, no change";
}

TEST_F(MovementTest, AGoalOutsideTheGridIsNeverPlanned) {
    auto& walker = addCustomer(12, 9, 33);
    // Each goal breaks one limit only: column 21 in the walker's own row, then row 68 in its own
    // column. Had a path been sought and not found, heading for Leave would have removed the
    // walker.
    for (auto [x, y] : {std::pair{21u, 33u}, std::pair{9u, 68u}}) {
        walker.setM_targetX(x);
        walker.setM_targetY(y);
        walker.setM_state(MoveState::PlanPath);
        walker.setM_nextAIState(Leave);  // with no path it would be removed
        GameSceneAI::movePlayer(walker, *floor);
        EXPECT_EQ(walker.getM_state(), MoveState::PlanPath) << x << "," << y;
        EXPECT_TRUE(floor->deleted.empty());
    }
}

TEST_F(MovementTest, APlannedWalkHeadsForItsFirstTileAndAWaitEndsOnTime) {
    auto& walker = addCustomer(12, 9, 33);
    ASSERT_TRUE(map().isWalkable(9, 35));
    walker.setM_targetX(9);
    walker.setM_targetY(35);
    walker.setM_state(MoveState::PlanPath);
    walker.setM_nextAIState(CallClerk);
    GameSceneAI::movePlayer(walker, *floor);
    ASSERT_EQ(walker.getM_state(), MoveState::Walk);
    EXPECT_EQ(walker.getM_direction(), 3u);
    // The goal is two rows down, which is a single step in direction 3. That tile has already been
    // taken from the path as the next one, so the path list is empty although the walk has only
    // begun.
    EXPECT_EQ((std::pair{walker.getM_nextTileX(), walker.getM_nextTileY()}), (std::pair{9u, 35u}));
    EXPECT_TRUE(walker.getM_pathList()->empty());
    EXPECT_EQ(floor->anim[12], (std::pair{0, 1}));

    walker.setM_state(MoveState::Wait);
    walker.setM_AIState(Moving);
    // The end time is absolute. The wait holds while the clock is 10 short of it and ends as soon
    // as the two are equal.
    walker.setM_delayTime(floor->clock + 10);
    walker.setM_nextAIState(Leave);
    GameSceneAI::movePlayer(walker, *floor);
    EXPECT_EQ(walker.getM_AIState(), Moving);
    floor->clock += 10;
    GameSceneAI::movePlayer(walker, *floor);
    EXPECT_EQ(walker.getM_AIState(), Leave);
    // An old end time stays, so a later wait with no new time ends at once.
    walker.setM_state(MoveState::Wait);
    walker.setM_AIState(Moving);
    walker.setM_nextAIState(ChooseHanger);
    GameSceneAI::movePlayer(walker, *floor);
    EXPECT_EQ(walker.getM_AIState(), ChooseHanger);
}

}  // namespace
}  // namespace aitest
