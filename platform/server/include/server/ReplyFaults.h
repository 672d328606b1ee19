// The test hook's hand: breaks the replies of one mode (game, platform) or one file (content) on the wire, so
// that the client's error paths can be driven. The request itself is still handled and stored as usual; only
// what goes back is spoilt, as when a reply is lost on the way.
#pragma once

#include "server/Requests.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace server {

// Holds the replies of a fault until the test lets them go: such a reply is sent once released (or when the
// servers stop), however long the client plays meanwhile, so that a test can stop on what the client shows while
// it waits.
class ReplyHold {
public:
    void release();
    bool isReleased() const;

private:
    mutable std::mutex m_mutex;
    bool m_released = false;
};

struct ReplyFault {
    enum class Kind {
        None,               // the reply as it is (with the delay, if any)
        EmptyBody,          // status 200 and no body
        TruncatedBody,      // status 200 and the first half of the body
        HttpStatus,         // the given status with a small HTML error page as the body
        DroppedConnection,  // status line and headers, then the connection closes before any body byte
        ErrorWord,          // game: the reply's members become "return" with the word alone
        Mangled,            // game: one part of the MessagePack reply changed (see Mangling), the rest as sent
        FlippedBytes,       // status 200 and the body with some of its bytes inverted
        Refused,            // game: the request is turned down before it is handled, so nothing of it is stored,
                            // and the reply is "return" with the word alone (a failed transaction of the server)
        OtherWord,          // game: the reply as sent, with its top-level "mode" replaced by the word
        ReplacedBody,       // status 200 and the given bytes instead of the reply (junk, a header alone)
    };

    // What a Mangled fault does to the reply: one map member removed, one value replaced by one of another type,
    // one list cut to half its length, one number replaced by one that no game value can take (a 32-bit or
    // 64-bit limit, -1 or 2^32), or one member that holds a number removed. Which one is chosen by the seed among
    // all that the reply holds (or, with a key, all at or under members of that name); the top-level "mode" is
    // always kept, so that the reply still reaches its handler.
    enum class Mangling { MissingKey, WrongType, ShortList, OutOfRange, MissingNumber };

    Kind kind = Kind::None;
    std::chrono::milliseconds delay{0};    // waited before anything is sent
    int status = kDefaultErrorStatus;      // for HttpStatus
    std::string word = kDefaultErrorWord;  // for ErrorWord, Refused and OtherWord
    std::string body{};                    // for ReplacedBody
    Mangling mangling = Mangling::MissingKey;
    std::string key = {};    // Mangled: when set, only what lies at or under a member of this name is changed
    std::uint64_t seed = 0;  // Mangled, FlippedBytes: which parts; moved on for each reply it breaks
    // Armed for every name ("*"): only every n-th reply is broken, so that play can go on between the faults.
    int everyNth = 1;
    // When set, the reply waits for its release (after the delay, if any).
    std::shared_ptr<ReplyHold> hold{};

    static constexpr int kDefaultErrorStatus = 500;
    static constexpr const char* kDefaultErrorWord = "DB_ERROR";
    // Armed under this name, a fault breaks the replies of every name of its service that has none of its own.
    static constexpr const char* kEveryName = "*";

    static ReplyFault emptyBody() { return {.kind = Kind::EmptyBody}; }
    static ReplyFault truncatedBody() { return {.kind = Kind::TruncatedBody}; }
    static ReplyFault httpStatus(int status) { return {.kind = Kind::HttpStatus, .status = status}; }
    static ReplyFault droppedConnection() { return {.kind = Kind::DroppedConnection}; }
    static ReplyFault delayed(std::chrono::milliseconds delay) { return {.delay = delay}; }
    static ReplyFault held(std::shared_ptr<ReplyHold> hold) { return {.hold = std::move(hold)}; }
    static ReplyFault errorWord(std::string word = kDefaultErrorWord) {
        return {.kind = Kind::ErrorWord, .word = std::move(word)};
    }
    static ReplyFault refused(std::string word = kDefaultErrorWord) {
        return {.kind = Kind::Refused, .word = std::move(word)};
    }
    static ReplyFault otherWord(std::string word) { return {.kind = Kind::OtherWord, .word = std::move(word)}; }
    static ReplyFault replacedBody(std::string bytes) { return {.kind = Kind::ReplacedBody, .body = std::move(bytes)}; }
    static ReplyFault mangled(Mangling mangling, std::uint64_t seed) {
        return {.kind = Kind::Mangled, .mangling = mangling, .seed = seed};
    }
    static ReplyFault flippedBytes(std::uint64_t seed) { return {.kind = Kind::FlippedBytes, .seed = seed}; }

    ReplyFault onlyEvery(int n) const {
        ReplyFault sparse = *this;
        sparse.everyNth = n;
        return sparse;
    }
    ReplyFault at(std::string name) const {
        ReplyFault aimed = *this;
        aimed.key = std::move(name);
        return aimed;
    }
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
        std::uint64_t seen = 0;  // replies that met this entry
    };

    std::mutex m_mutex;
    std::map<std::pair<Service, std::string>, Armed> m_armed;
};

// The MessagePack body with the fault's change made, at or under members named `key` when it is not empty; a body
// that is no MessagePack map, or holds nothing the change applies to, is given back as it is.
std::string mangleMessage(std::string_view body, ReplyFault::Mangling mangling, std::uint64_t seed,
                          std::string_view key = {});
// The MessagePack map with its top-level "mode" set to the word (added when it has none); a body that is no
// MessagePack map is given back as it is.
std::string withMode(std::string_view body, std::string_view word);
// The body with a few bytes, chosen by the seed, inverted; at least one when the body has any.
std::string flipBytes(std::string body, std::uint64_t seed);

}  // namespace server
