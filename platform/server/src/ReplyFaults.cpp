#include "server/ReplyFaults.h"

namespace server {

void ReplyFaults::breakReply(Service service, std::string name, ReplyFault fault, int count) {
    std::lock_guard lock(m_mutex);
    m_armed.insert_or_assign({service, std::move(name)}, Armed{fault, count});
}

void ReplyFaults::clear() {
    std::lock_guard lock(m_mutex);
    m_armed.clear();
}

std::optional<ReplyFault> ReplyFaults::take(Service service, std::string_view name) {
    std::lock_guard lock(m_mutex);
    const auto found = m_armed.find(std::pair{service, std::string(name)});
    if (found == m_armed.end()) return std::nullopt;
    const ReplyFault fault = found->second.fault;
    if (found->second.remaining != kEveryReply && --found->second.remaining <= 0) m_armed.erase(found);
    return fault;
}

}  // namespace server
