// The worker-thread framework: workers run on their own threads and complete on the main thread's poll.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/ScheduleThreadWorkerManager.h"
#include "engine/Engine.h"

namespace {

// A worker that fills a result on its thread and records its completion on the main thread.
class RecordingWorker : public ThreadWorker {
public:
    // The journal and the gate belong to the test and must outlive the worker. Without a gate,
    // run() goes straight through.
    RecordingWorker(std::string name, std::vector<std::string>& journal, std::atomic<bool>* gate = nullptr)
        : m_name(std::move(name)), m_journal(journal), m_gate(gate) {}
    ~RecordingWorker() override {
        if (destroyed) *destroyed = true;
    }
    // Set this before start(): the destructor may run on the worker's own thread, which is also
    // why the flag is atomic.
    std::atomic<bool>* destroyed = nullptr;

    // This runs on the worker's thread and leaves the journal alone, since the vector has no lock.
    // Its entry is written later by end(), on the thread that polls.
    void run() override {
        while (m_gate && !m_gate->load()) std::this_thread::yield();
        m_result = "done by " + m_name;  // a plain field, read on the main thread after the worker ended
    }
    void end() override { m_journal.push_back("end " + m_result); }
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
    std::atomic<bool>* m_gate;
    std::string m_result;
};

class RecordingManager : public ThreadWorkerManager {
public:
    explicit RecordingManager(std::vector<std::string>& journal) : m_journal(journal) {}
    void thredWorkerEnd(ThreadWorker* worker) override {
        // The cast is unchecked and holds because these tests add nothing but RecordingWorkers to
        // this manager.
        auto* recorded = static_cast<RecordingWorker*>(worker);
        m_journal.push_back("hook " + recorded->name() + (recorded->getCheckDownVar() ? " counted" : " not counted"));
        // The worker is still alive during the hook. The reference is meant for the length of the
        // call, as the manager drops an ended worker in the same poll.
        if (onEnd) onEnd(*recorded);
    }
    std::function<void(RecordingWorker&)> onEnd;

private:
    std::vector<std::string>& m_journal;
};

// Polls until the manager has no worker left, or gives up after a few seconds.
void pollUntilEmpty(ThreadWorkerManager& manager) {
    // The time limit turns a worker that never ends into a failed expectation in the caller
    // instead of a test that hangs.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (manager.workerCount() > 0 && std::chrono::steady_clock::now() < limit) {
        manager.updateThread();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The manager takes ownership and the returned pointer merely observes. It may be used until a
// poll completes the worker or the manager is destroyed.
RecordingWorker* addWorker(ThreadWorkerManager& manager, std::string name, std::vector<std::string>& journal,
                           std::atomic<bool>* gate = nullptr) {
    auto worker = std::make_unique<RecordingWorker>(std::move(name), journal, gate);
    RecordingWorker* raw = worker.get();
    manager.thredWorkerAdd(std::move(worker));
    return raw;
}

TEST(ThreadWorkers, EndedWorkersCompleteOnThePollInListOrder) {
    std::vector<std::string> journal;
    RecordingManager manager(journal);
    // The closed gate keeps all three in run(), so the first poll is certain to find none of them
    // ended.
    std::atomic<bool> gate{false};
    std::vector<RecordingWorker*> workers;
    for (const char* name : {"a", "b", "c"}) workers.push_back(addWorker(manager, name, journal, &gate));
    for (RecordingWorker* worker : workers) ASSERT_TRUE(worker->start());
    manager.updateThread();
    EXPECT_TRUE(journal.empty());  // all still running
    EXPECT_EQ(manager.workerCount(), 3u);

    gate = true;
    // Waiting for all three without polling means that one poll completes them together. The
    // journal then shows the list's order, not the order in which the threads finished.
    while (workers[0]->getState() != ThreadWorker::Ended || workers[1]->getState() != ThreadWorker::Ended ||
           workers[2]->getState() != ThreadWorker::Ended) {
        std::this_thread::yield();
    }
    manager.updateThread();
    // Each worker's end() comes before its hook, and both are done before the next worker's turn.
    const std::vector<std::string> expected = {"end done by a",  "hook a counted", "end done by b",
                                               "hook b counted", "end done by c",  "hook c counted"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(manager.workerCount(), 0u);
}

// Polling neither starts an idle worker nor removes it, so whoever adds one must also start it.
TEST(ThreadWorkers, AWorkerNeverStartedStaysListed) {
    std::vector<std::string> journal;
    RecordingManager manager(journal);
    RecordingWorker* idle = addWorker(manager, "idle", journal);
    for (int i = 0; i < 3; ++i) manager.updateThread();
    EXPECT_EQ(idle->getState(), ThreadWorker::Idle);
    EXPECT_EQ(manager.workerCount(), 1u);
    EXPECT_TRUE(journal.empty());
}

TEST(ThreadWorkers, AWorkerAddedByTheHookIsPolledByTheNextFrameAtLatest) {
    std::vector<std::string> journal;
    RecordingManager manager(journal);
    int retries = 0;
    // The hook adds to the manager's list from inside its poll, so the poll has to cope with a
    // list that grows under it.
    manager.onEnd = [&](RecordingWorker& ended) {
        // The first completion sees 0 and adds the retry; the retry's own completion sees 1 and
        // stops the chain.
        if (retries++ > 0) return;
        RecordingWorker* retry = addWorker(manager, "retry of " + ended.name(), journal);
        // The flag is carried over before the start, so the retry is already marked when it begins
        // to run.
        retry->setCheckDownvar(ended.getCheckDownVar());
        retry->start();
    };
    addWorker(manager, "first", journal)->start();
    pollUntilEmpty(manager);
    const std::vector<std::string> expected = {"end done by first", "hook first counted", "end done by retry of first",
                                               "hook retry of first counted"};
    EXPECT_EQ(journal, expected);
}

TEST(ThreadWorkers, WorkersLeftOutOfTheCountStillComplete) {
    std::vector<std::string> journal;
    RecordingManager manager(journal);
    std::atomic<bool> gate{false};
    addWorker(manager, "running", journal, &gate)->start();
    addWorker(manager, "idle", journal);
    // The gate is still closed, so both workers are listed and the count is 2, the idle one
    // included. The reset also clears their counted mark, as the hook's entry shows later.
    EXPECT_EQ(manager.resetDownloadCountCheck(), 2);
    gate = true;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The loop waits for the journal's two entries. The worker count never falls to 0 here,
    // because the idle worker stays listed.
    while (journal.size() < 2 && std::chrono::steady_clock::now() < limit) {
        manager.updateThread();
        std::this_thread::yield();
    }
    const std::vector<std::string> expected = {"end done by running", "hook running not counted"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(manager.workerCount(), 1u);  // the idle one
}

TEST(ThreadWorkers, AManagerGoneBeforeItsRunningWorkerLeavesItToItsThread) {
    std::vector<std::string> journal;
    // The flags and the gate are declared outside the block, as the running worker uses them after
    // the manager is gone.
    std::atomic<bool> gate{false}, runningGone{false}, idleGone{false};
    {
        RecordingManager manager(journal);
        RecordingWorker* running = addWorker(manager, "orphan", journal, &gate);
        running->destroyed = &runningGone;
        // This worker has no thread of its own, so it goes together with the manager and its flag
        // is set by the end of the block.
        addWorker(manager, "idle", journal)->destroyed = &idleGone;
        running->start();
    }
    EXPECT_TRUE(idleGone);
    // The gate is still closed, so the thread cannot have left run() and the worker must still
    // exist.
    EXPECT_FALSE(runningGone);  // its thread still runs it
    gate = true;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!runningGone && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
    EXPECT_TRUE(runningGone);  // deleted by its own thread, with no completion step
    EXPECT_TRUE(journal.empty());
}

// A manager polled by the engine's frames.
class FrameManager : public ScheduleThreadWorkerManager {
public:
    // The worker's own end() still writes to the journal; this hook adds nothing but the count.
    void thredWorkerEnd(ThreadWorker*) override { ++completed; }
    int completed = 0;
};

TEST(ThreadWorkers, TheSchedulerPollsTheManagerEveryFrame) {
    // The director is shared by the whole process, so it is reset before and after to keep
    // scheduled polls from passing between tests.
    engine::Director::shared().reset();
    std::vector<std::string> journal;
    auto manager = engine::make<FrameManager>();
    auto worker = std::make_unique<RecordingWorker>("framed", journal);
    RecordingWorker* raw = worker.get();
    manager->thredWorkerAdd(std::move(worker));
    raw->start();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (manager->completed == 0 && std::chrono::steady_clock::now() < limit) {
        // The test never calls updateThread() itself: the tick is what brings the manager to poll.
        engine::Director::shared().getScheduler().tick(1.f / 60);
        std::this_thread::yield();
    }
    EXPECT_EQ(manager->completed, 1);
    EXPECT_EQ(journal, std::vector<std::string>{"end done by framed"});
    // This gives up the test's hold on the manager, so the tick that follows must not reach it.
    manager.reset();
    engine::Director::shared().getScheduler().tick(1.f / 60);  // no poll of a manager that is gone
    engine::Director::shared().reset();
}

}  // namespace
