// The movement frame: directions on the staggered grid, speeds and walking animations by direction, and the
// hand-over from a finished wait to the next behaviour state.
#include <gtest/gtest.h>

#include "AvatarFixture.h"
#include "ResourcePaths.h"
#include "app/PivGameData.h"
#include "characters/GCharacter.h"
#include "characters/GameSceneAI.h"
#include "characters/avatar/CpivCharacter.h"

using namespace avatartest;

namespace {

// Sets the resource root before the first character is made and gives each test its own customer,
// so tiles, states and end times set in one test do not reach the next.
class Movement : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        engine::FileUtils::shared().setResourceRoot(std::string(GLIMORA_PACKAGE_RESOURCES) + "/");
        m_walker = make(PeopleType::Customer);
    }
    engine::RefPtr<GCharacter> make(unsigned peopleType) {
        auto c = engine::make<GCharacter>();
        c->init(1, 0, peopleType, 100, 0);
        c->getM_pivCharacter()->prepareForRendering(0);
        return c;
    }
    engine::RefPtr<GCharacter> m_walker;
};

}  // namespace

TEST_F(Movement, DirectionsFollowTheStaggeredRows) {
    struct Case {
        unsigned x, y, toX, toY, direction;
    };
    // Odd rows sit half a tile further right than even ones, so the column of a diagonal neighbour
    // depends on the row the walker stands on. Up and to the right of (5,11) is (6,10), but of
    // (5,10) it is (5,9); both are direction 4. Straight up or down skips a row. The last goal is
    // two columns away, so it is no neighbour and has no direction.
    const Case cases[] = {
        {5, 11, 6, 11, 0},
        {5, 11, 4, 11, 1},
        {5, 11, 5, 9, 2},
        {5, 11, 5, 13, 3},
        {5, 11, 6, 10, 4},
        {5, 11, 5, 10, 5},
        {5, 11, 6, 12, 6},
        {5, 11, 5, 12, 7},
        {5, 10, 5, 9, 4},
        {5, 10, 4, 9, 5},
        {5, 10, 5, 11, 6},
        {5, 10, 4, 11, 7},
        {5, 10, 7, 10, GameSceneAI::kNoDirection},
    };
    for (const Case& k : cases) {
        m_walker->setM_currTileX(k.x);
        m_walker->setM_currTileY(k.y);
        EXPECT_EQ(GameSceneAI::getDirection(m_walker.get(), k.toX, k.toY), k.direction)
            << "(" << k.x << "," << k.y << ") to (" << k.toX << "," << k.toY << ")";
    }
}

TEST_F(Movement, SpeedAndAnimationFollowTheDirectionAndWhatIsCarried) {
    struct Case {
        unsigned direction;
        bool staff, wings, lift, bag;
        float speed;
        int animation;
    };
    // Straight up and down (2 and 3) go at 1.4, the other directions at 1.85, and wings make staff
    // half as fast again: 1.85 * 1.5 = 2.775. Directions 0 and 1 share one animation, 2 and -2,
    // where the minus sign mirrors it.
    const Case cases[] = {
        {0, false, false, false, false, 1.85f, 2},  {1, false, false, false, false, 1.85f, -2},
        {3, false, false, false, false, 1.4f, 0},   {2, false, false, true, false, 1.4f, 34},
        {7, false, false, true, true, 1.85f, -136}, {0, true, true, false, false, 2.775f, 37},
        {3, true, true, true, false, 2.1f, 60},     {3, true, false, true, true, 1.4f, 135},
    };
    for (const Case& k : cases) {
        // The wing value lives in shared data, not in the character, so each row sets it anew; the
        // last row leaves it at 0.
        PivGameData::sharedData()->setM_remainWing(k.wings ? 100 : 0);
        auto c = make(k.staff ? PeopleType::Staff : PeopleType::Customer);
        c->setM_direction(k.direction);
        c->setM_isLift(k.lift);
        c->setM_isShoppingBag(k.bag);
        GameSceneAI::setMovingSpeed(c.get());
        GameSceneAI::setMovingAnimationID(c.get());
        EXPECT_FLOAT_EQ(c->getM_speed(), k.speed) << "direction " << k.direction;
        EXPECT_EQ(c->getM_pivCharacter()->getAnimationID(), k.animation) << "direction " << k.direction;
    }
    // No direction: neither changes.
    auto c = make(PeopleType::Customer);
    c->setM_direction(GameSceneAI::kNoDirection);
    GameSceneAI::setMovingSpeed(c.get());
    EXPECT_FLOAT_EQ(c->getM_speed(), 4.0f);
}

// Ending a wait copies the next AI state into the current one but leaves the end time alone. A
// state that sets no end time of its own therefore inherits one already past, and 13 follows 12 on
// the very next call.
TEST_F(Movement, AnEndedWaitHandsOverAndItsOldEndTimeEndsTheNextWaitAtOnce) {
    m_walker->setM_delayTime(1);  // long past
    m_walker->setM_state(MoveState::Wait);
    m_walker->setM_nextAIState(12);
    m_walker->setM_AIState(0);
    GameSceneAI::movePlayer(m_walker.get());
    EXPECT_EQ(m_walker->getM_AIState(), 12u);
    EXPECT_EQ(m_walker->getM_state(), MoveState::Wait);
    EXPECT_EQ(m_walker->getM_delayTime(), 1);  // kept
    // A state that only names its successor moves on in the same step.
    m_walker->setM_nextAIState(13);
    GameSceneAI::movePlayer(m_walker.get());
    EXPECT_EQ(m_walker->getM_AIState(), 13u);

    // Without an end time the character stays until something moves it on.
    m_walker->setM_delayTime(0);
    m_walker->setM_nextAIState(14);
    GameSceneAI::movePlayer(m_walker.get());
    EXPECT_EQ(m_walker->getM_AIState(), 13u);
}

TEST_F(Movement, AGoalOutsideTheGridIsNeverPlanned) {
    // Column too large, row too large, then both. One walker serves all three, so a goal written
    // in an earlier round would still show in the later ones.
    for (const auto& [x, y] : {std::pair{21u, 10u}, {5u, 68u}, {22u, 69u}}) {
        m_walker->setM_targetX(x);
        m_walker->setM_targetY(y);
        m_walker->setM_state(MoveState::PlanPath);
        GameSceneAI::movePlayer(m_walker.get());
        EXPECT_EQ(m_walker->getM_state(), MoveState::PlanPath) << x << "," << y;
        EXPECT_EQ(m_walker->getM_goal()->x, 0) << "no path was asked for";
    }
}
