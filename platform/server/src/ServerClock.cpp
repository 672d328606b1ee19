/*
 * Gives the time in epoch seconds from a replaceable source, guarded by a mutex.
 */
#include "server/ServerClock.h"

#include <chrono>
#include <utility>

namespace server {

ServerClock::ServerClock() : m_source(&ServerClock::systemTime) {}

std::int64_t ServerClock::now() const {
    std::lock_guard lock(m_mutex);
    return m_source();
}

void ServerClock::setSource(Source source) {
    std::lock_guard lock(m_mutex);
    // An empty source means the system clock, so now() always has something to call.
    m_source = source ? std::move(source) : Source(&ServerClock::systemTime);
}

void ServerClock::setTime(std::int64_t seconds) {
    // The clock then stands still until the source is changed.
    setSource([seconds] { return seconds; });
}

void ServerClock::useSystemTime() {
    setSource(&ServerClock::systemTime);
}

std::int64_t ServerClock::systemTime() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

}  // namespace server
