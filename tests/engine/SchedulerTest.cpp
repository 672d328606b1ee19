// Timers and updates: intervals, repeats and delays, rescheduling, unscheduling from callbacks, and holding the
// target during its call.
#include <gtest/gtest.h>

#include "engine/Scheduler.h"

using namespace engine;

namespace {

// Drives schedulers by hand with fixed time steps and checks which callbacks ran, how often and
// with what dt. A timer is identified by its target together with a key such as this one, an
// update by its target alone. Each test makes its own Scheduler, so no time or entries carry over
// between tests. Callbacks record into their target or into locals of the test, and the
// expectations read those after the ticks.
const TimerKey kTick = TimerKey::named("tick");
const TimerKey kOther = TimerKey::named("other");

// A target that is no node.
class Target : public Object {
public:
    std::vector<float> calls;
};

TEST(SchedulerTest, IntervalTimerFiresWithTheTimeSinceItsLastCall) {
    Scheduler scheduler;
    auto target = make<Target>();
    // The callback captures a plain pointer: a captured RefPtr would make the stored timer itself
    // keep the target alive.
    scheduler.schedule(
        target, kTick, [t = target.get()](float dt) { t->calls.push_back(dt); }, 0.5f);
    // The elapsed time goes 0.2, 0.4, 0.6 and passes 0.5 on the third tick, which reports 0.6. The
    // excess of 0.1 is not carried over, so the second call again takes three ticks.
    for (int i = 0; i < 6; ++i) scheduler.tick(0.2f);
    ASSERT_EQ(target->calls.size(), 2u);
    EXPECT_NEAR(target->calls[0], 0.6f, 1e-5);
    EXPECT_NEAR(target->calls[1], 0.6f, 1e-5);
}

TEST(SchedulerTest, RepeatsAndDelaysCountAsDocumented) {
    struct Case {
        float interval;
        unsigned repeat;
        float delay;
        int ticks;  // of 0.1 s
        int expectedCalls;
    };
    // The repeat number counts calls after the first, so 2 means three in all. A delay of 0.35 is
    // reached on the fourth tick, at 0.4 s: ten ticks see the call and three do not. In the last
    // case the calls come at 1.0 and 1.1 s, which takes eleven ticks.
    const Case cases[] = {
        {0, kRepeatForever, 0, 5, 5},                       // every frame
        {0.2f, 2, 0, 20, 3},                                // the first call and two more
        {0, 0, 0.35f, 10, 1},                               // once, after the delay
        {0, 0, 0.35f, 3, 0},          {0.1f, 1, 1, 11, 2},  // at the delay, then one interval later
    };
    for (const Case& c : cases) {
        Scheduler scheduler;
        auto target = make<Target>();
        scheduler.schedule(
            target, kTick, [t = target.get()](float dt) { t->calls.push_back(dt); }, c.interval, c.repeat, c.delay);
        for (int i = 0; i < c.ticks; ++i) scheduler.tick(0.1f);
        EXPECT_EQ(int(target->calls.size()), c.expectedCalls) << c.interval << " " << c.repeat << " " << c.delay;
    }
}

TEST(SchedulerTest, SchedulingTheSameKeyAgainOnlyChangesTheInterval) {
    Scheduler scheduler;
    auto target = make<Target>();
    int first = 0, second = 0;
    scheduler.schedule(
        target, kTick, [&](float) { ++first; }, 1);
    scheduler.tick(0.5f);
    // The timer keeps its elapsed 0.5 s and its first callback; the new callback is discarded. Had
    // the time started again, the 0.1 s tick below would fire nothing.
    scheduler.schedule(
        target, kTick, [&](float) { ++second; }, 0.6f);
    scheduler.tick(0.1f);  // 0.6 s since scheduling: due at the new interval
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(scheduler.timerCount(), 1u);
}

TEST(SchedulerTest, CallbacksMayUnscheduleThemselvesAndOthers) {
    Scheduler scheduler;
    auto target = make<Target>();
    int self = 0, other = 0;
    scheduler.schedule(
        target, kTick,
        [&](float) {
            ++self;
            scheduler.unschedule(target, kTick);
            // The other timer is due in this same tick but comes later in the order, so removing
            // it here must already stop its call.
            scheduler.unschedule(target, kOther);
        },
        0);
    scheduler.schedule(
        target, kOther, [&](float) { ++other; }, 0);
    scheduler.tick(0.1f);
    scheduler.tick(0.1f);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(scheduler.timerCount(), 0u);
}

TEST(SchedulerTest, ATimerScheduledDuringATickStartsWithTheNext) {
    Scheduler scheduler;
    auto target = make<Target>();
    int late = 0;
    // A repeat of 0 makes this timer fire once, so the inner timer is scheduled a single time.
    scheduler.schedule(
        target, kTick,
        [&](float) {
            // Adds an entry while the scheduler is in the middle of a tick; the new timer must not
            // be called with the dt of that tick.
            scheduler.schedule(
                target, kOther, [&](float) { ++late; }, 0);
        },
        0, 0);
    scheduler.tick(0.1f);
    EXPECT_EQ(late, 0);
    scheduler.tick(0.1f);
    EXPECT_EQ(late, 1);
}

TEST(SchedulerTest, TheTargetLivesUntilItsCallbackReturns) {
    Scheduler scheduler;
    RefPtr<Target> owner = make<Target>();
    WeakPtr<Target> weak(owner);
    // The callback needs its own pointer because it empties owner before using the target.
    Target* raw = owner.get();
    scheduler.schedule(
        raw, kTick,
        [&owner, raw](float dt) {
            owner.reset();             // the last outside reference goes
            raw->calls.push_back(dt);  // still alive
        },
        0);
    scheduler.tick(0.1f);
    // Between ticks the scheduler holds no strong reference; otherwise the target would still be
    // alive here.
    EXPECT_TRUE(weak.expired());
    scheduler.tick(0.1f);  // the entry of the gone target is dropped, not called
    EXPECT_EQ(scheduler.timerCount(), 0u);
}

TEST(SchedulerTest, UpdatesRunByPriorityThenOrderOfSchedulingBeforeTimers) {
    Scheduler scheduler;
    std::vector<std::string> order;
    std::vector<RefPtr<Target>> targets;
    auto add = [&](const std::string& name, int priority) {
        targets.push_back(make<Target>());
        // The name is captured by value because the parameter is gone when the tick runs the
        // callback; order outlives the ticks and is captured by reference.
        scheduler.scheduleUpdate(
            targets.back(), [&order, name](float) { order.push_back(name); }, priority);
    };
    // Scheduled before the updates, yet expected last in the order: timers run after all updates.
    // It also takes index 0, so targets[1] below is "b0".
    targets.push_back(make<Target>());
    scheduler.schedule(
        targets.back(), kTick, [&](float) { order.push_back("timer"); }, 0);
    add("b0", 0);
    add("a5", 5);
    add("c-1", -1);
    add("d0", 0);
    // Neither the callback nor the priority -9 replaces the existing one: "b0" keeps its place
    // after "c-1", and "again" never appears.
    scheduler.scheduleUpdate(
        targets[1], [&](float) { order.push_back("again"); }, -9);  // one update a target
    scheduler.tick(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"c-1", "b0", "d0", "a5", "timer"}));

    order.clear();
    scheduler.unscheduleUpdate(targets[1]);
    scheduler.tick(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"c-1", "d0", "a5", "timer"}));
}

TEST(SchedulerTest, PausedTargetsKeepTheirTimersWithoutTime) {
    Scheduler scheduler;
    auto target = make<Target>();
    int calls = 0;
    scheduler.schedule(
        target, kTick, [&](float) { ++calls; }, 0.3f);
    scheduler.scheduleUpdate(
        target, [&](float) { ++calls; }, 0);
    scheduler.pauseTarget(target);
    EXPECT_TRUE(scheduler.isTargetPaused(target));
    // A full second is more than the 0.3 s interval, so if paused time counted, the timer would
    // fire on the first tick after resuming.
    scheduler.tick(1);
    EXPECT_EQ(calls, 0);
    scheduler.resumeTarget(target);
    scheduler.tick(0.2f);
    EXPECT_EQ(calls, 1);  // the update; the timer has only 0.2 s
    scheduler.tick(0.1f);
    // This tick adds two calls: the update again, and the timer, which has now reached 0.2 + 0.1 =
    // 0.3 s.
    EXPECT_EQ(calls, 3);
}

TEST(SchedulerTest, TimeScaleStretchesEveryDt) {
    Scheduler scheduler;
    auto target = make<Target>();
    scheduler.schedule(
        target, kTick, [t = target.get()](float dt) { t->calls.push_back(dt); }, 0);
    // Set after scheduling and still effective, since the scale applies to the time of each tick:
    // 0.2 x 0.5 = 0.1.
    scheduler.setTimeScale(0.5f);
    scheduler.tick(0.2f);
    ASSERT_EQ(target->calls.size(), 1u);
    EXPECT_FLOAT_EQ(target->calls[0], 0.1f);
}

TEST(SchedulerTest, UnschedulingAllForATargetLeavesOthers) {
    Scheduler scheduler;
    auto a = make<Target>();
    auto b = make<Target>();
    scheduler.schedule(
        a, kTick, [](float) {}, 0);
    scheduler.schedule(
        a, kOther, [](float) {}, 0);
    scheduler.scheduleUpdate(
        a, [](float) {}, 0);
    scheduler.schedule(
        b, kTick, [](float) {}, 0);
    // Removes both timers and the update of this target. The other target uses the same key, but
    // keys are separate for each target, so its timer stays.
    scheduler.unscheduleAllForTarget(a);
    EXPECT_FALSE(scheduler.isScheduled(a, kTick));
    EXPECT_TRUE(scheduler.isScheduled(b, kTick));
    EXPECT_EQ(scheduler.timerCount(), 1u);
    scheduler.unscheduleAll();
    EXPECT_EQ(scheduler.timerCount(), 0u);
}

}  // namespace
