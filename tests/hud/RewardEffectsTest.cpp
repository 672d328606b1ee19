// The reward effects over the shop: numbers that rise and go, icons that fly to their counters, and a manager
// that ticks only while something is alive.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "shopscene/GameScene.h"
#include "shopscene/effects/EffectManager.h"

namespace {

// Exercises the shared effect manager against a packaged shop scene: effects are added through the
// manager, frames are run, and its lists are read back for targets, positions and counts. The
// manager is a singleton that outlives a single call, so the fixture releases it after each test,
// and list indices follow the order in which a test adds its effects.
class RewardEffects : public uitest::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        m_shop = addShopScene();
    }
    void TearDown() override {
        // Released before the base fixture tears down, so no effect is carried into the next test,
        // whose first sharedMng() call starts with empty lists.
        EffectManager::releaseSharedMng();
        PackagedUiTest::TearDown();
    }
    // Counts 30 frames to the second; the cast drops a fraction, and two extra frames are added:
    // play(1.5f) runs 45 + 2 = 47.
    void play(float seconds) { frame(int(seconds * 30) + 2); }
    EffectActionMove* flight(std::size_t index) {
        return EffectManager::sharedMng()->flyingIcons()->at<EffectActionMove>(index);
    }

    GameScene* m_shop = nullptr;
};

TEST_F(RewardEffects, NumberShowsItsSignAndDigitsThenGoes) {
    auto& effects = *EffectManager::sharedMng();
    effects.addEffectGold(m_shop, 0, {200, 150});
    effects.addEffectGold(m_shop, 1234567, {200, 150});
    ASSERT_EQ(effects.numbers()->count(), 2u);
    auto* zero = effects.numbers()->at<Effect>(0);
    // Zero still gets one digit: slot 0 is filled and slot 1 stays null.
    EXPECT_TRUE(zero->m_sign && zero->m_digits[0]);
    EXPECT_FALSE(zero->m_digits[1]);
    auto* big = effects.numbers()->at<Effect>(1);
    EXPECT_TRUE(big->m_digits[Effect::kMaxDigits - 1]);  // five digits at most
    EXPECT_FLOAT_EQ(big->m_digits[1]->getPositionX(), 200 + 30 + 12);
    EXPECT_TRUE(effects.isTicking());
    // Each tick takes 0.03 s of life whatever the frame time; a removal skips the next effect until the next tick.
    play(3);
    EXPECT_EQ(effects.numbers()->count(), 0u);
    EXPECT_FALSE(effects.isTicking());
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(m_missing.empty()) << m_missing.front();
}

TEST_F(RewardEffects, IconsFlyToTheirCounters) {
    struct Case {
        // A member pointer lets one loop drive four methods that share a signature.
        void (EffectManager::*add)(GameScene*, int, engine::Point);
        engine::Point target;
    } const cases[] = {
        {&EffectManager::addEffectActionMoveGold, {385, 309}},
        {&EffectManager::addEffectActionMoveCash, {395, 289}},
        {&EffectManager::addEffectActionMoveExp, {53, 309}},
        {&EffectManager::addEffectActionMovePopBonus, {453, 270}},
    };
    auto& effects = *EffectManager::sharedMng();
    for (const auto& c : cases) (effects.*c.add)(m_shop, 10, {100, 100});
    // Stops the test on a wrong count, since the loop below indexes the list by case.
    ASSERT_EQ(effects.flyingIcons()->count(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(flight(i)->m_target.x, cases[i].target.x) << i;
        EXPECT_EQ(flight(i)->m_target.y, cases[i].target.y) << i;
        EXPECT_TRUE(flight(i)->m_isActive);
    }
    play(1.5f);
    EXPECT_FLOAT_EQ(flight(0)->m_icon->getPositionX(), 385);  // arrived, then scaled up and faded
    // Inactive does not mean removed: the effect can still be read from the list here and leaves
    // it during the next play.
    EXPECT_FALSE(flight(0)->m_isActive);
    play(5);
    EXPECT_EQ(effects.flyingIcons()->count(), 0u);
}

TEST_F(RewardEffects, InAFriendsShopEveryIconFliesToTheVisitCounter) {
    m_shop->setM_isVisiting(true);
    auto& effects = *EffectManager::sharedMng();
    effects.addEffectActionMoveGold(m_shop, 10, {100, 100});
    effects.addEffectActionMoveCash(m_shop, 10, {100, 100});
    effects.addEffectActionMoveExp(m_shop, 10, {100, 100});
    effects.addEffectActionMoveSocialPoint(m_shop, 3.7f, {100, 100});
    for (std::size_t i = 0; i < effects.flyingIcons()->count(); ++i) {
        EXPECT_EQ(flight(i)->m_target.x, 399);
        EXPECT_EQ(flight(i)->m_target.y, 26);
    }
    EXPECT_EQ(flight(3)->m_value, 3);  // the float amount is truncated
}

TEST_F(RewardEffects, AShortFlightStillTakesHalfASecond) {
    auto& effects = *EffectManager::sharedMng();
    // From x = 300 to 385 is 85 points. The first play runs 11 frames, too few to arrive; the
    // second brings the total to 25.
    effects.addEffectActionMoveGold(m_shop, 10, {300, 250});  // under 150 points from the target sideways
    auto* icon = flight(0);
    play(0.3f);
    EXPECT_NE(icon->m_icon->getPositionX(), 385);
    play(0.4f);
    EXPECT_FLOAT_EQ(icon->m_icon->getPositionX(), 385);
}

TEST_F(RewardEffects, NoDropsInTheTutorialAndLeavingEmptiesTheLists) {
    m_shop->setM_isTutorialMode(true);
    auto& effects = *EffectManager::sharedMng();
    // In tutorial mode the add methods return null, which a caller has to expect.
    EXPECT_EQ(effects.addEffectActionGold(m_shop, 10, {100, 100}, {0, 0}), nullptr);
    EXPECT_EQ(effects.addEffectActionGoldPocket(m_shop, 10, {100, 100}), nullptr);
    EXPECT_EQ(effects.drops()->count(), 0u);
    // Gives the manager a live number, so the release below has something to discard.
    effects.addEffectExp(m_shop, 5, {100, 100});
    EffectManager::releaseSharedMng();
    play(1);  // no tick runs on a released manager
    // This call makes a fresh manager, which TearDown then releases.
    EXPECT_EQ(EffectManager::sharedMng()->numbers()->count(), 0u);
}

}  // namespace
