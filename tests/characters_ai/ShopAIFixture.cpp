/*
 * Sets up the shop for each behaviour test and drives characters through it without real walking
 * or waiting. The map is laid before the floor is created, because the floor keeps a reference to
 * it, and the floor is dropped before the map goes. Characters enter the floor's pool under their
 * index, and clerks are entered in its staff set as well. One step runs a decision and then
 * completes the walk or wait it asked for; running until a state repeats such steps and moves the
 * clock past waits.
 */
#include "ShopAIFixture.h"

#include "app/PivUtility.h"
#include "map/CMannequin.h"
#include "map/FurnitureKind.h"

namespace aitest {

unsigned stateOf(const GCharacter& c) {
    return c.getM_AIState();
}

void ShopAITest::SetUp() {
    MapTest::SetUp();
    layShop(3);
    floor = std::make_unique<FakeFloor>(map());
    // These settings are static and outlive a test, so without the reset one test's flag or rates
    // would leak into the next.
    GameSceneAI::m_isEmptyHangerCall = false;
    GameSceneAI::m_buyRatePerMil = 1000;
    GameSceneAI::m_coordiRate = 66;
}

void ShopAITest::TearDown() {
    floor.reset();
    MapTest::TearDown();
}

GCharacter& ShopAITest::addCustomer(unsigned index, unsigned x, unsigned y) {
    auto person = engine::make<GCharacter>();
    person->setM_charIndex(index);
    person->setM_currTileX(x);
    person->setM_currTileY(y);
    floor->people[index] = person;
    return *person;
}

GCharacter& ShopAITest::addClerk(unsigned index, unsigned x, unsigned y, unsigned job) {
    auto& clerk = addCustomer(index, x, y);
    floor->staffIndices.insert(index);
    // The count is taken from the set, so adding the same index twice counts one clerk.
    floor->staff = unsigned(floor->staffIndices.size());
    clerk.setM_AIState(job == 0 ? AIState::ClerkIdle : AIState::MachineIdle);
    return clerk;
}

void ShopAITest::step(GCharacter& c) {
    GameSceneAI::processAI(c, *floor);
    if (c.getM_state() == MoveState::PlanPath) {
        c.setM_currTileX(c.getM_targetX());
        c.setM_currTileY(c.getM_targetY());
        c.setM_state(MoveState::Arrived);
    } else if (c.getM_state() == MoveState::Wait && c.getM_delayTime() > 0 && floor->clock >= c.getM_delayTime()) {
        c.setM_state(MoveState::Arrived);
    }
    // This follows the walk and wait handling, so a walk or an expired wait finishes within the
    // step that found it.
    if (c.getM_state() == MoveState::Arrived) GameSceneAI::processAfterReachedGoalWithCharacter(&c);
}

bool ShopAITest::runUntil(GCharacter& c, unsigned state, int limit) {
    for (int k = 0; k < limit; ++k) {
        if (c.getM_AIState() == state) return true;
        // The clock moves before the step so that the step sees the wait as over. Taking the
        // maximum keeps time from running backwards when the delay has already passed.
        if (c.getM_AIState() == AIState::Moving && c.getM_state() == MoveState::Wait && c.getM_delayTime() > 0)
            floor->clock = std::max(floor->clock, c.getM_delayTime());
        step(c);
    }
    // The loop checks before each step, so a state reached by the last permitted step is caught
    // here.
    return c.getM_AIState() == state;
}

engine::RefPtr<engine::Dictionary> ShopAITest::item(int licence, int kind, int type, int ea) {
    auto record = engine::Dictionary::create();
    record->setString(std::to_string(licence), "LicenseNum");
    record->setString(std::to_string(kind), "Kind");
    record->setString(std::to_string(type), "Type");
    record->setString("30", "Cost");
    record->setString("120", "Price");
    record->setString("Kaos", "Name");
    record->setString("0", "Mpose");
    record->setString("7", "EXP");
    // A negative count leaves the key out altogether, while 0 is written as "0".
    if (ea >= 0) record->setString(std::to_string(ea), "EA");
    return record;
}

int ShopAITest::hangerAt(int x, int y) {
    return place(FurnitureKind::Hanger, 12670, x, y);
}

int ShopAITest::fittingRoomAt(int x, int y) {
    return place(FurnitureKind::FittingRoom, 14642, x, y, 0);
}

int ShopAITest::mannequinAt(int x, int y) {
    return place(FurnitureKind::Mannequin, CMannequin::kFemaleType, x, y, 0);
}

}  // namespace aitest
