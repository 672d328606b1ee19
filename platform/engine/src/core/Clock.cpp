// The real and the simulated clock, and the bookkeeping of worker jobs that simulated frames wait for.
#include "engine/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// --- worker jobs ---

struct WorkTracker::Impl {
    mutable std::mutex mutex;
    std::condition_variable idle;
    int jobs = 0;     // jobs running
    int waiting = 0;  // of those, waiting on the clock
    bool stalled = false;

    int pending() const { return std::max(jobs - waiting, 0); }
};

namespace {
// Jobs the calling thread is inside of (a job may start another on the same thread).
thread_local int t_jobDepth = 0;
}  // namespace

// What the simulated clock needs of the tracker: a sleeper woken by the advancing thread stops counting as
// waiting at once, so that the next frame waits for the job it resumes.
struct WorkTrackerClockAccess {
    static bool beginWait() {
        if (t_jobDepth == 0) return false;
        auto& impl = WorkTracker::shared().impl();
        std::lock_guard lock(impl.mutex);
        ++impl.waiting;
        impl.idle.notify_all();
        return true;
    }
    static void endWait() {
        auto& impl = WorkTracker::shared().impl();
        std::lock_guard lock(impl.mutex);
        --impl.waiting;
    }
};

WorkTracker& WorkTracker::shared() {
    static WorkTracker tracker;
    return tracker;
}

WorkTracker::Impl& WorkTracker::impl() const {
    static Impl* impl = new Impl();  // never destroyed: workers report their jobs until they are stopped at exit
    return *impl;
}

void WorkTracker::jobStarted() {
    ++t_jobDepth;
    std::lock_guard lock(impl().mutex);
    ++impl().jobs;
}

void WorkTracker::jobFinished() {
    --t_jobDepth;
    std::lock_guard lock(impl().mutex);
    --impl().jobs;
    impl().idle.notify_all();
}

void WorkTracker::waitStarted() {
    if (t_jobDepth == 0) return;
    std::lock_guard lock(impl().mutex);
    ++impl().waiting;
    impl().idle.notify_all();
}

void WorkTracker::waitFinished() {
    if (t_jobDepth == 0) return;
    std::lock_guard lock(impl().mutex);
    --impl().waiting;
}

bool WorkTracker::waitUntilIdle(double limitSeconds) {
    std::unique_lock lock(impl().mutex);
    return impl().idle.wait_for(lock, std::chrono::duration<double>(limitSeconds),
                                [this] { return impl().pending() == 0; });
}

void WorkTracker::setStalled(bool stalled) {
    std::lock_guard lock(impl().mutex);
    impl().stalled = stalled;
}

bool WorkTracker::isStalled() const {
    std::lock_guard lock(impl().mutex);
    return impl().stalled;
}

int WorkTracker::pendingJobs() const {
    std::lock_guard lock(impl().mutex);
    return impl().pending();
}

// --- clocks ---

namespace {

class RealClock final : public Clock {
public:
    double now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }
    double wallTime() const override {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    void sleepFor(double seconds) override {
        if (seconds <= 0) return;
        WorkTracker::shared().waitStarted();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        WorkTracker::shared().waitFinished();
    }
    bool isSimulated() const override { return false; }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// Time moves only when advanced. Sleepers are listed so that the advancing thread can end their waits itself.
class SimulatedClock final : public Clock {
public:
    double now() const override {
        std::lock_guard lock(m_mutex);
        return m_now;
    }
    double wallTime() const override {
        std::lock_guard lock(m_mutex);
        return m_wallAtZero + m_now;
    }
    void sleepFor(double seconds) override {
        if (seconds <= 0) return;
        Sleeper sleeper;
        std::unique_lock lock(m_mutex);
        sleeper.until = m_now + seconds;
        m_sleepers.push_back(&sleeper);
        // The job stops counting as pending only once it is listed: an advance seen as idle always wakes it.
        sleeper.counted = WorkTrackerClockAccess::beginWait();
        m_wake.wait(lock, [&sleeper] { return sleeper.woken; });
    }
    bool isSimulated() const override { return true; }

    void start(double wallStart) {
        std::lock_guard lock(m_mutex);
        m_now = 0;
        m_wallAtZero = wallStart;
        wakeAll(lock);
    }
    void advance(double seconds) {
        std::lock_guard lock(m_mutex);
        m_now += std::max(seconds, 0.0);
        wakeDue();
    }
    void setWallTime(double epochSeconds) {
        std::lock_guard lock(m_mutex);
        m_wallAtZero = epochSeconds - m_now;
    }
    // Ends every wait (the clock is being replaced).
    void releaseAll() {
        std::lock_guard lock(m_mutex);
        wakeAll(lock);
    }

private:
    struct Sleeper {
        double until = 0;
        bool counted = false;
        bool woken = false;
    };

    void wakeDue() {
        bool any = false;
        std::erase_if(m_sleepers, [&](Sleeper* s) {
            if (s->until > m_now) return false;
            wake(*s);
            any = true;
            return true;
        });
        if (any) m_wake.notify_all();
    }
    void wakeAll(const std::lock_guard<std::mutex>&) {
        for (Sleeper* s : m_sleepers) wake(*s);
        m_sleepers.clear();
        m_wake.notify_all();
    }
    static void wake(Sleeper& s) {
        if (s.counted) WorkTrackerClockAccess::endWait();
        s.woken = true;
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    double m_now = 0;
    double m_wallAtZero = 0;
    std::vector<Sleeper*> m_sleepers;
};

// Never destroyed: a worker may still wait on the clock while the process exits, until it is stopped.
RealClock& realClock() {
    static RealClock* clock = new RealClock();
    return *clock;
}

SimulatedClock& simulatedClock() {
    static SimulatedClock* clock = new SimulatedClock();
    return *clock;
}

std::atomic<Clock*> g_clock{nullptr};

}  // namespace

Clock& Clock::get() {
    Clock* clock = g_clock.load(std::memory_order_acquire);
    return clock ? *clock : realClock();
}

void Clock::useRealClock() {
    g_clock.store(&realClock(), std::memory_order_release);
    simulatedClock().releaseAll();
}

void Clock::useSimulatedClock(double wallStart) {
    simulatedClock().start(wallStart);
    g_clock.store(&simulatedClock(), std::memory_order_release);
}

void advanceSimulatedTime(double seconds) {
    if (Clock::get().isSimulated()) simulatedClock().advance(seconds);
}

void setSimulatedWallTime(double epochSeconds) {
    if (Clock::get().isSimulated()) simulatedClock().setWallTime(epochSeconds);
}

// --- chance ---

Random& Random::shared() {
    static Random random;
    return random;
}

void Random::seed(std::uint64_t seed) {
    std::lock_guard lock(m_mutex);
    m_engine.seed(seed);
}

int Random::nextInt(int low, int high) {
    if (high <= low) return low;
    const std::uint64_t range = std::uint64_t(std::int64_t(high) - std::int64_t(low)) + 1;
    std::lock_guard lock(m_mutex);
    return int(std::int64_t(low) + std::int64_t(m_engine() % range));
}

float Random::nextFloat() {
    std::lock_guard lock(m_mutex);
    // 24 random bits: every value is exact in a float and below 1.
    return float(m_engine() >> 40) / float(1 << 24);
}

int Random::nextRaw() {
    std::lock_guard lock(m_mutex);
    return int(m_engine() >> 33);
}

}  // namespace engine
