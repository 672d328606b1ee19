// Timers and per-frame updates. Entries live on the heap so that a running callback stays where it is while
// others are added; removals during a tick only mark the entry, and the tick compacts afterwards.
#include "engine/Scheduler.h"

#include <algorithm>
#include <memory>

namespace engine {

// Runs callbacks on each tick, first the updates in priority order and then the timers in the
// order they were added. Each entry pairs a raw target pointer, used only for comparison, with a
// weak handle that tick locks before the call, so an entry whose target has died is marked dead
// instead of called. Dead entries stay in their lists until compact erases them, which it does not
// do while m_ticking is set. An update scheduled during a tick waits in m_addedUpdates until
// compact merges it into the ordered list.
struct Scheduler::Timer {
    Object* target = nullptr;
    WeakPtr<Object> alive;
    TimerKey key;
    std::function<void(float)> callback;
    float interval = 0;
    unsigned repeat = kRepeatForever;
    float delay = 0;
    float elapsed = 0;
    unsigned timesRun = 0;
    bool paused = false;
    bool dead = false;
};

struct Scheduler::Update {
    Object* target = nullptr;
    WeakPtr<Object> alive;
    std::function<void(float)> update;
    int priority = 0;
    bool paused = false;
    bool dead = false;
};

// Defaulted here, where Timer and Update are complete, because destroying lists of unique_ptr
// needs the full types.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::findTimer(const Object* target, const TimerKey& key) const {
    for (const auto& timer : m_timers) {
        // The weak handle is tested as well as the address, because a new object may occupy the
        // address of a dead target.
        if (!timer->dead && timer->target == target && timer->key == key && timer->alive) return timer.get();
    }
    return nullptr;
}

void Scheduler::schedule(Object* target, TimerKey key, std::function<void(float)> callback, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!target || !callback) return;
    // For a live timer with the same target and key only the interval changes; its callback,
    // repeat count, delay and elapsed time stay as they were.
    if (Timer* existing = findTimer(target, key)) {
        existing->interval = interval;
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->alive = WeakPtr<Object>(target);
    timer->key = std::move(key);
    timer->callback = std::move(callback);
    // A negative interval becomes 0, which makes the timer due on every tick.
    timer->interval = std::max(interval, 0.0f);
    timer->repeat = repeat;
    timer->delay = std::max(delay, 0.0f);
    timer->paused = paused;
    m_timers.push_back(std::move(timer));
}

void Scheduler::unschedule(Object* target, const TimerKey& key) {
    for (auto& timer : m_timers) {
        if (!timer->dead && timer->target == target && timer->key == key) timer->dead = true;
    }
    compact();
}

void Scheduler::unscheduleAllForTarget(Object* target) {
    for (auto& timer : m_timers) {
        if (timer->target == target) timer->dead = true;
    }
    for (auto& update : m_updates) {
        if (update->target == target) update->dead = true;
    }
    compact();
}

void Scheduler::unscheduleAll() {
    for (auto& timer : m_timers) timer->dead = true;
    for (auto& update : m_updates) update->dead = true;
    for (auto& update : m_addedUpdates) update->dead = true;
    compact();
}

bool Scheduler::isScheduled(const Object* target, const TimerKey& key) const {
    return findTimer(target, key);
}

void Scheduler::scheduleUpdate(Object* target, std::function<void(float)> update, int priority, bool paused) {
    if (!target || !update) return;
    for (auto& existing : m_updates) {
        // A live update already in the ordered list wins: the new callback, priority and paused
        // flag are dropped.
        if (!existing->dead && existing->target == target && existing->alive) return;
    }
    auto entry = std::make_unique<Update>();
    entry->target = target;
    entry->alive = WeakPtr<Object>(target);
    entry->update = std::move(update);
    entry->priority = priority;
    entry->paused = paused;
    if (m_ticking) {
        // Joins the order after this tick, so that the running loop's indices stay valid.
        m_addedUpdates.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

// The binary search needs m_updates to be sorted already, so entries must enter that list only
// through here. With priorities 0, 0, 5, a new 0 lands at index 2, just before the 5.
void Scheduler::insertUpdate(std::unique_ptr<Update> entry) {
    // After every entry of the same or a lower priority number: ties run in order of scheduling.
    auto at = std::upper_bound(m_updates.begin(), m_updates.end(), entry->priority,
                               [](int priority, const std::unique_ptr<Update>& u) { return priority < u->priority; });
    m_updates.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(Object* target) {
    for (auto& update : m_updates) {
        if (update->target == target) update->dead = true;
    }
    for (auto& update : m_addedUpdates) {
        if (update->target == target) update->dead = true;
    }
    compact();
}

void Scheduler::pauseTarget(Object* target) {
    setPaused(target, true);
}

void Scheduler::resumeTarget(Object* target) {
    setPaused(target, false);
}

void Scheduler::setPaused(const Object* target, bool paused) {
    for (auto& timer : m_timers) {
        if (timer->target == target) timer->paused = paused;
    }
    for (auto& update : m_updates) {
        if (update->target == target) update->paused = paused;
    }
    for (auto& update : m_addedUpdates) {
        if (update->target == target) update->paused = paused;
    }
}

bool Scheduler::isTargetPaused(const Object* target) const {
    for (const auto& timer : m_timers) {
        if (!timer->dead && timer->target == target) return timer->paused;
    }
    for (const auto& update : m_updates) {
        if (!update->dead && update->target == target) return update->paused;
    }
    return false;
}

void Scheduler::tick(float dt) {
    // Scaled once for updates and timers alike: at a scale of 0.5, an interval of 1 takes 2 units
    // of unscaled time.
    dt *= m_timeScale;
    m_ticking = true;

    // Entries added during the tick start with the next one.
    const std::size_t updateCount = m_updates.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        Update& update = *m_updates[i];
        if (update.dead || update.paused) continue;
        // The strong reference keeps the target alive until its callback has returned, even if the
        // callback gives up the last other one.
        RefPtr<Object> hold = update.alive.lock();
        if (!hold) {
            update.dead = true;
            continue;
        }
        update.update(dt);
    }

    const std::size_t timerCount = m_timers.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        Timer& timer = *m_timers[i];
        if (timer.dead || timer.paused) continue;
        RefPtr<Object> hold = timer.alive.lock();
        if (!hold) {
            timer.dead = true;
            continue;
        }
        timer.elapsed += dt;
        // The delay replaces the interval for the first run only: with delay 2 and interval 0.5,
        // runs fall due at 2, 2.5 and 3.
        const float due = timer.timesRun == 0 && timer.delay > 0 ? timer.delay : timer.interval;
        if (timer.elapsed < due) continue;
        const float elapsed = timer.elapsed;
        // The callback receives the whole time since the last run, and the excess is not carried
        // over: with interval 0.5 and ticks of 0.3, it runs at 0.6 and receives 0.6.
        timer.elapsed = 0;
        // The current run is already counted, so repeat is the number of runs after the first:
        // with repeat 2, the third run gives 3 > 2 and is the last.
        ++timer.timesRun;
        // The count is checked before the call, so that a callback that schedules the same key again keeps it.
        if (timer.repeat != kRepeatForever && timer.timesRun > timer.repeat) timer.dead = true;
        timer.callback(elapsed);
    }

    // Cleared before the call, since compact returns at once while it is set.
    m_ticking = false;
    compact();
}

void Scheduler::compact() {
    if (m_ticking) return;
    std::erase_if(m_timers, [](const std::unique_ptr<Timer>& t) { return t->dead; });
    std::erase_if(m_updates, [](const std::unique_ptr<Update>& u) { return u->dead; });
    auto added = std::move(m_addedUpdates);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before reuse.
    m_addedUpdates.clear();
    for (auto& entry : added) {
        // An update may have been unscheduled in the same tick that added it.
        if (!entry->dead) insertUpdate(std::move(entry));
    }
}

// Counts updates as well as timers, including updates still waiting to join, but not dead entries
// awaiting compact.
std::size_t Scheduler::timerCount() const {
    std::size_t count = 0;
    for (const auto& timer : m_timers) count += timer->dead ? 0 : 1;
    for (const auto& update : m_updates) count += update->dead ? 0 : 1;
    for (const auto& update : m_addedUpdates) count += update->dead ? 0 : 1;
    return count;
}

}  // namespace engine
