/*
 * Keeps the latest requests in a bounded queue that threads share under one mutex. Each new one
 * also wakes the waiters and goes to the listener.
 */
#include "server/RequestRecorder.h"

#include <algorithm>
#include <iterator>

namespace server {

void RequestRecorder::record(RecordedRequest request) {
    // The listener is copied under the lock but called after it, so it may call the recorder
    // itself.
    Listener listener;
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
        if (m_requests.size() > kKeptRequests) m_requests.pop_front();
        // Counts on when old requests drop out of the queue, so waitForCount isn't bound by
        // kKeptRequests.
        ++m_recordedSinceClear;
        listener = m_listener;
    }
    m_recorded.notify_all();
    if (listener) listener(request);
}

void RequestRecorder::setListener(Listener listener) {
    std::lock_guard lock(m_mutex);
    m_listener = std::move(listener);
}

std::vector<RecordedRequest> RequestRecorder::requests() const {
    std::lock_guard lock(m_mutex);
    return {m_requests.begin(), m_requests.end()};
}

std::vector<RecordedRequest> RequestRecorder::requests(Service service) const {
    std::lock_guard lock(m_mutex);
    std::vector<RecordedRequest> found;
    std::ranges::copy_if(m_requests, std::back_inserter(found),
                         [service](const RecordedRequest& request) { return request.service == service; });
    return found;
}

void RequestRecorder::clear() {
    std::lock_guard lock(m_mutex);
    m_requests.clear();
    m_recordedSinceClear = 0;
}

bool RequestRecorder::waitForCount(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    // The predicate also sees requests recorded before the wait began; a timeout gives false.
    return m_recorded.wait_for(lock, timeout, [&] { return m_recordedSinceClear >= count; });
}

}  // namespace server
