// The player state's rules: action-point regeneration and refills, level-up, clamps and the balance tables.
#include "AppTestSupport.h"
#include "app/PivUtility.h"

#include <climits>

namespace {

using apptest::FrameTest;

class PlayerState : public FrameTest {
protected:
    // The refill counts on the game's running clock.
    static std::int64_t playNow() { return PivUtility::getRunningTimeSecond(); }
    // AP `ap` of `limit`, with a regeneration period that started `secondsAgo` ago.
    void regenerating(unsigned ap, unsigned limit, std::int64_t secondsAgo) {
        state().setM_APlimit(limit);
        state().setM_AP(int(ap));
        state().setM_lastAddAPtime(playNow() - secondsAgo);
    }
};

TEST_F(PlayerState, ApRegeneratesWholePeriodsAndKeepsTheUnfinishedPart) {
    // Level 1: a period of 600 s gives 600000 / 14421 = 41 points.
    regenerating(0, 500, 1250);
    state().addAP();
    EXPECT_EQ(state().getM_AP(), 82u);
    EXPECT_EQ(state().getM_lastAddAPtime(), playNow() - 50);

    // The period only counts once strictly more than 600 s have passed.
    advance(549);
    state().addAP();
    EXPECT_EQ(state().getM_AP(), 82u);
    advance(1);
    state().addAP();
    EXPECT_EQ(state().getM_AP(), 82u);
    advance(1);
    state().addAP();
    EXPECT_EQ(state().getM_AP(), 123u);
}

// The refill counts the time played: a wall clock set back an hour or on a day neither stalls nor hurries it, and
// a period that would have started in the future starts again now.
TEST_F(PlayerState, ApRefillsInPlayTimeWhateverTheWallClockDoes) {
    for (const double moved : {-3600.0, 86'400.0}) {
        SCOPED_TRACE(moved);
        regenerating(0, 500, 1250);
        state().addAP();
        ASSERT_EQ(state().getM_AP(), 82u);
        engine::setSimulatedWallTime(engine::Clock::get().wallTime() + moved);
        advance(550);
        state().addAP();
        EXPECT_EQ(state().getM_AP(), 82u);
        advance(1);
        state().addAP();
        EXPECT_EQ(state().getM_AP(), 123u);
    }

    regenerating(0, 500, 0);
    state().setM_lastAddAPtime(state().getM_lastAddAPtime() + 3600);
    state().addAP();
    advance(601);
    state().addAP();
    EXPECT_EQ(state().getM_AP(), 41u) << "the period waits for a start still to come";
}

// What the server is told the player holds while a sewing run is not reported yet: the run's cost given back, as
// if it had not started, so a game ended before the report loses nothing.
TEST_F(PlayerState, ThePointsSavedGiveBackTheCostOfARunNotYetReported) {
    struct Case {
        const char* what;
        int ap;
        unsigned expected;
    };
    const Case cases[] = {
        {"a run of 30 spent", 400, 430},
        {"refilled near the limit meanwhile", 490, 500},
        {"above the limit already", 600, 600},
        {"driven below zero at level 1", -3, 27},
    };
    state().setM_APlimit(500);
    state().addUnreportedRunAP(30);
    for (const Case& c : cases) {
        state().setM_AP(c.ap);
        EXPECT_EQ(state().getAPToSave(), c.expected) << c.what;
    }
    state().removeUnreportedRunAP(30);  // reported
    state().setM_AP(400);
    EXPECT_EQ(state().getAPToSave(), 400u);
}

// The seconds since the points last grew, as a production report carries them: the time the period has run, none
// for a start still to come, and with no period running (the points full) the wall-clock time in seconds.
TEST_F(PlayerState, AProductionReportCountsTheSecondsSinceThePointsLastGrew) {
    regenerating(0, 500, 120);
    EXPECT_EQ(state().secondsSinceAPGain(), 120);
    state().setM_lastAddAPtime(playNow() + 30);
    EXPECT_EQ(state().secondsSinceAPGain(), 0);
    state().setM_lastAddAPtime(0);
    EXPECT_EQ(state().secondsSinceAPGain(), std::int64_t(apptest::kWallStart));
}

TEST_F(PlayerState, ApReachingOrPassingTheLimitEndsThePeriod) {
    struct Case {
        unsigned ap;
        unsigned expected;
    };
    for (const Case c : {Case{480, 500}, Case{459, 500}}) {  // passes the limit; lands exactly on it
        regenerating(c.ap, 500, 601);
        state().addAP();
        EXPECT_EQ(state().getM_AP(), c.expected) << c.ap;
        EXPECT_EQ(state().getM_lastAddAPtime(), 0) << c.ap;
    }
}

TEST_F(PlayerState, ApWithoutARunningPeriodOrWithAnUncomputedLimitStays) {
    regenerating(10, 500, 0);
    state().setM_lastAddAPtime(0);
    advance(10'000);
    state().addAP();
    EXPECT_EQ(state().getM_AP(), 10u);

    // A limit of 1 means "not computed yet": the initial 100 points are kept.
    regenerating(100, 1, 5000);
    state().addAP();
    EXPECT_EQ(state().getM_AP(), 100u);
    EXPECT_NE(state().getM_lastAddAPtime(), 0);

    // At or above a computed limit the points are clamped and the period ends.
    regenerating(700, 500, 30);
    state().addAP();
    EXPECT_EQ(state().getM_AP(), 500u);
    EXPECT_EQ(state().getM_lastAddAPtime(), 0);
}

TEST_F(PlayerState, LevelTwoWaitsOnlyTwoMinutes) {
    WZUserData::sharedWZUserData()->setServerLevel(2);
    regenerating(0, 500, 121);  // 120000 / 11539 = 10 points per period
    state().addAP();
    EXPECT_EQ(state().getM_AP(), 10u);
    EXPECT_EQ(state().getM_lastAddAPtime(), playNow() - 1);
}

TEST_F(PlayerState, ApChargeKinds) {
    struct Case {
        int kind;
        unsigned limit, ap, expected;
        bool periodEnds;
    };
    const Case cases[] = {
        {1, 500, 480, 500, true},   // +150, clamped
        {1, 500, 100, 250, false},  // +150
        {2, 333, 0, 167, false},    // ceil(166.5)
        {3, 300, 10, 300, true},    // +300, clamped
        {4, 300, 10, 300, true},    // set to the limit
        {9, 300, 10, 10, false},    // unknown kind: nothing added
        {9, 300, 400, 300, true},   // ... but still clamped
    };
    for (const Case& c : cases) {
        regenerating(c.ap, c.limit, 30);
        state().APCharge(c.kind);
        EXPECT_EQ(state().getM_AP(), c.expected) << "kind " << c.kind << " from " << c.ap;
        EXPECT_EQ(state().getM_lastAddAPtime() == 0, c.periodEnds) << "kind " << c.kind << " from " << c.ap;
    }
}

TEST_F(PlayerState, LevelUpNeedsExperienceStrictlyAboveTheNeedAndGainsOneLevel) {
    auto* profile = WZUserData::sharedWZUserData();
    struct Case {
        int level, exp, gain;
        int levelAfter, expAfter;
    };
    const Case cases[] = {
        {1, 700, 100, 1, 800},               // exactly the need of 800: no level-up
        {1, 700, 200, 2, 100},               // 900 - 800
        {1, 0, 5000, 2, 4200},               // a surplus worth several levels still gives one
        {2, 999, 2, 3, 1},                   // level 2 needs 1000
        {60, 0, 40'000'000, 61, 3'231'000},  // level 60 still rises; its need is 36769000
        {1, 100, -300, 1, -200},             // a loss below zero is no surplus
    };
    for (const Case& c : cases) {
        PivGameData::removesharedData();
        profile->setServerLevel(c.level);
        state().setEXP(c.exp);
        state().addEXP(c.gain);
        EXPECT_EQ(profile->getServerLevel(), c.levelAfter) << c.level << " + " << c.gain;
        EXPECT_EQ(state().getM_Exp(), c.expAfter) << c.level << " + " << c.gain;
    }
}

TEST_F(PlayerState, LevelUpRefillsTheActionPoints) {
    state().setM_APlimit(400);
    state().setM_AP(3);
    state().setEXP(800);
    state().addEXP(1);
    EXPECT_EQ(state().getM_AP(), 400u);
}

TEST_F(PlayerState, CurrenciesNeverGoBelowZero) {
    state().setGold(100);
    state().reduceGold(250);
    EXPECT_EQ(state().getM_gold(), 0);
    state().addGold(5'000'000'000);  // gold is a 64-bit count
    EXPECT_EQ(state().getM_gold(), 5'000'000'000);

    state().setCash(20);
    state().reduceCash(21);
    EXPECT_EQ(state().getM_cash(), 0u);
    state().addCash(7);
    EXPECT_EQ(state().getM_cash(), 7u);
    // Cash stops at the largest count it is read as, so that no amount wraps it round to little.
    state().setCash(2'000'000'000);
    state().addCash(2'000'000'000);
    EXPECT_EQ(state().getM_cash(), unsigned(INT_MAX));
    state().addCash(UINT_MAX);
    EXPECT_EQ(state().getM_cash(), unsigned(INT_MAX));
    state().reduceCash(1);
    EXPECT_EQ(state().getM_cash(), unsigned(INT_MAX) - 1) << "a full purse still pays";

    state().setSocialHeart(3);
    state().addSocialHeart(-10);
    EXPECT_EQ(state().getSocialHeart(), 0);

    state().setM_goldKey(2);
    state().addGoldKey(-5);
    EXPECT_EQ(state().getM_goldKey(), 0);
}

TEST_F(PlayerState, BalanceTables) {
    struct Case {
        const char* table;
        int (*read)(int);
        int index, expected;
    };
    const Case cases[] = {
        {"exp", PivGameData::getExpList, 1, 800},
        {"exp", PivGameData::getExpList, 60, 36'769'000},
        {"exp", PivGameData::getExpList, 75, 36'769'000},  // past 60: the nearest row
        {"exp", PivGameData::getExpList, -3, 0},
        {"wait", [](int l) { return int(PivGameData::getAddAPWaitTime(l)); }, 0, 9'999'999},
        {"wait", [](int l) { return int(PivGameData::getAddAPWaitTime(l)); }, 1, 600'000},
        {"wait", [](int l) { return int(PivGameData::getAddAPWaitTime(l)); }, 2, 120'000},
        {"wait", [](int l) { return int(PivGameData::getAddAPWaitTime(l)); }, 5, 300'000},
        {"wait", [](int l) { return int(PivGameData::getAddAPWaitTime(l)); }, 6, 600'000},
        {"interval", [](int l) { return int(PivGameData::getAddAPinterval(l)); }, 1, 14421},
        {"interval", [](int l) { return int(PivGameData::getAddAPinterval(l)); }, 60, 1104},
        {"total AP", PivGameData::getTotalAPLimitWithLevel, 4, 700},
        {"total AP", PivGameData::getTotalAPLimitWithLevel, 60, 6400},
        {"machines", PivGameData::getMachineLimit, 14, 4},
        {"machines", PivGameData::getMachineLimit, 50, 7},
        {"mannequins", PivGameData::getMannequinLimit, 48, 7},
        {"clerks", PivGameData::getClerkLimit, 42, 9},
        {"dressing rooms", PivGameData::getDressRoomLimit, 39, 5},
        {"hangers", PivGameData::getHangerLimit, 10, 4},
        {"level-up popup", PivGameData::getLevelUpPopupState, 2, 202},
        {"level-up popup", PivGameData::getLevelUpPopupState, 4, 1},
        {"level-up popup", PivGameData::getLevelUpPopupState, 42, 10},
        {"machine unlock", PivGameData::getLevelMachine, 6, 50},
        {"clerk unlock", PivGameData::getLevelClerk, 10, 50},
        {"shop size", PivGameData::shopExtendMapSIze, 13, 18},
        {"gold exchange", PivGameData::getFitemPrice, 0, 99999},
        {"gold exchange", PivGameData::getFitemPrice, 46, 100},
        {"mini-game exp", PivGameData::getDPGameRewardExp, 10, 1120},
        {"mini-game gold", PivGameData::getDPGameRewardGold, 10, 560},
        {"order time", PivGameData::getOrderManageTime, 2, 12},
        {"order time", PivGameData::getOrderManageTime, 3, 0},
        {"clean reward", PivGameData::getAllCleanReward, 60, 400},
        {"clean reward", PivGameData::getAllCleanReward, 61, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.read(c.index), c.expected) << c.table << " " << c.index;
}

}  // namespace
