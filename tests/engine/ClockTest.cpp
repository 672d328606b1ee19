// The clock and the random source: simulated sleeps across threads, the worker bookkeeping that simulated frames
// rely on, and replaying chance from a seed.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "engine/Clock.h"

using namespace engine;

namespace {

// Checks simulated time, the count of running jobs and seeded chance, using real threads that
// sleep on the clock under test. Each ClockTest begins on a simulated clock at wall time 1000 and
// goes back to the real one afterwards, because the clock is shared by the whole process. The
// threads report through atomics: the test waits in real time until they have settled, moves the
// simulated time, and waits with waitFor() for the effect. RandomTest needs no clock and stands
// apart from the fixture.
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::useSimulatedClock(1'000); }
    void TearDown() override { Clock::useRealClock(); }

    // Polls in real time, since the simulated clock stands still, and gives up after ten seconds.
    // The condition is asked once more at the end, so it must stay true once it has become true. A
    // failing ASSERT leaves only this function, not the calling test.
    static void waitFor(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
        ASSERT_TRUE(condition());
    }
};

TEST_F(ClockTest, SimulatedTimeMovesOnlyWhenAdvanced) {
    Clock& clock = Clock::get();
    EXPECT_TRUE(clock.isSimulated());
    EXPECT_EQ(clock.now(), 0);
    EXPECT_EQ(clock.wallTime(), 1'000);
    advanceSimulatedTime(2.5);
    EXPECT_EQ(clock.now(), 2.5);
    // The wall time is its start plus the time passed: 1000 + 2.5.
    EXPECT_EQ(clock.wallTime(), 1'002.5);
    // Setting the wall time must not move now(), or timers that measure by it would jump.
    setSimulatedWallTime(86'400);
    EXPECT_EQ(clock.wallTime(), 86'400);
    EXPECT_EQ(clock.now(), 2.5);
    advanceSimulatedTime(-1);  // time never goes back
    EXPECT_EQ(clock.now(), 2.5);
}

TEST_F(ClockTest, SleepersWakeWhenSimulatedTimePassesTheirTarget) {
    std::atomic<int> woken{0};
    std::atomic<double> shortWokeAt{-1}, longWokeAt{-1};
    std::thread shortSleeper([&] {
        Clock::get().sleepFor(1);
        // Stored before the counter goes up, so a test that has seen the new count also sees this
        // time.
        shortWokeAt = Clock::get().now();
        ++woken;
    });
    std::thread longSleeper([&] {
        Clock::get().sleepFor(3);
        longWokeAt = Clock::get().now();
        ++woken;
    });
    // Gives both threads real time to fall asleep at simulated time 0; a thread that came later
    // would count its target from a later start.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(woken, 0);  // real time passing does not count

    advanceSimulatedTime(0.5);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(woken, 0);
    // Time is now exactly 1, and reaching the target is enough to wake the short sleeper.
    advanceSimulatedTime(0.5);
    waitFor([&] { return woken == 1; });
    EXPECT_EQ(shortWokeAt, 1);
    advanceSimulatedTime(5);
    waitFor([&] { return woken == 2; });
    // The sleeper aimed at 3, but the time went from 1 to 6 in one step, so it reads 6 on waking.
    EXPECT_EQ(longWokeAt, 6);
    shortSleeper.join();
    longSleeper.join();

    Clock::get().sleepFor(0);  // nothing to wait for
}

TEST_F(ClockTest, AJobWaitingOnTheClockIsNotPendingAndCountsAgainAtOnceWhenWoken) {
    WorkTracker& tracker = WorkTracker::shared();
    std::atomic<bool> sleeping{false};
    std::atomic<bool> done{false};
    std::atomic<bool> release{false};
    std::thread worker([&] {
        // Counts as a pending job for as long as the object lives, except while its thread sleeps
        // on the clock.
        TrackedJob job;
        sleeping = true;
        Clock::get().sleepFor(5);  // a retry wait
        while (!release) std::this_thread::yield();
        done = true;
    });
    // Both halves are needed: the count is also 0 before the thread has started, and the flag is
    // set shortly before the sleep begins.
    waitFor([&] { return sleeping.load() && tracker.pendingJobs() == 0; });
    EXPECT_TRUE(tracker.waitUntilIdle(0.01));

    advanceSimulatedTime(5);
    // Pending again before the advance returns, so that the next frame waits for the job to go on.
    EXPECT_EQ(tracker.pendingJobs(), 1);
    // The worker spins until released, so the tracker cannot become idle and this wait runs into
    // its time limit.
    EXPECT_FALSE(tracker.waitUntilIdle(0.02));
    release = true;
    EXPECT_TRUE(tracker.waitUntilIdle(10));
    // The worker sets the flag before its job object is destroyed, so an idle tracker means that
    // the flag is set.
    EXPECT_TRUE(done);
    worker.join();
    EXPECT_EQ(tracker.pendingJobs(), 0);
}

TEST_F(ClockTest, SwitchingToTheRealClockReleasesSimulatedSleepers) {
    std::atomic<bool> woken{false};
    std::thread sleeper([&] {
        // Nothing advances the time in this test, so only the change of clock can end this sleep;
        // without that the join below would hang.
        Clock::get().sleepFor(1'000'000);
        woken = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Clock::useRealClock();
    waitFor([&] { return woken.load(); });
    sleeper.join();
    EXPECT_FALSE(Clock::get().isSimulated());
}

TEST_F(ClockTest, TheRealClockMovesOnItsOwn) {
    Clock::useRealClock();
    Clock& clock = Clock::get();
    const double before = clock.now();
    clock.sleepFor(0.01);
    // Slightly less than the 0.01 asked for, to allow for the grain of the timers.
    EXPECT_GE(clock.now() - before, 0.009);
    EXPECT_GT(clock.wallTime(), 1.6e9);
}

TEST(RandomTest, ASeedReplaysTheSameDrawsWithinTheirBounds) {
    Random& random = Random::shared();
    // Mixes the three kinds of draw, so that the seed has to replay them when they take turns, not
    // just each kind alone.
    auto draw = [&] {
        std::vector<double> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(random.nextInt(-3, 3));
            values.push_back(random.nextFloat());
            values.push_back(random.nextRaw());
        }
        return values;
    };
    random.seed(42);
    const auto first = draw();
    random.seed(42);
    EXPECT_EQ(draw(), first);
    random.seed(43);
    EXPECT_NE(draw(), first);

    std::set<int> seen;
    // The generator was seeded above, so these draws are the same in each run. With 500 draws from
    // four values, a bound that was never reached would show in the set.
    for (int i = 0; i < 500; ++i) {
        const int v = random.nextInt(1, 4);
        seen.insert(v);
        const float f = random.nextFloat();
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 1.0f);
        EXPECT_GE(random.nextRaw(), 0);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(random.nextInt(5, 5), 5);
    // With the bounds the wrong way round, the first one is returned.
    EXPECT_EQ(random.nextInt(7, 2), 7);
}

}  // namespace
