#include "app/ThreadWorker.h"

#include <system_error>

#include "engine/Clock.h"

ThreadWorker::~ThreadWorker() = default;

bool ThreadWorker::start() {
    m_state.store(Running, std::memory_order_release);
    // The job counts as pending from here, so that a simulated frame lets it finish before time moves on.
    engine::WorkTracker::shared().jobStarted();
    try {
        std::thread(&ThreadWorker::threadWorkerUpdate, this).detach();
    } catch (const std::system_error&) {
        engine::WorkTracker::shared().jobFinished();
        m_state.store(StartFailed, std::memory_order_release);
        return false;
    }
    return true;
}

void ThreadWorker::threadWorkerUpdate(ThreadWorker* worker) {
    worker->run();
    // Once ended, the main thread may delete the worker at any moment: nothing below may touch it.
    if (!worker->finish()) delete worker;
    engine::WorkTracker::shared().jobFinished();
}

bool ThreadWorker::finish() {
    int expected = Running;
    return m_state.compare_exchange_strong(expected, Ended, std::memory_order_acq_rel);
}

bool ThreadWorker::abandon() {
    int expected = Running;
    return m_state.compare_exchange_strong(expected, kAbandoned, std::memory_order_acq_rel);
}

ThreadWorkerManager::~ThreadWorkerManager() {
    // Nothing waits for a worker's thread: a worker still running is left to its thread, which deletes it.
    for (auto& worker : m_workers) {
        if (worker->abandon()) static_cast<void>(worker.release());
    }
}

int ThreadWorkerManager::thredWorkerAdd(std::unique_ptr<ThreadWorker> worker) {
    if (worker) m_workers.push_back(std::move(worker));
    return 0;
}

void ThreadWorkerManager::updateThread() {
    // Hooks may append workers while the walk runs; std::list keeps the iterators of the others valid, and the
    // walk meets the new ones when it gets there.
    for (auto it = m_workers.begin(); it != m_workers.end();) {
        const int state = (*it)->getState();
        if (state == ThreadWorker::Ended) {
            std::unique_ptr<ThreadWorker> worker = std::move(*it);
            it = m_workers.erase(it);
            worker->end();
            thredWorkerEnd(worker.get());
        } else if (state == ThreadWorker::StartFailed) {
            it = m_workers.erase(it);
        } else {
            ++it;
        }
    }
}

int ThreadWorkerManager::resetDownloadCountCheck() {
    for (auto& worker : m_workers) worker->doNotCheckDownLoad();
    return int(m_workers.size());
}
