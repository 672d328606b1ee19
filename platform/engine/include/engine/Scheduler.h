// Timers and per-frame updates, keyed by (target, key). Targets need not be nodes. The scheduler holds a target
// until its callback returns, and a callback may unschedule itself or anything else.
#pragma once

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

inline constexpr unsigned kRepeatForever = UINT_MAX - 1;

// Identifies one timer of a target: usually the bytes of a member-function pointer.
struct TimerKey {
    std::string bytes;

    template <class M>
    static TimerKey of(M member) {
        TimerKey key;
        key.bytes.resize(sizeof(member));
        std::memcpy(key.bytes.data(), &member, sizeof(member));
        return key;
    }
    static TimerKey named(std::string name) { return TimerKey{"#" + std::move(name)}; }
    bool operator==(const TimerKey&) const = default;
};

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls `callback(elapsed)` every `interval` seconds (0: each frame), `repeat` more times after the first
    // (kRepeatForever: endless), the first time after `delay`. Scheduling an existing key only changes its interval.
    void schedule(Object* target, TimerKey key, std::function<void(float)> callback, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0, bool paused = false);
    void unschedule(Object* target, const TimerKey& key);
    void unscheduleAllForTarget(Object* target);
    // Every timer and update of every target.
    void unscheduleAll();
    bool isScheduled(const Object* target, const TimerKey& key) const;

    // Per-frame updates, lower priority numbers first; at most one per target.
    void scheduleUpdate(Object* target, std::function<void(float)> update, int priority, bool paused = false);
    void unscheduleUpdate(Object* target);

    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(const Object* target) const;

    // Scales every dt handed to callbacks.
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    // Runs one frame's worth: updates by priority, then timers in order of scheduling.
    void tick(float dt);

    // The number of live timers and updates (for tests and diagnostics).
    std::size_t timerCount() const;

private:
    struct Timer;
    struct Update;
    Timer* findTimer(const Object* target, const TimerKey& key) const;
    void insertUpdate(std::unique_ptr<Update> entry);
    void setPaused(const Object* target, bool paused);
    void compact();

    // Targets are not held while scheduled: an entry whose target is gone is dropped at its next turn.
    std::vector<std::unique_ptr<Timer>> m_timers;         // in order of scheduling
    std::vector<std::unique_ptr<Update>> m_updates;       // by priority, then order of scheduling
    std::vector<std::unique_ptr<Update>> m_addedUpdates;  // scheduled during a tick
    float m_timeScale = 1;
    bool m_ticking = false;
};

}  // namespace engine
