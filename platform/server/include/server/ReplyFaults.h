// The test hook's hand: breaks the replies of one mode (game, platform) or one file (content) on the wire, so
// that the client's error paths can be driven. The request itself is still handled and stored as usual; only
// what goes back is spoilt, as when a reply is lost on the way.
#pragma once

#include "server/Requests.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace server {

struct ReplyFault {
    enum class Kind {
        None,               // the reply as it is (with the delay, if any)
        EmptyBody,          // status 200 and no body
        TruncatedBody,      // status 200 and the first half of the body
        HttpStatus,         // the given status with a small HTML error page as the body
        DroppedConnection,  // status line and headers, then the connection closes before any body byte
    };

    Kind kind = Kind::None;
    std::chrono::milliseconds delay{0};  // waited before anything is sent
    int status = kDefaultErrorStatus;    // for HttpStatus

    static constexpr int kDefaultErrorStatus = 500;

    static ReplyFault emptyBody() { return {.kind = Kind::EmptyBody}; }
    static ReplyFault truncatedBody() { return {.kind = Kind::TruncatedBody}; }
    static ReplyFault httpStatus(int status) { return {.kind = Kind::HttpStatus, .status = status}; }
    static ReplyFault droppedConnection() { return {.kind = Kind::DroppedConnection}; }
    static ReplyFault delayed(std::chrono::milliseconds delay) { return {.delay = delay}; }

    ReplyFault after(std::chrono::milliseconds wait) const {
        ReplyFault delayed = *this;
        delayed.delay = wait;
        return delayed;
    }
};

class ReplyFaults {
public:
    static constexpr int kEveryReply = -1;

    // Breaks the next count replies to the mode (game, platform) or to the file asked for (content, the path
    // after the content path, such as "patch/patchversion.txt"); kEveryReply until cleared.
    void breakReply(Service service, std::string name, ReplyFault fault, int count = kEveryReply);
    void clear();

    // The fault for this reply, if any, counting it off. Called by the services.
    std::optional<ReplyFault> take(Service service, std::string_view name);

private:
    struct Armed {
        ReplyFault fault;
        int remaining;
    };

    std::mutex m_mutex;
    std::map<std::pair<Service, std::string>, Armed> m_armed;
};

}  // namespace server
