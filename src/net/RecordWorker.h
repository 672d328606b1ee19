// One worker thread that runs queued records in order: the machinery the HTTP workers of the game server and of
// the platform server share. Records wait on a Ring of N; the thread takes them oldest first and hands each to
// the owner's run call, outside the lock.
//
// When the ring is full, the inserting thread runs the oldest record itself and then queues the new one, so an
// insert never waits for the worker and never drops a record. Stopping drops what is still queued.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/Clock.h"
#include "net/Ring.h"

template <class Record, std::size_t N>
class RecordWorker {
public:
    using Run = std::function<void(const Record&)>;

    // `run` is called on the worker thread, or on an inserting thread that found the ring full.
    explicit RecordWorker(Run run) : m_run(std::move(run)) {}
    ~RecordWorker() { stop(); }
    RecordWorker(const RecordWorker&) = delete;
    RecordWorker& operator=(const RecordWorker&) = delete;

    // Starts the thread; a running worker stays as it is.
    void start() {
        std::lock_guard lock(m_lock);
        if (m_running) return;
        m_running = true;
        m_thread = std::thread([this] { runThread(); });
    }

    // Stops the thread and drops the records still queued. `beforeJoin` runs after the thread has been told to
    // stop and before it is joined, and only when the worker was running: there the owner cuts short whatever
    // the record under way may wait on.
    template <class BeforeJoin>
    void stop(BeforeJoin&& beforeJoin) {
        {
            std::lock_guard lock(m_lock);
            if (!m_running) return;
            m_running = false;
            m_ring.clear();
        }
        m_signal.notify_all();
        beforeJoin();
        if (m_thread.joinable()) m_thread.join();
    }
    void stop() {
        stop([] {});
    }

    // Queues the record: 1 when it was queued at once, 0 when the ring was full and the oldest record ran first.
    int insertMsgQueue(Record record) {
        int result = 1;
        for (;;) {
            std::unique_lock lock(m_lock);
            if (m_ring.push(record)) {
                ++m_signals;
                lock.unlock();
                m_signal.notify_one();
                return result;
            }
            Record oldest;
            extractMsgQueue(oldest);
            lock.unlock();
            m_run(oldest);
            result = 0;
        }
    }

    // Whether a queued record satisfies `match`.
    template <class Match>
    bool anyPending(Match&& match) {
        std::lock_guard lock(m_lock);
        bool found = false;
        m_ring.forEach([&](const Record& pending) { found = found || match(pending); });
        return found;
    }

    // False once the worker is being stopped; transfers and waits read it to end early.
    bool isRunning() const { return m_running; }
    bool onWorkerThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

private:
    // Takes the oldest record; the caller holds the lock.
    bool extractMsgQueue(Record& record) { return m_ring.pop(record); }

    void runThread() {
        for (;;) {
            Record record;
            {
                std::unique_lock lock(m_lock);
                m_signal.wait(lock, [this] { return m_signals > 0 || !m_running; });
                if (!m_running) return;
                --m_signals;
                // A record that an inserting thread ran itself leaves its signal behind: the ring may be empty.
                if (!extractMsgQueue(record)) continue;
            }
            engine::TrackedJob job;
            m_run(record);
        }
    }

    const Run m_run;
    std::mutex m_lock;                 // guards the ring and m_signals
    std::condition_variable m_signal;  // one signal a queued record
    std::size_t m_signals = 0;
    std::atomic<bool> m_running{false};  // written under m_lock
    Ring<Record, N> m_ring;
    std::thread m_thread;
};
