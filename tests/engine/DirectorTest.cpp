// The frame loop: scene replacement after the frame, the frame hook, pause and stopped animation, the end, the
// pool, and frames on the simulated clock.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "CoreTestSupport.h"
#include "engine/Action.h"
#include "engine/Clock.h"

using namespace engine;
using coretest::journalNode;

namespace {

// Drives Director::mainLoop() by hand on a simulated clock, so one call is one frame and a test
// can work out how far time has moved. Scenes, the poller, timers and hooks append words to one
// journal, and comparing the whole vector checks the order and the number of calls together. The
// director is shared by the tests, so its state is reset before and after each one. What it is
// given by bare pointer or by reference, such as the poller and the journal, must stay alive for
// as long as frames can reach it.
class DirectorTest : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The start value returns in the wall time check further down: two frames of 0.25 s make
        // it 1'700'000'000.5.
        Clock::useSimulatedClock(1'700'000'000);
    }
    void TearDown() override {
        // The director is reset while time is still simulated; the real clock comes back only once
        // the scenes are gone.
        EngineTest::TearDown();
        Clock::useRealClock();
    }

    Director& director = Director::shared();
    std::vector<std::string> journal;
};

// The polled target of the frame loop, journalling each poll.
class JournalPoller : public pivSslInterface {
public:
    explicit JournalPoller(std::vector<std::string>& journal) : m_journal(journal) {}
    void pooling() override { m_journal.push_back("poll"); }

private:
    std::vector<std::string>& m_journal;
};

// A scene that journals its enter and exit.
class JournalScene : public Scene {
public:
    JournalScene(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}
    void onEnter() override {
        // Written before the base call, so a scene's own entry comes ahead of anything its
        // children would journal while entering.
        m_journal.push_back("enter " + m_name);
        Scene::onEnter();
    }
    void onExit() override {
        m_journal.push_back("exit " + m_name);
        Scene::onExit();
    }

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

TEST_F(DirectorTest, AReplacementTakesEffectAfterTheFrame) {
    // These local references keep both scenes alive, so `first` can still be asked whether it runs
    // after the director has let it go.
    auto first = make<JournalScene>("first", journal);
    auto second = make<JournalScene>("second", journal);
    director.runWithScene(first);
    EXPECT_EQ(director.getRunningScene(), first.get());

    bool stillFirstDuringFrame = false;
    int firstTimerCalls = 0;
    // With interval 0, no delay and endless repeats the timer fires in every frame, so a count of
    // 1 after two frames shows that it was removed, not that it had run out.
    first->scheduleTimer(
        TimerKey::named("replace"),
        [&](float) {
            ++firstTimerCalls;
            // Called from a timer of the very scene that is being replaced. Putting the switch off
            // until the frame is over keeps that scene in place while its callback still runs.
            director.replaceScene(second);
            stillFirstDuringFrame = director.getRunningScene() == first.get();
            journal.push_back("timer");
        },
        0, kRepeatForever, 0);
    director.mainLoop();
    EXPECT_TRUE(stillFirstDuringFrame);
    EXPECT_EQ(director.getRunningScene(), second.get());
    EXPECT_EQ(journal, (std::vector<std::string>{"enter first", "timer", "exit first", "enter second"}));

    director.mainLoop();
    EXPECT_EQ(firstTimerCalls, 1);  // the old scene was cleaned up
    EXPECT_FALSE(first->isRunning());
}

TEST_F(DirectorTest, TheFrameHookAndThePolledTargetRunBeforeTimersAndKeepRunningWhilePaused) {
    Scene* scene = runScene();
    auto node = Node::create();
    scene->addChild(node);
    // 30 points in one second at 1/30 s a frame is one point a frame, so the position counts the
    // frames that had time in them.
    node->runAction(MoveBy::create(1, {30, 0}));
    node->scheduleTimer(
        TimerKey::named("t"), [&](float) { journal.push_back("timer"); }, 0, kRepeatForever, 0);
    director.setFrameHook([&] { journal.push_back("hook"); });
    JournalPoller poller(journal);
    // The director gets a bare pointer to a local object; it is withdrawn below, before the poller
    // goes out of scope.
    director.setSslTarget(&poller);

    director.mainLoop();  // the first frame has dt 0
    director.mainLoop();
    EXPECT_EQ(journal, (std::vector<std::string>{"hook", "poll", "timer", "hook", "poll", "timer"}));
    EXPECT_NEAR(node->getPositionX(), 1, 1e-4);  // one thirtieth of a second of a one-second move

    journal.clear();
    director.pause();
    // A paused frame still calls the hook and the poller, but neither the timer nor the move: the
    // node stays at 1.
    director.mainLoop();
    EXPECT_EQ(journal, (std::vector<std::string>{"hook", "poll"}));
    director.setSslTarget(nullptr);
    EXPECT_NEAR(node->getPositionX(), 1, 1e-4);
    director.resume();
    // This frame has delta 0 and the next one a full step, which is why the position ends at 2 and
    // not at 3.
    director.mainLoop();
    EXPECT_FLOAT_EQ(director.getDeltaTime(), 0);  // time spent paused is not handed on
    director.mainLoop();
    EXPECT_NEAR(node->getPositionX(), 2, 1e-4);
}

TEST_F(DirectorTest, AStoppedAnimationRunsNoFrames) {
    runScene();
    int hooks = 0;
    director.setFrameHook([&] { ++hooks; });
    director.mainLoop();
    director.stopAnimation();
    EXPECT_FALSE(director.isAnimating());
    const double before = Clock::get().now();
    director.mainLoop();
    EXPECT_EQ(hooks, 1);
    // Compared exactly, because a stopped frame must not move the simulated clock at all.
    EXPECT_EQ(Clock::get().now(), before);
    director.startAnimation();
    director.mainLoop();
    EXPECT_EQ(hooks, 2);
    EXPECT_FLOAT_EQ(director.getDeltaTime(), 0);
}

TEST_F(DirectorTest, EndingExitsTheSceneAfterTheFrame) {
    auto scene = make<JournalScene>("only", journal);
    director.runWithScene(scene);
    // end() only marks the director as ended; the scene stays the running one until the next main
    // loop call has let it exit.
    director.end();
    EXPECT_TRUE(director.hasEnded());
    EXPECT_EQ(director.getRunningScene(), scene.get());
    director.mainLoop();
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter only", "exit only"}));
    director.mainLoop();  // nothing left to run
}

TEST_F(DirectorTest, EachFrameDrainsThePool) {
    runScene();
    auto kept = Node::create();
    kept->retain();
    kept->autorelease();
    // One count belongs to `kept` and one to retain(). autorelease() lowers nothing yet; it leaves
    // a release for the pool to do at the end of the frame.
    EXPECT_EQ(kept->referenceCount(), 2u);
    director.mainLoop();
    EXPECT_EQ(kept->referenceCount(), 1u);
    EXPECT_EQ(director.getTotalFrames(), 1u);
}

TEST_F(DirectorTest, ASimulatedFrameMovesTimeByTheAnimationInterval) {
    runScene();
    const double start = Clock::get().now();
    director.setAnimationInterval(0.25);
    director.mainLoop();
    director.mainLoop();
    EXPECT_FLOAT_EQ(director.getDeltaTime(), 0.25f);
    // Both frames move the clock, 2 x 0.25 = 0.5, although the first one hands on a delta of 0.
    EXPECT_DOUBLE_EQ(Clock::get().now() - start, 0.5);
    EXPECT_DOUBLE_EQ(Clock::get().wallTime(), 1'700'000'000.5);
}

TEST_F(DirectorTest, ASimulatedFrameFirstLetsPendingWorkerJobsFinishUnlessStalled) {
    runScene();
    std::atomic<bool> finished{false};
    // The test waits for this flag before it runs a frame; otherwise the frame could come before
    // the job is registered and find nothing to wait for.
    std::atomic<bool> started{false};
    std::atomic<bool> release{false};
    std::thread worker([&] {
        // Declared first, so it is destroyed last, after `finished` is set. A frame that waits for
        // the job to end therefore sees the flag as true.
        TrackedJob job;
        started = true;
        while (!release) std::this_thread::yield();
        finished = true;
    });
    while (!started) std::this_thread::yield();

    // Nothing has set `release` yet, so a frame that waited here would never return.
    WorkTracker::shared().setStalled(true);
    director.mainLoop();  // does not wait
    EXPECT_FALSE(finished);

    WorkTracker::shared().setStalled(false);
    // The main loop blocks this thread, so another one has to release the worker. The 50 ms make
    // it likely that the frame is already waiting by then, but the result does not depend on it.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release = true;
    });
    director.mainLoop();
    EXPECT_TRUE(finished);
    releaser.join();
    worker.join();
}

TEST_F(DirectorTest, ServicesRunEachFrameBeforeTheHookAndOnReset) {
    runScene();
    director.addService([&] { journal.push_back("service"); }, [&] { journal.push_back("reset"); });
    director.setFrameHook([&] { journal.push_back("hook"); });
    director.mainLoop();
    director.reset();
    EXPECT_EQ(journal, (std::vector<std::string>{"service", "hook", "reset"}));
    EXPECT_EQ(director.getRunningScene(), nullptr);
}

TEST_F(DirectorTest, ResetDropsScenesTimersActionsAndHandlers) {
    Scene* scene = runScene();
    // Held here so that the node outlives the reset and its action count can still be read.
    auto node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1, {1, 0}));
    node->scheduleUpdate();
    JournalPoller poller(journal);
    director.setSslTarget(&poller);
    director.pause();
    director.reset();
    EXPECT_EQ(director.getSslTarget(), nullptr);
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_EQ(director.getScheduler().timerCount(), 0u);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_FALSE(director.isPaused());
}

TEST_F(DirectorTest, WindowSizeIsTheDesignSizeInPointsAndTimesTheScaleInPixels) {
    GLView& view = GLView::shared();
    view.setFrameSize(960, 640);
    view.setDesignResolutionSize(480, 320);
    director.setOpenGLView(&view);
    EXPECT_EQ(director.getWinSize(), Size(480, 320));
    EXPECT_EQ(director.getWinSizeInPixels(), Size(960, 640));
    // The y axis is flipped within the design height, 320 - 20 = 300, and x stays; converting back
    // does the same sum.
    EXPECT_EQ(director.convertToGL({10, 20}), (Point{10, 300}));
    EXPECT_EQ(director.convertToUI({10, 300}), (Point{10, 20}));
    director.setOpenGLView(nullptr);
}

}  // namespace
