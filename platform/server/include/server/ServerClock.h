// The server's own clock in epoch seconds. Everything the server stamps or compares with a time reads it here, so
// that a test, or the game's simulated time, can drive the server by replacing its source.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

namespace server {

class ServerClock {
public:
    using Source = std::function<std::int64_t()>;

    // Starts on the system clock.
    ServerClock();

    // Seconds since 1970-01-01 00:00 UTC, as the current source tells. Safe from any thread.
    std::int64_t now() const;

    // Replaces the source; it is called on the serving threads, one call at a time.
    void setSource(Source source);
    // A clock that stands still at the given second until it is set again.
    void setTime(std::int64_t seconds);
    void useSystemTime();

    static std::int64_t systemTime();

private:
    mutable std::mutex m_mutex;
    Source m_source;
};

}  // namespace server
