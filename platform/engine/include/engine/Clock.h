// The one source of time and the one source of chance. Both can be replaced: with a simulated clock, waits cost
// nothing, time moves only when the host or a test advances it, and a seed replays a run.
//
// Worker threads report their jobs to the clock, so that a simulated frame can first let pending jobs finish
// (unless a test has stalled the workers); a job that waits on the clock does not count as pending meanwhile.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <random>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds since an arbitrary start.
    virtual double now() const = 0;
    // Seconds since the Unix epoch.
    virtual double wallTime() const = 0;
    // Blocks the calling thread for `seconds` of this clock's time.
    virtual void sleepFor(double seconds) = 0;
    virtual bool isSimulated() const = 0;

    // The clock in force. Defaults to the real clock.
    static Clock& get();
    static void useRealClock();
    // Starts simulated time at `wallStart` (epoch seconds); the monotonic reading starts at 0.
    static void useSimulatedClock(double wallStart);
};

// Moves simulated time; only valid while the simulated clock is in force. Wakes threads whose waits are over.
void advanceSimulatedTime(double seconds);
// Sets the simulated wall time (a test that needs a given day); the monotonic reading is untouched.
void setSimulatedWallTime(double epochSeconds);

// Bookkeeping of worker jobs, for the simulated frame.
class WorkTracker {
public:
    static WorkTracker& shared();
    void jobStarted();
    void jobFinished();
    // A job waiting on the clock is not pending while it waits.
    void waitStarted();
    void waitFinished();
    // Waits (real time, at most `limitSeconds`) until no job is pending. Returns false on time-out.
    bool waitUntilIdle(double limitSeconds);
    // While stalled, frames do not wait for workers (tests that hold a reply back).
    void setStalled(bool stalled);
    bool isStalled() const;
    int pendingJobs() const;

private:
    friend struct WorkTrackerClockAccess;
    WorkTracker() = default;
    struct Impl;
    Impl& impl() const;
};

// RAII helper for a worker's job.
class TrackedJob {
public:
    TrackedJob() { WorkTracker::shared().jobStarted(); }
    ~TrackedJob() { WorkTracker::shared().jobFinished(); }
    TrackedJob(const TrackedJob&) = delete;
    TrackedJob& operator=(const TrackedJob&) = delete;
};

class Random {
public:
    static Random& shared();
    void seed(std::uint64_t seed);
    // Uniform in [low, high], both included.
    int nextInt(int low, int high);
    // Uniform in [0, 1).
    float nextFloat();
    // Like the C library's rand(): 0 to 0x7fffffff.
    int nextRaw();

private:
    std::mutex m_mutex;  // workers may draw too
    std::mt19937_64 m_engine{1};
};

}  // namespace engine
