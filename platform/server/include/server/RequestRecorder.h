// The test hook's ear: every request that reaches a service is recorded here, decoded, with what became of it.
// A listener, when set, hears each request on the serving thread before the reply goes out, so a test can also
// hold replies back (for instance until thirty downloads are in flight at once).
#pragma once

#include "server/Requests.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct RecordedRequest {
    Service service = Service::Game;
    std::string page{};      // game and platform: the page name ("qx_call", "pvlive"); content: the file asked for
    std::string mode{};      // empty for content and for bodies that could not be read
    std::string socialNo{};  // game requests
    std::optional<std::int64_t> seq{};
    Pairs pairs{};          // key/value game requests
    std::string text{};     // the decoded text: joined pairs or JSON
    std::string detail{};   // why the body could not be read, or what failed in the procedure
    bool repeated = false;  // answered from the stored reply of an earlier copy
    std::string outcome{};  // game: the "return" word; platform: the code; content: the HTTP status
};

// Keeps the latest kKeptRequests requests, so that hours of play do not grow it without end.
class RequestRecorder {
public:
    using Listener = std::function<void(const RecordedRequest&)>;

    static constexpr std::size_t kKeptRequests = 10'000;

    void record(RecordedRequest request);

    // Called on the serving thread for each request, after it is recorded. Null removes the listener.
    void setListener(Listener listener);

    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requests(Service service) const;
    void clear();

    // Waits until at least count requests have been recorded since the last clear (kept or not); false on
    // time-out.
    bool waitForCount(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_recorded;
    std::deque<RecordedRequest> m_requests;
    std::size_t m_recordedSinceClear = 0;
    Listener m_listener;
};

}  // namespace server
