// Background jobs that must not stall the frame loop (patch downloads, member photos), one thread per job.
//
// A worker's `run` executes on its own thread and touches nothing but the worker's own fields. Its owner, a
// ThreadWorkerManager, polls its workers once a frame on the main thread; an ended worker's `end` and the owner's
// `thredWorkerEnd` then run on the main thread, and the worker is deleted. Nothing waits for a worker's thread.
#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <thread>

class ThreadWorker {
public:
    enum State : int { Idle = 0, StartFailed = 1, Running = 2, Ended = 3 };

    ThreadWorker() = default;
    virtual ~ThreadWorker();
    ThreadWorker(const ThreadWorker&) = delete;
    ThreadWorker& operator=(const ThreadWorker&) = delete;

    // The job, on the worker's thread.
    virtual void run() = 0;
    // The worker's own completion step, on the main thread.
    virtual void end() {}

    // Starts the worker's thread; false (state StartFailed) when it cannot be created.
    bool start();
    bool isRun() const { return getState() == Running; }
    int getState() const { return m_state.load(std::memory_order_acquire); }

    // Whether the owner's progress counts this worker when it ends.
    void doNotCheckDownLoad() { m_countTowardProgress = false; }
    bool getCheckDownVar() const { return m_countTowardProgress; }
    void setCheckDownvar(bool count) { m_countTowardProgress = count; }

protected:
    // State Ended; after it the thread touches the worker no more.
    void ended() { m_state.store(Ended, std::memory_order_release); }

private:
    friend class ThreadWorkerManager;
    // A running worker whose manager is gone: its thread deletes it once `run` returns.
    static constexpr int kAbandoned = 4;

    static void threadWorkerUpdate(ThreadWorker* worker);
    // Running -> Ended; false when the worker was abandoned meanwhile.
    bool finish();
    // Running -> abandoned; false when the worker has ended already.
    bool abandon();
    std::atomic<int> m_state{Idle};
    bool m_countTowardProgress = true;  // main thread only
};

class ThreadWorkerManager {
public:
    ThreadWorkerManager() = default;
    // Deletes the listed workers; one still running is handed to its own thread, which deletes it when done.
    virtual ~ThreadWorkerManager();
    ThreadWorkerManager(const ThreadWorkerManager&) = delete;
    ThreadWorkerManager& operator=(const ThreadWorkerManager&) = delete;

    // The owner's completion hook, after the worker's own `end`.
    virtual void thredWorkerEnd(ThreadWorker* worker) {}

    // Takes the worker (not started); always 0.
    int thredWorkerAdd(std::unique_ptr<ThreadWorker> worker);
    // The once-a-frame poll: ended workers complete and go, failed starts go without completing.
    void updateThread();
    // Stops counting every listed worker toward progress; returns how many there were.
    int resetDownloadCountCheck();
    std::size_t workerCount() const { return m_workers.size(); }

private:
    std::list<std::unique_ptr<ThreadWorker>> m_workers;  // in the order of adding
};
